/*
 * Stores attachments by value in a map of slots, each holding a map of names. GetAttachment hands
 * out pointers into that storage: replacing an entry changes what they show, while removing it or
 * clearing the skin leaves them dangling.
 */
#include "engine/anim/Skin.h"

namespace engine {

void Skin::AddAttachment(const std::string& slot, const std::string& name, Attachment attachment) {
  // Lookups go by the map key; the attachment's own name may differ and is filled in only when
  // empty.
  if (attachment.name.empty()) attachment.name = name;
  slots_[slot][name] = std::move(attachment);
}

void Skin::RemoveAttachment(const std::string& slot, const std::string& name) {
  auto it = slots_.find(slot);
  if (it == slots_.end()) return;
  it->second.erase(name);
  // Dropping a slot with nothing left keeps empty() true exactly when there are no attachments.
  if (it->second.empty()) slots_.erase(it);
}

const Attachment* Skin::GetAttachment(std::string_view slot, std::string_view name) const {
  auto it = slots_.find(slot);
  if (it == slots_.end()) return nullptr;
  auto at = it->second.find(name);
  return at == it->second.end() ? nullptr : &at->second;
}

Attachment* Skin::GetAttachment(std::string_view slot, std::string_view name) {
  // Casting const away is allowed because this overload runs only on a non-const skin.
  return const_cast<Attachment*>(static_cast<const Skin&>(*this).GetAttachment(slot, name));
}

Skin Skin::Clone(std::string name) const {
  Skin copy(*this);
  if (!name.empty()) copy.name_ = std::move(name);
  return copy;
}

bool Skin::RemapAttachment(std::string_view slot, std::string_view name, Attachment replacement) {
  Attachment* at = GetAttachment(slot, name);
  if (!at) return false;
  *at = std::move(replacement);
  return true;
}

void Skin::AddSkin(const Skin& other) {
  if (&other == this) return;
  for (const auto& [slot, attachments] : other.slots_) {
    // The other skin wins a clash, so the order of merging decides which part shows.
    for (const auto& [name, attachment] : attachments) slots_[slot][name] = attachment;
  }
}

std::vector<std::string> Skin::AttachmentNames(std::string_view slot) const {
  std::vector<std::string> out;
  auto it = slots_.find(slot);
  if (it == slots_.end()) return out;
  for (const auto& [name, a] : it->second) out.push_back(name);
  return out;
}

int Skin::attachmentCount() const {
  int n = 0;
  for (const auto& [slot, attachments] : slots_) n += static_cast<int>(attachments.size());
  return n;
}

}  // namespace engine
