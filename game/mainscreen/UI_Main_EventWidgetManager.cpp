#include "game/mainscreen/UI_Main_EventWidgetManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main_EventWidget.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;
using Flag = AreaManager::Area_Flag;
using ATLAS = ResourceManager::ATLAS;

constexpr engine::Vector2 kWidgetSize{150.0f, 130.0f};

bool TutoRuns() { return TutorialManager::instance()->m_isTuto; }
engine::SpritePtr Sprite(ATLAS atlas, const std::string& name) { return ResourceManager::instance()->Get_Sprite(atlas, name); }

// One edge: widgets stack downwards from its top.
GameObject* BuildEdge(GameObject* parent, const char* name, float anchorX, float x) {
  engine::RectTransform* edge = UiBuilder::CreateRect(parent, name, {kWidgetSize.x, 700.0f});
  // Below the toasts' place, above the areas' bottom rows.
  UiBuilder::Place(edge, {anchorX, 0.5f}, {x, -120.0f});
  UiBuilder::StackChildren(edge->gameObject(), 12.0f);
  return edge->gameObject();
}
}  // namespace

UI_Main_EventWidgetManager* UI_Main_EventWidgetManager::Layout(GameObject* parent) {
  GameObject* bar = UiBuilder::CreateRect(parent, "EventWidgets", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(bar));
  auto* manager = bar->AddComponent<UI_Main_EventWidgetManager>();
  bar->AddComponent<SoundResource>();
  manager->m_leftSide = BuildEdge(bar, "LeftSide", 0.0f, 10.0f);
  manager->m_rightSide = BuildEdge(bar, "RightSide", 1.0f, -10.0f);

  engine::Button* bubble = UiBuilder::CreateButton(bar, "EventWidget", "", kWidgetSize);
  GameObject* go = bubble->gameObject();
  auto* widget = go->AddComponent<UI_Main_EventWidget>();
  widget->m_widgetBase = go->GetComponent<engine::Image>();
  widget->m_widgetBase->color = engine::Color{0.98f, 0.96f, 0.9f, 1.0f};
  engine::Image* inner = UiBuilder::CreateImage(go, "Image", engine::Color{0.98f, 0.96f, 0.9f, 1.0f}, {kWidgetSize.x - 20.0f, kWidgetSize.y - 20.0f});
  inner->raycastTarget = false;
  engine::Image* picture = UiBuilder::CreateImage(go, "Context", Sprite(ATLAS::Icon, "icon_event"), {100.0f, 100.0f});
  picture->raycastTarget = false;
  widget->m_contextImage = picture;
  engine::Image* mark = UiBuilder::CreateImage(go, "Icon", Sprite(ATLAS::Icon, "icon_quest"), {40.0f, 40.0f});
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-16.0f, -16.0f});
  mark->gameObject()->SetActive(false);
  go->SetActive(false);
  manager->m_widget = go;
  return manager;
}

engine::SpritePtr UI_Main_EventWidgetManager::AreaPicture(Flag area, const std::string& imageName, const std::string& colour) {
  switch (area) {
    case Flag::Doll_Spnning: return Sprite(ATLAS::Item_Doll, "thread");
    case Flag::Doll_Create: return Sprite(ATLAS::Icon, imageName);
    case Flag::Hall_First:
    case Flag::Hall_Sceond: return Sprite(ATLAS::Customer, imageName);
    case Flag::Tea_Harvest: return Sprite(colour.empty() ? ATLAS::Item_Dummy : ATLAS::Icon, imageName);
    case Flag::Tea_Roasting: return Sprite(ATLAS::Item_Dummy, imageName);
    default: return nullptr;
  }
}

engine::SpritePtr UI_Main_EventWidgetManager::Head(const std::string& customerName) {
  if (customerName == "tutoman") return Sprite(ATLAS::Customer, "tutohead1");
  if (customerName.find("halloween") != std::string::npos) return Sprite(ATLAS::Item_Temp, "Soul_Pumpkin");
  return Sprite(ATLAS::Customer, customerName);
}

UI_Main_EventWidget* UI_Main_EventWidgetManager::Make(bool leftSide) {
  if (!m_widget) return nullptr;
  GameObject* edge = (leftSide ? m_leftSide : m_rightSide).get();
  if (!edge) return nullptr;
  GameObject* go = GameObject::Instantiate(m_widget.get(), edge->transform());
  go->SetActive(true);
  m_widgets.emplace_back(go);
  return go->GetComponent<UI_Main_EventWidget>();
}

void UI_Main_EventWidgetManager::Init_Widget(const std::string& _imageName, Flag _area, bool _isSaving, const std::string& _color) {
  if (TutoRuns()) return;
  AreaManager* areas = AreaManager::instance();
  const int place = areas->Get_UseAreaIndex(_area);
  if (place == areas->GetCurrentAreaIndex() || _isSaving) return;
  const bool left = LeftSide(place, areas->GetCurrentAreaIndex());
  UI_Main_EventWidget* widget = Make(left);
  if (!widget) return;
  if (_area == Flag::Doll_Spnning || _area == Flag::Doll_Create || _area == Flag::Tea_Harvest || _area == Flag::Tea_Roasting) {
    if (auto* sound = gameObject()->GetComponent<SoundResource>()) sound->Play_SFXSound("sfx_pop");
  }
  widget->Init_Widget(AreaPicture(_area, _imageName, _color), left, _area, m_time, _area == Flag::Doll_Spnning ? _color : "");
}

void UI_Main_EventWidgetManager::Init_QuestWidget(const std::string& _code, const std::string& _customerName) {
  if (TutoRuns()) return;
  UI_Main_EventWidget* widget = Make(true);
  if (!widget) return;
  const auto& quests = QuestManager::instance()->QuestDataDic();
  auto it = quests.find(_code);
  const bool mandatory = it != quests.end() && it->second.kind == "MandatoryQuest";
  widget->Init_QuestWidget(_code, Head(_customerName), mandatory ? "#f98062" : "#436257", true, kQuestTime);
}

void UI_Main_EventWidgetManager::Init_QuestClearWidget(const std::string& _code, const std::string& _customerName) {
  if (TutoRuns() || InteriorManager::instance()->MODE()) return;
  UI_Main_EventWidget* widget = Make(true);
  if (!widget) return;
  std::string lower = _customerName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  widget->Init_QuestWidget(_code, Head(lower), "#ffa153", false, kQuestTime);
  if (auto* sound = gameObject()->GetComponent<SoundResource>()) sound->Play_SFXSound("sfx_new");
}

void UI_Main_EventWidgetManager::Update() {
  AreaManager* areas = AreaManager::instance();
  const int current = areas->GetCurrentAreaIndex();
  for (auto& ref : m_widgets) {
    GameObject* go = ref.get();
    if (!go) continue;
    auto* widget = go->GetComponent<UI_Main_EventWidget>();
    if (!widget || static_cast<int>(widget->GetFlag()) == 0) continue;
    if (areas->Get_UseAreaIndex(widget->GetFlag()) == current) GameObject::Destroy(go);
  }
  std::erase_if(m_widgets, [](const engine::Ref<GameObject>& ref) { return !ref; });
}

std::vector<UI_Main_EventWidget*> UI_Main_EventWidgetManager::Widgets() const {
  std::vector<UI_Main_EventWidget*> out;
  for (const auto& ref : m_widgets) {
    GameObject* go = ref.get();
    if (go && !go->destroyPending()) {
      if (auto* widget = go->GetComponent<UI_Main_EventWidget>()) out.push_back(widget);
    }
  }
  return out;
}

}  // namespace game
