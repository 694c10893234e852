// A skeleton description read from content/skeletons/NAME.json: bones, slots, skins and named
// animations. Shared by every skeleton made from it; positions are in world units.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty shows nothing
  Color color = Color::white();
};

// A named moment of an animation the game listens for (a sip, a footstep).
struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// Keys of one bone: offsets from the setup pose (translate adds, rotate adds degrees, scale multiplies).
struct BoneTimeline {
  int bone = 0;
  struct Key {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
  };
  std::vector<Key> translate;
  std::vector<Key> rotate;  // x holds the degrees
  std::vector<Key> scale;
};

// Keys of one slot: the attachment it shows from a time on, and its colour.
struct SlotTimeline {
  int slot = 0;
  struct AttachmentKey {
    float time = 0.0f;
    std::string name;  // empty hides the slot
  };
  struct ColorKey {
    float time = 0.0f;
    Color color;
  };
  std::vector<AttachmentKey> attachments;
  std::vector<ColorKey> colors;
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;
  bool loop = false;  // how the game usually plays it
  std::vector<SkeletonEvent> events;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

class SkeletonData {
 public:
  // Reads content/skeletons/NAME.json once and keeps it. A missing file logs "Skeleton: NAME not found"
  // and gives none; a malformed one logs why and gives none.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  // Reads and parses these on a worker, so a later Load of one takes it instead of reading the disk on
  // its own thread (waiting only if the worker is not done yet). Names cached or already asked for are
  // skipped; what a read finds missing or malformed is logged by the Load that takes it.
  static void LoadAhead(const std::vector<std::string>& names);
  // Reads the JSON text; none (and the reason in error) when it is malformed.
  static std::shared_ptr<SkeletonData> Parse(std::string_view text, const std::string& name,
                                             std::string* error = nullptr);
  static void ClearCache();

  const std::string& name() const { return name_; }
  // The bounding size in world units, for hit boxes and layout.
  Vector2 size() const { return size_; }
  // World units per skeleton pixel of the file (skeleton graphics draw pixels at 1 / scale).
  float scale() const { return scale_; }

  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<std::shared_ptr<const Skin>>& skins() const { return skins_; }
  const std::vector<AnimationData>& animations() const { return animations_; }

  int FindBoneIndex(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  std::shared_ptr<const Skin> FindSkinShared(std::string_view name) const;
  // The skin named "default", where attachments missing from the current skin are looked up.
  const Skin* defaultSkin() const { return FindSkin("default"); }
  const AnimationData* FindAnimation(std::string_view name) const;
  bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }

 private:
  std::string name_;
  Vector2 size_{1.0f, 1.0f};
  float scale_ = 0.01f;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::shared_ptr<const Skin>> skins_;
  std::vector<AnimationData> animations_;
};

}  // namespace engine
