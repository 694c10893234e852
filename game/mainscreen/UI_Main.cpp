#include "game/mainscreen/UI_Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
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
void Note(std::string_view call, std::string_view detail) { engine::Recorder::Record("UI_Main", call, detail); }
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

// Without a tray nothing is added, nothing is selected and the tray counts as full.
bool UI_Main::Inventory_Add(const ItemData& item, ItemManager::CATEGORY category) {
  Inventory* tray = Inventory::Find();
  return tray && tray->Inventory_Add(item, category);
}

bool UI_Main::Inventory_Full() {
  Inventory* tray = Inventory::Find();
  return !tray || tray->Inventory_Full();
}

void UI_Main::Inventory_Select_Empty() {
  if (Inventory* tray = Inventory::Find()) tray->Select_Empty();
}

void UI_Main::ItemSlotSelect_End() { Inventory_Select_Empty(); }

std::optional<int> UI_Main::Get_InventorySelect() {
  Inventory* tray = Inventory::Find();
  return tray ? tray->Select_ItemCode() : std::nullopt;
}

Item_InventorySlot* UI_Main::Get_ItemSlotSelect() {
  Inventory* tray = Inventory::Find();
  return tray ? tray->Select_ItemSlot() : nullptr;
}

void UI_Main::Instantiate_Toast(const std::string& currency, int amount) {
  Note("Instantiate_Toast", engine::Recorder::Join({currency, std::to_string(amount)}));
  UI_Main_Money* money = UIManager::instance()->m_UIMoney.get();
  engine::Text* label = money ? (currency == "Dollar" ? money->m_textDollar : money->m_textHeart) : nullptr;
  if (!label) return;
  engine::Vector3 at = label->transform()->position();
  at.y -= 90.0f;
  GetToastEffect::Instantiate_At(nullptr, money->gameObject(), at)->Init_Toast(currency, amount);
}

void UI_Main::Init_EventWidget(const std::string& image, AreaManager::Area_Flag area, bool /*saving*/,
                               const std::string& /*colour*/) {
  Note("Init_EventWidget", engine::Recorder::Join({image, AreaManager::Name(area)}));
  engine::Log::Info("UI_Main: event widget " + image + " to " + AreaManager::Name(area));
}

void UI_Main::Init_StoryWidget(const std::string& chapter) { Note("Init_StoryWidget", chapter); }

void UI_Main::Init_QuestWidget(const std::string& code, const std::string& owner) {
  Note("Init_QuestWidget", engine::Recorder::Join({code, owner}));
}

void UI_Main::MainDeco_Move(int mode) { Note("MainDeco_Move", std::to_string(mode)); }

}  // namespace game
