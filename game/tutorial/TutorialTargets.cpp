#include "game/tutorial/TutorialTargets.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/garden/SelectScroll_Harvest.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Item_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_AddButton.h"
#include "game/doll/UI_Spinning.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/UI_Harvest.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
Kitchen_Display* Display() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  return kitchen ? kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true) : nullptr;
}

// The first shelf slot whose item passes the test.
template <typename Test>
std::optional<Vector3> DisplaySlot(Test test) {
  Kitchen_Display* display = Display();
  if (!display) return std::nullopt;
  for (auto& slot : display->m_displayItems)
    if (slot && slot->ITEM_INFO() && test(*slot->ITEM_INFO())) return TutorialTargets::ScreenPoint(slot->gameObject());
  return std::nullopt;
}
// The first shown object of that name on the screens, searched depth first.
GameObject* Shown(engine::Transform* root, const std::string& name) {
  if (!root || !root->gameObject()->activeInHierarchy()) return nullptr;
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name() == name && child->gameObject()->activeInHierarchy()) return child->gameObject();
    if (GameObject* found = Shown(child, name)) return found;
  }
  return nullptr;
}

// The first of the names that is shown, in order: an opened picker before the slot that opened it.
TutorialTargets::Finder FirstShown(std::vector<std::string> names) {
  return [names] {
    engine::Transform* screens = UIManager::instance()->transform();
    for (const std::string& name : names) {
      // A path names one object under the screens; a bare name the first shown one of that name.
      if (name.find('/') != std::string::npos) {
        engine::Transform* at = screens->Find(name);
        if (at && at->gameObject()->activeInHierarchy()) return at->gameObject();
      } else if (GameObject* found = Shown(screens, name)) {
        return found;
      }
    }
    return static_cast<GameObject*>(nullptr);
  };
}
}  // namespace

std::optional<Vector3> TutorialTargets::ScreenPoint(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  if (auto* rect = engine::RectTransform::Of(object->transform())) {
    const auto center = rect->worldRect().center();
    return Vector3{center.x, center.y, 0.0f};
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  Vector3 world = object->transform()->position();
  if (auto* box = object->GetComponent<engine::BoxCollider>()) world = box->worldCenter();
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return Vector3{screen.x, screen.y, 0.0f};
}

std::optional<Vector3> TutorialTargets::TraySlot0() {
  Inventory* tray = Inventory::Find();
  Item_InventorySlot* slot = tray ? tray->Slot(0) : nullptr;
  return slot ? ScreenPoint(slot->gameObject()) : std::nullopt;
}

std::optional<Vector3> TutorialTargets::FirstCoaster() {
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  if (!hall || hall->m_customers.empty() || !hall->m_customers[0] || !hall->m_customers[0]->m_coster) return std::nullopt;
  return ScreenPoint(hall->m_customers[0]->m_coster->gameObject());
}

std::optional<Vector3> TutorialTargets::QuestMan() {
  engine::GameObject* man = engine::GameObject::Find("TutoQuestMan");
  return man ? ScreenPoint(man) : std::nullopt;
}

std::optional<Vector3> TutorialTargets::Sink() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  engine::Transform* sink = kitchen ? kitchen->transform()->Find("Sink") : nullptr;
  return sink ? ScreenPoint(sink->gameObject()) : std::nullopt;
}

std::optional<Vector3> TutorialTargets::BookButton() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  return main ? ScreenPoint(main->m_btnNote.get()) : std::nullopt;
}

std::optional<Vector3> TutorialTargets::DisplayCup() {
  return DisplaySlot([](const ItemManager::ItemInfo& info) { return info.m_strCategory == "Cup"; });
}
std::optional<Vector3> TutorialTargets::DisplayLeaf() { return DisplayItem("Freshtea_Leaf"); }
std::optional<Vector3> TutorialTargets::DisplayWater() { return DisplayItem("Water_Hot"); }
std::optional<Vector3> TutorialTargets::DisplayItem(const std::string& variableName) {
  return DisplaySlot([&variableName](const ItemManager::ItemInfo& info) { return info.m_strVariableName == variableName; });
}

std::optional<Vector3> TutorialTargets::CookButton() {
  UI_Kitchen* screen = UIManager::instance()->UI_KITCHEN();
  engine::Transform* cook = screen ? screen->transform()->Find("KitchenCanvas/BtnCook") : nullptr;
  return cook ? ScreenPoint(cook->gameObject()) : std::nullopt;
}

// Group 0: 0 the coaster, 1 the cup, 2 the leaves, 3 the water, 4 the cook button, 5 the book button,
// 7 the sink; 6 (the tray's frame) and 8 (the shelf's frame) point at nothing to tap.
std::optional<Vector3> TutorialTargets::Of_Start(int index) {
  switch (index) {
    case 0: return FirstCoaster();
    case 1: return DisplayCup();
    case 2: return DisplayLeaf();
    case 3: return DisplayWater();
    case 4: return CookButton();
    case 5: return BookButton();
    case 7: return Sink();
    default: return std::nullopt;
  }
}

}  // namespace game

namespace game {

// The next of the doll's parts still without a pattern: the picker once open, the body's big button
// first, then the parts' buttons in the order the screen lists them.
GameObject* NextPattern() {
  const std::string screen = "UI_Doll/DollCanvas/DollMakeUI/";
  engine::Transform* screens = UIManager::instance()->transform();
  engine::Transform* make = screens->Find(screen.substr(0, screen.size() - 1));
  if (!make || !make->gameObject()->activeInHierarchy()) return nullptr;
  for (const char* opened : {"PaperPicker", "MainButton"})
    if (engine::Transform* at = make->Find(opened); at && at->gameObject()->activeInHierarchy()) return at->gameObject();
  auto* maker = make->gameObject()->GetComponent<UI_DollMake>();
  engine::Transform* parts = make->Find("PartButtons");
  if (!maker || !parts || !parts->gameObject()->activeInHierarchy()) return nullptr;
  for (engine::Transform* part : parts->children()) {
    auto* button = part->gameObject()->GetComponent<UI_Doll_AddButton>();
    if (button && part->gameObject()->activeInHierarchy() && maker->Get_ThreadCode(button->m_type) <= 0) return part->gameObject();
  }
  return nullptr;
}

// The shelf's slot holding the doll just made, or its lock switch.
GameObject* NewDoll(bool lock) {
  engine::Transform* slots = UIManager::instance()->transform()->Find("UI_Doll/DollCanvas/DollShelfUI/Slots");
  if (!slots || !slots->gameObject()->activeInHierarchy()) return nullptr;
  for (engine::Transform* slot : slots->children()) {
    auto* doll = slot->gameObject()->GetComponent<Item_Doll>();
    if (!doll || !doll->HasDoll()) continue;
    if (!lock) return slot->gameObject();
    engine::Transform* icon = slot->Find("LockSwitch");
    return icon && icon->gameObject()->activeInHierarchy() ? icon->gameObject() : nullptr;
  }
  return nullptr;
}

// The pot place the garden tutorial works on: one that asks for water, else the first empty one.
GameObject* GardenPlace() {
  auto* garden = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  Harvest_Section* section = garden ? garden->CurrentSection() : nullptr;
  if (!section) return nullptr;
  using LEVEL = Harvest_Slot::LEVEL;
  GameObject* empty = nullptr;
  for (int i = 0; i < Harvest_Section::m_iSlotPlantCount; ++i) {
    Harvest_Slot* slot = section->Slot(i);
    if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
    if (slot->Level() != LEVEL::NONE && slot->Condition() == Harvest_Slot::CONDITION::CARE) return slot->gameObject();
    if (!empty && slot->Level() == LEVEL::NONE) empty = slot->gameObject();
  }
  return empty;
}

// The garden picker's card in the middle, while the picker is open.
GameObject* GardenPickerCard() {
  UI_Harvest* screen = UIManager::instance()->UI_HARVEST();
  SelectScroll_Harvest* picker = screen ? screen->m_select.get() : nullptr;
  if (!picker || !picker->gameObject()->activeInHierarchy()) return nullptr;
  return picker->CurrentSlot();
}

// Group 2 garden: 1 the pot place, 2 the picker's card, 3 the growth lamp, 4 the timer, 7 the sign
// board, 8 the supplement; 5 and 6 (the buff panel's and the shelf's frames) point at nothing to tap.
// Group 3 doll making: 0 the create button, 1 and 2 the next pattern to choose, 4 the open thread
// picker, 11 the cotton's picker and then the make button, 12 the doll made, 13 its lock switch; 5 roasting: 0 the basket, 1 the start
// button; 7 spinning: 0 the wheel, 1 the soul slot, 2 the thread slot, 4 the wheel and then its product;
// 8 adventures: 2 the first seat, 3 the capybara, 4 the start button; 9 the helper's spinning: 0 the
// soul slot, 1 the helper's seat; 10 repair: 1 the doll's add icon, 2 the repair button; 11 accessories:
// 0 the accessory button.
TutorialTargets::Finder TutorialTargets::Of_Workshop(int group, int index) {
  switch (group * 100 + index) {
    case 201: return GardenPlace;
    case 202: return GardenPickerCard;
    case 203: return FirstShown({"UI_Harvest/HarvestCanvas/Lamp"});
    case 204: return FirstShown({"UI_Harvest/HarvestCanvas/BuffButtons/BuffTimer"});
    case 207: return [] {
      auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
      return workshop ? workshop->m_signBoard.get() : nullptr;
    };
    case 208: return FirstShown({"UI_Harvest/HarvestCanvas/BuffButtons/BuffSupplement"});
    case 300: return FirstShown({"UI_Doll/DollCanvas/MakeButton"});
    case 301: case 302: return NextPattern;
    case 304: return FirstShown({"ThreadPicker", "ThreadList"});
    case 311: return FirstShown({"ThreadPicker", "ThreadList", "MakeDollButton"});
    case 312: return [] { return NewDoll(false); };
    case 313: return [] { return NewDoll(true); };
    case 500: return FirstShown({"BtnAdd"});
    case 501: return FirstShown({"BtnStart"});
    case 700: return FirstShown({"UI_Spinning/SpinningCanvas/Wheel"});
    case 701: return FirstShown({"UI_Spinning/SpinningCanvas/SoulSlotPicker", "UI_Spinning/SpinningCanvas/SelectButtons/SoulSlot"});
    case 900: {
      // Both slots, one after the other: the soul's first, then the thread's.
      Finder soul = Of_Workshop(7, 1), thread = Of_Workshop(7, 2);
      return [soul, thread] {
        UI_Spinning* wheel = UIManager::instance()->UI_SPINNING();
        GameObject* picker = engine::GameObject::Find("SoulSlotPicker");
        const bool soulIn = wheel && wheel->m_soulSlot > 0 && !(picker && picker->activeInHierarchy());
        return soulIn ? thread() : soul();
      };
    }
    case 702: return FirstShown({"UI_Spinning/SpinningCanvas/ThreadSlotPicker", "UI_Spinning/SpinningCanvas/SelectButtons/ThreadSlot"});
    case 704: return FirstShown({"UI_Spinning/SpinningCanvas/Reward", "UI_Spinning/SpinningCanvas/Wheel"});
    case 802: return FirstShown({"UI_Main/UI_Adventure/DollPicker", "UI_Main/UI_Adventure/Seat1"});
    case 803: return FirstShown({"UI_Main/UI_Adventure/BtnCapybara"});
    case 804: return FirstShown({"UI_Main/UI_Adventure/BtnGo"});
    case 901: return FirstShown({"UI_Spinning/SpinningCanvas/HelperPicker", "UI_Spinning/SpinningCanvas/HelperSlot"});
    case 1001: return FirstShown({"UI_Doll/DollCanvas/DollFixUI/AddIcon"});
    case 1002: return FirstShown({"UI_Doll/DollCanvas/DollFixUI/FixButton"});
    case 1100: return FirstShown({"UI_Doll/DollCanvas/DecoButton"});
    default: return {};
  }
}

}  // namespace game
