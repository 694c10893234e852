/*
 * Turns game events into bubbles at the two edges of the main screen. Layout builds two edge rows
 * and one inactive template, and has to run before anything can be shown. Each request then passes
 * through Make, which copies the template into an edge, records the copy in m_widgets and lets
 * PlaceRow arrange that edge; the request fills in picture, colour and label afterwards. Bubbles
 * may destroy themselves at any time, so m_widgets holds Refs, and Update drops the ones that have
 * become empty.
 */
#include "game/mainscreen/UI_Main_EventWidgetManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main_EventWidget.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;
using Flag = AreaManager::Area_Flag;
using ATLAS = ResourceManager::ATLAS;

// Small enough for two a side in the money row's free stretch, right of the counters.
constexpr engine::Vector2 kWidgetSize{96.0f, 96.0f};
constexpr float kGap = 6.0f;

bool TutoRuns() { return TutorialManager::instance()->m_isTuto; }
engine::SpritePtr Sprite(ATLAS atlas, const std::string& name) { return ResourceManager::instance()->Get_Sprite(atlas, name); }
// A picture the atlas holds, else none: the bubble keeps the template's own picture rather than the
// grey placeholder.
engine::SpritePtr Held(ATLAS atlas, const std::string& name) {
  bool found = false;
  engine::SpritePtr sprite = ResourceManager::instance()->Get_Sprite(atlas, name, &found);
  return found ? sprite : nullptr;
}

// One edge: a row in the money row's free stretch past the heart counter (the left edge by the
// counter, the right one by the screen's edge), where no area keeps a control of its own; its widgets
// are placed by PlaceRow.
GameObject* BuildEdge(GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 at) {
  // With kPerEdge at 2 the row is 96 * 2 + 6 = 198 wide: two bubbles and the one gap between them.
  engine::RectTransform* edge = UiBuilder::CreateRect(parent, name, {kWidgetSize.x * UI_Main_EventWidgetManager::kPerEdge + kGap, kWidgetSize.y});
  UiBuilder::Place(edge, anchor, at);
  return edge->gameObject();
}
}  // namespace

UI_Main_EventWidgetManager* UI_Main_EventWidgetManager::Layout(GameObject* parent) {
  GameObject* bar = UiBuilder::CreateLayer(parent, "EventWidgets", kSortingOrder);
  // The main screen is a layer itself: this one covers it rather than sitting off its centre.
  UiBuilder::Fill(UiBuilder::RectOf(bar));
  auto* manager = bar->AddComponent<UI_Main_EventWidgetManager>();
  // The request methods look this component up on the same object to play their sounds; without it
  // they stay silent.
  bar->AddComponent<SoundResource>();
  // The counters stand side by side, 30-660 across, 150-230 down from the top.
  manager->m_leftSide = BuildEdge(bar, "LeftSide", {0.0f, 1.0f}, {670.0f, -138.0f});
  manager->m_rightSide = BuildEdge(bar, "RightSide", {1.0f, 1.0f}, {-4.0f, -138.0f});

  engine::Button* bubble = UiBuilder::CreateButton(bar, "EventWidget", "", kWidgetSize);
  GameObject* go = bubble->gameObject();
  auto* widget = go->AddComponent<UI_Main_EventWidget>();
  // The button's own image serves as the bubble's base, so tinting or mirroring it affects the
  // whole button.
  widget->m_widgetBase = go->GetComponent<engine::Image>();
  widget->m_widgetBase->color = engine::Color{0.98f, 0.96f, 0.9f, 1.0f};
  // Tint searches for this child by the name "Image" and gives it the same colour as the base.
  engine::Image* inner = UiBuilder::CreateImage(go, "Image", engine::Color{0.98f, 0.96f, 0.9f, 1.0f}, {kWidgetSize.x - 20.0f, kWidgetSize.y - 20.0f});
  FramePicture::Dress(inner, "panel_card", inner->color);
  // Switched off on every child graphic, so that presses land on the button's own image.
  inner->raycastTarget = false;
  // This is the picture that remains when an area has none of its own. It then keeps the 70 x 70
  // size set here, since SetPicture returns before fitting anything.
  engine::Image* picture = UiBuilder::CreateImage(go, "Context", Sprite(ATLAS::Icon, "icon_event"), {70.0f, 70.0f});
  picture->raycastTarget = false;
  // Above the label under it, clear of its line.
  UiBuilder::Place(UiBuilder::RectOf(picture), {0.5f, 0.5f}, {0.0f, 16.0f});
  widget->m_contextImage = picture;
  // What the bubble leads to, in a word under its picture.
  engine::Text* label = UiBuilder::CreateText(go, "Label", "", 20, engine::TextAnchor::MiddleCenter, {kWidgetSize.x - 8.0f, 28.0f});
  // The label's width, 96 - 8 = 88, is the limit Set_Label shrinks a word to.
  UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 0.0f}, {0.0f, 18.0f});
  label->raycastTarget = false;
  label->bold = true;
  label->color = engine::Color{0.2f, 0.25f, 0.23f, 1.0f};
  // Keeps a long word on one line instead of wrapping it; Set_Label makes it fit by font size.
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  widget->m_label = label;
  // Init_QuestWidget finds this mark by the name "Icon" and switches it on when asked to.
  engine::Image* mark = UiBuilder::CreateImage(go, "Icon", Sprite(ATLAS::Icon, "icon_quest"), {40.0f, 40.0f});
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-12.0f, -12.0f});
  mark->gameObject()->SetActive(false);
  // The template must stay inactive: its Update would destroy it as soon as interior editing
  // began, and Make would have nothing left to copy.
  go->SetActive(false);
  manager->m_widget = go;
  return manager;
}

engine::SpritePtr UI_Main_EventWidgetManager::AreaPicture(Flag area, const std::string& imageName, const std::string& colour) {
  switch (area) {
    // The spinning area ignores imageName; the widget tints this thread itself.
    case Flag::Doll_Spnning: return Held(ATLAS::Item_Doll, "thread");
    case Flag::Doll_Create: return Held(ATLAS::Icon, imageName);
    case Flag::Hall_First:
    case Flag::Hall_Sceond: return Held(ATLAS::Customer, imageName);
    // For the harvest the colour only selects the atlas: any text means Icon, none means
    // Item_Dummy. It is not used as a tint.
    case Flag::Tea_Harvest: return Held(colour.empty() ? ATLAS::Item_Dummy : ATLAS::Icon, imageName);
    case Flag::Tea_Roasting: return Held(ATLAS::Item_Dummy, imageName);
    // Null is a valid answer and leaves the template's picture in place.
    default: return nullptr;
  }
}

engine::SpritePtr UI_Main_EventWidgetManager::Head(const std::string& customerName) {
  if (customerName == "tutoman") return Held(ATLAS::Customer, "tutohead1");
  // Matches anywhere in the name but only in lower case: "halloween2" gets the pumpkin,
  // "Halloween2" goes on to the customer atlas.
  if (customerName.find("halloween") != std::string::npos) return Held(ATLAS::Item_Temp, "Soul_Pumpkin");
  return Held(ATLAS::Customer, customerName);
}

UI_Main_EventWidget* UI_Main_EventWidgetManager::Make(bool leftSide) {
  // Null before Layout has run; callers stop there without showing anything.
  if (!m_widget) return nullptr;
  GameObject* edge = (leftSide ? m_leftSide : m_rightSide).get();
  if (!edge) return nullptr;
  // Adding the copy as the edge's newest child matters, because PlaceRow takes child order for
  // age.
  GameObject* go = GameObject::Instantiate(m_widget.get(), edge->transform());
  go->SetActive(true);
  m_widgets.emplace_back(go);
  // Only a new bubble triggers this, so when one times out its neighbour stays where it is until
  // the next arrives.
  PlaceRow(edge);
  return go->GetComponent<UI_Main_EventWidget>();
}

void UI_Main_EventWidgetManager::PlaceRow(GameObject* edge) {
  // The newest stands nearest the screen's edge; one past the row's room gives way, so none spills
  // over the counters.
  std::vector<GameObject*> live;
  for (int i = 0; i < edge->transform()->childCount(); ++i) {
    GameObject* child = edge->transform()->GetChild(i)->gameObject();
    // A destroyed child can still be listed under the edge for a while; counting it would push out
    // a bubble that should stay.
    if (!child->destroyPending()) live.push_back(child);
  }
  // Children run from oldest to newest, so the front goes first: a third bubble on an edge removes
  // the one that has stood longest. The entry is also erased from the list, since Destroy does not
  // touch it.
  while (live.size() > static_cast<size_t>(kPerEdge)) {
    GameObject::Destroy(live.front());
    live.erase(live.begin());
  }
  const bool left = edge == m_leftSide.get();
  const float step = kWidgetSize.x + kGap;
  for (size_t i = 0; i < live.size(); ++i) {
    const float fromNewest = static_cast<float>(live.size() - 1 - i);
    // Left: the newest by the heart counter, older ones towards the middle; right: by the screen's edge.
    const float x = left ? -step / 2.0f + fromNewest * step : step / 2.0f - fromNewest * step;
    // With a step of 96 + 6 = 102, the left row puts the newest at -51 and the older one at 51;
    // the right row has them the other way round. A lone bubble takes the newest one's place. The
    // half-step offset centres a row of two.
    UiBuilder::Place(UiBuilder::RectOf(live[i]), {0.5f, 0.5f}, {x, 0.0f});
  }
}

void UI_Main_EventWidgetManager::Init_Widget(const std::string& _imageName, Flag _area, bool _isSaving, const std::string& _color) {
  if (TutoRuns()) return;
  AreaManager* areas = AreaManager::instance();
  const int place = areas->Get_UseAreaIndex(_area);
  // Nothing is announced for the area already in view, or when the caller passes _isSaving.
  if (place == areas->GetCurrentAreaIndex() || _isSaving) return;
  // With the player at place 2, an event at place 1 goes left and one at place 3 goes right; a
  // closed area at -1 is always left.
  const bool left = LeftSide(place, areas->GetCurrentAreaIndex());
  UI_Main_EventWidget* widget = Make(left);
  if (!widget) return;
  // Only the doll and tea areas listed here make a sound; the others appear silently.
  if (_area == Flag::Doll_Spnning || _area == Flag::Doll_Create || _area == Flag::Tea_Harvest || _area == Flag::Tea_Roasting) {
    if (auto* sound = gameObject()->GetComponent<SoundResource>()) sound->Play_SFXSound("sfx_pop");
  }
  // Runs before Set_Label, which reads the mirrored scale set in here. The colour is passed on for
  // the spinning area alone.
  widget->Init_Widget(AreaPicture(_area, _imageName, _color), left, _area, m_time, _area == Flag::Doll_Spnning ? _color : "");
  // The shop offer is recognised by its image name, not by its area, and this also selects its
  // label text.
  const bool specialShop = _imageName == "icon_special_shop";
  widget->Set_OpensSpecialShop(specialShop);
  PopupManager* popups = PopupManager::instance();
  widget->Set_Label(popups->GetOutputContext(specialShop ? "widget_special_shop" : "label_area_" + AreaManager::Name(_area)));
}

void UI_Main_EventWidgetManager::Init_QuestWidget(const std::string& _code, const std::string& _customerName) {
  if (TutoRuns()) return;
  UI_Main_EventWidget* widget = Make(true);
  if (!widget) return;
  const auto& quests = QuestManager::instance()->QuestDataDic();
  auto it = quests.find(_code);
  // A code missing from the quest data is treated as an ordinary quest and gets the green bubble.
  const bool mandatory = it != quests.end() && it->second.kind == "MandatoryQuest";
  widget->Init_QuestWidget(_code, Head(_customerName), mandatory ? "#f98062" : "#436257", true, kQuestTime);
  widget->Set_Label(PopupManager::instance()->GetOutputContext("widget_quest"));
}

void UI_Main_EventWidgetManager::Init_QuestClearWidget(const std::string& _code, const std::string& _customerName) {
  // The interior check also prevents the sound from playing for a bubble that would remove itself
  // on its first Update.
  if (TutoRuns() || InteriorManager::instance()->MODE()) return;
  UI_Main_EventWidget* widget = Make(true);
  if (!widget) return;
  std::string lower = _customerName;
  // Head compares against lower-case names. The unsigned char parameter matters because
  // std::tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  widget->Init_QuestWidget(_code, Head(lower), "#ffa153", false, kQuestTime);
  widget->Set_Label(PopupManager::instance()->GetOutputContext("widget_quest_clear"));
  if (auto* sound = gameObject()->GetComponent<SoundResource>()) sound->Play_SFXSound("sfx_new");
}

void UI_Main_EventWidgetManager::Update() {
  AreaManager* areas = AreaManager::instance();
  const int current = areas->GetCurrentAreaIndex();
  for (auto& ref : m_widgets) {
    GameObject* go = ref.get();
    if (!go) continue;
    auto* widget = go->GetComponent<UI_Main_EventWidget>();
    // Flag 0 marks a quest bubble, which belongs to no area and stays until its timer or a tap
    // ends it.
    if (!widget || static_cast<int>(widget->GetFlag()) == 0) continue;
    if (areas->Get_UseAreaIndex(widget->GetFlag()) == current) GameObject::Destroy(go);
  }
  // Done after the loop, as erasing inside it would invalidate the iteration. A bubble destroyed
  // just above leaves the list once its Ref reads empty.
  std::erase_if(m_widgets, [](const engine::Ref<GameObject>& ref) { return !ref; });
}

std::vector<UI_Main_EventWidget*> UI_Main_EventWidgetManager::Widgets() const {
  std::vector<UI_Main_EventWidget*> out;
  for (const auto& ref : m_widgets) {
    GameObject* go = ref.get();
    // A Ref may still resolve while destruction is pending, so both conditions are needed. The
    // returned pointers do not keep the widgets alive; ask again rather than storing them.
    if (go && !go->destroyPending()) {
      if (auto* widget = go->GetComponent<UI_Main_EventWidget>()) out.push_back(widget);
    }
  }
  return out;
}

}  // namespace game
