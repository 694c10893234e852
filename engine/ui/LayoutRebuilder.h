// Runs the layout: sizes measured children first, then groups and fitters applied parents first.
// After LateUpdate each frame it lays out again only the layouts that changed: a change of a
// rectangle's size, of a measured text or picture, of a child list or of what is turned on marks the
// layout it belongs to (up the chain of groups) and the layouts inside it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  // What a component is to the layout, worked out once when it is added to a rect object.
  enum Role : uint8_t {
    kElement = 1,        // tells sizes (an ILayoutElement)
    kGroup = 2,          // places its children (a LayoutGroup)
    kFitter = 4,         // sizes its own rectangle (a ContentSizeFitter)
    kText = 8,           // measures its text
    kImage = 16,         // measures its picture
    kLayoutElement = 32  // may ask to be left out (a LayoutElement)
  };
  static uint8_t RoleOf(Component* c);

  LayoutRebuilder() = default;
  ~LayoutRebuilder();
  LayoutRebuilder(const LayoutRebuilder&) = delete;
  LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

  // Lays out the tree under rect now, with rect as the root.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Asks for a layout of the tree rect belongs to at the next pass (from the highest group above it).
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Something about rect that a layout may read changed (its frame, a child, what is on); the next
  // pass lays out again the layout above it and those below it.
  static void NoteChanged(RectTransform* rect);
  // A rect going away leaves the layout's lists.
  static void Forget(RectTransform* rect);

  // Runs the whole frame's layout pass now, for a widget that must see settled sizes early.
  static void UpdateLayouts();

  // The layout sizes of a rectangle along an axis (0 x, 1 y), read from its layout elements (the
  // highest priority with an opinion wins), texts and images.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // An enabled layout element on the object asks to be left out of its parent's group.
  static bool IgnoresLayout(const RectTransform* rect);

  // Groups and fitters enter the per-frame pass while enabled.
  static void Register(Component* layoutComponent);
  static void Unregister(Component* layoutComponent);

  // The per-frame pass; the engine's LateUpdate hook calls it.
  void RunPass();
  // How many layouts the last pass laid out (for tests and benchmarks).
  int lastRebuilds() const { return lastRebuilds_; }
  static LayoutRebuilder* Instance();
  // Where the sizes read now are noted, so the next pass can tell when what they came from changes.
  std::vector<RectTransform*>* measuredList() { return &measuredNow_; }

 private:
  struct Controller {
    Ref<Component> component;
    uint64_t settings = 0;  // what its own settings were when last looked at
  };
  static void Rebuild(RectTransform* root);
  void Resolve(RectTransform* rect, std::vector<RectTransform*>& roots);
  void Watch(RectTransform* rect);
  // Keeps what each rect measured this pass came from, and watches it from now on.
  void SettleMeasured();

  std::vector<Controller> controllers_;
  std::vector<Ref<GameObject>> marked_;
  // Rects whose change waits for the next pass; none where one went away.
  std::vector<RectTransform*> noted_;
  // Rects whose sizes a layout read, with what they were read from; none where one went away.
  std::vector<RectTransform*> watched_;
  std::vector<RectTransform*> measuredNow_;
  int lastRebuilds_ = 0;
  bool inPass_ = false;
  int hookId_ = 0;
};

}  // namespace engine
