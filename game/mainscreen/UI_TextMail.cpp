/*
 * Builds one mailbox row, fills it from a mail record and shortens the mail's body to a preview
 * line. Layout makes the widgets with empty texts, and Init must follow to give them content. For
 * the preview, MakeContext measures the body's first line with CalculateStringLength and cuts it
 * at the borders Characters finds, so a valid multi-byte character is not split. Measuring and
 * cutting both use IsNarrow and so count alike.
 */
#include "game/mainscreen/UI_TextMail.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mainscreen/MailGrant.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 170.0f;
// Below this width the first line shows whole.
constexpr int kWholeWidth = 46;

// Expects one piece from Characters; more than one byte means a non-ASCII character, which is
// wide. Other ASCII signs are wide too: "a,b" measures 1 + 2 + 1 = 4.
bool IsNarrow(const std::string& c) {
  if (c.size() != 1) return false;
  const char ch = c[0];
  return ch == ' ' || ch == '.' || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

}  // namespace

UI_TextMail* UI_TextMail::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "TextMail", {kRowWidth, kRowHeight}, engine::Color{1.0f, 0.98f, 0.94f, 1.0f});
  GameObject* go = card->gameObject();
  auto* row = go->AddComponent<UI_TextMail>();
  auto* button = go->AddComponent<engine::Button>();
  engine::Ref<UI_TextMail> self(row);
  button->onClick.AddListener([self] { if (self) self->OnClick(); });

  engine::Image* gift = UiBuilder::CreateImage(go, "GiftIcon", engine::Resources::GetSprite("Icon", "icon_gift"), {110.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(gift), {0.0f, 0.5f}, {25.0f, 0.0f});
  // The icon and the texts ignore raycasts, so a tap on them still reaches the card's button.
  gift->raycastTarget = false;
  row->m_giftIcon = gift;

  row->m_titleText = UiBuilder::CreateText(go, "Title", "", 40, engine::TextAnchor::MiddleLeft, {740.0f, 60.0f});
  row->m_titleText->bold = true;
  row->m_titleText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(row->m_titleText.get()), {0.0f, 1.0f}, {170.0f, -14.0f});
  row->m_contextText = UiBuilder::CreateText(go, "Context", "", 30, engine::TextAnchor::MiddleLeft, {740.0f, 50.0f});
  row->m_contextText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(row->m_contextText.get()), {0.0f, 0.5f}, {170.0f, -12.0f});
  row->m_saveDateText = UiBuilder::CreateText(go, "SaveDate", "", 26, engine::TextAnchor::MiddleRight, {400.0f, 40.0f});
  row->m_saveDateText->raycastTarget = false;
  row->m_saveDateText->color = engine::Color{0.45f, 0.45f, 0.45f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(row->m_saveDateText.get()), {1.0f, 0.0f}, {-24.0f, 10.0f});

  // The mark on the drawn red plate.
  engine::Image* dot = UiBuilder::CreateImage(go, "NewIcon", engine::Color{0.9f, 0.2f, 0.2f, 1.0f}, {76.0f, 36.0f});
  FramePicture::Dress(dot, "name_plate");
  UiBuilder::Place(UiBuilder::RectOf(dot), {0.0f, 1.0f}, {8.0f, -8.0f});
  dot->raycastTarget = false;
  engine::Text* mark = UiBuilder::CreateText(dot->gameObject(), "Text", "NEW", 22, engine::TextAnchor::MiddleCenter, {76.0f, 34.0f});
  mark->color = engine::Color::white();
  mark->bold = true;
  mark->raycastTarget = false;
  row->m_newIcon = dot->gameObject()->AddComponent<NewIcon>();
  dot->gameObject()->SetActive(false);
  return row;
}

void UI_TextMail::Init(const UI_Post::MAILINFO& _info) {
  // Stored before Set_SaveDate, which gets no argument.
  m_info = _info;
  m_hasInfo = true;
  if (m_titleText) m_titleText->text = _info.m_title;
  if (m_contextText) m_contextText->text = MakeContext(_info.m_context);
  Set_GiftIcon(MailGrant::CanTake(_info));
  Set_SaveDate();
}

std::vector<std::string> UI_TextMail::Characters(const std::string& _str) {
  std::vector<std::string> chars;
  size_t i = 0;
  while (i < _str.size()) {
    const auto lead = static_cast<unsigned char>(_str[i]);
    // The lead byte's high bits give the length: 0xEA starts a three-byte sequence because 0xEA >>
    // 4 is 0xE. A stray continuation byte falls through to 1, so the loop always advances.
    size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text, or lacking a continuation byte (10xxxxxx), yields
    // its lead byte alone, and the bytes after it are examined afresh. The pieces joined give the
    // input back.
    if (i + len > _str.size()) len = 1;
    for (size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(_str[i + k]) & 0xC0) != 0x80) {
        len = 1;
        break;
      }
    }
    chars.push_back(_str.substr(i, len));
    i += len;
  }
  return chars;
}

int UI_TextMail::CalculateStringLength(const std::string& _str) {
  int width = 0;
  for (const std::string& c : Characters(_str)) width += IsNarrow(c) ? 1 : 2;
  return width;
}

std::string UI_TextMail::MakeContext(const std::string& _context) {
  // Without a line break find returns npos, and substr takes the whole body.
  const std::string line = _context.substr(0, _context.find('\n'));
  if (CalculateStringLength(line) < kWholeWidth) return line;
  // The line is at least 46 wide here, so the cut falls before its end. Fifty small letters stop
  // at width 44 and keep 44 letters; thirty wide characters reach 44 after 22, past their limit of
  // 43, and keep 22.
  const std::vector<std::string> chars = Characters(line);
  std::string taken;
  int width = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    taken += chars[i];
    width += IsNarrow(chars[i]) ? 1 : 2;
    // The next character decides how much room the "..." leaves.
    const int limit = i + 1 < chars.size() && IsNarrow(chars[i + 1]) ? 44 : 43;
    if (width >= limit) return taken + "...";
  }
  return taken + "...";
}

}  // namespace game
