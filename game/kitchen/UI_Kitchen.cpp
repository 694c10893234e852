/*
 * Runs the kitchen screen: the row of shelf and refrigerator tabs, the cup panel, relocate mode
 * and the ice machine. Tabs are numbered from 1, shelves first and refrigerators after them, and
 * what the player owns decides which are usable. A usable tab switches the display in
 * Area_Kitchen, while a locked one opens an offer whose item name waits in m_itemName for
 * Buy_Item. The cup panel and the ice machine's two looks are tied together, so code that shows or
 * hides the panel also picks between Refrigerator_On and Refrigerator_Off. Counts must be
 * refreshed before the tabs, as ShelfButtonReset does.
 */
#include "game/kitchen/UI_Kitchen.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/Inventory.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/ButtonRelocate.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_DecoBook.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/kitchen/UI_Kitchen_Refrigerator.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/ButtonShelf.h"

namespace game {

namespace {

ItemManager::ItemInfo* InfoOf(const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name); }

// An item missing from the catalogue and a negative count both read as 0, so the sums in
// Count_Slots never shrink.
int Owned(const std::string& name) {
  ItemManager::ItemInfo* info = InfoOf(name);
  return info ? std::max(0, info->m_iItemCount) : 0;
}

std::string ShelfItem(int n) { return "item_addtea" + std::to_string(n); }
// The first refrigerator has no number; the later ones count from 2.
std::string FridgeItem(int k) { return k <= 1 ? std::string("machine_refridgerator") : "machine_refridgerator" + std::to_string(k); }

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void UI_Kitchen::Awake() {
  // A screen that already has its cup panel is left as it is; building again would lay out a
  // second set of widgets.
  if (!m_kitchen_Manufactory) KitchenLayout::Build_Screen(this);
}

void UI_Kitchen::Start() {
  KitchenLayout::Ensure_Area(this);
  m_started = true;
  // The gauge is loaded before Refrigerator_On, which reads the durability to colour the condition
  // mark.
  Init_IceGauge();
  Refrigerator_On();
  Count_Slots();
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
  ShelfButtonReset();
  // When ShelfButtonReset has just made the tabs, it returns without selecting one. This second
  // call finds them built and clicks the selected tab, at first shelf 1.
  CreateAndInit_Button();
  engine::Ref<UI_Kitchen> self(this);
  if (m_btnRelocate) m_btnRelocate->onClick.AddListener([self]() { if (self) self->Set_RelocateMode(); });
  if (m_resetButton) m_resetButton->onClick.AddListener([self]() { if (self) self->OnClick_Reset(); });
  if (m_cookingButtonText) m_cookingButtonText->text = PopupManager::instance()->GetOutputContext("system_0413");
  const std::string shown = SaveManager::instance()->Get_GeneralInfo("DisplayText");
  // With nothing saved yet the names are shown.
  m_isDisplayText = shown.empty() || TextUtil::IsTrue(shown);
  Set_Texts();
  if (Manufactory_Active()) Refrigerator_Off();
  SetActive(m_textButton, false);
  if (m_resetButton) m_resetButton->gameObject()->SetActive(false);
  SetActive(m_howtoBtn, true);
}

void UI_Kitchen::OnEnable() {
  // The first showing comes before Start, which does the same with the kitchen laid out.
  if (m_started) {
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
    ShelfButtonReset();
  }
  TutorialManager* tuto = TutorialManager::instance();
  if (Ice_Owned()) Init_IceGauge();
  SetActive(m_wash, false);
  if (Manufactory_Active()) Refrigerator_Off();
  // The offer to buy the machine stays hidden during the tutorial. This comes after the panel
  // check because Refrigerator_Off does nothing for a player without the machine.
  if (!Ice_Owned()) SetActive(AddIce(), !tuto->m_isTuto);
  if (tuto->m_isTuto) tuto->GotoKitchen();
}

bool UI_Kitchen::Manufactory_Active() const {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->gameObject()->activeInHierarchy();
}

void UI_Kitchen::Play_Sound(const std::string& clip) {
  if (!m_sound) return;
  if (auto* sound = m_sound->GetComponent<SoundResource>()) sound->Play_SFXSound(clip);
}

// ---- shelf and refrigerator buttons ----

void UI_Kitchen::Count_Slots() {
  // The first shelf has no item of its own, so the total is one more than the catalogue's run of
  // shelf items: with four of them n stops at 5. A gap in the numbering ends the run.
  int n = 1;
  while (InfoOf(ShelfItem(n))) ++n;
  m_maxTeaSlotNum = n;
  m_isInit_Tea = true;
  if (!m_isInit_Refrigiator) {
    int k = 2;
    while (InfoOf(FridgeItem(k))) ++k;
    // k stops at the first number without an item, so the last existing one is k - 1; with no
    // numbered refrigerators the total is 1. It is worked out once, while the shelf total is
    // counted on each call.
    m_maxRefrigiatorSlotNum = k - 1;
    m_isInit_Refrigiator = true;
  }
  // One shelf is usable without a purchase, whereas refrigerators start from the owned count of
  // the first one.
  m_useTeaSlotNum = 1;
  for (int i = 1; i <= m_maxTeaSlotNum - 1; ++i) m_useTeaSlotNum += Owned(ShelfItem(i));
  m_useRefrigiatorSlotNum = Owned(FridgeItem(1));
  for (int k = 2; k <= m_maxRefrigiatorSlotNum; ++k) m_useRefrigiatorSlotNum += Owned(FridgeItem(k));
}

void UI_Kitchen::ShelfButtonReset() {
  // The counts come first because the tabs take their enabled state from them; after a purchase
  // this call is what unlocks the new tab.
  Count_Slots();
  CreateAndInit_Button();
  if (m_btnRelocate) m_btnRelocate->Set_Relocated(false);
}

// A tab's number is not its place in the list. With 5 shelves and 3 refrigerators the list holds
// 8, 7, 6, 5 and so on down to 1, so shelf 1 sits at position 7.
ButtonShelf* UI_Kitchen::Button_Of(int number, int* position) {
  for (size_t i = 0; i < m_shelfList.size(); ++i) {
    if (m_shelfList[i] && m_shelfList[i]->m_index == number) {
      if (position) *position = static_cast<int>(i);
      return m_shelfList[i];
    }
  }
  return nullptr;
}

void UI_Kitchen::Place_Button(ButtonShelf* button, int number) {
  auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
  if (!rt) return;
  // With 5 shelves and 3 refrigerators, shelf 2 stands at 75 + 140 = 215 and shelf 5 at 635, while
  // refrigerator 1, number 6, stands at 1005 - 280 = 725 and refrigerator 3 at 1005.
  const float step = 140.0f;
  // Shelves fill the row from the left, refrigerators from the right, so the two groups never meet.
  const float x = number <= m_maxTeaSlotNum ? 75.0f + step * static_cast<float>(number - 1)
                                            : 1080.0f - 75.0f - step * static_cast<float>(m_maxRefrigiatorSlotNum - (number - m_maxTeaSlotNum));
  rt->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rt->setAnchoredPosition({x, 0.0f});
}

void UI_Kitchen::CreateAndInit_Button() {
  if (!m_btnShelf || !m_btnRefregiator) return;
  // Remembered before the list is filled, because the end of the method must tell a first build
  // from a refresh.
  const bool built = !m_shelfList.empty();
  if (!built) {
    engine::Ref<UI_Kitchen> self(this);
    auto make = [&](ButtonShelf* tmpl, int number, const std::string& label) {
      engine::GameObject* go = engine::GameObject::Instantiate(tmpl->gameObject(), tmpl->transform()->parent());
      go->setName((number <= m_maxTeaSlotNum ? "BtnShelf" : "BtnRefrigerator") + label);
      go->SetActive(true);
      auto* button = go->GetComponent<ButtonShelf>();
      // The template's own listener came along with the copy and still names the template.
      button->onClick.RemoveAllListeners();
      engine::Ref<ButtonShelf> tab(button);
      button->onClick.AddListener([tab]() { if (tab) tab->OnClick(); });
      button->Init_Func(number, [self](int m) { if (self) self->Change_Display(m); });
      button->Set_Text(label);
      Place_Button(button, number);
      m_shelfList.emplace_back(button);
    };
    for (int k = m_maxRefrigiatorSlotNum; k >= 1; --k) make(m_btnRefregiator, m_maxTeaSlotNum + k, std::to_string(k));
    // Shelves are made last and in falling order, which puts shelf 1 at the end of the list; the
    // default selection, size - 1, relies on that.
    for (int n = m_maxTeaSlotNum; n >= 1; --n) make(m_btnShelf, n, std::to_string(n));
    m_currentShelfNum = static_cast<int>(m_shelfList.size()) - 1;
  }
  // Two passes are needed, since the lowest locked number of a group is known only after the whole
  // list has been seen. Zero means none found, as numbers start at 1.
  int lowestShelf = 0;
  int lowestFridge = 0;
  for (auto& ref : m_shelfList) {
    ButtonShelf* b = ref;
    if (!b) continue;
    const bool fridge = b->m_index > m_maxTeaSlotNum;
    const int n = fridge ? b->m_index - m_maxTeaSlotNum : b->m_index;
    const bool enabled = fridge ? n <= m_useRefrigiatorSlotNum : n <= m_useTeaSlotNum;
    b->Init(enabled, false);
    if (enabled) {
      b->gameObject()->SetActive(true);
      continue;
    }
    int& lowest = fridge ? lowestFridge : lowestShelf;
    if (lowest == 0 || n < lowest) lowest = n;
  }
  for (auto& ref : m_shelfList) {
    ButtonShelf* b = ref;
    if (!b || b->Is_Active()) continue;
    const bool fridge = b->m_index > m_maxTeaSlotNum;
    const int n = fridge ? b->m_index - m_maxTeaSlotNum : b->m_index;
    // Of the locked tabs just the next one in each group stays visible as an offer: with 2 of 5
    // shelves usable, 1 and 2 are open, 3 shows locked, and 4 and 5 are hidden.
    b->gameObject()->SetActive(n == (fridge ? lowestFridge : lowestShelf));
  }
  if (!built) return;
  // Re-show the selected display; a button that can no longer be used gives way to the first shelf.
  if (m_currentShelfNum < 0 || m_currentShelfNum >= static_cast<int>(m_shelfList.size()) ||
      !m_shelfList[static_cast<size_t>(m_currentShelfNum)] || !m_shelfList[static_cast<size_t>(m_currentShelfNum)]->Is_Active())
    m_currentShelfNum = static_cast<int>(m_shelfList.size()) - 1;
  // The click runs the tab's callback into Change_Display, so the kitchen, the stored position and
  // the name labels are all brought up to date.
  if (ButtonShelf* selected = m_shelfList[static_cast<size_t>(m_currentShelfNum)]) selected->OnClick();
}

void UI_Kitchen::Change_Display(int number) {
  int position = -1;
  ButtonShelf* button = Button_Of(number, &position);
  if (button && button->Is_Active()) {
    Play_Sound("sfx_change1");
    // Tabs count from 1 and the kitchen's displays from 0. The list position is stored separately
    // below, for CreateAndInit_Button to select the same tab again.
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Change_Display(number - 1);
    m_currentShelfNum = position;
    Set_Texts();
    engine::Log::Info("UI_Kitchen: display " + std::to_string(number - 1) + " shown");
    return;
  }
  std::string offer;
  if (number > m_maxTeaSlotNum) {
    // Refrigerators are offered in order, the unnumbered first one before those from 2 on,
    // whichever locked tab was tapped.
    if (Owned(FridgeItem(1)) < 1) {
      offer = FridgeItem(1);
    } else {
      for (int k = 2; k <= m_maxRefrigiatorSlotNum + 1; ++k) {
        if (InfoOf(FridgeItem(k)) && Owned(FridgeItem(k)) < 1) {
          offer = FridgeItem(k);
          break;
        }
      }
    }
  } else {
    for (int n = 1; n <= m_maxTeaSlotNum; ++n) {
      // The last shelf number has no item behind it, so the lookup must succeed before the count
      // is read; otherwise Owned would return 0 and a nonexistent item would be offered.
      if (InfoOf(ShelfItem(n)) && Owned(ShelfItem(n)) < 1) {
        offer = ShelfItem(n);
        break;
      }
    }
    // Shelves 3 and 4 are sold as packages.
    if (offer == "item_addtea3") offer = "pack_addtea3";
    if (offer == "item_addtea4") offer = "pack_addtea4";
  }
  ItemManager::ItemInfo* info = offer.empty() ? nullptr : InfoOf(offer);
  // Nothing is left to sell in this group, so no popup opens and the current display stays.
  if (!info) {
    Set_Texts();
    return;
  }
  // The purchase happens later, from the popup's callback, and Buy_Item finds the item through
  // this name.
  m_itemName = offer;
  int code = info->m_iItemCode;
  StoreManager* store = StoreManager::instance();
  if (number <= m_maxTeaSlotNum && store->Is_IOS_Package()) {
    // Only the code handed to the popup changes; m_itemName keeps the unconverted name.
    if (ItemManager::ItemInfo* variant = InfoOf(store->Convert_IOS(offer))) code = variant->m_iItemCode;
  }
  engine::Ref<UI_Kitchen> self(this);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup(code, "simplepopup29", nullptr, [self]() { if (self) self->Buy_Item(); },
                               ResourceManager::ATLAS::Icon, "", 0);
  // The offer's text speaks of shelves; a refrigerator's tab says what a refrigerator keeps.
  if (number > m_maxTeaSlotNum) {
    // The text can be replaced only after the popup has been opened, as this asks for the one now
    // current.
    PopupSimple* popup = popups->Get_CurrentSimplePopup();
    if (popup && popup->m_textItemContent) popup->m_textItemContent->text = popups->GetOutputContext("label_fridge_offer");
  }
  engine::Log::Info("UI_Kitchen: offered " + offer);
}

bool UI_Kitchen::Pay(bool dollar, int price) { return StoreManager::instance()->Pay(dollar, price); }

void UI_Kitchen::Buy_Item() {
  ItemManager::ItemInfo* info = InfoOf(m_itemName);
  if (!info) return;
  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(info->m_iItemCode);
  if (!row) {
    engine::Log::Warning("UI_Kitchen: no currency shop row for " + m_itemName);
    return;
  }
  const std::string first = row->price.empty() ? std::string() : row->price.front();
  // These two currencies are settled here at once. Other price types go to the PurchaseManager
  // below, and no item is added in this method for them.
  if (row->pricetype == "dollar" || row->pricetype == "heart") {
    if (first.empty()) return;
    // A price that does not read ends the purchase before anything is charged.
    const std::optional<int> price = TableReader::Amount(first, "the price of " + m_itemName);
    if (!price) return;
    // Payment comes before the item, so a refused payment adds nothing.
    if (!Pay(row->pricetype == "dollar", *price)) return;
    ItemManager::instance()->Add_Item(info, 1);
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
    // The tabs are refreshed after the item is added, because the recount reads the owned amounts.
    ShelfButtonReset();
    engine::Log::Info("UI_Kitchen: bought " + m_itemName);
    return;
  }
  PurchaseManager::instance()->BuyProductID(m_itemName);
  ShelfButtonReset();
  engine::Log::Info("UI_Kitchen: product " + m_itemName + " asked of the store");
}

// ---- cup panel ----

void UI_Kitchen::OnButtonCooking() {
  Inventory* tray = Inventory::Find();
  // Checked before the panel is touched, so a full tray costs the player no ingredients; the wash
  // object is shown along with the toast.
  if (tray->Inventory_Full()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0008");
    SetActive(m_wash, true);
    return;
  }
  if (!m_kitchen_Manufactory) return;
  const std::optional<int> tea = m_kitchen_Manufactory->Find_Beverage();
  // A mixture that yields no beverage leaves the panel as it was, with nothing counted or saved.
  if (!tea) return;
  // The tea is assembled, cup code included, before Reset_Manufactory clears the panel it is read
  // from. A missing cup code becomes 0.
  const ItemData_Tea made(*tea, m_kitchen_Manufactory->CUPCODE().value_or(0));
  if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(*tea)) {
    QuestManager* quests = QuestManager::instance();
    quests->Increase_RequireCount_Daily(QuestManager::TYPE::None, info->m_strVariableName, 1);
    quests->EventQuestController().SetCondition_CurrentEventQuest_Item("{해금된 완성차}", *tea, 1);
  }
  m_kitchen_Manufactory->Reset_Manufactory();
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Reset_Display();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  tray->Inventory_Add(made, ItemManager::CATEGORY::Tea);
  // The stored panel contents are zeroed along with the live ones, so the used ingredients do not
  // remain in the save.
  SaveManager::instance()->Save_KichenManufactoryInfo(0, {0, 0, 0, 0, 0});
  engine::Log::Info("UI_Kitchen: cooked tea " + std::to_string(*tea));
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_Cooking();
  if (UIManager::instance()->IsTutorialActive()) UIManager::instance()->UI_TUTO()->OnClick_Cook();
}

bool UI_Kitchen::DisplaySlot_Clicked(Item_DisplaySlot* slot) {
  // Without a panel the click counts as not handled and returns false.
  return m_kitchen_Manufactory && m_kitchen_Manufactory->DisplaySlot_Clicked(slot);
}

bool UI_Kitchen::DisplaySlot_Clicked(ItemManager::ItemInfo* info) {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->DisplaySlot_Clicked(info);
}

bool UI_Kitchen::Manufactory_Contain(int itemCode) const {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->Manufactory_Contain(itemCode);
}

void UI_Kitchen::Initialize_Recipe(const Area_Kitchen::RecipeMap& recipes) {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Initialize_Recipe(recipes);
}

void UI_Kitchen::Reset_Manufactort() {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Reset_Manufactory();
}

void UI_Kitchen::Setup_Manufactory() {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Initialize();
}

void UI_Kitchen::Instantiate_Toast(const std::string& type, int amount) {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(type, amount);
}

// ---- switches and buttons ----

void UI_Kitchen::OnClick_TextButton() {
  m_isDisplayText = !m_isDisplayText;
  // The flag is saved before the display follows it, and Start reads it back under the same key.
  SaveManager::instance()->Save_GeneralFlag("DisplayText", m_isDisplayText);
  Set_Texts();
}

void UI_Kitchen::Set_Texts() {
  // The slider and its label are looked up when first needed and then kept. Either may be absent,
  // and the remaining steps still run.
  if (!m_displaySlider && m_textButton) m_displaySlider = m_textButton->GetComponentInChildren<engine::Slider>(true);
  if (!m_onText && m_displaySlider) {
    if (engine::Transform* fill = m_displaySlider->transform()->Find("Fill Area")) {
      if (auto* label = fill->gameObject()->GetComponentInChildren<engine::Text>(true)) m_onText = label->gameObject();
    }
  }
  if (m_displaySlider) m_displaySlider->setValue(m_isDisplayText ? 1.0f : 0.0f);
  SetActive(m_onText, m_isDisplayText);
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Set_NameDisplay(m_isDisplayText);
}

void UI_Kitchen::Set_RelocateMode() {
  if (UIManager::instance()->IsTutorialActive()) return;
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (!kitchen) return;
  // Read before the mode changes, so the pop-in plays only when the button really appears and not
  // when it was already visible.
  const bool resetWasHidden = !(m_resetButton && m_resetButton->gameObject()->activeSelf());
  // The kitchen holds the mode and returns the new state; the widgets below follow that answer and
  // keep no switch of their own.
  const bool on = kitchen->Set_RelocateMode();
  if (m_btnRelocate) m_btnRelocate->Set_Relocated(on);
  SetActive(m_textButton, on);
  SetActive(m_howtoBtn, !on);
  SetActive(m_washButton, !on);
  if (m_resetButton) {
    engine::GameObject* reset = m_resetButton->gameObject();
    reset->SetActive(on);
    if (on && resetWasHidden) {
      // Starting from zero, the button grows to full size in 0.3 seconds, with OutBack carrying it
      // slightly past before it settles.
      reset->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
      engine::Tweens::Scale(reset->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetTarget(reset);
    }
  }
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (on) {
    if (m_book) m_book->Open_Book();
    // Recorded before the panel is hidden; afterwards it would read false and leaving the mode
    // would not bring the panel back.
    m_isActiveManufactory = Manufactory_Active();
    // The panel gives the tray back when it hides, so the tray is hidden after it.
    if (m_kitchen_Manufactory) m_kitchen_Manufactory->gameObject()->SetActive(false);
    if (main) main->Set_InventoryActive(false);
    Refrigerator_On();
  } else {
    if (m_book) m_book->Close_Book();
    // Leaving the mode restores what was there: the panel if it had been open, otherwise the tray.
    if (m_isActiveManufactory && m_kitchen_Manufactory) {
      m_kitchen_Manufactory->gameObject()->SetActive(true);
    } else if (main) {
      main->Set_InventoryActive(true);
    }
    // Asked anew because the branch above may just have reopened the panel, and the ice machine's
    // look depends on its present state.
    if (Manufactory_Active()) {
      Refrigerator_Off();
    } else {
      Refrigerator_On();
    }
  }
  engine::Log::Info(std::string("UI_Kitchen: relocate mode ") + (on ? "on" : "off"));
}

void UI_Kitchen::OnClick_HowTo() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  PopupManager::instance()->Display_HowTo(kitchen && kitchen->IsRelocatedMode() ? "Howto_ItemRe" : "Howto_TeaMake");
}

void UI_Kitchen::OnClick_Reset() {
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->OnClick_ClearDisplay();
}

// ---- ice machine ----

bool UI_Kitchen::Ice_Owned() { return Owned(UI_Kitchen_Refrigerator::kMachine) >= 1; }

engine::GameObject* UI_Kitchen::AddIce() {
  // The object is searched for until found and then kept: first directly beneath the screen, then
  // beneath each of its children. The result can still be null, which SetActive tolerates.
  if (!m_addIce) {
    if (engine::Transform* t = transform()->Find("Refrigerator/Add_Ice")) m_addIce = t->gameObject();
  }
  if (!m_addIce) {
    // The screen's canvas sits between the screen and its widgets.
    for (engine::Transform* child : transform()->children()) {
      if (engine::Transform* t = child->Find("Refrigerator/Add_Ice")) {
        m_addIce = t->gameObject();
        break;
      }
    }
  }
  return m_addIce;
}

// The member names run opposite to the method names: with the machine owned, this shows
// m_refrigerator_Off, which carries the condition mark and durability slider, and Refrigerator_Off
// shows m_refrigerator_On.
void UI_Kitchen::Refrigerator_On() {
  if (!Ice_Owned()) {
    SetActive(AddIce(), true);
    SetActive(m_refrigerator_On, false);
    SetActive(m_refrigerator_Off, false);
    return;
  }
  SetActive(AddIce(), false);
  SetActive(m_refrigerator_On, false);
  SetActive(m_refrigerator_Off, true);
  // Comes after the object is switched on, because Change_ConditionIcon colours the mark only
  // while it is active. A missing gauge counts as 0 and shows red.
  Change_ConditionIcon(m_refrigerator ? m_refrigerator->Durablilty() : 0);
}

void UI_Kitchen::Refrigerator_Off() {
  if (!Ice_Owned()) return;
  SetActive(m_refrigerator_On, true);
  SetActive(m_refrigerator_Off, false);
}

void UI_Kitchen::Change_ConditionIcon(int durability) {
  if (!m_refrigerator_Off) return;
  const bool broken = durability < 1;
  if (m_refrigerator_Off->activeSelf()) {
    if (engine::Transform* t = m_refrigerator_Off->transform()->Find("Condition")) {
      if (auto* image = t->gameObject()->GetComponent<engine::Image>()) image->color = broken ? Constant::g_colRed : Constant::g_colGreen;
    }
  }
  engine::Transform* t = m_refrigerator_Off->transform()->Find("Slider");
  auto* slider = t ? t->gameObject()->GetComponent<engine::Slider>() : nullptr;
  if (!slider) return;
  // Durability is counted in hundredths of the slider: 45 sets it to 0.45. Below 1 the mark and
  // the fill turn red.
  slider->setValue(static_cast<float>(durability) / 100.0f);
  if (engine::RectTransform* fill = slider->fillRect()) {
    if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) {
      engine::Color c = broken ? Constant::g_colRed : Constant::g_gaugeGreen;
      // The alpha is changed on a copy, so the shared gauge colours keep their own.
      c.a = 0.8f;
      image->color = c;
    }
  }
}

void UI_Kitchen::Init_IceGauge() {
  ItemManager::ItemInfo* machine = InfoOf(UI_Kitchen_Refrigerator::kMachine);
  // The gauge takes its durability from the catalogue item, so it has to be loaded again whenever
  // that value changes elsewhere.
  if (m_refrigerator && machine) m_refrigerator->Init(machine->m_iEnduarance);
}

void UI_Kitchen::Set_Ice() {
  // Gauge first, then the look that displays it, then the kitchen's recipes.
  Init_IceGauge();
  Refrigerator_On();
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Initialize_Recipe();
}

void UI_Kitchen::Reset_IceUsed() {
  if (m_refrigerator) m_refrigerator->IsUsed(false);
}

void UI_Kitchen::OnClick_AddIcon() {
  engine::Ref<UI_Kitchen> self(this);
  // This merely opens the offer; the dollars are checked and taken in Buy_Refrigerator, run from
  // the callback.
  PopupManager::instance()->Initiate_SimplePopup("simplepopup24", nullptr, [self]() { if (self) self->Buy_Refrigerator(); },
                                                 ResourceManager::ATLAS::Item_Dummy, "Dollar",
                                                 UI_Kitchen_Refrigerator::Shop_Price(), "");
}

void UI_Kitchen::Buy_Refrigerator() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* machine = InfoOf(UI_Kitchen_Refrigerator::kMachine);
  ItemManager::ItemInfo* ice = InfoOf("Ice");
  const int price = UI_Kitchen_Refrigerator::Shop_Price();
  // Both items and a price of at least 1 are confirmed before anything changes, so a gap in the
  // data cannot give the machine away or leave the purchase half done.
  if (!machine || !ice || price < 1) {
    engine::Log::Warning("UI_Kitchen: the ice machine cannot be sold without its item and price");
    return;
  }
  // Having exactly the price is enough; with less, a toast appears and nothing is taken.
  if (items->Dollar() < price) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001");
    return;
  }
  SetActive(AddIce(), false);
  // The machine must be added before Refrigerator_On further down, which checks ownership and
  // would otherwise bring the offer back.
  items->Add_Item(machine, 1);
  items->Add_Item(ice, 1);
  items->Change_Enduarance_Max(machine->m_iItemCode, 100);
  items->Dollar(items->Dollar() - price);
  Instantiate_Toast("Dollar", -price);
  StoreManager::instance()->Init_Popup(UI_Kitchen_Refrigerator::kMachine, false);
  // A new machine starts full, so the gauge is set straight to its maximum instead of being read
  // from the item.
  if (m_refrigerator) m_refrigerator->Init(m_refrigerator->m_maxDurability);
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Initialize_Recipe();
  Refrigerator_On();
  engine::Log::Info("UI_Kitchen: ice machine bought for " + std::to_string(price));
}

void UI_Kitchen::OnClick_Refrigerator_Off() {
  // A tap here changes no state; it just shows the machine's name as a toast.
  if (ItemManager::ItemInfo* machine = InfoOf(UI_Kitchen_Refrigerator::kMachine))
    PopupManager::instance()->Initiate_ToastPopup(machine->m_strKorName);
}

}  // namespace game
