/*
 * Builds the live bones and slots from shared data, chooses which attachment each slot shows, and
 * poses the bones. Attachment names go through Resolve, which searches this skeleton's copy of the
 * current skin and then its copy of the default skin. Changing the skin therefore means looking
 * the slots' names up again, because the copies they were given are replaced. Pose changes touch
 * local values only; UpdateWorldTransform has to run afterwards for the world transforms to
 * follow.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Copied before the slots are set up below, since Resolve already searches this copy then.
  if (const Skin* def = data_->defaultSkin()) defaultAttachments_ = def->Clone();
  for (const auto& b : data_->bones()) {
    // Needs the parent earlier in the list, which SkeletonData::Parse ensures. Each bone is
    // allocated on its own, so these raw pointers stay valid while the vector grows.
    Bone* parent = b.parent >= 0 ? bones_[static_cast<size_t>(b.parent)].get() : nullptr;
    bones_.push_back(std::make_unique<Bone>(&b, parent));
  }
  for (const auto& s : data_->slots()) {
    slots_.push_back(std::make_unique<Slot>(&s, bones_[static_cast<size_t>(s.bone)].get()));
  }
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) const {
  for (const auto& b : bones_) {
    if (b->name() == name) return b.get();
  }
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const auto& s : slots_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  auto skin = data_->FindSkinShared(skinName);
  if (!skin) return false;
  SetSkin(std::move(skin));
  return true;
}

void Skeleton::SetSkin(const Skin& skin) { SetSkin(std::make_shared<const Skin>(skin)); }

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  // Noted before skin_ is overwritten, as the first skin is treated differently from later ones.
  const bool hadSkin = skin_ != nullptr;
  skin_ = std::move(skin);
  skinAttachments_ = skin_ ? skin_->Clone() : Skin();
  if (hadSkin) {
    ReattachByName();
  } else {
    // The first skin fills the slots' setup attachments, which the default skin may not have had.
    for (size_t i = 0; i < slots_.size(); ++i) {
      const std::string& setup = slots_[i]->data().attachment;
      // A name already showing wins over the setup one. A slot with no name gets its setup
      // attachment, even if it was emptied by code before this first skin.
      const std::string name = slots_[i]->attachmentName().empty() ? setup : slots_[i]->attachmentName();
      slots_[i]->SetAttachment(name.empty() ? nullptr : Resolve(static_cast<int>(i), name), name);
    }
  }
}

const Attachment* Skeleton::Resolve(int slotIndex, std::string_view attachmentName) const {
  const std::string& slotName = data_->slots()[static_cast<size_t>(slotIndex)].name;
  if (const Attachment* a = skinAttachments_.GetAttachment(slotName, attachmentName)) return a;
  return defaultAttachments_.GetAttachment(slotName, attachmentName);
}

void Skeleton::ReattachByName() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    if (slot.attachmentName().empty()) continue;
    // The name is passed on even when nothing is found under it, so the slot is not left with an
    // attachment of the replaced skin.
    slot.SetAttachment(Resolve(static_cast<int>(i), slot.attachmentName()), slot.attachmentName());
  }
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
  const int index = data_->FindSlotIndex(slotName);
  return index < 0 ? nullptr : Resolve(index, attachmentName);
}

Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) {
  // Casting const away is allowed because the attachments live in this object's own non-const Skin
  // members.
  return const_cast<Attachment*>(static_cast<const Skeleton&>(*this).GetAttachment(slotName, attachmentName));
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const int index = data_->FindSlotIndex(slotName);
  if (index < 0) {
    Log::Warning("Skeleton: " + data_->name() + " has no slot " + std::string(slotName));
    return false;
  }
  Slot& slot = *slots_[static_cast<size_t>(index)];
  if (attachmentName.empty()) {
    slot.SetAttachment(nullptr, {});
    return true;
  }
  // Looked up before the slot is touched, so an unknown name leaves the slot showing what it did.
  const Attachment* a = Resolve(index, attachmentName);
  if (!a) {
    Log::Warning("Skeleton: " + data_->name() + " has no attachment " + std::string(attachmentName) + " for slot " +
                 std::string(slotName));
    return false;
  }
  slot.SetAttachment(a, std::string(attachmentName));
  return true;
}

void Skeleton::SetToSetupPose() {
  // Resets local poses only; the world transforms keep their old values until the next
  // UpdateWorldTransform.
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    slot.color = slot.data().color;
    const std::string& name = slot.data().attachment;
    slot.SetAttachment(name.empty() ? nullptr : Resolve(static_cast<int>(i), name), name);
  }
}

void Skeleton::UpdateWorldTransform() {
  // A flip is a negative root scale: scaleX 2 with flipX gives -2, which every bone inherits
  // through its parent.
  const float sx = scaleX * (flipX ? -1.0f : 1.0f);
  const float sy = scaleY * (flipY ? -1.0f : 1.0f);
  // Bones are listed parent first, so one pass is enough.
  for (auto& b : bones_) b->UpdateWorldTransform(sx, sy, {x, y});
}

}  // namespace engine
