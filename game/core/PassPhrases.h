// The pass phrases of the data tables, the saves and the server id. They are build settings
// (config/settings.cmake) reaching the code as compile definitions; never log them.
#pragma once
#include <string>

namespace game {

class PassPhrases {
 public:
  // Each made once; the cipher keeps the key of each, derived at its first use.
  static const std::string& Table();     // 7 characters
  static const std::string& Save();      // 12 characters
  static const std::string& ServerId();  // 10 characters
};

}  // namespace game
