// The splash scene's only popup: asks for an update or reports that no network is reachable, in
// the device's language; once shown it stays until the player quits or goes to the store.
#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/data/preOutputData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SplashPopup : public engine::Component {
 public:
  enum class TYPE { UPDATE = 0, INTERNET_ERR = 1 };
  // The name is the suffix of the text table.
  enum class Language { kor = 0, jp = 1, eng = 2, end = 3 };
  static std::string Name(Language language);

  // Wires the buttons to OnLeftClick and OnRightClick.
  void Awake() override;

  // Shows the popup of that type with the texts of the device's language and stops scaled time.
  void Initalize(TYPE type);
  // Under UPDATE: quits.
  void OnLeftClick();
  // Under INTERNET_ERR: quits; under UPDATE: opens the store page and leaves the popup open.
  void OnRightClick();

  // The text of a code; the code itself when the table lacks it.
  std::string Text_Of(const std::string& code) const;
  // The store page the update button opens: the setting "store_url".
  static std::string StoreURL();

  engine::Button* m_btnL = nullptr;
  engine::Button* m_btnR = nullptr;
  engine::Text* m_textYes = nullptr;
  engine::Text* m_textNo = nullptr;
  engine::Text* m_textTitle = nullptr;
  engine::Text* m_textContent = nullptr;
  std::map<std::string, preOutputData> m_preOutputData;
  TYPE m_eType = TYPE::UPDATE;
  Language m_currentLanguage = Language::kor;

 private:
  void ReadTexts();
  void Wire();
  bool wired_ = false;
};

}  // namespace game
