/*
 * Builds the season pass popup and keeps it in step with the stars and claims. Layout makes the
 * fixed widgets hidden; Open then either rebuilds the ladder through Refresh_SeasonUI or just
 * redraws it through Refresh. Set_ItemList turns the season's table rows into m_stages and the
 * cells made from them, so the two must change together: stage n is m_stages[n - 1], and the last
 * row is the repeating reward. Claims go through the cells, which call back into Refresh, or
 * through All_Get, which collects what was taken for one summary popup and rebuilds the ladder.
 */
#include "game/season/PopupSeasonPass.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"
#include "game/popup/NoticeItemInfo.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/season/PopupSeasonPass_Pack.h"
#include "game/season/PopupVote.h"
#include "game/season/PrevSeasonList.h"
#include "game/season/SeasonPassItem.h"
#include "game/season/SeasonPassItem_Pair.h"
#include "game/season/SeasonPassManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;
using Type = SeasonPassManager::TYPE;

namespace {
// The step from one ladder row to the next. What stands in a row is a little lower, which leaves
// the gap: 102 - 8 = 94 for the last row, 102 - 12 = 90 for its cell.
constexpr float kRowHeight = 102.0f;
// Shared by the gauge's back and by Refresh, which multiplies it by the filled part; both must use
// the same width or a full gauge would not meet the back's end.
constexpr float kGaugeWidth = 600.0f;

// A reward name as its item code; a name the catalogue lacks is logged and left out.
std::vector<int> Codes(const std::string& names) {
  std::vector<int> codes;
  for (const std::string& name : TableReader::Split(names)) {
    // An empty cell thus gives an empty list, which Set_ItemList reads as a stage without a free
    // reward.
    if (name.empty()) continue;
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    if (!info) {
      engine::Log::Warning("시즌패스 보상 아이템 데이터가 없음. " + name);
      // Leaving a name out shifts nothing else, as the count beside the list is one number for the
      // whole stage and not one per item.
      continue;
    }
    codes.push_back(info->m_iItemCode);
  }
  return codes;
}

// An empty count and one that is not a whole number both read as 1, so a reward that is named
// still gives something: "" gives 1, "5" gives 5.
int CountOf(const std::string& text) {
  return text.empty() ? 1 : TableReader::WholeNumber(text).value_or(1);
}

// The button is created with an empty caption, then its text child is looked up to receive the
// text for the code and the smaller font. The caller still has to place the button.
engine::Button* Labelled(engine::GameObject* parent, const std::string& name, const std::string& code, engine::Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
    label->text = PopupCalls::Text(code);
    label->fontSize = 28;
  }
  return button;
}
}  // namespace

std::vector<PopupSeasonPass::Stage> PopupSeasonPass::Get_SeasonPassData(const std::string& seasonCode) {
  std::vector<Stage> stages;
  // Must come before the prefix test below: every string starts with the empty string, so without
  // a season the whole table would be taken.
  if (seasonCode.empty()) return stages;
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonSeasonPass.json");
  if (!rows) return stages;
  for (const TableReader::Row& row : *rows) {
    // The season's code is matched as the beginning of the row's code, since each row adds its own
    // ending. No season's code may therefore be the beginning of another's.
    if (!TableReader::Text(row.cells, "Code").starts_with(seasonCode)) continue;
    Stage s;
    s.level = TableReader::WholeNumber(TableReader::Text(row.cells, "Level")).value_or(0);
    // The needs have to rise from row to row: Get_Require and Get_Stage stop at the first need
    // above the stars, and MaxEXP takes the last row's need as the season's whole.
    s.need = TableReader::WholeNumber(TableReader::Text(row.cells, "Need")).value_or(0);
    s.free = Codes(TableReader::Text(row.cells, "Gain"));
    s.freeCount = CountOf(TableReader::Text(row.cells, "GainCount"));
    // The raw text is kept because the test for two items looks for its comma. Codes may drop an
    // unknown name, so the length of s.pay could not tell: "a,b" counts 1 each even when just one
    // of them is known.
    const std::string pay = TableReader::Text(row.cells, "SpeGain");
    s.pay = Codes(pay);
    // Each item of a two-item paid reward comes once.
    s.payCount = pay.find(',') != std::string::npos ? 1 : CountOf(TableReader::Text(row.cells, "SpeGainCount"));
    stages.push_back(std::move(s));
  }
  return stages;
}

// Looks in the vote table for the row whose "SessonCode" is the season itself; the column's
// spelling has to stay as the table has it. The title found is a text code, which OutputManager
// turns into the shown name.
std::string PopupSeasonPass::Get_SeasonName(const std::string& seasonCode) {
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonSeasonPassVote.json");
  if (!rows || seasonCode.empty()) return {};
  // The loop does not stop at a match, so with several rows for one season the last one's title
  // stands.
  std::string title;
  for (const TableReader::Row& row : *rows)
    if (TableReader::Text(row.cells, "SessonCode") == seasonCode) title = TableReader::Text(row.cells, "TitleCodeKor");
  return title.empty() ? std::string() : OutputManager::instance()->Get_VoteOutput(title);
}

// Creates the popup's fixed parts once and stores on the component those that later calls change.
// No season data is read here, so the returned popup is hidden and its ladder empty until Open.
PopupSeasonPass* PopupSeasonPass::Layout(engine::GameObject* parent) {
  // Over the screens, under the popup manager's popups (rewards, item and purchase popups show over it).
  engine::RectTransform* root = UiBuilder::CreateRect(parent, "PopupSeasonPass", {1080.0f, 1920.0f});
  UiBuilder::Fill(root);
  auto* p = root->gameObject()->AddComponent<PopupSeasonPass>();
  UiBuilder::CreateImage(root->gameObject(), "Dim", engine::Color{0.0f, 0.0f, 0.0f, 0.5f}, {1080.0f, 1920.0f});
  engine::Image* card = UiBuilder::CreatePanel(root->gameObject(), "Base", {960.0f, 1560.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  engine::GameObject* go = card->gameObject();
  p->m_icon = UiBuilder::CreateImage(go, "Icon", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_icon.get()), {0.0f, 1.0f}, {80.0f, -65.0f});
  p->m_title = UiBuilder::CreateText(go, "Title", "", 50, engine::TextAnchor::MiddleCenter, {660.0f, 80.0f});
  p->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -60.0f});
  p->m_dateText = UiBuilder::CreateText(go, "EndDate", "", 30, engine::TextAnchor::MiddleCenter, {600.0f, 46.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_dateText.get()), {0.5f, 1.0f}, {0.0f, -120.0f});
  // The stage reached, the stars against the next stage's need, and the gauge between them.
  p->m_stageText = UiBuilder::CreateText(go, "Stage", "", 34, engine::TextAnchor::MiddleCenter, {120.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_stageText.get()), {0.0f, 1.0f}, {40.0f, -150.0f});
  engine::Image* gaugeBack = UiBuilder::CreateImage(go, "Gauge", engine::Color{0.85f, 0.8f, 0.75f, 1.0f}, {kGaugeWidth, 30.0f});
  UiBuilder::Place(UiBuilder::RectOf(gaugeBack), {0.0f, 1.0f}, {170.0f, -165.0f});
  // A child of the back, placed at its left middle. Both start at the full width, and Refresh
  // narrows just this one.
  p->m_pointGauge = UiBuilder::CreateImage(gaugeBack->gameObject(), "Fill", engine::Color{0.98f, 0.75f, 0.2f, 1.0f}, {kGaugeWidth, 30.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_pointGauge.get()), {0.0f, 0.5f}, {0.0f, 0.0f});
  // The drawn bar; its fill keeps round ends as it grows.
  FramePicture::Dress(gaugeBack, "bar_bg");
  FramePicture::Dress(p->m_pointGauge.get(), "bar_fill");
  p->m_pointText = UiBuilder::CreateText(go, "Stars", "", 30, engine::TextAnchor::MiddleRight, {150.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_pointText.get()), {1.0f, 1.0f}, {-30.0f, -155.0f});
  engine::Text* freeHead = UiBuilder::CreateText(go, "FreeHead", "", 30, engine::TextAnchor::MiddleCenter, {330.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(freeHead), {0.5f, 1.0f}, {-100.0f, -232.0f});
  freeHead->text = PopupCalls::Text("seasonpass_0007");
  engine::Text* payHead = UiBuilder::CreateText(go, "PayHead", "", 30, engine::TextAnchor::MiddleCenter, {330.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(payHead), {0.5f, 1.0f}, {250.0f, -232.0f});
  payHead->text = PopupCalls::Text("seasonpass_0008");
  // Left empty here; Set_ItemList adds the rows as its children and takes them away again when the
  // ladder is rebuilt.
  p->m_ladder = UiBuilder::CreateRect(go, "Ladder", {920.0f, 1065.0f})->gameObject();
  // Between the headings and the buttons.
  UiBuilder::Fill(UiBuilder::RectOf(p->m_ladder.get()), 20.0f, 20.0f, 210.0f, 285.0f);

  // Two rows of buttons: claiming and buying, then the vote, the rules and the seasons before.
  engine::Button* getAll = Labelled(go, "GetAll", "system_0141", {270.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(getAll), {0.5f, 0.0f}, {-290.0f, 140.0f});
  // The listeners hold p itself, as their buttons are children of the popup's own object.
  getAll->onClick.AddListener([p] { p->All_Get(); });
  // Kept so that Refresh can hide the button while there is nothing to claim.
  p->m_allGetBtn = getAll->gameObject();
  engine::Button* buy = Labelled(go, "BuyPass", "seasonpass_0009", {270.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(buy), {0.5f, 0.0f}, {0.0f, 140.0f});
  buy->onClick.AddListener([p] { p->OnClick_Pay(); });
  // Kept so that Refresh can hide the purchase once the pass is owned.
  p->m_buttonPay = buy->gameObject();
  // The star pack button is made by its own class, which also decides whether it shows; here it
  // just gets its place in the row.
  p->m_pack = PopupSeasonPass_Pack::Layout(go);
  UiBuilder::Place(UiBuilder::RectOf(p->m_pack.get()), {0.5f, 0.0f}, {290.0f, 140.0f});
  engine::Button* vote = Labelled(go, "Vote", "system_0014", {270.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(vote), {0.5f, 0.0f}, {-290.0f, 40.0f});
  vote->onClick.AddListener([p] { p->OnClick_SeasonVote(); });
  engine::Button* info = Labelled(go, "Info", "Howto_1073", {270.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(info), {0.5f, 0.0f}, {0.0f, 40.0f});
  info->onClick.AddListener([p] { p->OnClick_Info(); });
  engine::Button* prev = Labelled(go, "PrevSeason", "system_0593", {270.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(prev), {0.5f, 0.0f}, {290.0f, 40.0f});
  prev->onClick.AddListener([p] { p->Display_PrevSeason(); });
  p->m_prevSeasonIcon = UiBuilder::CreateImage(prev->gameObject(), "Icon", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {60.0f, 60.0f});
  // The icon lies on the button, so it must not take the taps meant for the button under it.
  p->m_prevSeasonIcon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(p->m_prevSeasonIcon.get()), {0.0f, 0.5f}, {10.0f, 0.0f});
  // The label stands right of the icon.
  if (auto* label = prev->gameObject()->GetComponentInChildren<engine::Text>()) {
    UiBuilder::Fill(UiBuilder::RectOf(label), 72.0f, 6.0f, 0.0f, 0.0f);
    label->fontSize = 26;
  }

  // The rules panel over the ladder.
  engine::Image* rules = UiBuilder::CreatePanel(go, "Info", {860.0f, 900.0f}, engine::Color{0.97f, 0.94f, 0.9f, 1.0f});
  engine::Text* rulesTitle = UiBuilder::CreateText(rules->gameObject(), "Title", "", 44, engine::TextAnchor::MiddleCenter, {700.0f, 70.0f});
  rulesTitle->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(rulesTitle), {0.5f, 1.0f}, {0.0f, -60.0f});
  rulesTitle->text = PopupCalls::Text("Howto_1073");
  engine::Text* rulesBody = UiBuilder::CreateText(rules->gameObject(), "Context", "", 32, engine::TextAnchor::UpperLeft, {780.0f, 720.0f});
  UiBuilder::Place(UiBuilder::RectOf(rulesBody), {0.5f, 1.0f}, {0.0f, -480.0f});
  rulesBody->text = PopupCalls::Text("Howto_1074");
  engine::Button* rulesClose = UiBuilder::CreateButton(rules->gameObject(), "Close", "X", {80.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(rulesClose), {1.0f, 1.0f}, {-50.0f, -50.0f});
  CloseButton::Restyle(rulesClose);
  // The close listener holds a reference it can test, not a bare pointer, and does nothing once
  // the panel is gone.
  engine::Ref<engine::GameObject> rulesRef(rules->gameObject());
  rulesClose->onClick.AddListener([rulesRef] { if (rulesRef) rulesRef->SetActive(false); });
  rules->gameObject()->SetActive(false);
  p->m_info = rules->gameObject();
  p->m_prevSeasonList = PrevSeasonList::Layout(go);

  engine::Button* close = UiBuilder::CreateButton(go, "Close", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([p] { p->Close(); });
  // Hidden with no pairs and an empty m_loadedCode, which is what makes the first Open build the
  // ladder.
  root->gameObject()->SetActive(false);
  return p;
}

// Throws the old ladder away and builds the current season's from the table. It sets no reward or
// claim state in the cells, so Refresh has to follow, as it does in Refresh_SeasonUI.
void PopupSeasonPass::Set_ItemList() {
  for (const engine::Ref<SeasonPassItem_Pair>& pair : m_pairs)
    if (pair) engine::GameObject::Destroy(pair->gameObject());
  m_pairs.clear();
  // The repeating cell stands inside a row object with the "+" label and the count text.
  // Destroying the row, its parent, removes all three; destroying the cell alone would leave the
  // other two on the ladder.
  if (m_lastItem) engine::GameObject::Destroy(m_lastItem->gameObject()->transform()->parent()->gameObject());
  m_lastItem = nullptr;
  // Remembers which season the ladder shows; Open compares it with the manager's code to notice a
  // season change.
  m_loadedCode = SeasonPassManager::instance()->m_currentSeasonCode;
  m_stages = Get_SeasonPassData(m_loadedCode);
  // The distance from the ladder's top to the next row, moved on only when a row is really made:
  // rows stand at 0, -102, -204, and a stage left out leaves no gap.
  float y = 0.0f;
  // Makes a bare row with its label at the next free place. It holds y by reference, so it has to
  // be called after the pairs are laid out to land below them.
  auto row = [&](const std::string& name, const std::string& label) {
    engine::RectTransform* r = UiBuilder::CreateRect(m_ladder.get(), name, {920.0f, kRowHeight - 8.0f});
    UiBuilder::Place(r, {0.5f, 1.0f}, {0.0f, -y});
    y += kRowHeight;
    engine::Text* num = UiBuilder::CreateText(r->gameObject(), "StageNum", label, 34, engine::TextAnchor::MiddleCenter, {120.0f, 80.0f});
    UiBuilder::Place(UiBuilder::RectOf(num), {0.0f, 0.5f}, {70.0f, 0.0f});
    return r->gameObject();
  };
  auto cell = [&](engine::GameObject* parent, const char* name, bool pay, float x) {
    SeasonPassItem* c = SeasonPassItem::Layout(parent, name, pay);
    UiBuilder::Place(UiBuilder::RectOf(c), {0.5f, 0.5f}, {x, 0.0f});
    UiBuilder::RectOf(c)->setSizeDelta({330.0f, kRowHeight - 12.0f});
    // A claim in one cell can change the other widgets too, such as the get-all button and the
    // ready count, so the whole popup is redrawn.
    c->m_onTaken = [this] { Refresh(); };
    return c;
  };
  // Leaves out the last row, which is the repeating reward: 31 rows give stages 1 to 30. The test
  // adds to i because size() - 1 would wrap round to a huge number for an empty table.
  for (size_t i = 0; i + 1 < m_stages.size(); ++i) {
    const Stage& s = m_stages[i];
    // A stage without a free reward has no pair; get-all finds the others by their stage.
    if (s.free.empty()) continue;
    // The stage is the row's position in the table counted from 1, not its "Level", because
    // Refresh and All_Get go back to the row as m_stages[stage - 1].
    const int stage = static_cast<int>(i) + 1;
    SeasonPassItem_Pair* pair = SeasonPassItem_Pair::Layout(m_ladder.get(), "Stage" + std::to_string(stage), kRowHeight);
    UiBuilder::Place(UiBuilder::RectOf(pair), {0.5f, 1.0f}, {0.0f, -y});
    y += kRowHeight;
    for (SeasonPassItem* c : {pair->m_freeItem.get(), pair->m_payItem.get()}) c->m_onTaken = [this] { Refresh(); };
    // Has to be set before the first Refresh, which asks the pair for its stage to find its row.
    pair->m_stageNum = stage;
    m_pairs.emplace_back(pair);
  }
  // The repeating reward has a free cell and no paid one; where a paid cell would stand, the
  // number of rewards ready is shown. Without a free reward in the last row, m_lastItem stays null
  // and both Refresh and All_Get pass over it.
  if (!m_stages.empty() && !m_stages.back().free.empty()) {
    engine::GameObject* r = row("Last", "+");
    m_lastItem = cell(r, "Repeat", false, -100.0f);
    m_getCount_sticker = UiBuilder::CreateText(r, "Count", "", 34, engine::TextAnchor::MiddleCenter, {330.0f, 80.0f});
    UiBuilder::Place(UiBuilder::RectOf(m_getCount_sticker.get()), {0.5f, 0.5f}, {250.0f, 0.0f});
  }
}

// Brings the manager's claim state up to date before anything is drawn from it, then shows the
// popup. The pack offer is asked for here because Refresh alone does not touch it.
void PopupSeasonPass::Open() {
  SeasonPassManager::instance()->Refresh_Get_New();
  gameObject()->SetActive(true);
  if (m_pack) m_pack->Enable_This();
  // Empty pairs mean a first opening or a season whose table gave no stage, so in the second case
  // the table is tried again at the next opening.
  if (m_loadedCode != SeasonPassManager::instance()->m_currentSeasonCode || m_pairs.empty()) Refresh_SeasonUI();
  else Refresh();
}

// The vote popup hangs under the popup manager and not under this one, so hiding this object would
// leave it standing; it has to be hidden by its own call.
void PopupSeasonPass::Close() {
  if (m_prevSeasonList) m_prevSeasonList->Disable_PrevSeasonList();
  PopupManager::instance()->Hide_Vote();
  gameObject()->SetActive(false);
}

// Folds one layer a call, the previous seasons list before the rules panel: with both open, the
// first call folds the list and the second the rules. False tells the caller that nothing was
// folded and the step back is still to be handled.
bool PopupSeasonPass::Back_Fold() {
  if (m_prevSeasonList && m_prevSeasonList->gameObject()->activeSelf()) {
    m_prevSeasonList->Disable_PrevSeasonList();
    return true;
  }
  if (m_info && m_info->activeSelf()) {
    m_info->SetActive(false);
    return true;
  }
  return false;
}

void PopupSeasonPass::Refresh_SeasonUI() {
  // First, because the Refresh at the end indexes m_stages by the stages of the pairs made here.
  Set_ItemList();
  if (m_pack) m_pack->Enable_This();
  Set_Text();
  const std::string& code = SeasonPassManager::instance()->m_currentSeasonCode;
  if (m_prevSeasonList) {
    // The list is given the season before PrevSeasonData is read for the button's icon; the other
    // way round the icon would come from the list's former state.
    m_prevSeasonList->Init(code);
    if (m_prevSeasonIcon)
      m_prevSeasonIcon->sprite =
          ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + m_prevSeasonList->PrevSeasonData().image);
  }
  Refresh();
}

// Fills in what changes with the season and not with the stars: name, icon and last day. It
// therefore runs from Refresh_SeasonUI and not from Refresh.
void PopupSeasonPass::Set_Text() {
  const SeasonPassManager* season = SeasonPassManager::instance();
  if (m_title) m_title->text = Get_SeasonName(season->m_currentSeasonCode);
  if (m_icon) {
    std::string image;
    if (const std::vector<TableReader::Row>* rows = TableReader::Read("JsonSeasonPassVote.json"))
      for (const TableReader::Row& row : *rows)
        if (TableReader::Text(row.cells, "SessonCode") == season->m_currentSeasonCode) image = TableReader::Text(row.cells, "Image");
    m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + image);
  }
  // Cut by position into year, month and day, so it is used just when it has eight characters, as
  // "20291231" has. With another length the line stays blank, and substr is not asked for a place
  // beyond the end.
  const std::string& d = season->m_endDate;
  // The last day as a whole date, "2029.12.31까지": a shortened year read as a day of the month.
  if (m_dateText)
    m_dateText->text = d.size() == 8 ? TextFormat::Format(PopupCalls::Text("season_end_date"),
                                                          {d.substr(0, 4) + "." + d.substr(4, 2) + "." + d.substr(6, 2)})
                                     : std::string();
}

// Gives the first need above the stars, capped at the season's whole need. With needs 100, 200 and
// 300, 150 stars give 200, exactly 200 give 300, and 300 or more give 300. Without stages it gives
// 0 for any star count from 0 up, and Refresh guards its division against that.
int PopupSeasonPass::Get_Require(int stars) const {
  const int max = MaxEXP();
  if (stars >= max) return max;
  for (const Stage& s : m_stages)
    if (s.need > stars) return s.need;
  return max;
}

// Gives the level being worked towards, not the last one finished: with levels 1 to 3 at 100, 200
// and 300 stars, 0 stars give 1, 100 give 2, and 300 or more stay at 3. An empty ladder reads as
// 1.
int PopupSeasonPass::Get_Stage(int stars) const {
  if (m_stages.empty()) return 1;
  if (stars >= MaxEXP()) return m_stages.back().level;
  for (const Stage& s : m_stages)
    if (s.need > stars) return s.level;
  return 1;
}

// Tells whether one more repeating reward is due. With a whole need of 3000 and 100 stars a stage,
// the first is due at 3000 and, after two were received, the next at 3200. It uses m_stickerCount
// as the last Refresh left it.
bool PopupSeasonPass::StickerReached(int stars) const {
  return stars >= MaxEXP() + SeasonPassManager::kStarsPerStage * m_stickerCount;
}

void PopupSeasonPass::Refresh() {
  SeasonPassManager* season = SeasonPassManager::instance();
  const int stars = SeasonPassManager::Stars();
  const bool pass = SeasonPassManager::HasPass();
  // Taken before anything else is drawn, since StickerReached and the ready count below both work
  // from it.
  m_stickerCount = season->Get_StickerCount();
  const int require = Get_Require(stars);
  if (m_pointText) m_pointText->text = std::to_string(stars) + "/" + std::to_string(require);
  if (m_stageText) m_stageText->text = std::to_string(Get_Stage(stars));
  if (m_pointGauge) {
    // The part is measured from zero and not from the stage before: 150 stars against 200 fill
    // 0.75, a bar of 450. The clamp holds the bar at full width once the stars pass the whole
    // need.
    const float fill = require > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(require), 0.0f, 1.0f) : 0.0f;
    UiBuilder::RectOf(m_pointGauge.get())->setSizeDelta({kGaugeWidth * fill, 30.0f});
  }
  if (m_buttonPay) m_buttonPay->SetActive(!pass);
  for (const engine::Ref<SeasonPassItem_Pair>& pair : m_pairs) {
    if (!pair) continue;
    const int stage = pair->STAGE();
    // Valid because the pairs were made from these same stages and their numbers start at 1.
    const Stage& s = m_stages[stage - 1];
    const bool reached = stars >= s.need;
    // CanReceive is asked just for a reached stage, so a reward not yet claimed does not show as
    // ready before its stars are there. The free and the paid side are asked separately, as each
    // is claimed by itself.
    pair->Init_SeasonPassItem(stage, s.free, s.freeCount, s.pay, s.payCount, reached,
                              reached && season->CanReceive(stage, Type::free), reached && season->CanReceive(stage, Type::pay), !pass);
  }
  if (m_lastItem) {
    // m_lastItem is made only when the table gave rows, so there is a last stage to read.
    const Stage& last = m_stages.back();
    // The repeating reward: once more for every further 100 stars per reward received.
    const bool again = StickerReached(stars);
    m_lastItem->Init_PassItem(last.free, last.freeCount, static_cast<int>(m_stages.size()), again, again, false, true);
    if (m_getCount_sticker) {
      // Counts the rewards due beyond those received; the 1 added is the one due at the whole need
      // itself. With 3250 stars, a whole need of 3000, 100 a stage and 1 received: 250 / 100 = 2,
      // less 1, plus 1, gives 2, those of 3100 and 3200.
      const int ready = stars >= MaxEXP() ? (stars - MaxEXP()) / SeasonPassManager::kStarsPerStage - m_stickerCount + 1 : 0;
      m_getCount_sticker->text = ready > 0 ? TextFormat::Count(ready) : std::string();
    }
  }
  // Stage rewards and the repeating reward are tracked apart, so either of them is enough to show
  // the button.
  if (m_allGetBtn) m_allGetBtn->SetActive(season->m_canGetNewOne > 0 || StickerReached(stars));
}

// Claims the stages in rising order, then the repeating reward, and shows everything in one popup.
// The number returned counts lines of the summary, not items: a paid reward of two items adds 2,
// and any number of repeats adds 1.
int PopupSeasonPass::All_Get() {
  const int stars = SeasonPassManager::Stars();
  // Stages without a free reward have no pair, so a pair's place in m_pairs is not its stage: with
  // none for stage 2, m_pairs[1] is stage 3. The plain pointers hold through the loop because a
  // claim's callback runs Refresh, which keeps the cells.
  std::map<int, SeasonPassItem_Pair*> byStage;
  for (const engine::Ref<SeasonPassItem_Pair>& pair : m_pairs)
    if (pair) byStage[pair->STAGE()] = pair.get();
  std::vector<NoticeItemInfo> summary;
  const int rows = static_cast<int>(m_stages.size());
  for (int stage = 1; stage < rows; ++stage) {
    // Counts kStarsPerStage a stage where Refresh reads the row's need, so the table's needs have
    // to rise by that same step for the two to agree. At 100 a stage, 250 stars stop the loop at
    // stage 3.
    if (SeasonPassManager::kStarsPerStage * stage > stars) break;
    auto found = byStage.find(stage);
    if (found == byStage.end()) continue;
    const Stage& s = m_stages[stage - 1];
    bool freeTaken = false, payTaken = false;
    // The pair reports through the two flags which side was really taken, so the summary lists no
    // reward that was not claimed.
    found->second->OnClick_Recive(freeTaken, payTaken);
    if (freeTaken)
      for (int code : s.free) summary.push_back({code, s.freeCount});
    if (payTaken)
      for (int code : s.pay) summary.push_back({code, s.payCount});
  }
  int repeats = 0;
  if (m_lastItem && stars >= SeasonPassManager::kStarsPerStage * rows) {
    // Each claim raises the next one's need; the cell is refreshed between tries.
    while (m_lastItem->m_canRecive && m_lastItem->Try_TakeItem(false)) ++repeats;
    // Repeats are joined into one line: three claims of 2 show as one entry of 6.
    if (repeats > 0 && !m_stages.back().free.empty()) summary.push_back({m_stages.back().free.front(), repeats * m_stages.back().freeCount});
  }
  ItemManager::ItemInfo* pass = ItemManager::instance()->Get_ItemInfo(std::string("SeasonPass"));
  const std::string& code = SeasonPassManager::instance()->m_currentSeasonCode;
  // The popup is opened first and then given its list. Its item is the season pass, or code 0 when
  // the catalogue has none.
  PopupCalls::GettingPopup(PopupCalls::Text("system_0021"), "", pass ? pass->m_iItemCode : 0, PopupNotice::POPUP_TYPE::NORMAL,
                           {"SeasonPass_" + code, ""});
  PopupCalls::GettingPopup_SetItemList(summary);
  // Rebuilds the ladder, which destroys the cells; the pointers in byStage must not be used after
  // this.
  Refresh_SeasonUI();
  return static_cast<int>(summary.size());
}

// Does nothing when the pass is already owned, even if the button is still showing. The purchase
// itself starts from the popup's callback, not from this click.
void PopupSeasonPass::OnClick_Pay() {
  if (SeasonPassManager::HasPass()) return;
  ItemManager::ItemInfo* pass = ItemManager::instance()->Get_ItemInfo(std::string("SeasonPass"));
  if (!pass) return;
  PopupManager::instance()->Initiate_ItemPopup("ItemPopup0023", pass->m_iItemCode, nullptr, nullptr, [] { SeasonPassItem::Buy(); },
                                               false, {}, {});
}

void PopupSeasonPass::OnClick_SeasonVote() { PopupVote::Display(); }

void PopupSeasonPass::OnClick_Info() {
  if (m_info) m_info->SetActive(true);
}

void PopupSeasonPass::Display_PrevSeason() {
  if (m_prevSeasonList) m_prevSeasonList->Enable_PrevSeasonList();
}

}  // namespace game
