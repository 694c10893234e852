#include "game/mainscreen/UI_Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/hall/Inventory.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void UI_Main::Set_StoryMode_UI(bool on) {
  Show(m_inventory, on);
  Show(m_btnSpecial, on);
  Show(m_btnNote, on);
}

void UI_Main::Set_InventoryActive(bool active) { Show(m_inventory, active); }

void UI_Main::TurnOff_Note() { Show(m_noteUI, false); }
void UI_Main::TurnOff_Option() { Show(m_optionUI, false); }
void UI_Main::TurnOff_Adventure() { Show(m_adventureUI, false); }

bool UI_Main::Inventory_Add(const ItemData& item, ItemManager::CATEGORY category) {
  return Inventory::Find()->Inventory_Add(item, category);
}

bool UI_Main::Inventory_Full() { return Inventory::Find()->Inventory_Full(); }
void UI_Main::Inventory_Select_Empty() { Inventory::Find()->Select_Empty(); }
void UI_Main::ItemSlotSelect_End() { Inventory::Find()->Select_Empty(); }
std::optional<int> UI_Main::Get_InventorySelect() { return Inventory::Find()->Select_ItemCode(); }
Item_InventorySlot* UI_Main::Get_ItemSlotSelect() { return Inventory::Find()->Select_ItemSlot(); }

void UI_Main::Instantiate_Toast(const std::string& currency, int amount) {
  m_toasts.emplace_back(currency, amount);
  UI_Main_Money* money = UIManager::instance()->m_UIMoney.get();
  engine::Text* label = money ? (currency == "Dollar" ? money->m_textDollar : money->m_textHeart) : nullptr;
  if (!label) return;
  engine::Vector3 at = label->transform()->position();
  at.y -= 90.0f;
  GetToastEffect::Instantiate_At(nullptr, money->gameObject(), at)->Init_Toast(currency, amount);
}

void UI_Main::Init_EventWidget(const std::string& image, AreaManager::Area_Flag area, bool /*saving*/,
                               const std::string& /*colour*/) {
  m_eventWidgets.emplace_back(image, area);
  engine::Log::Info("UI_Main: event widget " + image + " to " + AreaManager::Name(area));
}

}  // namespace game
