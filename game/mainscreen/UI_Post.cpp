/*
 * Builds and runs the mailbox: tabs filter a list of mails, and each mail shown is a row made from
 * a MAILINFO. Arriving mails go into m_mailInfoList, and choosing a tab clears the rows and draws
 * them again from that list. Kit mails are kept apart, as days in a saved text, and are turned
 * into rows on each drawing. m_idList holds the ids already seen and is written to the save
 * whenever it may have changed. Removing a mail drops it from both lists, saves, and redraws the
 * page if it is visible.
 */
#include "game/mainscreen/UI_Post.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/IdLedger.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/ButtonBackOption.h"
#include "game/mainscreen/SelectScroll_MailBanner.h"
#include "game/mainscreen/UI_DisplayMail.h"
#include "game/mainscreen/UI_MailInfoPage.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_TextMail.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonCategory.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// Over the main screen, the book and the money panels; under the popups.
constexpr int kSortingOrder = 34;
constexpr engine::Color kPaper{0.98f, 0.94f, 0.87f, 1.0f};
constexpr engine::Color kInk{0.28f, 0.22f, 0.17f, 1.0f};
constexpr float kListWidth = 960.0f;
// In the order of the TYPE values 0 to 3: Layout uses the same index for the word and for
// Name(static_cast<TYPE>(i)), so a new tab has to be put in both at the same place.
constexpr const char* kTabCodes[] = {"mail_tab_all", "mail_tab_letter", "mail_tab_pack", "mail_tab_ad"};

engine::Ref<UI_Post> s_current;

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Empty parts are kept, and an empty text gives one empty part, so callers must skip them: "/5/7"
// becomes "", "5", "7". The loop's <= is what yields the last empty part after a closing
// separator.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : sep) + parts[i];
  return out;
}

// A text that is neither "letter" nor "ad" counts as a pack, an empty one included, so a mail of
// an unknown type still turns up under a tab.
UI_Post::TYPE TypeOf(const std::string& text) {
  if (text == "letter") return UI_Post::TYPE::letter;
  if (text == "ad") return UI_Post::TYPE::ad;
  return UI_Post::TYPE::pack;
}

}  // namespace

std::string UI_Post::Name(TYPE type) {
  switch (type) {
    case TYPE::all: return "all";
    case TYPE::letter: return "letter";
    case TYPE::pack: return "pack";
    case TYPE::ad: return "ad";
  }
  return "all";
}

// ---- layout -------------------------------------------------------------------------------------

UI_Post* UI_Post::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateLayer(parent, "UI_Post", kSortingOrder);
  auto* post = go->AddComponent<UI_Post>();
  engine::Image* paper = UiBuilder::CreateImage(go, "Paper", kPaper, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(paper));

  engine::Text* title = UiBuilder::CreateText(go, "Title", Word("mail_title"), 56, engine::TextAnchor::MiddleCenter, {700.0f, 100.0f});
  title->bold = true;
  title->color = kInk;
  title->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -80.0f});
  engine::Button* close = CloseButton::Create(go, "Close");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-70.0f, -80.0f});
  // The listeners hold a Ref and test it on each call instead of keeping the bare pointer, so a
  // click or an answer that comes after the page is gone does nothing.
  engine::Ref<UI_Post> self(post);
  close->onClick.AddListener([self] { if (self) self->Close(); });

  post->m_bannerScroll = SelectScroll_MailBanner::Layout(go, {kListWidth, 320.0f});
  UiBuilder::Place(UiBuilder::RectOf(post->m_bannerScroll.get()), {0.5f, 1.0f}, {0.0f, -210.0f});

  GameObject* tabs = UiBuilder::CreateRect(go, "Categories", {kListWidth, 100.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(tabs), {0.5f, 1.0f}, {0.0f, -560.0f});
  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = UiBuilder::CreateButton(tabs, std::string("Tab_") + Name(static_cast<TYPE>(i)), Word(kTabCodes[i]), {222.0f, 90.0f});
    // Steps of 246 leave gaps of 24 between tabs 222 wide: 3 * 246 + 222 = 960, which is
    // kListWidth. Changing one of these numbers means changing the others.
    UiBuilder::Place(UiBuilder::RectOf(tab), {0.0f, 0.5f}, {246.0f * static_cast<float>(i), 0.0f});
    auto* category = tab->gameObject()->AddComponent<ButtonCategory>();
    // The open tab is filled, its label light, as the shop's and the options' tabs show theirs.
    engine::Image* fill = UiBuilder::CreateImage(tab->gameObject(), "Select", engine::Resources::GetSprite("UI", "tab_on"), {222.0f, 90.0f});
    fill->type = engine::Image::Type::Sliced;
    fill->color = engine::Color{0.31f, 0.49f, 0.42f, 1.0f};
    fill->raycastTarget = false;
    // First among the tab's children, so that the label comes after the fill and is drawn over it.
    fill->transform()->SetSiblingIndex(0);
    fill->gameObject()->SetActive(false);
    category->m_select = fill->gameObject();
    category->m_categoryNameText = tab->GetComponentInChildren<engine::Text>(true);
    engine::Ref<ButtonCategory> button(category);
    tab->onClick.AddListener([button] {
      SoundManager::instance()->Play_Audio("sfx_button1");
      if (button) button->OnClick_MailCategoryButton();
    });
  }
  post->m_categoryRoot = tabs;

  GameObject* view = UiBuilder::CreateRect(go, "MailList", {kListWidth, 900.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(view), 60.0f, 60.0f, 400.0f, 680.0f);
  view->AddComponent<engine::Image>()->color = engine::Color::clear();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = UiBuilder::CreateRect(view, "Content", {kListWidth, 900.0f});
  UiBuilder::Place(content, {0.5f, 1.0f});
  // With the pivot at the top edge the content grows downwards as rows are added, and the first
  // row keeps its place.
  content->setPivot({0.5f, 1.0f});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 16.0f;
  column->childControlHeight = false;
  column->childControlWidth = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->setContent(content);
  post->m_mailRoot = content->gameObject();

  post->m_warningText = UiBuilder::CreateText(go, "Warning", "", 30, engine::TextAnchor::MiddleCenter, {960.0f, 90.0f});
  post->m_warningText->color = engine::Color{0.45f, 0.38f, 0.32f, 1.0f};
  UiBuilder::Place(UiBuilder::RectOf(post->m_warningText.get()), {0.5f, 0.0f}, {0.0f, 300.0f});
  ButtonPopup* all = ButtonPopup::Layout(go, "GetAll", {460.0f, 140.0f});
  UiBuilder::Place(UiBuilder::RectOf(all), {0.5f, 0.0f}, {0.0f, 150.0f});
  // The button gets no text here; OnEnable writes it through m_getAllButtonText, found below by
  // the child name "Text". Without such a child the pointer stays empty and OnEnable skips it.
  all->Initiate("", "", "button_green", "");
  all->onClick.AddListener([self] { if (self) self->OnClick_AllMailGain(); });
  if (engine::Transform* label = all->transform()->Find("Text")) post->m_getAllButtonText = label->gameObject()->GetComponent<engine::Text>();

  post->m_mailDetailPage = UI_MailInfoPage::Layout(go);
  // The page starts hidden. Open makes it active, and OnEnable then fills in the words and the
  // list.
  go->SetActive(false);
  return post;
}

// ---- the page -----------------------------------------------------------------------------------

UI_Post* UI_Post::Get() {
  // s_current is set in Awake. Until then the page is looked for under the options window, and the
  // result is null when there is no window or it holds no mailbox.
  if (s_current) return s_current.get();
  if (UI_Option* option = UIManager::instance()->UI_OPTION()) {
    if (UI_Post* post = option->GetComponentInChildren<UI_Post>(true)) return post;
  }
  return nullptr;
}

void UI_Post::Open() {
  UI_Post* post = Get();
  if (!post) {
    engine::Log::Warning("UI_Post: no mailbox to open");
    return;
  }
  // The indicator's list of types is cleared only once a mailbox has been found, so a failed
  // opening leaves the sign of new mail standing.
  if (UI_DisplayMail* indicator = Indicator()) indicator->Clear_TypeList();
  post->gameObject()->SetActive(true);
}

void UI_Post::Close() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  // The detail page is hidden as well, or it would still lie over the list at the next opening.
  if (m_mailDetailPage) m_mailDetailPage->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  // Opened from the more menu, the mailbox lies over the options window's mail page, which only holds
  // it: the window goes with it, so nothing empty stays behind over the areas.
  UI_Option* option = UIManager::instance()->UI_OPTION();
  if (option && option->gameObject()->activeInHierarchy() && option->m_postOption && option->m_postOption->activeSelf()) {
    if (auto* back = option->GetComponentInChildren<ButtonBackOption>(true)) back->OnClick();
  }
}

void UI_Post::Update() {
  PopupManager* popups = PopupManager::instance();
  // Each early return leaves the back key untaken for whoever handles it next. The key is taken
  // only when this page acts on it, and then one press closes one layer: first the detail page,
  // and the mailbox at the next press.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  // Over the options window, the window's back button closes both.
  if (UI_Option* option = UIManager::instance()->UI_OPTION(); option && option->gameObject()->activeInHierarchy()) return;
  popups->Take_BackKey();
  if (m_mailDetailPage && m_mailDetailPage->gameObject()->activeSelf()) {
    m_mailDetailPage->gameObject()->SetActive(false);
    return;
  }
  Close();
}

UI_DisplayMail* UI_Post::Indicator() {
  UI_Hall* hall = UIManager::instance()->UI_HALL();
  return hall ? hall->m_displayMail.get() : nullptr;
}

void UI_Post::Awake() {
  s_current = this;
  // The saved ids are appended to m_idList, so a second load would put each of them in twice.
  if (m_seenLoaded) return;
  m_seenLoaded = true;
  for (std::string& id : Parse_SeenList(SaveManager::instance()->Get_GeneralInfo(kSeenKey))) m_idList.push_back(std::move(id));
}

std::vector<std::string> UI_Post::Parse_SeenList(const std::string& saved) { return IdLedger::Parse(saved); }

// Besides running when the page is shown, this is called by Remove_Mail as a full redraw. It
// therefore has to bear repeated calls: words, banners and tab owners are simply set again, and
// the list comes back on the first tab.
void UI_Post::OnEnable() {
  if (m_warningText) m_warningText->text = Word("system_0140");
  if (m_getAllButtonText) m_getAllButtonText->text = Word("system_0141");
  if (m_bannerScroll) m_bannerScroll->Init();
  if (!m_categoryRoot) return;
  std::vector<ButtonCategory*> tabs = m_categoryRoot->GetComponentsInChildren<ButtonCategory>(false);
  engine::Ref<UI_Post> self(this);
  // The tab's position decides its category, so the children of m_categoryRoot must stay in TYPE
  // order. The limit of 4 keeps the cast within the four types that Name knows.
  for (size_t i = 0; i < tabs.size() && i < 4; ++i) {
    tabs[i]->SetCategory(Name(static_cast<TYPE>(i)));
    engine::Ref<ButtonCategory> tab(tabs[i]);
    tabs[i]->SetOwner([self, tab](const std::string& category) {
      if (!self) return;
      self->Init_Mail(category);
      if (self->m_categoryRoot) {
        for (ButtonCategory* other : self->m_categoryRoot->GetComponentsInChildren<ButtonCategory>(false)) other->ChangeColor_Default();
      }
      // The chosen tab is coloured last, because Init_Mail and the loop above both set the tabs
      // back to the default colour.
      if (tab) tab->ChangeColor_Select();
    });
  }
  // The owners must be set before this press, since the owner's callback is what draws the mails.
  if (!tabs.empty()) tabs.front()->OnClick_MailCategoryButton();
}

// ---- arrivals -----------------------------------------------------------------------------------

void UI_Post::Add_Mail(const std::string& _id, const std::string& _title, const std::string& _context,
                       const std::string& _imageName, const std::string& _type,
                       std::optional<std::vector<std::string>> _itemNames, std::optional<std::vector<int>> _itemCounts,
                       std::optional<TextFormat::TimePoint> _expireDate) {
  MAILINFO info{_id, _title, TypeOf(_type), _imageName, _context, std::move(_itemNames), std::move(_itemCounts), _expireDate, false};
  if (!_imageName.empty()) m_imageNameList.push_back(_imageName);
  // The seen list decides only whether the mail is marked new and the indicator told; the mail
  // itself is listed either way. No row is made here, so the mail shows when a tab is next drawn.
  if (std::find(m_idList.begin(), m_idList.end(), _id) == m_idList.end()) {
    info.m_isNew = true;
    m_idList.push_back(_id);
    if (UI_DisplayMail* indicator = Indicator()) indicator->Init_MailList(_type);
  }
  m_mailInfoList.push_back(std::move(info));
  Save_MailID();
  engine::Recorder::Record("UI_Post", "Add_Mail", _id);
}

void UI_Post::Set_LocalMail(const std::string& _code, const std::string& _title, const std::string& _context,
                            std::optional<std::vector<std::string>> _itemNames, std::optional<std::vector<int>> _itemCounts) {
  const std::string id = kLocalPrefix + _code;
  // Any text saved under the mail's own id keeps it from being set up again.
  if (!SaveManager::instance()->Get_GeneralInfo(id).empty()) return;
  // With TYPE::all the mail appears only in the full list: the letter, pack and ad tabs compare
  // m_type for equality and pass it over. Unlike Add_Mail, this makes the row at once and leaves
  // m_idList alone.
  MAILINFO info{id, _title, TYPE::all, "", _context, std::move(_itemNames), std::move(_itemCounts), std::nullopt, false};
  Add_MailObject(info);
  m_mailInfoList.push_back(std::move(info));
  if (UI_DisplayMail* indicator = Indicator()) indicator->Init_MailList("letter");
  engine::Recorder::Record("UI_Post", "Set_LocalMail", id);
}

// ---- kit mails ----------------------------------------------------------------------------------

void UI_Post::Add_Mail_forKit(int date) {
  engine::Recorder::Record("UI_Post", "Add_Mail_forKit", std::to_string(date));
  // One mail per kit day: a second mail of the same id would pay the day twice.
  const std::vector<int> days = Kit_Days();
  if (std::find(days.begin(), days.end(), date) != days.end()) {
    engine::Log::Warning("UI_Post: the kit mail for " + std::to_string(date) + " is already in the mailbox");
    return;
  }
  SaveManager* save = SaveManager::instance();
  // Days are appended behind a slash: an empty value becomes "/5", then "/5/7". The readers skip
  // the empty part in front.
  save->Save_GeneralInfo(m_subscriptionKitCode, save->Get_GeneralInfo(m_subscriptionKitCode) + "/" + std::to_string(date));
  if (UI_DisplayMail* indicator = Indicator()) indicator->Init_MailList("pack");
  engine::Log::Info("UI_Post: kit mail for " + std::to_string(date));
}

void UI_Post::Take_Mail_forKit(const std::string& date) {
  SaveManager* save = SaveManager::instance();
  std::vector<std::string> kept;
  for (std::string& part : Split(save->Get_GeneralInfo(m_subscriptionKitCode), '/')) {
    // The day is compared as text, so it must be written just as it was saved. The result is
    // joined without a leading slash: taking "5" from "/5/7" leaves "7", and adding 8 then gives
    // "7/8", which reads the same way.
    if (!part.empty() && part != date) kept.push_back(std::move(part));
  }
  save->Save_GeneralInfo(m_subscriptionKitCode, Join(kept, "/"));
}

std::vector<int> UI_Post::Kit_Days() {
  std::vector<int> days;
  for (const std::string& part : Split(SaveManager::instance()->Get_GeneralInfo(m_subscriptionKitCode), '/')) {
    // Parts that are not whole numbers, such as the empty one before a leading slash, yield no
    // day.
    if (auto day = TableReader::WholeNumber(part)) days.push_back(*day);
  }
  return days;
}

std::vector<UI_Post::MAILINFO> UI_Post::Kit_Mails() {
  std::vector<MAILINFO> mails;
  for (const std::string& part : Split(SaveManager::instance()->Get_GeneralInfo(m_subscriptionKitCode), '/')) {
    if (part.empty() || part == " ") continue;
    // The id is the kit code, an underscore and the day; OnClick_AllMailGain recognises kit mails
    // by that code. These mails are built anew from the saved text on each call and never enter
    // m_mailInfoList, so a taken day is gone at the next drawing. Each one carries 2 of "Heart".
    mails.push_back(MAILINFO{std::string(m_subscriptionKitCode) + "_" + part, Word("system_0237"), TYPE::all, "",
                             Word("system_0238"), std::vector<std::string>{"Heart"}, std::vector<int>{2}, std::nullopt, false});
  }
  return mails;
}

void UI_Post::Set_Mail_forKit() {
  for (const MAILINFO& info : Kit_Mails()) Add_MailObject(info);
}

// ---- drawing ------------------------------------------------------------------------------------

void UI_Post::Init_Mail(const std::string& _type) {
  if (m_categoryRoot) {
    for (ButtonCategory* tab : m_categoryRoot->GetComponentsInChildren<ButtonCategory>(true)) tab->ChangeColor_Default();
  }
  if (_type == "letter") {
    Init_MailPage(Get_MailInfo_Type(TYPE::letter));
  } else if (_type == "ad") {
    Init_MailPage(Get_MailInfo_Type(TYPE::ad));
  } else if (_type == "pack") {
    Init_MailPage(Get_MailInfo_Type(TYPE::pack));
    // Kit rows are added after Init_MailPage, which begins by destroying the rows on show; the
    // other way round they would vanish at once. A type matching none of the four leaves the old
    // rows in place.
    Set_Mail_forKit();
  } else if (_type == "all") {
    Init_MailPage(m_mailInfoList);
    Set_Mail_forKit();
  }
}

// Unlike the overload that takes a text, this one draws no kit mails and leaves the tab colours as
// they are.
void UI_Post::Init_Mail(TYPE _type) { Init_MailPage(_type == TYPE::all ? m_mailInfoList : Get_MailInfo_Type(_type)); }

std::vector<UI_Post::MAILINFO> UI_Post::Get_MailInfo_Type(TYPE _type) const {
  std::vector<MAILINFO> out;
  for (const MAILINFO& info : m_mailInfoList) {
    if (info.m_type == _type) out.push_back(info);
  }
  return out;
}

void UI_Post::Init_MailPage(const std::vector<MAILINFO>& _infos) {
  Clear_MailPage();
  for (const MAILINFO& info : _infos) Add_MailObject(info);
}

void UI_Post::Clear_MailPage() {
  // A row may already have been destroyed elsewhere, so each Ref is tested first. The list is
  // emptied afterwards so that no dead row is counted when everything is collected.
  for (const engine::Ref<UI_Mail>& row : m_mailList) {
    if (row) GameObject::Destroy(row->gameObject());
  }
  m_mailList.clear();
}

void UI_Post::Add_MailObject(const MAILINFO& _info) {
  if (!m_mailRoot) return;
  UI_TextMail* row = UI_TextMail::Layout(m_mailRoot.get());
  row->gameObject()->setName("Mail_" + _info.m_id);
  row->Init(_info);
  if (_info.m_isNew) row->TurnOn_New();
  row->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  m_mailList.emplace_back(row);
}

// ---- collecting and removing --------------------------------------------------------------------

void UI_Post::OnClick_AllMailGain() {
  // Works on a copy, because an answer may remove a mail and redraw the page, which clears
  // m_mailList during the loop. Only the rows of the open tab are collected.
  std::vector<engine::Ref<UI_Mail>> rows = m_mailList;
  std::vector<std::string> ids;
  m_pendingCollects = 0;
  m_collectGranted = false;
  engine::Ref<UI_Post> self(this);
  for (const engine::Ref<UI_Mail>& row : rows) {
    if (!row) continue;
    ids.push_back(row->Get_ID());
    // All rows are counted before the first Take_Item, since an answer may come at once. With
    // three rows the count goes 3, 2, 1, 0; counting while taking could reach 0 after the first
    // row and finish too early.
    ++m_pendingCollects;
  }
  if (rows.empty()) return;
  for (const engine::Ref<UI_Mail>& row : rows) {
    if (row) row->Take_Item(false, [self](bool granted) { if (self) self->Collect_Answered(granted); });
  }
  // Local and kit mails are done now; a gift-box mail leaves the list when its completion is accepted.
  std::vector<std::string> done;
  for (const std::string& id : ids) {
    // rfind with position 0 tests whether the id starts with the prefix, while the kit code may
    // stand anywhere in the id.
    if (id.rfind(kLocalPrefix, 0) == 0 || id.find(m_subscriptionKitCode) != std::string::npos) done.push_back(id);
  }
  // Remove_Mail does not touch the saved kit days: a kit row stays away after the redraw only if
  // Take_Mail_forKit has dropped its day.
  Remove_Mail(done);
}

void UI_Post::Collect_Answered(bool granted) {
  m_collectGranted = m_collectGranted || granted;
  // The refresh and the toast come once, after the last answer, and only if something was granted.
  // Answers of no, yes, no give one toast at the third; three times no gives none.
  if (--m_pendingCollects > 0 || !m_collectGranted) return;
  UIManager::instance()->Refresh();
  PopupManager::instance()->Initiate_ToastPopup(Word("toast_0184"));
}

void UI_Post::Remove_Mail(const std::string& _id) { Remove_Mail(std::vector<std::string>{_id}); }

void UI_Post::Remove_Mail(const std::vector<std::string>& _ids) {
  for (const std::string& id : _ids) {
    std::erase_if(m_mailInfoList, [&id](const MAILINFO& info) { return info.m_id == id; });
    // The id leaves the seen list too, so a mail arriving later with the same id counts as new
    // again.
    std::erase(m_idList, id);
  }
  Save_MailID();
  if (gameObject()->activeInHierarchy()) OnEnable();
}

void UI_Post::Forget_Seen(const std::vector<std::string>& ids) {
  if (UI_Post* post = Get()) {
    // While a mailbox exists, its m_idList is what gets saved. Changing only the saved text would
    // be undone by the next Save_MailID, so the removal goes through the page.
    post->Remove_Mail(ids);
    return;
  }
  std::vector<std::string> seen = Parse_SeenList(SaveManager::instance()->Get_GeneralInfo(kSeenKey));
  const auto listed = [&ids](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  // Without a mailbox the saved text is edited directly, and written only if an id was really
  // removed.
  if (std::erase_if(seen, listed) > 0) SaveManager::instance()->Save_GeneralInfo(kSeenKey, Join(seen, "/"));
}

// Replaces the whole saved list, so an id missing from m_idList is forgotten by the save as well.
void UI_Post::Save_MailID() { SaveManager::instance()->Save_GeneralInfo(kSeenKey, Join(m_idList, "/")); }

}  // namespace game
