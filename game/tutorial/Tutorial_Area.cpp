#include "game/tutorial/Tutorial_Area.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

using engine::GameObject;

namespace {

constexpr int kMinBoxWidth = 380;
constexpr int kMaxBoxWidth = 660;
constexpr int kMaxTextWidth = 560;
constexpr int kRowWidth = 620;
constexpr int kRowHeight = 50;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line, '\n')) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

GameObject* Child(GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

int Tutorial_Area::CalculateStringLength(const std::string& text, float fontSize) {
  const int wide = static_cast<int>(fontSize);
  const int narrow = static_cast<int>(fontSize / 3.0f);
  int length = 0;
  bool inTag = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // One estimate per character: the continuation bytes of a multi-byte character add nothing.
    if ((c & 0xC0) == 0x80) continue;
    if (inTag) {
      if (c != '>') continue;
      inTag = false;
    } else if (c == '<') {
      inTag = true;
      continue;
    }
    length += (c == ' ' || c == '.' || (c >= '0' && c <= '9')) ? narrow : wide;
  }
  return length;
}

Tutorial_Area::ChatBoxSize Tutorial_Area::ChatBoxLayout(const std::vector<std::string>& lines, float fontSize, float emptySpace) {
  int widest = 1;
  int extraRows = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, CalculateStringLength(line, fontSize));
    // The widest line so far is counted again after every later line, as the box has always grown.
    if (widest >= kRowWidth) extraRows += widest / kRowWidth;
  }
  ChatBoxSize size;
  size.boxWidth = std::clamp(static_cast<int>(2.0f * emptySpace + static_cast<float>(widest)), kMinBoxWidth, kMaxBoxWidth);
  const int lineCount = static_cast<int>(lines.size());
  size.boxHeight = (lineCount + extraRows) * kRowHeight + kRowHeight;
  size.textWidth = static_cast<float>(std::min(widest, kMaxTextWidth));
  size.textHeight = static_cast<float>(lineCount * kRowHeight);
  return size;
}

GameObject* Tutorial_Area::Overlay(AREA area) const {
  switch (area) {
    case AREA::TeaShop: return m_tutoTeaShop.get();
    case AREA::Harvest: return m_tutoHarvest.get();
    case AREA::CreateDoll: return m_tutoCreateDoll.get();
    case AREA::Adventure: return m_tutoAdventure.get();
    case AREA::Spin: return m_tutoSpin.get();
    case AREA::FixDoll: return m_tutoFixDoll.get();
  }
  return nullptr;
}

bool Tutorial_Area::Running(AREA& area) const {
  for (int i = 0; i < HowtoScript::kAreaCount; ++i) {
    GameObject* overlay = Overlay(static_cast<AREA>(i));
    if (overlay && overlay->activeSelf()) {
      area = static_cast<AREA>(i);
      return true;
    }
  }
  return false;
}

void Tutorial_Area::Begin(AREA area) {
  GameObject* overlay = Overlay(area);
  if (!overlay) return;
  AREA running{};
  // A guided tutorial owns the tutorial flag while it plays; a walkthrough beside it would end its mode.
  if (TutorialManager::instance()->m_isTuto && !Running(running)) {
    engine::Log::Warning("Tutorial_Area: a tutorial runs, walkthrough not started");
    return;
  }
  // Another walkthrough still shown goes first, so only one overlay answers the taps.
  for (int i = 0; i < HowtoScript::kAreaCount; ++i)
    if (GameObject* other = Overlay(static_cast<AREA>(i)); other && other != overlay) other->SetActive(false);
  Start_Tuto();
  gameObject()->SetActive(true);
  overlay->SetActive(true);
  Hide_Options();
  m_tutoNum = 0;
  engine::Log::Info("Tutorial_Area: walkthrough " + HowtoScript::Of(area).titleCode);
  Step(area);
}

void Tutorial_Area::Step(AREA area) {
  const HowtoScript::Walk& walk = HowtoScript::Of(area);
  GameObject* overlay = Overlay(area);
  if (walk.feature && !QuestManager::instance()->CanUseHere(*walk.feature)) {
    PopupManager::instance()->Initiate_ToastPopup(walk.closedToast);
    End_Tuto();
    return;
  }
  TurnOffChatBoxes(overlay);
  if (m_title) m_title->SetActive(false);
  PopupManager* popups = PopupManager::instance();
  if (m_tutoNum == 0) {
    if (m_title) m_title->SetActive(true);
    if (m_titleText) m_titleText->text = popups->GetOutputContext(walk.titleCode);
  } else if (const HowtoScript::Line* line = HowtoScript::LineAt(area, m_tutoNum)) {
    ScriptInfo info{popups->GetOutputContext(line->code), line->head, line->box};
    Init_ChatBox_Tuto(overlay, info.m_image, info.m_code, info.m_pos);
  } else if (m_tutoNum >= walk.LastStep()) {
    if (overlay) overlay->SetActive(false);
    gameObject()->SetActive(false);
    End_Tuto();
    engine::Log::Info("Tutorial_Area: walkthrough ended " + walk.titleCode);
  }
  if (!overlay) return;
  if (auto* pieces = overlay->GetComponent<Tutorial_AreaPieces>()) pieces->Tuto(m_tutoNum);
  ++m_tutoNum;
}

void Tutorial_Area::OnClick_Skip() {
  if (!PopupManager::instance()->Initiate_SimplePopup("simplepopup206", [this] { Skip(); }, nullptr, ResourceManager::ATLAS::Icon, "", 0, ""))
    Skip();
}

void Tutorial_Area::Skip() {
  m_tutoNum = 0;
  for (int i = 0; i < HowtoScript::kAreaCount; ++i)
    if (GameObject* overlay = Overlay(static_cast<AREA>(i)); overlay && overlay->activeSelf()) overlay->SetActive(false);
  End_Tuto();
  gameObject()->SetActive(false);
  engine::Log::Info("Tutorial_Area: walkthrough skipped");
}

void Tutorial_Area::Start_Tuto() { TutorialManager::instance()->m_isTuto = true; }

void Tutorial_Area::End_Tuto() { TutorialManager::instance()->m_isTuto = false; }

void Tutorial_Area::Show_DollPage(bool repair) {
  UI_Doll* doll = UIManager::instance()->UI_DOLL();
  if (!doll) return;
  if (repair) {
    doll->OnClick_DollFix();
  } else {
    doll->OnClick_DollCreate();
  }
}

void Tutorial_Area::Hide_Options() {
  if (UI_Option* options = UIManager::instance()->UI_OPTION(); options && options->gameObject()->activeSelf())
    options->gameObject()->SetActive(false);
}

void Tutorial_Area::TurnOffChatBoxes(GameObject* overlay) {
  GameObject* chat = Child(overlay, "Chat");
  if (!chat) return;
  const int count = static_cast<int>(chat->transform()->childCount());
  for (int i = 1; i <= count; ++i)
    if (GameObject* box = Child(chat, std::to_string(i))) box->SetActive(false);
}

void Tutorial_Area::Init_ChatBox_Tuto(GameObject* overlay, const std::string& imageName, const std::string& text, int boxNumber) {
  const std::vector<std::string> lines = SplitLines(PopupManager::instance()->GetOutputContext(text));
  GameObject* box = Child(Child(overlay, "Chat"), std::to_string(boxNumber));
  if (!box) {
    engine::Log::Warning("Tutorial_Area: no chat box " + std::to_string(boxNumber));
    return;
  }
  box->SetActive(true);
  if (GameObject* head = Child(box, "head")) {
    if (auto* image = head->GetComponent<engine::Image>()) {
      image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Customer, imageName);
      image->SetNativeSize();
    }
    head->transform()->setLocalScale({0.65f, 0.65f, 0.65f});
  }
  const ChatBoxSize size = ChatBoxLayout(lines, m_fontSize, m_emptySpace);
  if (auto* rect = engine::RectTransform::Of(box->transform()))
    rect->setSizeDelta({static_cast<float>(size.boxWidth), static_cast<float>(size.boxHeight)});
  if (GameObject* textObject = Child(box, "MiddleTextNormal")) {
    if (auto* rect = engine::RectTransform::Of(textObject->transform())) rect->setSizeDelta({size.textWidth, size.textHeight});
    if (auto* label = textObject->GetComponent<engine::Text>()) {
      label->alignment = engine::TextAnchor::MiddleCenter;
      label->text = PopupManager::instance()->GetOutputContext(text);
    }
  }
}

}  // namespace game
