/*
 * Builds a tray of icon places and keeps it in step with m_typeList, the remembered arrivals. An
 * arrival hides everything and redraws from the list, so the list is the source and the icons only
 * its picture. Tapping the tray empties both. Icons are found by their position in the hierarchy,
 * where the tray's own image comes first.
 */
#include "game/mainscreen/UI_DisplayMail.h"
#include "game/widgets/FramePicture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr float kIcon = 44.0f;
// A 44 wide icon leaves a gap of 4 in each step; five steps plus 8 make the tray 248 wide.
constexpr float kStep = 48.0f;

// The container's own image first, then every image under it, in hierarchy order.
std::vector<engine::Image*> Images(GameObject* root) {
  // Inactive images must be included, since the icons are hidden between redraws and would
  // otherwise not be found or counted.
  return root ? root->GetComponentsInChildren<engine::Image>(true) : std::vector<engine::Image*>{};
}

}  // namespace

UI_DisplayMail* UI_DisplayMail::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateRect(parent, "UI_DisplayMail", {kStep * 5 + 8.0f, kIcon + 12.0f})->gameObject();
  auto* display = go->AddComponent<UI_DisplayMail>();
  engine::Image* tray = UiBuilder::CreatePanel(go, "MailIcons", {kStep * 5 + 8.0f, kIcon + 12.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.75f});
  FramePicture::Dress(tray, "panel_card", tray->color);
  for (size_t i = 0; i < kMaxIcons; ++i) {
    engine::Image* icon = UiBuilder::CreateImage(tray->gameObject(), "Icon" + std::to_string(i + 1), engine::SpritePtr{}, {kIcon, kIcon});
    UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {6.0f + static_cast<float>(i) * kStep, 0.0f});
    // The icons let taps through, so that the button on the tray behind them gets them.
    icon->raycastTarget = false;
  }
  auto* button = tray->gameObject()->AddComponent<engine::Button>();
  engine::Ref<UI_DisplayMail> self(display);
  button->onClick.AddListener([self] { if (self) self->OnClick_MailList(); });
  display->m_root = tray->gameObject();
  display->m_latter = engine::Resources::GetSprite("Icon", "icon_mail_letter");
  display->m_ad = engine::Resources::GetSprite("Icon", "icon_mail_ad");
  display->m_pack = engine::Resources::GetSprite("Icon", "icon_mail_pack");
  display->Clear_Mail();
  return display;
}

void UI_DisplayMail::Clear_Mail() {
  if (!m_root) return;
  for (engine::Image* image : Images(m_root.get())) {
    // The tray's own image is in the list too and is left to the last step. Hiding each icon as
    // well keeps old ones from reappearing when the tray is next shown.
    if (image->gameObject() != m_root.get()) image->gameObject()->SetActive(false);
  }
  m_root->SetActive(false);
}

void UI_DisplayMail::Init_MailList(const std::string& _type) {
  Clear_Mail();
  // A sixth arrival is not stored; the first five are simply drawn again.
  if (m_typeList.size() < kMaxIcons) m_typeList.push_back(_type);
  // Places count from 1 because image 0 is the tray itself: m_typeList[0] goes to place 1.
  for (size_t i = 1; i <= m_typeList.size(); ++i) Display_Mail(m_typeList[i - 1], static_cast<int>(i));
}

void UI_DisplayMail::Display_Mail(const std::string& _type, int _index) {
  if (!m_root) return;
  m_root->SetActive(true);
  std::vector<engine::Image*> images = Images(m_root.get());
  if (_index < 0 || static_cast<size_t>(_index) >= images.size()) return;
  engine::Image* image = images[static_cast<size_t>(_index)];
  if (_type == "letter") image->sprite = m_latter;
  else if (_type == "ad") image->sprite = m_ad;
  else if (_type == "pack") image->sprite = m_pack;
  // The size comes from the sprite, so this has to follow the choice of picture above.
  image->SetNativeSize();
  image->gameObject()->SetActive(true);
}

void UI_DisplayMail::Clear_TypeList() {
  Clear_Mail();
  m_typeList.clear();
}

int UI_DisplayMail::ShownCount() const {
  if (!m_root || !m_root->activeSelf()) return 0;
  int shown = 0;
  for (engine::Image* image : Images(m_root.get())) {
    if (image->gameObject() != m_root.get() && image->gameObject()->activeSelf()) ++shown;
  }
  return shown;
}

}  // namespace game
