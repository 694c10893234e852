// The registration point of an interface a lower folder owns: the implementation the composition
// root set at start, else the interface's neutral stand-in.
#pragma once

namespace game {

template <class I>
class HookSlot {
 public:
  // The implementation must outlive every use; nullptr takes it back.
  static void Set(I* impl) { impl_ = impl; }
  // The registered implementation, else neutral.
  static I& Or(I& neutral) { return impl_ ? *impl_ : neutral; }

 private:
  inline static I* impl_ = nullptr;
};

// The same for an interface whose neutral stand-in is a class of its own, made on first want.
template <class I, class Neutral>
class HookPoint {
 public:
  static void Set(I* impl) { HookSlot<I>::Set(impl); }
  static I& Get() {
    static Neutral none;
    return HookSlot<I>::Or(none);
  }
};

}  // namespace game
