/*
 * Builds a styled button from UI parts and keeps its look and labels up to date. Layout creates
 * the images and texts and stores them in the component; Initiate then fills in labels and
 * colours, and its version with a style name also sets the icon and may turn the main label into a
 * countdown. While a countdown flag is set, FixedUpdate rewrites that label on each step and, for
 * the ad timer, calls m_endFunc once the time has run out. Labels, outline and icon are checked
 * for null before use, so a button lacking some of them can still be filled.
 */
#include "game/widgets/ButtonPopup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ButtonPicture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextUtil.h"
#include "game/widgets/IButtonTimers.h"

namespace game {

using engine::Color;
using engine::UiBuilder;

namespace {

// The closing brace is left out, so more text may follow the word inside the braces. A label
// holding a marker anywhere is replaced whole by the timer text.
const char* const kAdMarker = "{광고";
const char* const kSignBoardMarker = "{주문";

// Compares the squared distance over all four channels, so colours less than about 0.00001 apart
// count as equal and float rounding does not matter.
bool SameColor(Color a, Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

ButtonPopup* ButtonPopup::Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
  // The drawn body and lip are in light greys: the button's base and outline colours tint them.
  engine::Image* body = UiBuilder::CreateImage(parent, name, Color::white(), size);
  body->sprite = engine::ButtonPicture::Get();
  body->type = engine::Image::Type::Sliced;
  engine::GameObject* go = body->gameObject();
  // The outline is a darker lip along the bottom edge, the inline a light line inside the top.
  engine::Image* outline = UiBuilder::CreateImage(go, "OutLine", Color::white(), {size.x, 12.0f});
  outline->sprite = Pictures::Find("UI", "button_lip");
  outline->type = engine::Image::Type::Sliced;
  outline->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(outline), {0.5f, 0.0f}, {0.0f, 6.0f});
  // Not kept in a field: Inline() finds this child by its name, so the two names must match.
  engine::Image* inlineLine = UiBuilder::CreateImage(go, "Inline", Color{1.0f, 1.0f, 1.0f, 0.45f}, {size.x - 28.0f, 6.0f});
  inlineLine->sprite = Pictures::Find("UI", "line_soft");
  inlineLine->type = engine::Image::Type::Sliced;
  inlineLine->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(inlineLine), {0.5f, 1.0f}, {0.0f, -14.0f});
  engine::Image* icon = UiBuilder::CreateImage(go, "Icon", Color::white(), {64.0f, 64.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {52.0f, 0.0f});
  icon->gameObject()->SetActive(false);
  engine::Text* text = UiBuilder::CreateText(go, "Text", "", 44, engine::TextAnchor::MiddleCenter, {size.x - 20.0f, size.y * 0.6f});
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.5f}, {0.0f, 8.0f});
  engine::Text* small = UiBuilder::CreateText(go, "SmallText", "", 26, engine::TextAnchor::MiddleCenter, {size.x - 20.0f, 36.0f});
  small->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(small), {0.5f, 0.0f}, {0.0f, 30.0f});

  auto* button = go->AddComponent<ButtonPopup>();
  button->m_imageBase = body;
  button->m_imageOutLine = outline;
  button->m_text = text;
  button->m_smallText = small;
  button->m_imageIcon = icon;
  button->targetGraphic = body;
  button->onClick.AddListener([button] { button->OnClick(); });
  return button;
}

void ButtonPopup::Awake() {
  engine::Button::Awake();
  TakeOwnImage();
}

void ButtonPopup::RemapReferences(const engine::CloneMap& map) {
  engine::Button::RemapReferences(map);
  m_imageBase = map.Map(m_imageBase.get());
  m_imageOutLine = map.Map(m_imageOutLine.get());
  m_text = map.Map(m_text.get());
  m_smallText = map.Map(m_smallText.get());
  m_imageIcon = map.Map(m_imageIcon.get());
}

// Called from Awake and again before colouring, so a button coloured before its Awake still finds
// its image.
void ButtonPopup::TakeOwnImage() {
  if (!m_imageBase) m_imageBase = GetComponent<engine::Image>();
}

engine::GameObject* ButtonPopup::Inline() const {
  engine::Transform* t = transform()->Find("Inline");
  return t ? t->gameObject() : nullptr;
}

void ButtonPopup::BASE_COLOR(Color color) {
  TakeOwnImage();
  if (m_imageBase) m_imageBase->color = color;
}

void ButtonPopup::OUTLINE_COLOR(Color color) {
  if (m_imageOutLine) m_imageOutLine->color = color;
}

// Changes colours and text material only. The inline is left to the callers, which is why the grey
// branches hide it themselves.
void ButtonPopup::ApplyStyle(Color base, Color outline, const std::string& material, Color textColor) {
  BASE_COLOR(base);
  OUTLINE_COLOR(outline);
  if (m_text) {
    m_text->materialName = ResourceManager::instance()->GetMaterial(material);
    m_text->color = textColor;
  }
}

float ButtonPopup::AdCoolTime() { return IButtonTimers::AdCoolTime(); }

float ButtonPopup::SignBoardTime() { return IButtonTimers::SignBoardTime(); }

void ButtonPopup::SetSmallText(const std::string& text) {
  if (m_smallText) m_smallText->text = text;
  engine::RectTransform* label = m_text ? UiBuilder::RectOf(m_text.get()) : nullptr;
  if (!label) return;
  // Recorded on the first call only and used as the base each time, so repeated calls do not push
  // the label ever higher or shrink it further.
  if (!m_labelHome) m_labelHome = std::make_pair(label->anchoredPosition(), m_text->fontSize);
  engine::Vector2 at = m_labelHome->first;
  if (!text.empty()) at.y += 14.0f;
  label->setAnchoredPosition(at);
  // Integer arithmetic, multiplied before dividing: a label of size 44 becomes 44 * 5 / 6 = 36
  // above a small line, and an empty small line puts 44 back.
  m_text->fontSize = text.empty() ? m_labelHome->second : m_labelHome->second * 5 / 6;
}

void ButtonPopup::Initiate(const std::string& _strText, const std::string& _strSmallText, const std::string& _strType,
                          const std::string& _strIconImageName, const void* /*_evtClick*/, EndFunc _func) {
  TakeOwnImage();
  engine::GameObject* inlineObject = Inline();
  // Shown again first, because an earlier grey style may have hidden it.
  if (inlineObject) inlineObject->SetActive(true);
  // Cleared on each fill, so a button reused with a plain label stops counting.
  m_isADTime = false;
  m_isSignBoardTime = false;

  std::string label = _strText;
  if (TextUtil::Contains(_strText, kAdMarker)) {
    m_isADTime = true;
    label = TimerText(AdCoolTime());
    // Replaces the stored function even when none is passed, so Set_EndFunc has to come after this
    // call to last. Other labels leave m_endFunc alone, and FixedUpdate ignores it unless the ad
    // flag is set.
    m_endFunc = std::move(_func);
  } else if (TextUtil::Contains(_strText, kSignBoardMarker)) {
    m_isSignBoardTime = true;
    label = TimerText(SignBoardTime());
  }
  if (m_text) m_text->text = label;
  SetSmallText(_strSmallText);

  bool grey = false;
  if (_strType == "button_normal") {
    ApplyStyle(Constant::g_colRealWhite, Constant::g_colMain, "matTextNormal", Constant::g_colMain);
  } else if (_strType == "button_green") {
    ApplyStyle(Constant::g_colGreen, Constant::g_colMain, "matTextBlack", Constant::g_colWhite);
  } else if (_strType == "button_yellow") {
    ApplyStyle(Constant::g_colGold, Constant::g_colMain, "matTextBlack", Constant::g_colWhite);
  } else if (_strType == "button_green_shop") {
    ApplyStyle(Constant::g_colRealWhite, Constant::g_colGreen, "matTextNormal", Constant::g_colRed);
  } else if (_strType == "button_red") {
    ApplyStyle(Constant::g_colRed, Constant::g_colMain, "matTextRed", Constant::g_colWhite);
  } else if (_strType == "button_normalred") {
    ApplyStyle(Constant::g_colRealWhite, Constant::g_colRed, "matTextNormal", Constant::g_colMain);
  } else {
    ApplyStyle(Constant::g_colLightGrey, Constant::g_colGrey, "matTextNormal", Constant::g_colGrey);
    grey = true;
  }
  if (grey && inlineObject) inlineObject->SetActive(false);

  if (!m_imageIcon) return;
  if (!_strIconImageName.empty()) {
    m_imageIcon->gameObject()->SetActive(true);
    m_imageIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, _strIconImageName);
    m_imageIcon->SetNativeSize();
    float scale = _strIconImageName == "icon_time" ? 0.5f : 1.0f;
    // Set for every icon, so a button that showed icon_time at half size returns to full size with
    // its next icon.
    m_imageIcon->transform()->setLocalScale({scale, scale, scale});
  } else {
    m_imageIcon->gameObject()->SetActive(false);
  }
}

// Markers are not looked for here: the label is shown as given and both countdowns stop. The icon
// is not touched and keeps the state it had.
void ButtonPopup::Initiate(const std::string& _strText, const std::string& _strSmallText, Color _colorBase,
                          Color _colOutline, const void* /*_evtClick*/) {
  if (engine::GameObject* inlineObject = Inline()) inlineObject->SetActive(true);
  BASE_COLOR(_colorBase);
  OUTLINE_COLOR(_colOutline);
  m_isADTime = false;
  m_isSignBoardTime = false;
  std::string material = "matTextNormal";
  Color textColor = Constant::g_colMain;
  if (SameColor(_colorBase, Constant::g_colRed)) {
    material = "matTextRed";
    textColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
  } else if (SameColor(_colorBase, Constant::g_colGreen)) {
    material = "matTextBlack";
    textColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
  if (m_text) {
    m_text->materialName = ResourceManager::instance()->GetMaterial(material);
    m_text->color = textColor;
    m_text->text = _strText;
  }
  SetSmallText(_strSmallText);
}

// Re-colours without touching the label words, icon or countdown flags. The yellow and green shop
// names that Initiate knows fall into the grey branch here.
void ButtonPopup::Change_ButtonType(const std::string& _strType) {
  if (_strType == "button_normal") {
    ApplyStyle(Constant::g_colRealWhite, Constant::g_colMain, "matTextNormal", Constant::g_colMain);
  } else if (_strType == "button_green") {
    ApplyStyle(Constant::g_colGreen, Constant::g_colMain, "matTextBlack", Constant::g_colWhite);
  } else if (_strType == "button_red") {
    ApplyStyle(Constant::g_colRed, Constant::g_colMain, "matTextRed", Constant::g_colWhite);
  } else if (_strType == "button_normalred") {
    ApplyStyle(Constant::g_colRealWhite, Constant::g_colRed, "matTextNormal", Constant::g_colMain);
  } else {
    ApplyStyle(Constant::g_colLightGrey, Constant::g_colGrey, "matTextNormal", Constant::g_colGrey);
    if (engine::GameObject* inlineObject = Inline()) inlineObject->SetActive(false);
  }
}

std::string ButtonPopup::TimerText(float _time) {
  int minutes = static_cast<int>(_time / 60.0f);
  // The cast drops the fraction and the added one can reach 60, which must carry into the minutes:
  // 125 gives 2 and 5 + 1, so "2:06"; 119.2 gives 1 and 59 + 1, which turns into "2:00".
  int seconds = static_cast<int>(_time - 60.0f * static_cast<float>(minutes)) + 1;
  if (seconds >= 60) {
    seconds = 0;
    ++minutes;
  }
  return std::to_string(minutes) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds);
}

void ButtonPopup::OnClick() { SoundManager::instance()->Play_Audio("sfx_button2", false); }

void ButtonPopup::FixedUpdate() {
  if (m_isADTime) {
    float coolTime = AdCoolTime();
    if (m_text) m_text->text = TimerText(coolTime);
    engine::Transform* parent = transform()->parent();
    // Needs the parent to be active in the scene. It fires again on every fixed step while the
    // time stays at or below zero and the flag is set, so the function must bear repeated calls or
    // refill the button.
    if (coolTime <= 0.0f && parent && parent->gameObject()->activeInHierarchy() && m_endFunc) m_endFunc();
  }
  if (m_isSignBoardTime && m_text) m_text->text = TimerText(SignBoardTime());
}

}  // namespace game
