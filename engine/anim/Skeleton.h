// A running skeleton made from a SkeletonData: bones in their current pose, slots with their
// current attachments, and the skin the attachments come from. It keeps its own copy of the
// attachments it can show, so tinting one skeleton's attachment leaves others of the same data alone.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/anim/Slot.h"
#include "engine/math/Color.h"

namespace engine {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
  // In draw order, back to front.
  const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }

  Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name) const;

  // A skin of the data by name; false (and nothing changes) when the data has none of that name.
  bool SetSkin(std::string_view skinName);
  // A skin built in code; the skeleton keeps its own copy.
  void SetSkin(const Skin& skin);
  void SetSkin(std::shared_ptr<const Skin> skin);
  const Skin* skin() const { return skin_.get(); }

  // Looks in the current skin, then in the data's default skin; none when the slot or the
  // attachment is missing. The attachment is this skeleton's own: changing it (its colour) shows on
  // this skeleton only.
  const Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
  Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName);
  // Shows the named attachment in a slot (an empty name hides the slot); false when the slot or
  // the attachment does not exist.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Every slot back to its setup attachment and colour, through the current skin.
  void SetSlotsToSetupPose();
  // Works the bones' world transforms out from their local poses.
  void UpdateWorldTransform();

  // Mirrors the skeleton about its root, as a customer walking the other way.
  bool flipX = false;
  bool flipY = false;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  // Offset of the root in the object's space.
  float x = 0.0f;
  float y = 0.0f;
  // Tints every slot.
  Color color = Color::white();

 private:
  // Attaches each slot again by name through the current skin, after a skin change.
  void ReattachByName();

  const Attachment* Resolve(int slotIndex, std::string_view attachmentName) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::shared_ptr<const Skin> skin_;
  // This skeleton's own copies: the data's default skin (kept for its life, so a tint on one of its
  // attachments outlives skin changes) and the current skin's attachments.
  Skin defaultAttachments_;
  Skin skinAttachments_;
};

}  // namespace engine
