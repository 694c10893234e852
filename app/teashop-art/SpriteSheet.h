// A sheet of every sprite of one atlas, drawn from the built pages at up to its native size with its
// name under it, for a person to look over; a sprite with no page shows as a crossed cell.
#pragma once
#include <filesystem>
#include <string>

namespace art {

class SpriteSheet {
 public:
  // False with a reason when the manifest or a page cannot be read or the sheet written; missing
  // counts the sprites drawn crossed out.
  static bool Write(const std::filesystem::path& resources, const std::string& atlas,
                    const std::filesystem::path& pngFile, int& missing, std::string& error);
};

}  // namespace art
