/*
 * Builds and fills one customer card that works as a button. Layout makes a hidden template with
 * empty texts; the owner clones it, RemapReferences points the clone at its own children, and
 * Awake binds the clone's tap. SetCutomerInfo then stores the record and draws it, and a tap hands
 * that stored record to m_onOpen, so the owner sets both on the clone before it is used.
 */
#include "game/story/CustomerButtonUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kCard{1.0f, 0.99f, 0.96f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr engine::Color kSoftInk{0.45f, 0.38f, 0.32f, 1.0f};
constexpr engine::Color kGaugeBack{0.86f, 0.82f, 0.76f, 1.0f};
constexpr engine::Color kGaugeFill{0.95f, 0.62f, 0.55f, 1.0f};
constexpr float kPortrait = 126.0f;
constexpr float kGaugeWidth = 150.0f;

}  // namespace

CustomerButtonUI* CustomerButtonUI::Layout(engine::GameObject* parent, const std::string& name, float width) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, {width, kHeight}, kCard);
  engine::GameObject* go = card->gameObject();
  auto* button = go->AddComponent<CustomerButtonUI>();
  button->targetGraphic = card;

  engine::Image* portrait = UiBuilder::CreateImage(go, "Portrait", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {kPortrait, kPortrait});
  // The centre goes at 12 of margin plus half of 126, so at x 75; with a centre pivot the picture
  // stays centred there when SetCutomerInfo resizes it.
  UiBuilder::Place(UiBuilder::RectOf(portrait), {0.0f, 0.5f}, {12.0f + kPortrait / 2.0f, 0.0f});
  UiBuilder::RectOf(portrait)->setPivot({0.5f, 0.5f});
  portrait->preserveAspect = true;
  portrait->showLabel = false;
  portrait->raycastTarget = false;
  button->m_customerImage = portrait;

  const float textLeft = 24.0f + kPortrait;
  // The texts start at 150 (126 of portrait and 24 of margins) and stop short of the gauge: a card
  // 700 wide leaves 700 - 150 - 150 - 40 = 360.
  const float textWidth = width - textLeft - kGaugeWidth - 40.0f;
  engine::Text* title = UiBuilder::CreateText(go, "Name", "", 38, engine::TextAnchor::MiddleLeft, {textWidth, 56.0f});
  title->color = kInk;
  title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 1.0f}, {textLeft, -14.0f});
  button->m_titleText = title;
  engine::Text* detail = UiBuilder::CreateText(go, "Detail", "", 28, engine::TextAnchor::UpperLeft, {textWidth, 70.0f});
  detail->color = kSoftInk;
  UiBuilder::Place(UiBuilder::RectOf(detail), {0.0f, 1.0f}, {textLeft, -72.0f});
  button->m_detailText = detail;

  // The progress: a percentage over a gauge at the right edge.
  engine::Text* gaze = UiBuilder::CreateText(go, "Percent", "", 36, engine::TextAnchor::MiddleCenter, {kGaugeWidth, 56.0f});
  gaze->color = kInk;
  gaze->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(gaze), {1.0f, 0.5f}, {-20.0f, 22.0f});
  button->m_gazeText = gaze;
  engine::Image* back = UiBuilder::CreateImage(go, "GaugeBack", kGaugeBack, {kGaugeWidth, 18.0f});
  FramePicture::Dress(back, "bar_tint", kGaugeBack);
  UiBuilder::Place(UiBuilder::RectOf(back), {1.0f, 0.5f}, {-20.0f, -30.0f});
  back->raycastTarget = false;
  engine::Image* fill = UiBuilder::CreateImage(back->gameObject(), "Gauge", kGaugeFill, {kGaugeWidth, 18.0f});
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  FramePicture::Dress(fill, "bar_tint", kGaugeFill);
  // Set after Dress, so the filled type stands whatever type the dressing picked; fillAmount needs
  // it to cut the bar.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = engine::Image::OriginLeft;
  fill->fillAmount = 0.0f;
  fill->raycastTarget = false;
  button->m_gaugeImage = fill;

  for (engine::Text* t : {title, detail, gaze}) t->raycastTarget = false;
  go->SetActive(false);
  return button;
}

// Swaps the references copied from the template for their counterparts in the clone; without it
// SetCutomerInfo would write into the template's texts and images.
void CustomerButtonUI::RemapReferences(const engine::CloneMap& map) {
  engine::Button::RemapReferences(map);
  m_customerImage = map.Map(m_customerImage.get());
  m_titleText = map.Map(m_titleText.get());
  m_detailText = map.Map(m_detailText.get());
  m_gaugeImage = map.Map(m_gaugeImage.get());
  m_gazeText = map.Map(m_gazeText.get());
}

void CustomerButtonUI::Awake() {
  engine::Button::Awake();
  // A copy starts with no listeners: every button binds its own tap.
  onClick.AddListener([this] { OnClick(); });
}

void CustomerButtonUI::SetCutomerInfo(const CustomerInfo& info, bool isFounded) {
  // A copy is kept because OnClick passes it on and IsCustomerRight compares its code after the
  // caller's record may be gone.
  m_info = info;
  m_isFounded = isFounded;
  if (m_customerImage) {
    // The table writes the animals' codes capitalised ("Animal_1"); their pictures are named in lower case.
    m_customerImage->sprite =
        ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Customer, TextUtil::ToLower(info.m_customerCode));
    m_customerImage->SetNativeSize();
    // Native size, kept inside the card.
    engine::RectTransform* rt = engine::UiBuilder::RectOf(m_customerImage.get());
    const engine::Vector2 size = rt->sizeDelta();
    const float longest = size.x > size.y ? size.x : size.y;
    // Both sides shrink by the same factor, so the proportions hold: 252 x 200 becomes 126 x 100.
    // Smaller pictures keep their native size, and a zero size does not reach the division.
    if (longest > kPortrait) rt->setSizeDelta({size.x * kPortrait / longest, size.y * kPortrait / longest});
  }
  if (m_titleText) m_titleText->text = info.m_strName;
  if (m_detailText) m_detailText->text = info.m_strSimpleInfoText;
  if (m_gazeText) {
    m_gazeText->text = std::to_string(info.m_gazePercent) + "%";
    if (info.m_gazePercent == 100) m_gazeText->color = Constant::g_colYellow;
  }
  // The cast keeps the fraction: 45 gives 0.45, while whole-number division would give 0 for
  // everything below 100.
  if (m_gaugeImage) m_gaugeImage->fillAmount = static_cast<float>(info.m_gazePercent) / 100.0f;
}

void CustomerButtonUI::OnClick() {
  // A customer not found yet, or a card without a callback, ignores the tap.
  if (m_isFounded && m_onOpen) m_onOpen(m_info);
}

}  // namespace game
