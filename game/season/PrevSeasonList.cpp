/*
 * Lists earlier seasons and decides for each whether its package can be bought now. Init reads the
 * table into m_seasons and must run before Enable_PrevSeasonList, which shows the card and
 * rebuilds the slots from that list. Set_ListSlot turns a season code into a package name, checks
 * the rerelease rule and then the shop row's note, and gives the result to the slot. Closing hides
 * the card and keeps the loaded seasons.
 */
#include "game/season/PrevSeasonList.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupCalls.h"
#include "game/season/MileageShopManager.h"
#include "game/season/PrevSeasonSlot.h"
#include "game/season/ReproductManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::UiBuilder;

namespace {
// The step from one slot to the next: a slot is 150 high, which leaves a gap of 15.
constexpr float kSlotHeight = 165.0f;
// These packages are held back in Set_ListSlot for as long as ReproductManager's current package
// is not END.
constexpr const char* kRereleased[] = {"package_all_2501", "package_all_2502", "package_all_2503", "package_all_2504",
                                       "package_all_2505"};

// Text that does not read as a whole number gives 0, which lies before any real date.
int DayNumber(const std::string& text) { return TableReader::WholeNumber(text).value_or(0); }
}  // namespace

PrevSeasonList* PrevSeasonList::Layout(engine::GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "PrevSeasonList", {900.0f, 1300.0f}, engine::Color{0.97f, 0.94f, 0.9f, 1.0f});
  engine::GameObject* go = card->gameObject();
  auto* list = go->AddComponent<PrevSeasonList>();
  list->m_smallTitle = UiBuilder::CreateText(go, "SmallTitle", "", 30, engine::TextAnchor::MiddleCenter, {700.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(list->m_smallTitle.get()), {0.5f, 1.0f}, {0.0f, -50.0f});
  list->m_title = UiBuilder::CreateText(go, "Title", "", 46, engine::TextAnchor::MiddleCenter, {700.0f, 70.0f});
  list->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(list->m_title.get()), {0.5f, 1.0f}, {0.0f, -110.0f});
  engine::RectTransform* root = UiBuilder::CreateRect(go, "List", {840.0f, 960.0f});
  UiBuilder::Place(root, {0.5f, 1.0f}, {0.0f, -190.0f});
  list->m_root = root->gameObject();
  list->m_warning = UiBuilder::CreateText(go, "Warning", "", 26, engine::TextAnchor::MiddleCenter, {820.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(list->m_warning.get()), {0.5f, 0.0f}, {0.0f, 60.0f});
  engine::Button* close = UiBuilder::CreateButton(go, "Close", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-55.0f, -55.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([list] { list->Disable_PrevSeasonList(); });
  // The card starts hidden and appears through Enable_PrevSeasonList.
  go->SetActive(false);
  return list;
}

std::vector<PrevSeasonList::Season> PrevSeasonList::Seasons(const std::string& currentCode) {
  std::vector<Season> seasons;
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonSeasonPassVote.json");
  if (!rows) return seasons;
  for (const TableReader::Row& row : *rows) {
    const std::string code = TableReader::Text(row.cells, "SessonCode");
    // Table order decides what counts as earlier: reading stops at the current season's row, so
    // later rows are left out too. This comes before the filters below, so the current row ends
    // the list even if they would have skipped it.
    if (!currentCode.empty() && code == currentCode) break;
    if (!TextUtil::Contains(code, "SP_")) continue;
    if (!ItemManager::instance()->Get_ItemInfo(Get_PackageName(code))) continue;
    // The values follow the field order of Season, so a change to that struct must be matched
    // here.
    seasons.push_back({TableReader::Text(row.cells, "VariableCode"), code, TableReader::Text(row.cells, "Image"),
                       TableReader::Text(row.cells, "TitleCodeKor"), TableReader::Text(row.cells, "Color")});
  }
  return seasons;
}

// "SP_2501" gives "package_all_2501". A code without "_" is used whole, because rfind then returns
// npos and adding 1 wraps it to 0.
std::string PrevSeasonList::Get_PackageName(const std::string& seasonCode) {
  return "package_all_" + seasonCode.substr(seasonCode.rfind('_') + 1);
}

void PrevSeasonList::Init(const std::string& currentCode) {
  // The table is read once, so a later call with another code keeps the first list. The last row
  // kept is the season nearest to the current one.
  if (!m_loaded) {
    m_seasons = Seasons(currentCode);
    m_prevSeasonData = m_seasons.empty() ? Season{} : m_seasons.back();
    m_loaded = true;
  }
  if (m_seasons.empty()) return;
  if (m_smallTitle) m_smallTitle->text = PopupCalls::Text("system_0594");
  if (m_title) m_title->text = PopupCalls::Text("system_0593");
  if (m_warning) m_warning->text = PopupCalls::Text("system_0597");
}

void PrevSeasonList::Enable_PrevSeasonList() {
  gameObject()->SetActive(true);
  // The slots are made anew at each opening, so dates and owned packages are judged afresh.
  Init_List();
}

void PrevSeasonList::Disable_PrevSeasonList() { gameObject()->SetActive(false); }

void PrevSeasonList::Init_List() {
  for (auto& slot : m_slotList)
    if (slot) engine::GameObject::Destroy(slot->gameObject());
  // Set_ListSlot places a slot by the size of this list, so it must be empty before the rebuild or
  // the new slots would start too low.
  m_slotList.clear();
  for (const Season& season : m_seasons) Set_ListSlot(season);
}

void PrevSeasonList::Set_ListSlot(const Season& season) {
  PrevSeasonSlot* slot = PrevSeasonSlot::Layout(m_root.get(), "Slot_" + season.variableCode);
  // The size is read before the slot is added: the first sits at 0, the second at -165, the third
  // at -330.
  UiBuilder::Place(UiBuilder::RectOf(slot), {0.5f, 1.0f},
                   {0.0f, -kSlotHeight * static_cast<float>(m_slotList.size())});
  m_slotList.emplace_back(slot);
  const std::string package = Get_PackageName(season.sessonCode);
  bool rereleased = false;
  for (const char* name : kRereleased) rereleased = rereleased || package == name;
  std::string subTitle;
  bool allowed = false;
  // The rerelease rule comes first, so a listed package is refused here without its shop note
  // being looked at. An allowed slot keeps an empty subtitle; each refusal has its own text.
  if (rereleased && ReproductManager::instance()->m_currentPackageName != ReproductManager::PACKAGE_NAME::END) {
    subTitle = PopupCalls::Text("system_0596");
  } else if (Judge_CanDisplay_Currency(package)) {
    allowed = true;
  } else {
    subTitle = PopupCalls::Text("system_0595");
  }
  slot->Init_Slot(package, season.titleCode, subTitle, season.image, season.colour, allowed);
}

// Dates in a note are written yyMMdd and get "20" in front. "250301" allows the sale from 20250301
// on by the device's date, with no end. "250301/250331" allows it from 20250301 to 20250331, both
// days included, by the Korean date. An empty note sets no limit, and a single date that cannot be
// read refuses the sale.
bool PrevSeasonList::NoteAllows(const std::string& note, int localToday, int koreanToday) {
  if (note.empty()) return true;
  const size_t slash = note.find('/');
  if (slash == std::string::npos) {
    const int from = DayNumber("20" + note);
    return from > 0 && localToday >= from;
  }
  return DayNumber("20" + note.substr(0, slash)) <= koreanToday && koreanToday <= DayNumber("20" + note.substr(slash + 1));
}

bool PrevSeasonList::Judge_CanDisplay_Currency(const std::string& itemName) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemName);
  const CurrencyShopData* row = item ? StoreManager::instance()->Get_CurrencyShopData(item->m_iItemCode) : nullptr;
  // A package missing from the catalogue or without a shop row cannot be sold.
  if (!row) return false;
  const std::string& note = row->note;
  MileageShopManager* mileage = MileageShopManager::instance();
  using Type = MileageShopManager::MileageShop_Type;
  // Notes that name an event are settled by the mileage shop's dates. They must be caught before
  // NoteAllows, which expects dates.
  if (note == "23_newyear" || note == "24_newyear") return mileage->CurrentMileageDate(Type::NEWYEAR);
  if (TextUtil::Contains(note, "halloween")) return mileage->CurrentMileageDate(Type::HALLOWEEN);
  const engine::DeviceClock::Civil local = engine::DeviceClock::CivilOf(engine::DeviceClock::LocalNow());
  // Year, month and day become one number that compares in date order: 1 March 2025 is 20250301.
  const int localToday = local.year * 10000 + static_cast<int>(local.month) * 100 + static_cast<int>(local.day);
  if (note.find('/') == std::string::npos && !note.empty()) engine::Log::Info("PrevSeasonList: today " + std::to_string(localToday));
  return NoteAllows(note, localToday, TimeManager::Get_GameToday());
}

}  // namespace game
