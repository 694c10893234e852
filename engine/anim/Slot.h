// One slot of a running skeleton: which attachment it shows on its bone now, and its colour.
#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/math/Color.h"

namespace engine {

class Bone;

class Slot {
 public:
  Slot(const SlotData* data, Bone* bone) : color(data->color), data_(data), bone_(bone) {}

  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* bone() const { return bone_; }

  // None: the slot shows nothing.
  const Attachment* attachment() const { return attachment_; }
  const std::string& attachmentName() const { return attachmentName_; }
  // The skeleton resolves names to attachments through its skin; see Skeleton::SetAttachment.
  void SetAttachment(const Attachment* attachment, std::string name) {
    attachment_ = attachment;
    attachmentName_ = std::move(name);
  }

  Color color;

 private:
  const SlotData* data_;
  Bone* bone_;
  const Attachment* attachment_ = nullptr;
  std::string attachmentName_;
};

}  // namespace engine
