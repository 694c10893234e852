/*
 * Fills the popup that tells a seat's order and acts on its buttons. The tea and doll openings
 * begin alike, with the one-time set-up, the showing and the clearing of old lines; they then
 * store the seat in m_index and the kind of order in m_isDoll. The reject, sell and hint-count
 * clicks read those members later, so an opening has to come before a click. A tea order makes its
 * chat lines up front and hidden, and OpenChatBox reveals them step by step up to the recipe hint,
 * while a doll order has a single line shown at once. The price functions are static and work
 * without an open popup.
 */
#include "game/hall/Hall_BillPopupUI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/JsonNode.h"
#include "game/core/ItemManager.h"
#include "game/core/KoreanParticle.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/MateriorShopData.h"
#include "game/data/TableReader.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/BillPopup_Tea.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/TextCalculater.h"

namespace game {

namespace {

constexpr const char* kPermanent = "_permanent";


// A name with "_permanent" in it counts as the name without its last 10 characters.
std::string BaseName(const std::string& name) {
  // The 10 is the length of kPermanent, so the two have to change together. "Bear_permanent" has
  // 14 characters and keeps the first 4, "Bear".
  if (TextUtil::Contains(name, kPermanent) && name.size() >= 10) return name.substr(0, name.size() - 10);
  return name;
}

// Empty pieces are kept and there is at least one piece: "a__b" cut at '_' gives "a", "" and "b",
// and an empty text gives one empty piece. A caller may read piece 0 unchecked but must test the
// size before piece 1.
std::vector<std::string> SplitAt(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// A material-shop row's price (the first entry of its price list) and price type.
struct ShopPrice {
  // Tells a missing row from a row priced 0, as both leave price at 0.
  bool found = false;
  int price = 0;
  std::string type;
};

// Goes from the name to the item and from the item's code to the shop row. An unknown name and an
// item the shop does not list both come back with found false.
ShopPrice RowOf(const std::string& variableName) {
  ShopPrice p;
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(variableName);
  const MateriorShopData* row = item ? StoreManager::instance()->Get_MateriorShopData(item->m_iItemCode) : nullptr;
  if (!row) return p;
  p.found = true;
  p.type = row->pricetype;
  // An empty price list, or a first entry that is no whole number, gives 0 while found stays true.
  p.price = row->price.empty() ? 0 : TableReader::WholeNumber(row->price.front()).value_or(0);
  return p;
}

// Code 0 means no item and is not looked up; it gives the same empty name as an unknown code.
std::string ItemName(int code) {
  ItemManager::ItemInfo* item = code != 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  return item ? item->m_strVariableName : std::string();
}

// The first line of a table: the one under the empty key, else under "1", else the first.
const DataBaseManager::CustomerInfo* FirstLine(const DataBaseManager::CustomerLines& lines) {
  if (const DataBaseManager::CustomerInfo* line = lines.Find("")) return line;
  if (const DataBaseManager::CustomerInfo* line = lines.Find("1")) return line;
  // Returns on its first pass, so this is the first entry in the container's own order. An empty
  // table falls through to null, which callers have to handle.
  for (const auto& entry : lines) return &entry.second;
  return nullptr;
}

// The label is found by its child name, so a chat template needs a child called
// "MiddleTextNormal". A null line, a missing child and a child without a Text all give null, which
// lets callers make one test.
engine::Text* TextOf(engine::GameObject* line) {
  engine::Transform* t = line ? line->transform()->Find("MiddleTextNormal") : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void Hall_BillPopupUI::Initialize() {
  if (m_isInit) return;
  // Set before the loading, so a failed table read is not repeated by later openings; Make_Hint
  // tries again as long as the recipes are empty.
  m_isInit = true;
  m_Hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  Load_JsonData();
}

void Hall_BillPopupUI::Show() {
  gameObject()->SetActive(true);
  // A popup of the stack: the back key closes it before anything else acts on the press.
  PopupManager::instance()->Push_Popup(gameObject(), [this] { OnClick_Empty(); });
}

// Looks the customer up from m_index on each call, so the popup holds no customer pointer that
// could go stale between opening and click. The screen above the popup is preferred, and the
// UIManager's is the fallback.
Hall_Customer* Hall_BillPopupUI::Customer() const {
  UI_Hall* screen = gameObject()->GetComponentInParent<UI_Hall>(true);
  if (!screen) screen = UIManager::instance()->UI_HALL();
  return screen ? screen->Get_Customer(m_index) : nullptr;
}

void Hall_BillPopupUI::Load_JsonData() {
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonRecipeData.json");
  if (!rows) {
    engine::Log::Error("Hall_BillPopupUI: recipe table unreadable");
    return;
  }
  // Filled aside and moved into m_recipeDic at the end; an unreadable table has returned by then
  // and leaves the earlier recipes in place.
  std::map<int, RecipeData> dict;
  auto number = [](const JsonNode& cells, const std::string& column) {
    // A cell that is no whole number counts as 0, which Make_Hint takes for an empty material
    // slot.
    return TableReader::WholeNumber(TableReader::Text(cells, column.c_str())).value_or(0);
  };
  for (const TableReader::Row& row : *rows) {
    RecipeData data;
    data.m_itemCode = number(row.cells, "ItemCode");
    data.m_mustOrder = number(row.cells, "MustOrder");
    // The columns count from 1 and the array from 0: "Material1" goes to m_matCode[0] and
    // "Material5" to m_matCode[4].
    for (int i = 0; i < 5; ++i) data.m_matCode[static_cast<size_t>(i)] = number(row.cells, "Material" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
      data.m_matCategory[static_cast<size_t>(i)] = TableReader::Text(row.cells, ("CategoryMaterial" + std::to_string(i + 1)).c_str());
    // emplace keeps the entry already there, so of two rows with the same ItemCode the first wins.
    dict.emplace(data.m_itemCode, data);
  }
  m_recipeDic = std::move(dict);
}

// The text before the brace goes too, not just the placeholder: "{0} please" with "Green tea"
// becomes "Green tea please", and so does "A {0} please". A line without "}" is kept whole after
// the name.
std::string Hall_BillPopupUI::MakeContext(const std::string& line, const std::string& name) {
  const size_t at = line.find('}');
  // A particle after the place follows the name put there.
  return KoreanParticle::Resolve(at == std::string::npos ? name + line : name + line.substr(at + 1));
}

// Lower-casing first makes "Animal_1" and "animal_1" both match.
bool Hall_BillPopupUI::IsAnimal(const std::string& customerName) {
  return TextUtil::Contains(TextUtil::ToLower(customerName), "animal");
}

void Hall_BillPopupUI::InitHeadImage(const std::string& customerName) {
  if (!m_customerHeadImage) return;
  m_customerHeadImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Customer, customerName);
  // Has to follow the sprite change, since the native size is taken from the sprite in place.
  m_customerHeadImage->SetNativeSize();
}

// Makes a hidden line sized to its text and appends it to m_chatBoxList, so the order of the calls
// is the order in which OpenChatBox reveals the lines. Without a template or chat root nothing is
// added and null comes back, so the list can be shorter than the number of calls.
engine::GameObject* Hall_BillPopupUI::InitChatBox(engine::GameObject* templ, const std::string& text) {
  if (!templ || !m_chatRoot) return nullptr;
  engine::GameObject* line = engine::GameObject::Instantiate(templ, m_chatRoot->transform());
  engine::Vector2 box;
  engine::Vector2 textSize;
  TextCalculater::TextBoxSizeCalculate(box, textSize, text);
  static_cast<engine::RectTransform*>(line->transform())->setSizeDelta(box);
  if (engine::Text* label = TextOf(line)) {
    static_cast<engine::RectTransform*>(label->transform())->setSizeDelta(textSize);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->text = text;
  }
  line->SetActive(false);
  m_chatBoxList.emplace_back(line);
  return line;
}

// Runs before new lines are made, because the front and back of the list are taken as the first
// and last line of the present order. A line that is already gone is passed over.
void Hall_BillPopupUI::ClearChatBox() {
  for (engine::Ref<engine::GameObject>& line : m_chatBoxList) {
    if (line) engine::GameObject::Destroy(line.get());
  }
  m_chatBoxList.clear();
}

std::string Hall_BillPopupUI::Make_Hint(const std::string& teaName) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* tea = items->Get_ItemInfo(teaName);
  if (!tea) return std::string();
  if (m_recipeDic.empty()) Load_JsonData();
  PopupManager* popups = PopupManager::instance();
  // These three names have a text of their own in place of an ingredient list. The item lookup
  // above still comes first, so a name without an item gives an empty hint.
  if (teaName == "NothingTea2") return popups->GetOutputContext("system_0289");
  if (teaName == "NothingTea1") return popups->GetOutputContext("system_0290");
  if (teaName == "NothingTea3") return popups->GetOutputContext("system_0291");
  std::vector<std::string> entries;
  auto it = m_recipeDic.find(tea->m_iItemCode);
  if (it != m_recipeDic.end()) {
    const RecipeData& row = it->second;
    size_t category = 0;
    // Each material slot, even an empty one, also gives a turn to the next non-empty category.
    // Materials 101, 102, 0, 0, 0 with categories "sweet", "", "fruit" give 101, sweet, 102,
    // fruit; with 101 as the sole material they give 101, sweet, fruit.
    for (size_t k = 0; k < 5; ++k) {
      if (row.m_matCode[k] > 0) entries.push_back(std::to_string(row.m_matCode[k]));
      // The categories interleave with the first materials, skipping the empty ones.
      while (category < 3) {
        const std::string& c = row.m_matCategory[category++];
        if (!c.empty()) {
          entries.push_back(c);
          break;
        }
      }
    }
  }
  std::string joined;
  for (const std::string& e : entries) {
    std::string shown = e;
    // Materials were stored as their codes in text form, so an entry that reads as a number is
    // looked up as an item, and the rest are category words. A code without an item, or a category
    // not named here, is shown as it stands.
    if (std::optional<int> code = TableReader::WholeNumber(e)) {
      if (ItemManager::ItemInfo* item = items->Get_ItemInfo(*code)) shown = item->m_strKorName;
    } else if (e == "sweet") {
      shown = popups->GetOutputContext("system_0265");
    } else if (e == "fruit") {
      shown = popups->GetOutputContext("system_0264");
    } else if (e == "peppermint") {
      shown = popups->GetOutputContext("system_0263");
    } else if (e == "flower") {
      shown = popups->GetOutputContext("system_0262");
    }
    joined += (joined.empty() ? "" : ", ") + shown;
  }
  std::string hint = popups->GetOutputContext("system_0251");
  // The first "{...}" makes way for the list: "Needs {0}!" with "Milk, Rose" gives "Needs Milk,
  // Rose!". The search for "}" starts at the "{", so a stray "}" earlier in the text is not taken
  // for its end. Without a pair the list is put at the end.
  const size_t open = hint.find('{');
  const size_t close = open == std::string::npos ? std::string::npos : hint.find('}', open);
  if (close != std::string::npos) return KoreanParticle::Resolve(hint.substr(0, open) + joined + hint.substr(close + 1));
  return hint + joined;
}

// The lines are made in a fixed order: the special line when lineNumber is 1 or more, the common
// line with the tea's name, then the recipe hint. So lineNumber 0 gives two lines and lineNumber 2
// gives three. The order matters, because the front line is shown on opening and ChangeLastChatBox
// styles the back one as the hint.
void Hall_BillPopupUI::InitBillPopup_Tea(const std::string& customerName, int seat, int lineNumber,
                                         const std::string& teaName) {
  Initialize();
  Show();
  ClearChatBox();
  const bool animal = IsAnimal(customerName);
  // This button sells a doll, so a tea order hides it; the doll opening brings it back.
  if (m_button) m_button->gameObject()->SetActive(false);
  if (m_itemSlot) m_itemSlot->gameObject()->SetActive(animal);
  if (m_doll && m_doll->transform()->parent()) m_doll->transform()->parent()->gameObject()->SetActive(false);
  InitHeadImage(customerName);
  m_index = seat;

  ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(teaName);
  // The customer tables are keyed by the item code written as text; a tea without an item is
  // looked up by its name instead.
  const std::string code = tea ? std::to_string(tea->m_iItemCode) : teaName;
  DataBaseManager* db = DataBaseManager::instance();
  const DataBaseManager::CustomerLines* special = &db->Get_CustomerInfo(customerName, code);
  if (special->empty()) engine::Log::Warning("Excepiton : Info !!! " + teaName);
  const DataBaseManager::CustomerInfo* specialLine = lineNumber >= 1 ? special->Find(std::to_string(lineNumber)) : nullptr;
  if (lineNumber >= 1) {
    // Special lines count from 1. A number the table does not hold throws, so the caller must pass
    // a line that exists for this customer and tea, or 0 for none.
    if (!specialLine) throw std::runtime_error("no line " + std::to_string(lineNumber) + " of " + customerName + " about " + code);
    InitChatBox(m_chatX.get(), specialLine->m_strContext);
  }
  const DataBaseManager::CustomerInfo* common = FirstLine(db->Get_CustomerInfo(customerName, "Common"));
  InitChatBox(m_chatX.get(), MakeContext(common ? common->m_strContext : std::string(), tea ? tea->m_strKorName : teaName));
  InitChatBox(m_chatX.get(), Make_Hint(teaName));

  InitHeadImage(customerName);
  if (m_chatHint) {
    // Moved after the lines are made, so that new lines under the same parent do not end up behind
    // the hint box in sibling order.
    m_chatHint->transform()->SetAsLastSibling();
    m_chatHint->gameObject()->SetActive(true);
  }
  if (!m_chatBoxList.empty() && m_chatBoxList.front()) m_chatBoxList.front()->SetActive(true);
  if (m_itemSlot && tea) m_itemSlot->Init(tea->m_iItemCode);
  // Fee() reads this at the click, so it has to agree with the argument of Set_Button below;
  // otherwise the button would name one fee and the click take another.
  m_isDoll = false;
  Set_Button(false, animal);
  if (animal) {
    if (m_chatHint) m_chatHint->gameObject()->SetActive(false);
    // With lineNumber 0 the front line is the common one, and it is hidden again, which leaves the
    // animal's order to the item slot. A special line with text stays visible.
    if ((!specialLine || specialLine->m_strContext.empty()) && !m_chatBoxList.empty() && m_chatBoxList.front())
      m_chatBoxList.front()->SetActive(false);
  }
  engine::Log::Info("Hall_BillPopupUI: tea order of seat " + std::to_string(seat) + " (" + teaName + ", line " +
                    std::to_string(lineNumber) + ")");
}

// A count above the number of lines opens nothing, not even some of them. With three lines the
// first is already visible, so a count of 2 reveals the other two, while a count of 4 is ignored.
void Hall_BillPopupUI::Open_BillTea(int count) {
  if (count < 1 || static_cast<int>(m_chatBoxList.size()) < count) return;
  for (int i = 0; i < count; ++i) OpenChatBox();
}

void Hall_BillPopupUI::OpenChatBox() {
  if (m_chatBoxList.empty()) return;
  const LanguageManager::Language language = LanguageManager::instance()->CURRENT_LANGUAGE();
  const engine::Color hintColour = m_chatHint ? m_chatHint->color : Constant::g_colRed;
  // In Chinese one step shows the front and back lines together; a line between them, as in an
  // order with a special line, stays hidden.
  if (language == LanguageManager::Language::chs || language == LanguageManager::Language::cht) {
    if (m_chatBoxList.front()) m_chatBoxList.front()->SetActive(true);
    if (m_chatBoxList.size() >= 2) {
      if (m_chatBoxList.back()) m_chatBoxList.back()->SetActive(true);
      ChangeLastChatBox(hintColour);
    }
    if (m_chatHint) m_chatHint->gameObject()->SetActive(false);
    return;
  }
  // One call reveals one line, the first that is still hidden. With three lines the opening shows
  // the first, the first call the second, and the second call the third, which also restyles it
  // and removes the hint box. A further call finds nothing hidden and changes nothing.
  for (engine::Ref<engine::GameObject>& line : m_chatBoxList) {
    if (!line || line->activeSelf()) continue;
    line->SetActive(true);
    const bool allShown = std::all_of(m_chatBoxList.begin(), m_chatBoxList.end(),
                                      [](const engine::Ref<engine::GameObject>& l) { return !l || l->activeSelf(); });
    if (allShown) {
      // A lone line is the order itself and not a hint, so it keeps its look.
      if (m_chatBoxList.size() >= 2) ChangeLastChatBox(hintColour);
      if (m_chatHint) m_chatHint->gameObject()->SetActive(false);
    }
    return;
  }
}

void Hall_BillPopupUI::ChangeLastChatBox(engine::Color color) {
  engine::GameObject* line = m_chatBoxList.empty() ? nullptr : m_chatBoxList.back().get();
  if (!line) return;
  if (auto* image = line->GetComponent<engine::Image>()) image->color = color;
  if (engine::Transform* tail = line->transform()->Find("Chattail")) {
    if (auto* image = tail->gameObject()->GetComponent<engine::Image>()) image->color = color;
  }
  auto* rt = static_cast<engine::RectTransform*>(line->transform());
  // The step is added to the present width, cut to a whole number and capped. With a step of 60, a
  // width of 500.7 becomes 560, and 630 stops at 660.
  rt->setSizeDelta({std::min(660.0f, static_cast<float>(static_cast<int>(rt->sizeDelta().x + m_fontSize))), rt->sizeDelta().y});
  if (engine::Text* label = TextOf(line)) {
    label->materialName = ResourceManager::instance()->GetMaterial("matTextRed");
    label->color = Constant::g_colRealWhite;
    label->bold = true;
    auto* trt = static_cast<engine::RectTransform*>(label->transform());
    // The cap is 100 below that of the box, which keeps a margin round the text at full width.
    trt->setSizeDelta({std::min(560.0f, static_cast<float>(static_cast<int>(trt->sizeDelta().x + m_fontSize))), trt->sizeDelta().y});
  }
}

void Hall_BillPopupUI::InitBillPopup_Doll(const std::string& customerName, int seat, const std::string& dollKey,
                                          const std::string& dollName,
                                          const std::shared_ptr<SaveManager::SaveDollInfo>& snapshot, bool isSame) {
  Initialize();
  Show();
  ClearChatBox();
  const bool animal = IsAnimal(customerName);
  if (m_itemSlot) m_itemSlot->gameObject()->SetActive(animal);
  if (m_doll && m_doll->transform()->parent()) m_doll->transform()->parent()->gameObject()->SetActive(true);
  InitHeadImage(customerName);
  m_dollKey = dollKey;
  m_index = seat;
  if (snapshot) {
    // Without a head the snapshot is not a doll that can be drawn, so the figure is left alone and
    // the sell button stays hidden.
    const bool hasHead = snapshot->m_iPartsCodes.at(0) != 0;
    if (m_button) m_button->gameObject()->SetActive(hasHead);
    if (hasHead && m_doll) DollObject::Set_Doll_withSpine(*snapshot, m_doll.get());
  }
  // Comes after the snapshot's test so that it can only take the button away: a snapshot with a
  // head is still not for sale when isSame is false.
  if (!isSame && m_button) m_button->gameObject()->SetActive(false);
  DataBaseManager* db = DataBaseManager::instance();
  // "questman" has his doll line under "Common", other customers under "Doll". With an empty table
  // the line is just the doll's name.
  const DataBaseManager::CustomerInfo* line =
      FirstLine(db->Get_CustomerInfo(customerName, customerName == "questman" ? "Common" : "Doll"));
  if (engine::GameObject* shown = InitChatBox(m_chatX.get(), MakeContext(line ? line->m_strContext : std::string(), dollName)))
    shown->SetActive(true);
  if (m_chatHint) m_chatHint->gameObject()->SetActive(false);
  m_isDoll = true;
  Set_Button(true, animal);
}

void Hall_BillPopupUI::Set_Button(bool isDoll, bool isAnimal) {
  // The balance counts in hundredths, so 2000 is the "20 " and 1000 the "10 " written out below.
  // The same two amounts stand in Fee(), which the click charges, and all of them have to change
  // together.
  const int fee = isDoll ? 2000 : 1000;
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  if (m_rejectButton) {
    ItemManager::ItemInfo* dollar = items->Get_ItemInfo("Dollar");
    std::string small = popups->GetOutputContext("system_0298");
    const std::string amount = std::string(isDoll ? "20 " : "10 ") + (dollar ? dollar->m_strKorName : "Dollar");
    const size_t open = small.find('{');
    const size_t close = open == std::string::npos ? std::string::npos : small.find('}', open);
    small = close != std::string::npos ? KoreanParticle::Resolve(small.substr(0, open) + amount + small.substr(close + 1)) : small + amount;
    // Only the look depends on the balance at this moment, and the button still takes clicks. With
    // 1500 held, a tea's button looks normal and a doll's gets "button_null".
    m_rejectButton->Initiate(popups->GetOutputContext(isAnimal ? "system_0532" : "system_0280"), small,
                             items->Dollar() < fee ? "button_null" : "button_normal", "");
  }
  if (m_button) m_button->Initiate(popups->GetOutputContext("system_0107"), "", "button_green", "");
}

void Hall_BillPopupUI::Save_OpenCount() {
  if (UI_Hall* screen = UIManager::instance()->UI_HALL()) screen->Increase_OpenCount(m_index);
}

void Hall_BillPopupUI::OnClick_Reject() {
  const int fee = Fee();
  ItemManager* items = ItemManager::instance();
  // Tested again because the balance may have changed since Set_Button chose the look. A balance
  // equal to the fee is enough; a smaller one brings a toast and leaves the popup open with
  // nothing charged.
  if (items->Dollar() < fee) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001", 0.0f, 0.0f, 3.0f);
    return;
  }
  items->Dollar(items->Dollar() - fee);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", -fee);
  if (Hall_Customer* c = Customer()) {
    engine::Log::Info(std::string("Hall_BillPopupUI: reject for seat ") + std::to_string(m_index) +
                      (m_isDoll ? " (doll)" : " (tea)"));
    c->Reject_Something(m_isDoll);
    c->Change_State(Hall_Customer::State::REJECT);
  }
  gameObject()->SetActive(false);
}

void Hall_BillPopupUI::OnClick_SellDoll() {
  Hall_Customer* c = Customer();
  if (!c) return;
  // Nothing is paid and the shelf keeps its doll unless the customer really took it.
  const bool taken = c->Customer_Doll_Get();
  engine::Log::Info("Hall_BillPopupUI: sale of " + m_dollKey + " to seat " + std::to_string(m_index) +
                    (taken ? "" : " refused"));
  if (!taken) return;
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(m_dollKey);
  // Below 1 hit point the doll is priced from its parts and threads and paid here. The record is
  // read after the customer took the doll, so it must still be saved under m_dollKey at this
  // point.
  if (doll && doll->m_hp < 1) {
    const int price = Calculate_DollPrice(m_dollKey);
    ItemManager::instance()->Dollar(ItemManager::instance()->Dollar() + price);
    c->Instantiate_Toast("Dollar", price, 1.0f);
  } else if (doll) {
    // A special doll with hit points left is paid as the customer pays for one from the tray.
    c->Get_SpecialDollPrice();
  }
  gameObject()->SetActive(false);
  if (UI_Hall* screen = UIManager::instance()->UI_HALL()) screen->Check_DollBillState();
  // Has to stay behind the payment, because the price is worked out from the record under this
  // key.
  DollShelf::Free(m_dollKey);
  // The workshop's shelf forgets the sold doll and its screen starts again on shelf 1.
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (DollShelf* shelf = workshop ? workshop->Shelf() : nullptr) {
    // The data is read again before the screen restarts, so that the restart can work from what
    // was loaded after the slot was freed.
    shelf->Load_Data();
    if (UI_DollShelf* screen = shelf->ShelfScreen()) screen->Restart();
  }
}

// Also the close action that Show pushes on the popup stack. It hides the popup and nothing more:
// the lines, seat and order kind stay until the next opening.
void Hall_BillPopupUI::OnClick_Empty() { gameObject()->SetActive(false); }

int Hall_BillPopupUI::Calculate_DollPrice(const std::string& slotKey) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(slotKey);
  if (!doll) {
    engine::Log::Warning("Hall_BillPopupUI: no doll under " + slotKey + " to price");
    return 0;
  }
  return Calculate_DollPrice(*doll);
}

// Adds part and thread prices over five slots, then the cotton, then a factor. With parts at 300,
// threads at 100, cotton at 50 and one cotton per slot, the sum is 2000, the base 2250, and the
// price 2475, or 3150 for a set doll.
int Hall_BillPopupUI::Calculate_DollPrice(const SaveManager::SaveDollInfo& doll) {
  ItemManager* items = ItemManager::instance();
  const ShopPrice cotton = RowOf("Cotton");
  if (!cotton.found) engine::Log::Warning("Hall_BillPopupUI: no shop row for Cotton; cotton counts 0");
  int sum = 0;
  int cottonAmount = 0;
  for (size_t i = 0; i < 5; ++i) {
    ItemManager::ItemInfo* part = doll.m_iPartsCodes.size() > i ? items->Get_ItemInfo(doll.m_iPartsCodes[i]) : nullptr;
    const std::string note = part ? part->m_strNote : std::string();
    // The part's note holds how much cotton it takes. An empty or non-numeric note counts as 1,
    // and so does a slot without a part.
    cottonAmount += note.empty() ? 1 : TableReader::WholeNumber(note).value_or(1);

    std::string thread = doll.m_iThreadCodes.size() > i ? ItemName(doll.m_iThreadCodes[i]) : std::string();
    // A special thread is priced as the plain thread named by its second piece: "spe_12_a" becomes
    // "thread_12".
    if (TextUtil::Contains(thread, "spe")) {
      const std::vector<std::string> pieces = SplitAt(thread, '_');
      thread = "thread_" + (pieces.size() > 1 ? pieces[1] : std::string());
    }
    int threadPrice = 0;
    // Tested after the renaming, so a special thread that turns into this name gets the fixed 100
    // too, without a shop lookup.
    if (thread == "thread_2024") {
      threadPrice = 100;
    } else {
      const ShopPrice row = RowOf(thread);
      if (!row.found) engine::Log::Warning("Hall_BillPopupUI: no shop row for thread " + thread + "; counts 0");
      // A price in hearts is no Dollar amount, so a flat 500 stands in for it. A thread without a
      // shop row adds 0.
      threadPrice = row.type == "heart" ? 500 : row.price;
    }
    const ShopPrice partRow = RowOf(BaseName(part ? part->m_strVariableName : std::string()));
    // Unlike a thread, a part that the shop lacks or does not sell for dollars counts 500.
    // BaseName lets a "_permanent" part use the row of the plain one.
    const int partPrice = partRow.found && partRow.type == "dollar" ? partRow.price : 500;
    sum += partPrice + threadPrice;
  }
  const int base = sum + cotton.price * cottonAmount;
  const float factor = JudgeSetDoll(doll) >= 1 ? 1.4f : 1.1f;
  // The cast drops the fraction: a base of 2255 at 1.1 is 2480.5 and pays 2480.
  return static_cast<int>(static_cast<float>(base) * factor);
}

int Hall_BillPopupUI::JudgeSetDoll(const SaveManager::SaveDollInfo& doll) { return UI_DollMake::JudgeSetDoll(doll); }

}  // namespace game
