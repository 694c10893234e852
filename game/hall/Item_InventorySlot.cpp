#include "game/hall/Item_InventorySlot.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/InputManager.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/kitchen/Wash.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/CountFit.h"

namespace game {

namespace {
constexpr const char* kDishes = "Tea_dishes";
// The kitchen picture of used dishes, as the coaster shows them.
constexpr const char* kDishesPicture = "tea_dishes";
// The name beside the cup: its size, the smallest it shrinks to on one line, the size a long name wraps at.
constexpr int kLabelSize = 26;
constexpr int kLabelOneLineMin = 21;
constexpr int kLabelWrapped = 22;
}  // namespace

void Item_InventorySlot::Awake() {
  if (!m_inventory) m_inventory = gameObject()->GetComponentInParent<Inventory>(true);
}

void Item_InventorySlot::Start() { Refresh_DishesCode(); }

void Item_InventorySlot::RemapReferences(const engine::CloneMap& map) {
  m_imageSelect = map.Map(m_imageSelect.get());
  m_label = map.Map(m_label.get());
  m_dollSpine = map.Map(m_dollSpine.get());
  m_tea = map.Map(m_tea.get());
  m_imageCup = map.Map(m_imageCup.get());
  m_imageTea = map.Map(m_imageTea.get());
  m_imageDirt = map.Map(m_imageDirt.get());
  m_sound = map.Map(m_sound.get());
}

bool Item_InventorySlot::IsEmpty() const { return !gameObject()->activeSelf(); }

void Item_InventorySlot::Refresh_DishesCode() {
  ItemManager::ItemInfo* dishes = ItemManager::instance()->Get_ItemInfo(std::string(kDishes));
  m_iDishesCode = dishes ? dishes->m_iItemCode : 0;
}

bool Item_InventorySlot::Set_InventorySlot(const ItemData& item, ItemManager::CATEGORY category) {
  // Binding first: an unknown code must leave the slot and its record as they were.
  ItemManager::ItemInfo* before = m_itemInfo;
  if (!Initialize(item.m_iItemCode)) {
    m_itemInfo = before;
    return false;
  }
  gameObject()->SetActive(true);
  Refresh_DishesCode();
  m_iCupCode = 0;
  if (category == ItemManager::CATEGORY::Tea) {
    const auto* tea = dynamic_cast<const ItemData_Tea*>(&item);
    m_iCupCode = tea ? tea->m_iCupCode : 0;
    ItemManager::ItemInfo* cup = ItemManager::instance()->Get_ItemInfo(m_iCupCode);
    m_strCupName = cup ? cup->m_strMainSpriteName : std::string();
    m_isDirty = m_itemInfo->m_iItemCode == m_iDishesCode;
    m_strTeaName = m_isDirty ? std::string() : m_itemInfo->m_strMainSpriteName;
  }
  m_dollInfo.reset();
  Show_Label();
  Show_Cup();
  if (m_sound) m_sound->Play_SFXSound("sfx_down2");
  std::vector<int> rec(10, 0);
  rec[0] = m_iCupCode;
  rec[1] = m_itemInfo->m_iItemCode;
  SaveManager::instance()->Save_InventoryInfo(m_iIndex, rec);
  engine::Log::Info("Inventory: item " + std::to_string(rec[1]) + " on slot " + std::to_string(m_iIndex));
  return true;
}

void Item_InventorySlot::Set_InventorySlot(const SaveManager::SaveDollInfo& doll) {
  gameObject()->SetActive(true);
  if (doll.m_isLock) {
    // The locker that kept the doll on its shelf goes back to the player.
    ItemManager* items = ItemManager::instance();
    if (ItemManager::ItemInfo* locker = items->Get_ItemInfo(std::string("item_dolllocker"))) items->Add_Item(locker, 1);
    PopupManager::instance()->Initiate_ToastPopup("toast_0188");
  }
  m_dollInfo = std::make_shared<SaveManager::SaveDollInfo>(doll);
  m_dollInfo->m_isLock = false;
  // The doll keeps the shelf key it came from, so a customer who ordered it knows it again.
  if (m_dollInfo->m_strSlotKey.empty()) m_dollInfo->m_strSlotKey = DollKey();
  m_itemInfo = nullptr;
  m_iCupCode = 0;
  m_isDirty = false;
  m_strCupName.clear();
  m_strTeaName.clear();
  Show_Cup();
  Show_Doll();
  SaveManager::instance()->Save_DollInfo(DollKey(), m_dollInfo->m_strDollName, m_dollInfo->m_iPartsCodes,
                                         m_dollInfo->m_iThreadCodes, m_dollInfo->m_hp, false, &m_dollInfo->m_decoCodes);
  // The restore stops at the first slot without a tray record, and the first-run save has none: a
  // doll on such a slot would be lost at the next start, so it gets an empty record.
  if (!SaveManager::instance()->Get_InventoryInfo(m_iIndex))
    SaveManager::instance()->Save_InventoryInfo(m_iIndex, std::vector<int>(10, 0));
  Show_Label();
  engine::Log::Info("Inventory: doll " + m_dollInfo->m_strDollName + " on slot " + std::to_string(m_iIndex));
}

void Item_InventorySlot::Set_Empty() {
  gameObject()->SetActive(false);
  m_itemInfo = nullptr;
  if (m_dollInfo) Remove_Doll_inInventory();
  Clear_Doll();
  m_dollInfo.reset();
  m_iCupCode = 0;
  m_isDirty = false;
  m_strCupName.clear();
  m_strTeaName.clear();
  Show_Label();
  Show_Cup();
}

void Item_InventorySlot::Remove_Doll_inInventory() {
  SaveManager::instance()->Save_DollInfo(DollKey(), "", std::vector<int>(5, 0), std::vector<int>(5, 0), -1, false);
}

void Item_InventorySlot::Clear_Doll() {
  if (m_dollSpine) m_dollSpine->SetActive(false);
}

void Item_InventorySlot::Show_Doll() {
  if (!m_dollInfo) return;
  if (!m_dollSpine) {
    engine::Image* view = engine::UiBuilder::CreateImage(gameObject(), "DollSpine", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, {110.0f, 110.0f});
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(view), {0.0f, 0.5f}, {8.0f, 0.0f});
    view->raycastTarget = false;
    m_dollSpine = view->gameObject();
  }
  m_dollSpine->SetActive(true);
  DollObject::Set_Doll_withSpine(*DollObject::Convert_SaveToDollInfo(*m_dollInfo), m_dollSpine.get());
}

void Item_InventorySlot::Select(bool select) {
  if (select) {
    if (UIManager::instance()->IsTutorialActive())
      PopupManager::instance()->Initiate_ToastPopup("toast_0030");
    else if (m_itemInfo)
      PopupManager::instance()->Initiate_ToastPopup(m_itemInfo->m_strKorName);
  }
  if (m_imageSelect) m_imageSelect->SetActive(select);
  m_isSelect = select;
}

void Item_InventorySlot::OnClick() {
  engine::Log::Info("Inventory MouseUP!!!!!");
  if (m_inventory) m_inventory->Select_Item(m_iIndex, !m_isSelect);
}

void Item_InventorySlot::Serve_Customer() {
  if (m_inventory) m_inventory->Select_Empty();
}

bool Item_InventorySlot::IsExistInArea(float x, float y) const {
  const auto* rt = dynamic_cast<const engine::RectTransform*>(transform());
  if (!rt) return false;
  const auto corners = rt->GetWorldCorners();
  return x >= corners[0].x && y >= corners[0].y && x <= corners[2].x && y <= corners[2].y;
}

// The drop must be judged in the frame the finger is lifted, while the copy still exists.
void Item_InventorySlot::Update() {
  if (!m_cloneItem) return;
  engine::GameObject* under = InputManager::instance()->RayCast();
  Wash* sink = under ? under->GetComponent<Wash>() : nullptr;
  const bool holdsCup = m_itemInfo != nullptr;
  const std::string slot = "Inventory: slot " + std::to_string(m_iIndex);
  auto select = [&]() {
    if (m_inventory) m_inventory->Select_Item(m_iIndex, true);
  };
  auto emptySelected = [&]() {
    if (m_inventory) m_inventory->Select_Empty();
  };
  if (engine::Input::GetMouseButtonUp(0) && under && holdsCup) {
    // The tutorial's customer is a hall customer too; he takes the serve through his own script only.
    if (auto* customer = under->GetComponent<Hall_Customer>(); customer && !dynamic_cast<Tuto_HallCustomer*>(customer)) {
      engine::Log::Info(slot + " dropped on a customer");
      select();
      if (customer->Customer_Tea_Get(this)) emptySelected();
    }
    if (auto* tutor = under->GetComponent<Tuto_HallCustomer>()) {
      engine::Log::Info(slot + " dropped on the tutorial customer");
      select();
      if (tutor->Tuto_Item_Serve(this)) emptySelected();
    }
    if (sink) {
      Tutorial* tuto = UIManager::instance()->UI_TUTO();
      if (UIManager::instance()->IsTutorialActive() && tuto && tuto->CurrentStage() < Tutorial::kWashStage) return;
      engine::Log::Info(slot + " dropped on the sink");
      select();
      emptySelected();
      if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->After_Wash();
      sink->Set_Wash(false);
      QuestManager::instance()->EventQuestController().SetCondition_CurrentEventQuest("icon_wash", 1);
    }
    if (auto* coster = under->GetComponent<Hall_Coster>()) {
      engine::Log::Info(slot + " dropped on a coaster");
      select();
      if (coster->Serve_Item(this)) emptySelected();
    }
  } else if (engine::Input::GetMouseButtonUp(0) && m_dollInfo) {
    engine::Log::Info(slot + " (a doll) dropped on " + (under ? under->name() : std::string("nothing")));
    if (auto* customer = under ? under->GetComponent<Hall_Customer>() : nullptr) {
      select();
      if (customer->Customer_Doll_Get(this)) {
        emptySelected();
        Set_Empty();
        Remove_Doll_inInventory();
      }
    }
    // The doll shelf screen, when it shows, takes the doll into the slot under the finger.
    UI_Doll* workshop = UIManager::instance()->UI_DOLL();
    UI_DollShelf* shelf = workshop ? workshop->BuiltShelf_UI() : nullptr;
    if (m_dollInfo && shelf && shelf->gameObject()->activeInHierarchy())
      shelf->ReplaceDoll(*m_dollInfo, engine::Input::mousePosition(), m_iIndex);
  }
  if (engine::Input::GetMouseButton(0) && holdsCup && sink) sink->Set_Wash(true);
}

Item* Item_InventorySlot::Set_Drag_Start() {
  engine::Log::Info("Inventory: drag start on slot " + std::to_string(m_iIndex));
  Item* copy = Item::Set_Drag_Start();
  // The copy rides under the finger and must not catch the touches meant for what lies below it.
  if (copy) {
    for (engine::Graphic* g : copy->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    // A copied skeleton starts from its plain setup, so the doll is drawn on the copy again.
    auto* slotCopy = dynamic_cast<Item_InventorySlot*>(copy);
    if (slotCopy && m_dollInfo) slotCopy->Show_Doll();
  }
  return copy;
}

void Item_InventorySlot::OnPointerClick(engine::PointerEventData& /*eventData*/) { OnClick(); }

void Item_InventorySlot::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (IsEmpty() || (!m_itemInfo && !m_dollInfo)) return;
  InputManager::instance()->DragItemStart(this);
}

void Item_InventorySlot::Set_Drag_End() {
  engine::Log::Info("Inventory: drag end on slot " + std::to_string(m_iIndex));
  Item::Set_Drag_End();
}

void Item_InventorySlot::Show_Label() {
  engine::Text* label = m_label.get();
  if (!label) return;
  if (m_itemInfo)
    label->text = m_itemInfo->m_strKorName;
  else if (m_dollInfo)
    label->text = m_dollInfo->m_strDollName;
  else
    label->text.clear();
  // A short name keeps to one line, a little smaller if it must ("きれいな水" broke after its third
  // letter); a long one wraps at a size that keeps it to two lines.
  const float width = engine::UiBuilder::RectOf(label)->sizeDelta().x;
  label->fontSize = kLabelSize;
  CountFit::ShrinkToWidth(label, kLabelOneLineMin, width);
  if (label->preferredWidth() > width) label->fontSize = kLabelWrapped;
}

void Item_InventorySlot::Show_Cup() {
  const bool cup = m_itemInfo && m_iCupCode != 0;
  if (m_tea) m_tea->SetActive(cup);
  if (!cup) return;
  ResourceManager* resources = ResourceManager::instance();
  auto show = [&](engine::Image* image, bool shown, const std::string& sprite) {
    if (!image) return;
    image->gameObject()->SetActive(shown);
    if (shown) image->sprite = resources->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, sprite);
  };
  show(m_imageCup.get(), true, m_strCupName);
  show(m_imageTea.get(), !m_isDirty, m_strTeaName);
  show(m_imageDirt.get(), m_isDirty, kDishesPicture);
}

}  // namespace game
