// Runs the layout: sizes measured children first, then groups and fitters applied parents first.
// Every frame, after LateUpdate, it lays out each active group and fitter in the scene.
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  LayoutRebuilder() = default;
  ~LayoutRebuilder();
  LayoutRebuilder(const LayoutRebuilder&) = delete;
  LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

  // Lays out the tree under rect now, with rect as the root.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Asks for a layout of the tree rect belongs to at the next pass (from the highest group above it).
  static void MarkLayoutForRebuild(RectTransform* rect);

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

 private:
  static LayoutRebuilder* Instance();
  static void Rebuild(RectTransform* root);

  std::vector<Ref<Component>> components_;
  std::vector<Ref<GameObject>> marked_;
  int hookId_ = 0;
};

}  // namespace engine
