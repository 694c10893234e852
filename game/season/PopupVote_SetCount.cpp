/*
 * Holds the chosen number of votes and reports its price whenever the number is set. Typing ends
 * in Set_Count and the buttons in Set_Count_Increase or Set_Count_Decrease; all of them change
 * m_count and then call Refresh_Count, which rewrites the field, passes both costs to the callback
 * and shows or hides the buttons. Init sets the callback, so no cost is reported before it.
 */
#include "game/season/PopupVote_SetCount.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/kitchen/SetCount_EventTrigger.h"

namespace game {

using engine::UiBuilder;

PopupVote_SetCount* PopupVote_SetCount::Layout(engine::GameObject* parent) {
  engine::RectTransform* box = UiBuilder::CreateRect(parent, "SetCount", {480.0f, 110.0f});
  auto* chooser = box->gameObject()->AddComponent<PopupVote_SetCount>();
  // The listeners hold this reference and test it on each call, so a late repeat or edit does
  // nothing once the chooser is gone.
  engine::Ref<PopupVote_SetCount> ref(chooser);
  // Both buttons repeat while held, so fifty votes are quickly counted.
  engine::Button* minus = UiBuilder::CreateButton(box->gameObject(), "BtnMinus", "-", {100.0f, 100.0f});
  // At the row's ends, clear of the count between them.
  UiBuilder::Place(UiBuilder::RectOf(minus), {0.0f, 0.5f}, {0.0f, 0.0f});
  minus->gameObject()->AddComponent<SetCount_EventTrigger>()->Init_EventTrigger([ref] { if (ref) ref->Set_Count_Decrease(); });
  engine::Button* plus = UiBuilder::CreateButton(box->gameObject(), "BtnPlus", "+", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(plus), {1.0f, 0.5f}, {0.0f, 0.0f});
  plus->gameObject()->AddComponent<SetCount_EventTrigger>()->Init_EventTrigger([ref] { if (ref) ref->Set_Count_Increase(); });
  engine::GameObject* field =
      UiBuilder::CreatePanel(box->gameObject(), "CountField", {220.0f, 96.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f})->gameObject();
  engine::Text* typed = UiBuilder::CreateText(field, "Text", "1", 48, engine::TextAnchor::MiddleCenter, {200.0f, 90.0f});
  typed->supportRichText = false;
  auto* input = field->AddComponent<engine::InputField>();
  input->textComponent = typed;
  input->contentType = engine::InputField::ContentType::IntegerNumber;
  // Four characters allow at most 9999, which Set_Count brings down to 50.
  input->setCharacterLimit(4);
  input->onEndEdit.AddListener([ref](const std::string&) { if (ref) ref->Set_Count(); });
  chooser->m_countText = input;
  chooser->m_trigger_left = minus->gameObject();
  chooser->m_trigger_right = plus->gameObject();
  return chooser;
}

void PopupVote_SetCount::Init(Refresh_Func callback) {
  // The callback is stored before the refresh, so the owner gets the costs of one vote at once: 1
  // heart and 10000 hundredths.
  m_refreshCost = std::move(callback);
  m_count = kMin;
  Refresh_Count();
}

void PopupVote_SetCount::Refresh_Count() {
  if (m_countText) m_countText->setText(std::to_string(m_count));
  if (m_refreshCost) m_refreshCost(HeartCost(), DollarCost());
  Refresh_UI();
}

void PopupVote_SetCount::Refresh_UI() {
  // At 50 the plus button disappears and at 1 the minus button; in between both show.
  if (m_trigger_right) m_trigger_right->SetActive(m_count < kMax);
  if (m_trigger_left) m_trigger_left->SetActive(m_count > kMin);
}

void PopupVote_SetCount::Set_Count() {
  const std::string text = m_countText ? m_countText->text() : std::string();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" stops at the letter, and empty or overflowing text
  // fails, so each becomes 0 and is clamped to 1. "75" becomes 50.
  if (error != std::errc() || end != text.data() + text.size()) value = 0;
  m_count = std::clamp(value, kMin, kMax);
  Refresh_Count();
}

void PopupVote_SetCount::Set_Count_Increase() {
  // At the limit nothing is refreshed, so a button still repeating does not report the same cost
  // again.
  if (m_count >= kMax) return;
  ++m_count;
  Refresh_Count();
}

void PopupVote_SetCount::Set_Count_Decrease() {
  if (m_count <= kMin) return;
  --m_count;
  Refresh_Count();
}

}  // namespace game
