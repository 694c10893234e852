#include "game/hall/UI_Hall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/TextMesh.h"
#include "game/core/ItemManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"

namespace game {

namespace {
constexpr const char* kLabelName = "OrderLabel";

Area_Hall* FirstHall() {
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}
}  // namespace

void UI_Hall::Awake() { Initialize(); }

void UI_Hall::Initialize() {
  if (m_isInit) return;
  m_isInit = true;
  engine::Log::Info("UI_Hall: set up");
}

void UI_Hall::Init_Bill(const std::string& /*customerName*/, int seat, int teaCode, const std::string& dollKey,
                        const std::string& dollName) {
  if (!ValidSeat(seat)) return;
  m_bills[static_cast<size_t>(seat)] = {teaCode, dollKey, dollName};
  engine::Log::Info("UI_Hall: bill on seat " + std::to_string(seat) + " tea " + std::to_string(teaCode) +
                    (dollKey.empty() ? std::string() : " doll " + dollKey));
}

void UI_Hall::Init_Bill_4(const std::string& text, int seat, bool /*saving*/, const engine::Vector3& /*position*/) {
  if (text.empty() || !ValidSeat(seat)) return;
  m_chats[static_cast<size_t>(seat)] = text;
}

void UI_Hall::Init_Quest(const std::string& questCode, int seat, const engine::Vector3& /*position*/, int /*itemCode*/) {
  if (!ValidSeat(seat)) return;
  m_questChats[static_cast<size_t>(seat)] = questCode;
  engine::Log::Info("UI_Hall: quest " + questCode + " on seat " + std::to_string(seat));
}

void UI_Hall::Reset_DollInfo(int seat) {
  if (!ValidSeat(seat)) return;
  m_bills[static_cast<size_t>(seat)].dollKey.clear();
  m_bills[static_cast<size_t>(seat)].dollName.clear();
}

engine::GameObject* UI_Hall::Layer() {
  if (engine::Transform* found = transform()->Find("HallCanvas")) return found->gameObject();
  engine::GameObject* go = engine::GameObject::Create("HallCanvas", gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  go->AddComponent<engine::Canvas>()->sortingOrder = 12;
  return go;
}

void UI_Hall::Update() {
  Area_Hall* hall = FirstHall();
  if (!hall) return;
  for (const engine::Ref<Hall_Customer>& seat : hall->m_customers) {
    if (seat) Show_Label(seat.get());
  }
}

// The label hangs under the customer's object, so it hides with the customer.
void UI_Hall::Show_Label(Hall_Customer* seat) {
  engine::Transform* found = seat->transform()->Find(kLabelName);
  engine::TextMesh* label = found ? found->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
  if (!label) {
    engine::GameObject* go = engine::GameObject::Create(kLabelName, seat->gameObject());
    go->transform()->setLocalPosition({0.0f, 5.3f, 0.0f});
    label = go->AddComponent<engine::TextMesh>();
    label->fontSize = 40;
    label->characterSize = 0.1f;
    label->anchor = engine::TextAnchor::MiddleCenter;
    label->alignment = engine::TextAlignment::Center;
    label->color = engine::Color{0.25f, 0.15f, 0.1f, 1.0f};
    label->sortingOrder = 40;
  }
  std::string text;
  if (seat->CanRecive_Order()) {
    if (ItemManager::ItemInfo* tea = seat->MENUCODE() > 0 ? ItemManager::instance()->Get_ItemInfo(seat->MENUCODE()) : nullptr)
      text = tea->m_strKorName;
    if (!seat->m_strDollName.empty()) text += (text.empty() ? "" : " + ") + seat->m_strDollName;
  }
  if (text.empty() && seat->STATE() != Hall_Customer::State::Empty) text = seat->m_strReactChat;
  label->text = text;
}

}  // namespace game
