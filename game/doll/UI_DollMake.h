// Stand-in until the doll workshop is built; then rewritten: the doll-making screen.
// Until then: its preview and button states are recorded, so the pickers that drive it can be checked.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_Doll_AddButton.h"

namespace game {

class UI_DollMake : public engine::Cloneable<UI_DollMake> {
 public:
  // One doll in memory: its five patterns (sprite names and codes), the thread on each part, its hit
  // points, its lock and the accessories it wears. Copies share the accessory table.
  class DollInfo {
   public:
    using DecoMap = std::map<std::string, int>;

    DollInfo() : m_dollDecos(std::make_shared<DecoMap>()) {}
    // Every field but the name, which stays empty; the copy wears the very same accessory table.
    std::shared_ptr<DollInfo> Clone() const {
      auto copy = std::make_shared<DollInfo>(*this);
      copy->m_name.clear();
      return copy;
    }

    std::string m_name;
    std::string m_headImageName;
    std::string m_bodyImageName;
    std::string m_tailImageName;
    std::string m_legImageName;
    std::string m_earImageName;
    int m_headThreadCode = 0;
    int m_bodyThreadCode = 0;
    int m_tailThreadCode = 0;
    int m_legThreadCode = 0;
    int m_earThreadCode = 0;
    int m_headCode = 0;
    int m_bodyCode = 0;
    int m_tailCode = 0;
    int m_legCode = 0;
    int m_earCode = 0;
    bool m_isSpecial = false;
    int m_hp = 0;
    int m_totalDollarCost = 0;
    bool m_isLock = false;
    // Accessory slot name to the accessory's item code.
    std::shared_ptr<DecoMap> m_dollDecos;
  };

  // Redraws the doll with that pattern on that part ("part spriteName"), as a preview.
  void Change_Doll_Preview(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName);
  // Puts the add buttons into their choosing state.
  void Change_ButtonState_ChooseMode();
  // Opens the thread choice once all five patterns are chosen.
  void Check_ThreatOpen();
  // Redraws the doll from the current recipe, without a preview.
  void Reset();

  // The item code of the doll set the five parts make ("Doll_" and the species), or -1; the same
  // test the bill popup uses, until the workshop's own is built.
  static int JudgeSetDoll(const SaveManager::SaveDollInfo& doll);
};

}  // namespace game
