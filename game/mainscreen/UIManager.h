// Stands in until the screen registry is built: finds the screens start-up and the back key read
// and brings up the popup and shop managers.
#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class UI_Main;
class UI_Option;
class UI_Doll;
class UI_Title;

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kTypeName = "UIManager";

  // Finds the screens among its children (inactive ones included), then makes sure the popup and
  // shop managers exist.
  void Awake() override;

  // Redraws the money display: Dollar in hundredths as "{0:N2}", Heart as a whole number (kept in
  // m_strShownDollar and m_strShownHeart until the main screen draws them).
  void Refresh();
  // Lights the store's NEW badge for the item (remembered in m_newInStore until the store is built).
  void SetActive_NewIcon_inStore(int itemCode);

  UI_Main* UI_MAIN() const { return m_mainUI; }
  UI_Option* UI_OPTION() const { return m_UI_Option; }
  UI_Doll* UI_DOLL() const { return m_UIDoll; }
  UI_Title* UI_TITLE() const { return m_UITitle; }

  // Each none when the scene has no such screen yet.
  UI_Main* m_mainUI = nullptr;
  UI_Doll* m_UIDoll = nullptr;
  UI_Title* m_UITitle = nullptr;
  UI_Option* m_UI_Option = nullptr;
  std::string m_strShownDollar;
  std::string m_strShownHeart;
  int m_iMoneyRefreshCount = 0;
  std::vector<int> m_newInStore;
};

}  // namespace game
