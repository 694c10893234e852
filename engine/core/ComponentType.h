// Casts a component to a kind by its exact type, working each answer out once per type pair, so
// lookups by type cost an array read instead of a walk over type names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentType {
 public:
  // The dense number of an exact component type, given the first time the type is seen (never 0).
  static uint32_t SlotOf(const std::type_info& type);

  // The per-frame callbacks a type overrides, so the frame walks only the components that have
  // something to do in each phase.
  enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };
  // What T overrides, told from its declarations: a callback T hides from view counts as its own.
  template <class T>
  static constexpr uint8_t CallbacksOf();
  // Kept per exact type when a component of it is first added; a type never noted takes part in all.
  static void NoteCallbacks(uint32_t slot, uint8_t callbacks);
  static uint8_t Callbacks(uint32_t slot);

  // The component as a T, or none. The answer for the component's exact type is kept: the place of
  // a base inside an object is the same for every object of that exact type.
  template <class T, class C>
  static T* Cast(C* component);

 private:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;
};

}  // namespace engine

#include <type_traits>

namespace engine {

template <class T>
constexpr uint8_t ComponentType::CallbacksOf() {
  using Base = void (Component::*)();
  uint8_t out = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Base>) out |= kFixedUpdate;
  } else {
    out |= kFixedUpdate;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), Base>) out |= kUpdate;
  } else {
    out |= kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Base>) out |= kLateUpdate;
  } else {
    out |= kLateUpdate;
  }
  return out;
}

template <class T, class C>
T* ComponentType::Cast(C* component) {
  using Target = std::remove_const_t<T>;
  auto* c = const_cast<std::remove_const_t<C>*>(component);
  uint32_t slot = c->typeSlot_;
  if (slot == 0) return dynamic_cast<Target*>(c);
  // Read on the main thread only, as every component lookup is.
  static std::vector<std::ptrdiff_t> offsets;
  if (slot >= offsets.size()) offsets.resize(slot + 1, kUnknown);
  std::ptrdiff_t& offset = offsets[slot];
  if (offset == kUnknown) {
    Target* t = dynamic_cast<Target*>(c);
    offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
    return t;
  }
  if (offset == kNotA) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
