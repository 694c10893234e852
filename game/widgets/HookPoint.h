// Where the implementation of a widgets' interface is registered, with a neutral stand-in answering until then.
#pragma once

namespace game {

template <class Interface, class Neutral>
class HookPoint {
 public:
  // The implementation must outlive every use; nullptr takes it back.
  static void Set(Interface* impl) { Slot() = impl; }
  static Interface& Get() {
    static Neutral none;
    return Slot() ? *Slot() : none;
  }

 private:
  static Interface*& Slot() {
    static Interface* impl = nullptr;
    return impl;
  }
};

}  // namespace game
