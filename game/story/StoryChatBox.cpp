/*
 * Fills one chapter box and answers taps on it. Init and Init_Chat store the names and
 * requirements, then go through Set_Box or Set_Box_forHana, which choose the text, to Set_Look,
 * which picks the colours and has Calculate_ChatBox size the bubble. RequireText and
 * HanaRequireText write the requirement lines, the first from records in the save, the second from
 * StoryManager's counters. OnClick later relies on the names and flags stored on the way.
 */
#include "game/story/StoryChatBox.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/story/StoryManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/TextCalculater.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kBoxColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
// The height before any text is measured, and what Height falls back to without a bubble.
constexpr float kTemplateHeight = 100.0f;
// The column left of the bubble for the chapter label; the whole box is 660 + 130 = 790 wide.
constexpr float kLabelWidth = 130.0f;

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

std::string Fill(const std::string& code, const std::vector<TextFormat::Arg>& args) { return TextFormat::Format(Text(code), args); }

// Unlike StoryChapterRules::SplitRecord, an empty text gives one empty part. Get_Count_Text skips
// it because it has no comma, so a customer with nothing saved counts as "0".
std::vector<std::string> SplitAt(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(at, start);
    parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) return parts;
    start = found + 1;
  }
}

// An entry "name,count": the name and the count, which is 1 when left empty or unreadable.
std::pair<std::string, int> Entry(const std::string& entry) {
  const size_t comma = entry.find(',');
  if (comma == std::string::npos) return {entry, 1};
  const std::string count = entry.substr(comma + 1);
  return {entry.substr(0, comma), count.empty() ? 1 : TableReader::WholeNumber(count).value_or(1)};
}

std::string Before(const std::string& text, char at) { return text.substr(0, text.find(at)); }

// " (current/required)" and the line break every counted requirement line ends with.
std::string Progress(const std::string& current, int required) {
  return " (" + current + "/" + std::to_string(required) + ")\n";
}

void DropLast(std::string& text) {
  // Calling pop_back on an empty string is undefined, and both requirement texts can come out
  // empty.
  if (!text.empty()) text.pop_back();
}

}  // namespace

StoryChatBox* StoryChatBox::Layout(engine::GameObject* parent, const std::string& name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {kWidth + kLabelWidth, kTemplateHeight});
  engine::GameObject* go = rt->gameObject();
  auto* box = go->AddComponent<StoryChatBox>();

  engine::Text* label = UiBuilder::CreateText(go, "ChapterText", "", 30, engine::TextAnchor::MiddleCenter, {kLabelWidth - 10.0f, 60.0f});
  label->color = kInk;
  label->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(label), {0.0f, 1.0f}, {0.0f, -10.0f});
  box->m_chapterText = label;

  // The bubble: its own picture, the tail pointing at the label, the text inside.
  engine::Image* bubble = UiBuilder::CreateImage(go, "Box", kBoxColour, {kWidth, kTemplateHeight});
  FramePicture::Dress(bubble, "speech_frame", kBoxColour);
  UiBuilder::Place(UiBuilder::RectOf(bubble), {0.0f, 1.0f}, {kLabelWidth, 0.0f});
  // The button sits on the bubble rather than on the root; Awake looks it up there through m_box.
  bubble->gameObject()->AddComponent<engine::Button>();
  box->m_box = bubble;
  engine::Image* tail = UiBuilder::CreateImage(bubble->gameObject(), "Chattail", kBoxColour, {24.0f, 24.0f});
  UiBuilder::Place(UiBuilder::RectOf(tail), {0.0f, 1.0f}, {-12.0f, -28.0f});
  // Without the drawn tail, a plain square turned by 45 degrees shows a corner to the left of the
  // bubble. When the picture is found, the block below replaces size, position and angle together.
  tail->transform()->setLocalRotationZ(45.0f);
  // The drawn tail, turned to point left at the chapter's label.
  if (FramePicture::Dress(tail, "speech_tail", kBoxColour)) {
    tail->type = engine::Image::Type::Simple;
    UiBuilder::RectOf(tail)->setSizeDelta({40.0f, 34.0f});
    UiBuilder::RectOf(tail)->setAnchoredPosition({-2.0f, -36.0f});
    tail->transform()->setLocalRotationZ(-90.0f);
  }
  tail->raycastTarget = false;
  box->m_tail = tail;
  engine::Text* text = UiBuilder::CreateText(bubble->gameObject(), "Text", "???", 30, engine::TextAnchor::MiddleLeft,
                                             {kWidth - 100.0f, kTemplateHeight - 40.0f});
  text->color = kInk;
  text->raycastTarget = false;
  box->m_contextText = text;
  // None of the methods here switch the box on again; that is left to the code that uses it.
  go->SetActive(false);
  return box;
}

void StoryChatBox::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  // A copied box must point at its own children instead of the template's, or filling it would
  // write into the template. A new reference to a child needs a line here as well.
  m_contextText = map.Map(m_contextText.get());
  m_chapterText = map.Map(m_chapterText.get());
  m_box = map.Map(m_box.get());
  m_tail = map.Map(m_tail.get());
}

void StoryChatBox::Awake() {
  // A copy starts with no listeners: every box binds its own bubble.
  if (!m_box) return;
  // This counts on m_box already naming this box's own bubble, and on the button being on that
  // same object.
  if (auto* button = m_box->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void StoryChatBox::Init(int num, const std::string& customerName, const std::string& chapterName, bool isOpen, bool isDisplay) {
  // The names and m_requireInfo are set before Set_Box, which reads them from the members rather
  // than taking them as arguments.
  m_customerName = customerName;
  m_chapterName = chapterName;
  m_isChat = false;
  DataBaseManager* db = DataBaseManager::instance();
  m_requireInfo = db->Get_RequireInfo(customerName, chapterName);
  if (customerName != "hana") {
    // The two suffixes are joined to the customer's name to form the save keys. Chats pass
    // "_requireChat" and "_presentChat" instead, which keeps their progress apart from the
    // story's.
    Set_Box(db->Get_ChapterName(customerName, chapterName), isOpen, "_require", "_present", isDisplay);
    m_alreadyOpen = StoryManager::instance()->IsOpen_Chapter(customerName, chapterName);
  } else {
    Set_Box_forHana(chapterName, db->Get_ChapterName("hana", chapterName), isOpen, isDisplay);
  }
  if (!m_chapterText) return;
  m_chapterText->gameObject()->SetActive(num >= 1);
  // A number below 1 both hides the label and empties it, so no earlier chapter number stays
  // behind.
  m_chapterText->text = num >= 1 ? Fill("system_0305", {TextFormat::FormatValue(int64_t{num}, "00")}) : std::string();
}

void StoryChatBox::Init_Chat(const std::string& customerName, const std::string& chapterName, bool isOpen, bool isDisplay) {
  m_customerName = customerName;
  m_chapterName = chapterName;
  m_isChat = true;
  DataBaseManager* db = DataBaseManager::instance();
  m_requireInfo = db->Get_RequireInfo_Chat(customerName, chapterName);
  if (customerName != "hana") {
    Set_Box(db->Get_ChapterName_Chat(customerName, chapterName), isOpen, "_requireChat", "_presentChat", isDisplay);
    m_alreadyOpen = StoryManager::instance()->IsOpen_ChatChapter(customerName, chapterName);
  }
  if (!m_chapterText) return;
  m_chapterText->text.clear();
  m_chapterText->gameObject()->SetActive(false);
}

void StoryChatBox::Set_Box(const std::string& strChat, bool isOpen, const std::string& requireKey, const std::string& presentKey,
                           bool displayInfo) {
  m_isDisplay = displayInfo;
  m_isOpen = isOpen;
  Set_Look(displayInfo ? RequireText(m_customerName, m_requireInfo, requireKey, presentKey) : strChat, displayInfo, isOpen);
}

void StoryChatBox::Set_Box_forHana(const std::string& chapter, const std::string& strChat, bool isOpen, bool displayInfo) {
  m_isDisplay = displayInfo;
  m_isOpen = isOpen;
  Set_Look(displayInfo ? HanaRequireText(chapter, m_requireInfo) : strChat, displayInfo, isOpen);
}

void StoryChatBox::Set_Look(const std::string& text, bool requirements, bool open) {
  // Requirements win over the open state, so a box flagged as both shows its requirements,
  // although a tap on it still plays the chapter.
  if (requirements) {
    if (m_contextText) m_contextText->color = Constant::g_colRealWhite;
    if (m_box) m_box->color = Constant::g_colDarkMain;
    if (m_tail) m_tail->color = Constant::g_colDarkMain;
    Calculate_ChatBox(text, text);
  } else if (open) {
    // Colours are left alone here, so an open chapter appears in the dark ink on white that Layout
    // gave it. A box that has been through one of the other branches keeps that branch's colours.
    Calculate_ChatBox(text, text);
  } else {
    // A closed box is not measured again and keeps the height it had.
    if (m_contextText) {
      m_contextText->text = "???";
      m_contextText->color = Constant::g_colRealWhite;
    }
    if (m_box) m_box->color = Constant::g_colGrey;
    if (m_tail) m_tail->color = Constant::g_colGrey;
  }
}

void StoryChatBox::Calculate_ChatBox(const std::string& /*strTmp*/, const std::string& strChat) {
  engine::Vector2 boxSize;
  engine::Vector2 textSize;
  TextCalculater::TextBoxSizeCalculate(boxSize, textSize, strChat);
  // Only the height follows the text; the width is fixed. The root gets the same height as the
  // bubble, so the two stay in step.
  if (m_box) UiBuilder::RectOf(m_box.get())->setSizeDelta({kWidth, boxSize.y});
  if (engine::RectTransform* self = UiBuilder::RectOf(gameObject())) self->setSizeDelta({kWidth + kLabelWidth, boxSize.y});
  if (!m_contextText) return;
  m_contextText->alignment = engine::TextAnchor::MiddleLeft;
  UiBuilder::RectOf(m_contextText.get())->setSizeDelta({kWidth - 100.0f, textSize.y});
  m_contextText->text = strChat;
}

float StoryChatBox::Height() const {
  // Reads the size back from the bubble, so it is meaningful once an Init call has filled the box.
  const engine::RectTransform* rt = m_box ? UiBuilder::RectOf(m_box.get()) : nullptr;
  return rt ? rt->sizeDelta().y : kTemplateHeight;
}

void StoryChatBox::OnClick() {
  // An open chapter is replayed whatever else is set. The toasts are for closed ones: one code
  // when no requirements are displayed, and two for a displayed box, chosen by m_alreadyOpen.
  if (m_isOpen) {
    StoryManager::instance()->Play_Story(m_customerName, m_chapterName, false, m_isChat);
    return;
  }
  const char* code = !m_isDisplay ? "toast_0280" : m_alreadyOpen ? "toast_0279" : "toast_0278";
  PopupManager::instance()->Initiate_ToastPopup(Text(code), 0.0f, 0.0f, 3.0f);
}

int StoryChatBox::CalculateStringLength(const std::string& str) const {
  // Example with the default size 34: "<b>A 1</b>" gives 34 for the first ">", 34 for "A", 11 each
  // for the space and the "1" (34 / 3 rounded down), and 34 for the last ">", 124 in all.
  const int unit = static_cast<int>(m_fontSize);
  int total = 0;
  bool inTag = false;
  for (size_t i = 0; i < str.size();) {
    const unsigned char c = static_cast<unsigned char>(str[i]);
    // The length of a UTF-8 character is read from its lead byte, so a Korean syllable of three
    // bytes counts once. A byte that is no valid lead steps by 1, which keeps the loop moving.
    const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    i += len;
    if (c == '<') inTag = true;
    if (inTag) {
      // The closing ">" is counted as a character of its own.
      if (c != '>') continue;
      inTag = false;
    }
    total += (c == ' ' || c == '.' || (c >= '0' && c <= '9')) ? unit / 3 : unit;
  }
  return total;
}

std::string StoryChatBox::Get_Count_Text(const std::vector<std::string>& itemArr, const std::string& itemName) {
  // Checked before the item lookup, so such a name takes this path whether or not the item table
  // knows it.
  if (TextUtil::Contains(itemName, "우울")) {
    int sum = 0;
    for (const std::string& entry : itemArr) {
      const size_t comma = entry.find(',');
      if (comma == std::string::npos) continue;
      const std::string name = entry.substr(0, comma);
      const std::string count = entry.substr(comma + 1);
      // The saved name must be exactly one of these two forms; both add to the same sum, and an
      // unreadable count adds nothing.
      if ((name == "우울이" || name == "우울") && !count.empty()) sum += TableReader::WholeNumber(count).value_or(0);
    }
    return std::to_string(sum);
  }
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  if (info && info->m_strCategory == "Tea") {
    // Every tea of the family counts: the same text before the first "_".
    const std::string family = Before(itemName, '_');
    // Example: for "BraveTea_1", the entries "BraveTea_1,2" and "BraveTea_2,1" give "3". An entry
    // without a comma is left out.
    int sum = 0;
    for (const std::string& entry : itemArr) {
      const size_t comma = entry.find(',');
      if (comma == std::string::npos || Before(entry.substr(0, comma), '_') != family) continue;
      sum += TableReader::WholeNumber(entry.substr(comma + 1)).value_or(0);
    }
    return std::to_string(sum);
  }
  for (const std::string& entry : itemArr) {
    const size_t comma = entry.find(',');
    // The first entry of that name decides, and its count is returned as saved, without being
    // parsed or summed with later ones.
    if (comma != std::string::npos && entry.substr(0, comma) == itemName) return entry.substr(comma + 1);
  }
  return "0";
}

std::string StoryChatBox::ChapterNumber(const std::string& chapter) {
  // Walks back over the trailing digits: for "Chapter12" it stops at 7, and the text from there on
  // is "12".
  size_t digits = chapter.size();
  while (digits > 0 && chapter[digits - 1] >= '0' && chapter[digits - 1] <= '9') --digits;
  return digits == chapter.size() ? chapter : chapter.substr(digits);
}

std::string StoryChatBox::RequireText(const std::string& customer, const RequireInfo& info, const std::string& requireKey,
                                      const std::string& presentKey) {
  SaveManager* save = SaveManager::instance();
  // Both records are split once here and reused for each line below: the first for items, the
  // second for presents.
  const std::vector<std::string> required = SplitAt(save->Get_GeneralInfo(customer + requireKey), '/');
  const std::vector<std::string> presents = SplitAt(save->Get_GeneralInfo(customer + presentKey), '/');
  ItemManager* items = ItemManager::instance();
  std::string text;
  // Only the first entry of this list is used. It is cut at its first "_" into the customer and
  // the chapter key; without a "_" the chapter stays empty.
  if (const std::vector<std::string>* story = info.Find("RequireStory"); story && !story->empty()) {
    const std::string& entry = story->front();
    const size_t cut = entry.find('_');
    const std::string who = entry.substr(0, cut);
    const std::string chapter = cut == std::string::npos ? std::string() : entry.substr(cut + 1);
    // The chapter goes in as its number: the player never sees a table key.
    text += Fill("system_0186", {DataBaseManager::instance()->Get_CustomerInfoData(who).namekor, ChapterNumber(chapter)}) + "\n";
  }
  if (const std::vector<std::string>* needs = info.Find("RequireItem")) {
    for (const std::string& need : *needs) {
      const auto [name, count] = Entry(need);
      std::string line;
      if (ItemManager::ItemInfo* item = items->Get_ItemInfo(name)) {
        // An item with a code below 1 leaves the line empty and so is passed over, as is a name
        // that matches none of the branches.
        if (item->m_iItemCode >= 1) line = Fill("system_0183", {item->m_strKorName, int64_t{count}});
      } else if (name == "인형") {
        // This name and the next are tried only when the item table has no entry for them; each
        // has a wording that takes just the count.
        line = Fill("system_0184", {int64_t{count}});
      } else if (TextUtil::Contains(name, "우울")) {
        line = Fill("system_0187", {int64_t{count}});
      }
      if (!line.empty()) text += line + Progress(Get_Count_Text(required, name), count);
    }
  }
  if (const std::vector<std::string>* gifts = info.Find("RequirePresent")) {
    for (const std::string& gift : *gifts) {
      const auto [name, count] = Entry(gift);
      std::string label;
      bool known = false;
      if (ItemManager::ItemInfo* item = items->Get_ItemInfo(name)) {
        label = item->m_strKorName;
        known = true;
      } else if (TextUtil::Contains(name, "Spe_")) {
        // Drops the four characters of "Spe_" to look up the item behind it; the length check
        // avoids a lookup with an empty name. The progress below still uses the full name, prefix
        // included.
        ItemManager::ItemInfo* special = name.size() > 4 ? items->Get_ItemInfo(name.substr(4)) : nullptr;
        label = Text("system_0418") + " " + (special && special->m_iItemCode >= 1 ? special->m_strKorName : std::string());
        known = true;
      }
      // A separate flag decides, because a known present may still have an empty item name.
      if (known) text += Fill("system_0185", {label, int64_t{count}}) + Progress(Get_Count_Text(presents, name), count);
    }
  }
  // Each line above ends in a line break, so the last one is taken off to keep the bubble from
  // being measured with an empty line.
  DropLast(text);
  return text;
}

std::string StoryChatBox::HanaRequireText(const std::string& chapter, const RequireInfo& info) {
  // Hana's requirements are one list under the chapter's own key, and the position in it tells
  // which requirement an entry belongs to. The switch below fixes those positions for each
  // chapter.
  const std::vector<std::string>* entries = info.Find(chapter);
  auto required = [entries](size_t i) {
    // A missing list or a list that is too short reads as 0, so the line shows "/0" instead of
    // reading past the end.
    return entries && i < entries->size() ? Entry((*entries)[i]).second : 0;
  };
  StoryManager* stories = StoryManager::instance();
  auto counted = [&](const std::string& label, const std::string& counter, size_t i) {
    return label + Progress(std::to_string(stories->Get_CurrentCount_Hana(chapter, counter)), required(i));
  };
  // The talk chapter the customers have to reach, as its number.
  auto reached = [](int talkChapter) { return Fill("system_0395", {std::to_string(talkChapter)}); };
  auto present = [&](const char* tea, size_t i) {
    ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(tea);
    return Fill("system_0185", {item ? item->m_strKorName : std::string(), int64_t{required(i)}});
  };
  auto presents = [&] {
    // The teas take positions 1 to 3, leaving 0 to the chapter's own first requirement. The same
    // number goes into the wording and into the progress behind it.
    return counted(present("BraveTea_1", 1), "presentHana_BraveTea", 1) +
           counted(present("SupportTea_1", 2), "presentHana_SupportTea", 2) +
           counted(present("SincerityTea_1", 3), "presentHana_SincerityTea", 3);
  };
  const std::string adventure = Fill("21Quest_Adventure", {"[" + Text("Adventure_hana_1") + "]"});

  int n = 0;
  // Only these ten keys are recognised; with another key n stays 0 and the text comes out empty.
  for (int i = 1; i <= 10; ++i) {
    if (chapter == "HanaStory_" + std::to_string(i) + "_title") n = i;
  }
  std::string text;
  switch (n) {
    case 1: case 3: case 4: case 5: case 6: {
      // Chapter 1 asks for talk chapter 3, while 3 to 6 ask for the one after their own: chapter 4
      // gives talk 5 and reads "chapter5Count".
      const int talk = n == 1 ? 3 : n + 1;
      text = counted(reached(talk), "chapter" + std::to_string(talk) + "Count", 0);
      break;
    }
    case 2:
      // Hana's first chapter comes first; then the dolls recorded in the book.
      text = Fill("system_0186", {DataBaseManager::instance()->Get_CustomerInfoData("hana").namekor, "1"}) + "\n" +
             counted(Text("system_0396"), "diaryCount", 1);
      break;
    case 7:
      text = counted(reached(8), "chapter8Count", 0) + presents();
      break;
    case 8: case 9:
      // For chapter 9 this reads "chapter10Count" at position 0, then the teas at 1 to 3 and the
      // adventure at 4.
      text = counted(reached(n + 1), "chapter" + std::to_string(n + 1) + "Count", 0) + presents() +
             counted(adventure, "adventureHanaCount", 4);
      break;
    case 10:
      // The positions differ here: 4 holds the harvest hearts and 0 the adventure, which sits at 4
      // in chapters 8 and 9. Reordering the data means changing these indices too.
      text = presents() + Text("system_0404") + "(" + std::to_string(stories->Get_CurrentCount_Hana(chapter, "harvestHeartCount")) +
             "/" + std::to_string(required(4)) + ")\n" + counted(adventure, "adventureHanaCount", 0);
      break;
    default:
      break;
  }
  DropLast(text);
  return text;
}

}  // namespace game
