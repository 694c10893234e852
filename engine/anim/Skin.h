// A skeleton skin: for each slot, the attachments it can show, by attachment name. Skins can be
// built in code and combined, so one customer can mix parts of several outfits.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A picture hung on a bone. Until real art exists it is drawn as a placeholder of this size and
// colour; a sprite found in the named atlas replaces the placeholder.
struct Attachment {
  std::string name;
  std::string sprite;    // sprite name (defaults to the attachment name)
  std::string atlas;     // empty: always the placeholder
  std::string label;     // short text on the placeholder
  float width = 0.0f;    // skeleton units
  float height = 0.0f;
  float x = 0.0f;        // centre, in the bone's space
  float y = 0.0f;
  float rotation = 0.0f;
  Color color = Color::white();
  bool circle = false;   // placeholder shape
};

class Skin {
 public:
  Skin() = default;
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Replaces an attachment of the same slot and name.
  void AddAttachment(const std::string& slot, const std::string& name, Attachment attachment);
  void RemoveAttachment(const std::string& slot, const std::string& name);
  const Attachment* GetAttachment(std::string_view slot, std::string_view name) const;
  Attachment* GetAttachment(std::string_view slot, std::string_view name);
  // Every attachment of another skin, replacing those of the same slot and name.
  void AddSkin(const Skin& other);
  // As AddSkin; attachments are values, so the copy never shares with the original.
  void CopySkin(const Skin& other) { AddSkin(other); }
  // A copy to build a custom skin from; an empty name keeps this skin's name.
  Skin Clone(std::string name = {}) const;
  // The named attachment of a slot shows the replacement from now on, under the same name, so the
  // setup pose and the animations that name it find it; false (and nothing added) when the skin has
  // no such attachment for that slot.
  bool RemapAttachment(std::string_view slot, std::string_view name, Attachment replacement);
  void Clear() { slots_.clear(); }
  bool empty() const { return slots_.empty(); }
  // Attachment names the skin has for a slot.
  std::vector<std::string> AttachmentNames(std::string_view slot) const;
  int attachmentCount() const;

 private:
  std::string name_;
  std::map<std::string, std::map<std::string, Attachment, std::less<>>, std::less<>> slots_;
};

}  // namespace engine
