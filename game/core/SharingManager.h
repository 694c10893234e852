// Hands a text, or a screenshot with a text, to the device's share sheet. The picture is written
// to "ShareImage.png" in the persistent data folder, replacing the last one.
#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "game/core/Singleton.h"

namespace game {

class SharingManager : public Singleton<SharingManager> {
 public:
  static constexpr const char* kTypeName = "SharingManager";
  static constexpr const char* kShareFileName = "ShareImage.png";

  // Writes the current screen as the PNG and, one frame later, offers it with the title as
  // subject and the body as text.
  void shareImageWithText(const std::string& _title, const std::string& _body);
  // The same with a part of the logical screen (points, origin lower left) as the picture.
  void shareImageWithText(const std::string& _title, const std::string& _body, const engine::Rect& region);
  // The same with a picture already taken: the PNG at picturePath is written as the shared file.
  void shareImageFile(const std::string& _title, const std::string& _body, const std::string& picturePath);
  // A plain-text share: subject and title both the title.
  void shareText(const std::string& _title, const std::string& _text);

  // Where the picture is written.
  static std::string ShareImagePath();

 private:
  void Share(const std::string& title, const std::string& body, bool written);
  engine::Routine ShareNextFrame(std::string path, std::string title, std::string body);
};

}  // namespace game
