/*
 * Builds the mail page in code, fills it from one mail and carries out taking or deleting that
 * mail. Init_Info keeps a copy in m_info, and the buttons act on that copy; resetting its
 * m_itemNames is what marks it as taken. Local and kit mails are settled at once, while the others
 * wait for the server, by whose answer the page may be closed, destroyed or showing another mail.
 * The callbacks therefore carry their own copy of the mail and check the page before touching it.
 */
#include "game/mainscreen/UI_MailInfoPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/MailGrant.h"
#include "game/mainscreen/UI_MailItemButton.h"
#include "game/mainscreen/UI_TextMail.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr engine::Color kPaper{1.0f, 0.98f, 0.94f, 1.0f};
constexpr engine::Color kBoxColour{0.96f, 0.92f, 0.85f, 1.0f};

// The size check keeps multi-byte characters out of the digit test, so they count at full width.
bool IsThin(const std::string& c) { return c == " " || c == "." || (c.size() == 1 && c[0] >= '0' && c[0] <= '9'); }

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test.
bool IsLocal(const std::string& id) { return id.rfind(UI_Post::kLocalPrefix, 0) == 0; }
bool IsKit(const std::string& id) { return TextUtil::Contains(id, UI_Post::m_subscriptionKitCode); }

}  // namespace

UI_MailInfoPage* UI_MailInfoPage::Layout(GameObject* parent) {
  engine::Image* dim = UiBuilder::CreatePanel(parent, "UI_MailInfoPage", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  GameObject* go = dim->gameObject();
  auto* page = go->AddComponent<UI_MailInfoPage>();
  engine::Image* card = UiBuilder::CreatePanel(go, "Card", {960.0f, 1400.0f}, kPaper);
  GameObject* c = card->gameObject();

  page->m_titleText = UiBuilder::CreateText(c, "Title", "", 50, engine::TextAnchor::MiddleCenter, {860.0f, 90.0f});
  page->m_titleText->bold = true;
  page->m_titleText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(page->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -60.0f});
  page->m_saveDateText = UiBuilder::CreateText(c, "SaveDate", "", 28, engine::TextAnchor::MiddleCenter, {860.0f, 50.0f});
  page->m_saveDateText->color = engine::Color{0.45f, 0.45f, 0.45f, 1.0f};
  page->m_saveDateText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(page->m_saveDateText.get()), {0.5f, 1.0f}, {0.0f, -150.0f});

  page->m_image = UiBuilder::CreateImage(c, "Image", engine::SpritePtr{}, {860.0f, 300.0f});
  UiBuilder::Place(UiBuilder::RectOf(page->m_image.get()), {0.5f, 1.0f}, {0.0f, -210.0f});
  page->m_image->raycastTarget = false;

  // Only a starting size: InitChatBox sets the real one for each mail, and Init_Info the position.
  page->m_contextBox = UiBuilder::CreatePanel(c, "ContextBox", {600.0f, 200.0f}, kBoxColour);
  UiBuilder::Place(UiBuilder::RectOf(page->m_contextBox.get()), {0.5f, 1.0f}, {0.0f, -540.0f});
  page->m_contextText = UiBuilder::CreateText(page->m_contextBox->gameObject(), "Context", "", static_cast<int>(page->m_fontSize),
                                              engine::TextAnchor::MiddleCenter, {600.0f, 200.0f});
  UiBuilder::Fill(UiBuilder::RectOf(page->m_contextText.get()), 10.0f, 10.0f, 0.0f, 0.0f);
  page->m_contextText->raycastTarget = false;

  page->m_giftBox = UiBuilder::CreateImage(c, "GiftBox", engine::Resources::GetSprite("Icon", "icon_gift"), {120.0f, 120.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(page->m_giftBox.get()), {0.5f, 0.0f}, {0.0f, 390.0f});
  GameObject* items = UiBuilder::CreateRect(c, "ItemRoot", {900.0f, 160.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(items), {0.5f, 0.0f}, {0.0f, 210.0f});
  for (int i = 0; i < kSlotCount; ++i) {
    auto* slot = Item_UI::LayoutAs<UI_MailItemButton>(items, "Slot" + std::to_string(i + 1), {160.0f, 160.0f}, true, false);
    // Steps of 175 put the slots at 25, 200, 375 and so on from the left edge.
    UiBuilder::Place(UiBuilder::RectOf(slot), {0.0f, 0.5f}, {25.0f + 175.0f * static_cast<float>(i), 0.0f});
    // Item pictures come at their own size; five of them fit the card at this scale.
    slot->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
    // Slots stay hidden until Init_ItemSlot has something to put in them.
    slot->gameObject()->SetActive(false);
  }
  page->m_itemRoot = items;

  // The listeners hold this reference instead of the bare pointer, so a tap or answer after the
  // page is destroyed does nothing.
  engine::Ref<UI_MailInfoPage> self(page);
  // This button gets no caption here, because its look depends on the mail; Set_TakeGift supplies
  // both.
  ButtonPopup* take = ButtonPopup::Layout(c, "TakeGift", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(take), {0.5f, 0.0f}, {200.0f, 50.0f});
  take->onClick.AddListener([self] { if (self) self->OnClick_TakeGift(); });
  page->m_takeGiftButton = take;
  ButtonPopup* dump = ButtonPopup::Layout(c, "Dump", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(dump), {0.5f, 0.0f}, {-200.0f, 50.0f});
  dump->Initiate(Word("mail_button_delete"), "", "button_red", "");
  dump->onClick.AddListener([self] { if (self) self->OnClick_Dump(); });
  engine::Button* close = CloseButton::Create(c, "Close");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  close->onClick.AddListener([self] { if (self) self->OnClick_Close(); });
  // The page starts hidden; a row of the mailbox activates it and then calls Init_Info.
  go->SetActive(false);
  return page;
}

void UI_MailInfoPage::Init_Info(const UI_Post::MAILINFO& _info) {
  // Stored first because Set_SaveDate reads the expiry from m_info, not from the argument.
  m_info = _info;
  if (m_titleText) m_titleText->text = _info.m_title;
  Set_SaveDate();
  InitChatBox(_info.m_context);
  if (m_image) {
    // Hidden first, so a mail without a picture does not show the one of the mail before it.
    m_image->gameObject()->SetActive(false);
    if (!_info.m_imageName.empty()) {
      m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Banner, _info.m_imageName);
      m_image->SetNativeSize();
      m_image->gameObject()->SetActive(true);
    }
  }
  // The body moves up into the picture's place when there is none.
  if (m_contextBox) {
    // Reads the flag set just above, so this must come after the picture step. Without a picture
    // the body sits 310 higher, at -230 instead of -540.
    const bool picture = m_image && m_image->gameObject()->activeSelf();
    UiBuilder::RectOf(m_contextBox.get())->setAnchoredPosition({0.0f, picture ? -540.0f : -230.0f});
  }
  Init_ItemSlot(_info);
  Set_TakeGift(MailGrant::CanTake(_info));
}

void UI_MailInfoPage::Set_SaveDate() {
  if (!m_saveDateText) return;
  m_saveDateText->text = m_info.m_expireDate ? "~ " + TextFormat::FormatDate(*m_info.m_expireDate, "yyyy.MM.dd/HH:mm") : "";
}

// Estimates the width without measuring glyphs: spaces, full stops and digits count a third of the
// font size, all else the full size. At a size of 30, "A 1" comes to 30 + 10 + 10 = 50.
int UI_MailInfoPage::CalculateStringLength(const std::string& _str) const {
  const int size = static_cast<int>(m_fontSize);
  int width = 0;
  for (const std::string& c : UI_TextMail::Characters(_str)) width += IsThin(c) ? size / 3 : size;
  return width;
}

// Sizes the body box from the text, its width from the widest line and its height from the number
// of lines.
void UI_MailInfoPage::InitChatBox(const std::string& _strChat) {
  int widest = 1;
  int lines = 0;
  size_t start = 0;
  while (true) {
    const size_t end = _strChat.find('\n', start);
    widest = std::max(widest, CalculateStringLength(_strChat.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    ++lines;
    // The check comes after the count, so the piece behind the last line break counts too. "a\nb"
    // has two lines and a height of 150, and an empty text still has one line and a height of 100.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The margin is added on both sides, the sum is cut to a whole number, and kMaxBoxWidth caps the
  // result.
  const float width = std::min(kMaxBoxWidth, static_cast<float>(static_cast<int>(2.0f * m_emptySpace + static_cast<float>(widest))));
  const float height = 50.0f * static_cast<float>(lines) + 50.0f;
  if (m_contextBox) UiBuilder::RectOf(m_contextBox.get())->setSizeDelta({width, height});
  if (m_contextText) m_contextText->text = _strChat;
}

void UI_MailInfoPage::Init_ItemSlot(const UI_Post::MAILINFO& _info) {
  if (!m_itemRoot) return;
  std::vector<UI_MailItemButton*> slots = m_itemRoot->GetComponentsInChildren<UI_MailItemButton>(true);
  // Everything is hidden before the checks below, so an early return leaves no slot of the
  // previous mail showing.
  for (UI_MailItemButton* slot : slots) slot->gameObject()->SetActive(false);
  // Names and counts are paired by position, so a missing list or unequal lengths show no gifts at
  // all.
  if (!_info.m_itemNames || !_info.m_itemCounts || _info.m_itemCounts->size() != _info.m_itemNames->size()) return;
  const std::vector<std::string>& names = *_info.m_itemNames;
  const std::vector<int>& counts = *_info.m_itemCounts;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* repair = items->Get_ItemInfo(std::string(MailGrant::kRepairItem));
  // A mail that contains the repair item shows that item alone, in the first slot; the other names
  // get no slot.
  if (repair && std::find(names.begin(), names.end(), MailGrant::kRepairItem) != names.end()) {
    if (slots.empty()) return;
    slots[0]->gameObject()->SetActive(true);
    slots[0]->Init_MailButton(repair->m_iItemCode, counts[0]);
    return;
  }
  // Slot j always belongs to name j, so an unknown name leaves a gap instead of moving the rest:
  // with the second of three unknown, slots 1 and 3 show. Names beyond the last slot are not
  // drawn.
  for (size_t j = 0; j < slots.size() && j < names.size(); ++j) {
    ItemManager::ItemInfo* item = items->Get_ItemInfo(names[j]);
    if (!item) continue;
    slots[j]->gameObject()->SetActive(true);
    slots[j]->Init_MailButton(item->m_iItemCode, counts[j]);
  }
}

void UI_MailInfoPage::Set_TakeGift(bool _canTake) {
  // The caption is the same either way and only the skin changes. OnClick_TakeGift does not rely
  // on the greyed look but checks CanTake itself.
  if (m_takeGiftButton) m_takeGiftButton->Initiate(Word("toast_0137"), "", _canTake ? "button_normal" : "button_null", "");
  if (m_giftBox) m_giftBox->SetActive(_canTake);
}

void UI_MailInfoPage::OnClick_TakeGift() {
  // A taken mail has left the list; its page stays open greyed and takes nothing more.
  if (!MailGrant::CanTake(m_info)) return;
  const std::string id = m_info.m_id;
  if (IsLocal(id)) {
    // The grant and the mark that it was taken land together, or neither does.
    SaveManager::OneCommit one;
    // Take_Gift runs while the commit object is alive, so its changes and the mark below belong to
    // the same commit.
    Take_Gift();
    SaveManager::instance()->Save_GeneralInfo(id, TextUtil::kTrue);
  } else if (IsKit(id)) {
    SaveManager::OneCommit one;
    // The part after the last underscore names the kit entry to use up, so "_12" at the end gives
    // "12".
    UI_Post::Take_Mail_forKit(id.substr(id.rfind('_') + 1));
    Take_Gift();
  } else {
    engine::Ref<UI_MailInfoPage> self(this);
    // Copied before the names are reset at the end of this branch, so both callbacks still know
    // the gifts.
    const UI_Post::MAILINFO info = m_info;
    ServerManager::instance()->Post_Complete(id, [self, info] {
      // The back end has let the gift go: it is granted whether or not the page still shows it.
      const MailGrant::Result result = MailGiftLedger::Grant_Once(info);
      if (self) {
        // The page may have moved on to another mail by the time the back end answers.
        self->m_info = info;
        // Show_Taken takes the id of the mail to remove from m_info, so the assignment above has
        // to come first.
        self->Show_Taken(result);
        return;
      }
      // Without a page Show_Taken cannot run, so the money display and the list are brought up to
      // date here.
      UIManager::instance()->Refresh();
      if (UI_Post* post = UI_Post::Get()) post->Remove_Mail(info.m_id);
    }, [self, info](bool gone) {
      // The player hears why nothing came: a gift gone for good leaves the list, one the back end could
      // not be asked about can be taken again.
      PopupManager::instance()->Initiate_ToastPopup(Word(gone ? "toast_gift_gone" : "toast_gift_unavailable"));
      if (gone) {
        if (UI_Post* post = UI_Post::Get()) post->Remove_Mail(info.m_id);
        return;
      }
      // Only a page still on this mail is given its gifts back; one that has moved on keeps the
      // mail it shows now. Restoring the copy brings back the names reset below, so the mail can
      // be taken again.
      if (self && self->m_info.m_id == info.m_id) {
        self->m_info = info;
        self->Set_TakeGift(true);
      }
    });
    // Not twice while the answer is on its way.
    m_info.m_itemNames.reset();
    Set_TakeGift(false);
  }
}

// Grants straight from the page's copy, for local and kit mails; the server path grants through
// the ledger and calls Show_Taken itself.
void UI_MailInfoPage::Take_Gift() { Show_Taken(MailGrant::Grant(m_info)); }

// The common end of a successful take: shows the reward, empties the slots, marks the copy as
// taken and removes the mail from the list. The page itself stays open.
void UI_MailInfoPage::Show_Taken(const MailGrant::Result& result) {
  const UI_Post::MAILINFO info = m_info;
  MailGrant::Show_Reward(result);
  if (m_itemRoot) {
    for (UI_MailItemButton* slot : m_itemRoot->GetComponentsInChildren<UI_MailItemButton>(true)) slot->gameObject()->SetActive(false);
  }
  // Without its names the copy offers nothing more to take, so a second tap on the button stops at
  // the CanTake check.
  m_info.m_itemNames.reset();
  Set_TakeGift(false);
  UIManager::instance()->Refresh();
  if (UI_Post* post = UI_Post::Get()) post->Remove_Mail(info.m_id);
}

void UI_MailInfoPage::OnClick_Dump() {
  engine::Ref<UI_MailInfoPage> self(this);
  // The answer to the popup comes later, when the page may no longer exist.
  auto dump = [self] { if (self) self->Dump(); };
  PopupManager* popups = PopupManager::instance();
  // Mail with gifts still inside gets a different question from an empty one. The delete action is
  // the first callback of one popup and the second of the other, so the two calls cannot be merged
  // by swapping the text code alone.
  if (MailGrant::CanTake(m_info)) {
    popups->Initiate_SimplePopup("simplepopup50", dump, nullptr, ResourceManager::ATLAS::Icon, "", 0, "");
  } else {
    popups->Initiate_SimplePopup("simplepopup62", nullptr, dump, ResourceManager::ATLAS::Icon, "", 0, "");
  }
}

void UI_MailInfoPage::Dump() {
  // Read when the player confirms, so it is the mail held by the page at that moment which is
  // deleted.
  const std::string id = m_info.m_id;
  // A deleted local or kit mail is marked as the game marks a taken one, so it does not come back;
  // only gift-box mails are the back end's to complete.
  if (IsLocal(id)) {
    SaveManager::instance()->Save_GeneralInfo(id, TextUtil::kTrue);
  } else if (IsKit(id)) {
    UI_Post::Take_Mail_forKit(id.substr(id.rfind('_') + 1));
  } else {
    // No callback is passed, so the row below is removed without waiting for an answer.
    ServerManager::instance()->Post_Dump(id);
  }
  // The mailbox may not exist at this point; the deletion above has been recorded or sent either
  // way.
  if (UI_Post* post = UI_Post::Get()) post->Remove_Mail(id);
  gameObject()->SetActive(false);
  engine::Log::Info("Mail: " + id + " deleted");
}

void UI_MailInfoPage::OnClick_Close() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  // Closing only hides the page: m_info stays until the next Init_Info, and an answer still on its
  // way finds the page through its reference.
  gameObject()->SetActive(false);
}

}  // namespace game
