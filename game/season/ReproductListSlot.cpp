/*
 * Turns one package's table values into a schedule line, skipping any widget that is not set.
 */
#include "game/season/ReproductListSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/data/OutputManager.h"
#include "game/season/ReproductUI.h"

namespace game {

void ReproductListSlot::Init_Slot(const std::array<int, 2>& window, const std::string& titleCode,
                                  const std::string& iconName, const std::string& colorCode) {
  // The title key and the sprite name spell this season with a different case. Whichever spelling
  // the table holds, the title uses "greenhouse" and the icon "Greenhouse".
  if (m_title)
    m_title->text = OutputManager::instance()->Get_VoteOutput(titleCode == "name_SP_Greenhouse" ? "name_SP_greenhouse" : titleCode);
  const std::string icon = iconName == "SP_greenhouse" ? "SP_Greenhouse" : iconName;
  if (m_icon) m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + icon);
  const int last = TextUtil::Contains(icon, "kitty") ? 20211214 : window[1];
  if (m_date) m_date->text = ReproductUI::NumberToDate(window[0]) + "~" + ReproductUI::NumberToDate(last);
  // The colour code tints the strip, whose image is otherwise white.
  if (m_ribbon) m_ribbon->color = Constant::Convert_HexToColor(colorCode);
}

}  // namespace game
