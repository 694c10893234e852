// The one font of the game's rich texts, kept for the whole run. A font here is a font material
// name of the engine's text drawing; the empty name is no font.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class TextMatController : public Singleton<TextMatController> {
 public:
  static constexpr const char* kTypeName = "TextMatController";

  // A second provider removes itself; the first survives scene changes.
  void Awake() override;

  // The font in use; set from the basic font first when none is.
  const std::string& Get_Font();
  // Takes the basic font into use and clears the second font.
  void Set_Font();

  // A second font; nothing reads it.
  std::string m_chFont;
  // The game's font, set by the scene.
  std::string m_basicFont;
  std::string m_font;
};

}  // namespace game
