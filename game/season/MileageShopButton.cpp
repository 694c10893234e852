/*
 * Dresses the shop button once, in Start, by the event type MileageShopManager reports, and opens
 * the shop on a tap. Each image or text reference may be unset and is then skipped.
 */
#include "game/season/MileageShopButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"

namespace game {

void MileageShopButton::Start() {
  using Type = MileageShopManager::MileageShop_Type;
  const Type type = MileageShopManager::instance()->Get_MileageShopType();
  // The early returns decide how much of the scene's own look stays: all of it for NEWYEAR, the
  // icon and ribbon for SUMMER. Past both, only HALLOWEEN and CHRISTMAS are left for the two-way
  // choices.
  if (type == Type::NEWYEAR) return;
  if (m_title) m_title->text = PopupManager::instance()->GetOutputContext("system_0559");
  if (m_basecolor) m_basecolor->color = Constant::Convert_HexToColor(type == Type::CHRISTMAS ? "00b649" : "ffffff");
  if (type == Type::SUMMER) return;
  if (m_icon) {
    m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop,
                                                             type == Type::HALLOWEEN ? "HalloweenCandy" : "Candycane");
  }
  if (m_ribbon) m_ribbon->color = Constant::Convert_HexToColor(type == Type::HALLOWEEN ? "FF9549" : "E26F61");
}

void MileageShopButton::OnClick() { MileageShopManager::instance()->Display_MileageShop(); }

}  // namespace game
