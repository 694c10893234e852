#include "game/tutorial/TutorialTargets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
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
