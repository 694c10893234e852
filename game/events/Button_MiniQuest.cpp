/*
 * Builds the mini-quest button in code and keeps its countdown current. Layout creates the hidden
 * button with its child widgets, Initialize then supplies the title, the theme's picture and the
 * click action, and from there Update rewrites the time on each call from MiniQuestController.
 * Until Initialize has run, Update returns at once and leaves the time text alone.
 */
#include "game/events/Button_MiniQuest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupCalls.h"
#include "game/events/MiniQuestController.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

using engine::UiBuilder;

Button_MiniQuest* Button_MiniQuest::Layout(engine::GameObject* parent) {
  engine::Button* button = UiBuilder::CreateButton(parent, "BtnMiniQuest", "", {170.0f, 200.0f});
  engine::GameObject* go = button->gameObject();
  go->GetComponent<engine::Image>()->color = engine::Color{1.0f, 0.96f, 0.86f, 1.0f};
  // The button's own label stays unused: the title and the time stand below the icon.
  if (engine::Transform* label = go->transform()->Find("Text")) label->gameObject()->SetActive(false);
  auto* b = go->AddComponent<Button_MiniQuest>();
  b->m_button = button;
  b->m_icon = UiBuilder::CreateImage(go, "Icon", engine::Color::white(), {100.0f, 100.0f});
  // The picture and the texts ignore pointer hits, so a press on them still reaches the button
  // beneath.
  b->m_icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(b->m_icon.get()), {0.5f, 1.0f}, {0.0f, -10.0f});
  b->m_title = UiBuilder::CreateText(go, "Title", "", 26, engine::TextAnchor::MiddleCenter, {170.0f, 36.0f});
  b->m_title->raycastTarget = false;
  b->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(b->m_title.get()), {0.5f, 0.0f}, {0.0f, 48.0f});
  b->m_timeText = UiBuilder::CreateText(go, "Time", "", 24, engine::TextAnchor::MiddleCenter, {170.0f, 32.0f});
  b->m_timeText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(b->m_timeText.get()), {0.5f, 0.0f}, {0.0f, 12.0f});
  b->m_newIcon = NewIcon::AddDot(go, 28.0f, {6.0f, 6.0f});
  go->SetActive(false);
  return b;
}

void Button_MiniQuest::Initialize(std::function<void()> click, const std::string& themeItem) {
  m_isInit = false;
  if (m_title) m_title->text = PopupManager::instance()->GetOutputContext("system_0560");
  if (m_icon)
    m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, MiniQuestController::ThemeIcon(themeItem));
  if (m_button) {
    // Dropping the earlier listeners first lets Initialize run again without one press firing two
    // actions.
    m_button->onClick.RemoveAllListeners();
    m_button->onClick.AddListener(std::move(click));
  }
  m_isInit = true;
}

void Button_MiniQuest::Update() {
  if (!m_isInit) return;
  MiniQuestController* mini = MiniQuestController::instance();
  Set_TimeText(mini->StartTime() <= 0.0f ? mini->EndTime() : 0.0);
}

// Fractions are cut, not rounded: 3725.9 gives 1 hour, 2 minutes and 5 seconds, so "01:02:05".
// With finish set, 0.5 still reads "00:00:00" and only 0 or less reads "FINISH"; without it,
// negative times are raised to zero.
std::string Button_MiniQuest::TimeText(double t, bool finish) {
  if (finish && t <= 0.0) return "FINISH";
  if (t < 0.0) t = 0.0;
  const int64_t hours = static_cast<int64_t>(t / 3600.0);
  const int64_t minutes = static_cast<int64_t>(std::fmod(t / 60.0, 60.0));
  const int64_t seconds = static_cast<int64_t>(std::fmod(t, 60.0));
  return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", {hours, minutes, seconds});
}

void Button_MiniQuest::Set_TimeText(double seconds) {
  if (!m_timeText) return;
  // "FINISH" serves here as a marker that is compared and replaced, so the word must stay the same
  // in TimeText and in the test below.
  const std::string text = TimeText(seconds, true);
  // The end is said in the player's language.
  m_timeText->text = text == "FINISH" ? PopupCalls::Text("system_0882") : text;
}

void Button_MiniQuest::Set_NewIcon(bool on) {
  if (m_newIcon) m_newIcon->IsActive(on);
}

}  // namespace game
