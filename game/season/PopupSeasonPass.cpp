#include "game/season/PopupSeasonPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupCalls.h"
#include "game/season/SeasonPassItem.h"
#include "game/season/SeasonPassManager.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::UiBuilder;
using Type = SeasonPassManager::TYPE;

namespace {
constexpr float kRowHeight = 105.0f;

std::vector<int> Codes(const std::string& names) {
  std::vector<int> codes;
  for (const std::string& name : TableReader::Split(names)) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    codes.push_back(info ? info->m_iItemCode : 0);
  }
  return codes;
}
}  // namespace

std::vector<PopupSeasonPass::Stage> PopupSeasonPass::Get_SeasonPassData(const std::string& seasonCode) {
  std::vector<Stage> stages;
  if (seasonCode.empty()) return stages;
  std::optional<std::vector<TableReader::Row>> rows = TableReader::Read("JsonSeasonPass.json");
  if (!rows) return stages;
  const std::string prefix = seasonCode + "_";
  for (const TableReader::Row& row : *rows) {
    if (TableReader::Text(row.cells, "Code").rfind(prefix, 0) != 0) continue;
    Stage s;
    s.level = TableReader::WholeNumber(TableReader::Text(row.cells, "Level")).value_or(0);
    s.need = TableReader::WholeNumber(TableReader::Text(row.cells, "Need")).value_or(0);
    s.free = Codes(TableReader::Text(row.cells, "Gain"));
    s.freeCount = TableReader::WholeNumber(TableReader::Text(row.cells, "GainCount")).value_or(0);
    s.pay = Codes(TableReader::Text(row.cells, "SpeGain"));
    s.payCount = TableReader::WholeNumber(TableReader::Text(row.cells, "SpeGainCount")).value_or(0);
    stages.push_back(std::move(s));
  }
  return stages;
}

PopupSeasonPass* PopupSeasonPass::Layout(engine::GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "PopupSeasonPass", {960.0f, 1560.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  engine::GameObject* go = card->gameObject();
  auto* p = go->AddComponent<PopupSeasonPass>();
  p->m_title = UiBuilder::CreateText(go, "Title", "", 52, engine::TextAnchor::MiddleCenter, {760.0f, 80.0f});
  p->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -60.0f});
  p->m_endDate = UiBuilder::CreateText(go, "EndDate", "", 30, engine::TextAnchor::MiddleCenter, {840.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_endDate.get()), {0.5f, 1.0f}, {0.0f, -125.0f});
  p->m_stars = UiBuilder::CreateText(go, "Stars", "", 34, engine::TextAnchor::MiddleCenter, {840.0f, 50.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_stars.get()), {0.5f, 1.0f}, {0.0f, -180.0f});
  engine::Text* freeHead = UiBuilder::CreateText(go, "FreeHead", "", 30, engine::TextAnchor::MiddleCenter, {330.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(freeHead), {0.5f, 1.0f}, {-100.0f, -232.0f});
  freeHead->text = PopupCalls::Text("seasonpass_0007");
  engine::Text* payHead = UiBuilder::CreateText(go, "PayHead", "", 30, engine::TextAnchor::MiddleCenter, {330.0f, 44.0f});
  UiBuilder::Place(UiBuilder::RectOf(payHead), {0.5f, 1.0f}, {250.0f, -232.0f});
  payHead->text = PopupCalls::Text("seasonpass_0008");
  p->m_ladder = UiBuilder::CreateRect(go, "Ladder", {920.0f, 1150.0f})->gameObject();
  // Between the headings and the buttons.
  UiBuilder::Fill(UiBuilder::RectOf(p->m_ladder.get()), 20.0f, 20.0f, 215.0f, 260.0f);
  engine::Button* getAll = UiBuilder::CreateButton(go, "GetAll", "", {400.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(getAll), {0.5f, 0.0f}, {-220.0f, 80.0f});
  getAll->onClick.AddListener([p] { p->OnClick_GetAll(); });
  if (auto* label = getAll->gameObject()->GetComponentInChildren<engine::Text>()) label->text = PopupCalls::Text("seasonpass_0005");
  engine::Button* buy = UiBuilder::CreateButton(go, "BuyPass", "", {400.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(buy), {0.5f, 0.0f}, {220.0f, 80.0f});
  buy->onClick.AddListener([p] { p->OnClick_BuyPass(); });
  if (auto* label = buy->gameObject()->GetComponentInChildren<engine::Text>()) label->text = PopupCalls::Text("seasonpass_0009");
  p->m_buyPass = buy->gameObject();
  engine::Button* close = UiBuilder::CreateButton(go, "Close", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([p] { p->Close(); });
  go->SetActive(false);
  return p;
}

void PopupSeasonPass::Build_Ladder() {
  const std::string& code = SeasonPassManager::instance()->m_currentSeasonCode;
  if (code == m_loadedCode && !m_freeCells.empty()) return;
  for (auto& cell : m_freeCells)
    if (cell) engine::GameObject::Destroy(cell->gameObject()->transform()->parent()->gameObject());
  m_freeCells.clear();
  m_payCells.clear();
  m_loadedCode = code;
  m_stages = Get_SeasonPassData(code);
  for (size_t i = 0; i < m_stages.size(); ++i) {
    engine::RectTransform* row = UiBuilder::CreateRect(m_ladder.get(), "Stage" + std::to_string(i + 1), {920.0f, kRowHeight - 8.0f});
    UiBuilder::Place(row, {0.5f, 1.0f}, {0.0f, -kRowHeight * (static_cast<float>(i) + 0.5f)});
    engine::Text* num = UiBuilder::CreateText(row->gameObject(), "StageNum", std::to_string(m_stages[i].level), 34,
                                              engine::TextAnchor::MiddleCenter, {120.0f, 80.0f});
    UiBuilder::Place(UiBuilder::RectOf(num), {0.0f, 0.5f}, {70.0f, 0.0f});
    SeasonPassItem* free = SeasonPassItem::Layout(row->gameObject(), "Free", false);
    UiBuilder::Place(UiBuilder::RectOf(free), {0.5f, 0.5f}, {-100.0f, 0.0f});
    SeasonPassItem* pay = SeasonPassItem::Layout(row->gameObject(), "Pay", true);
    UiBuilder::Place(UiBuilder::RectOf(pay), {0.5f, 0.5f}, {250.0f, 0.0f});
    for (SeasonPassItem* cell : {free, pay}) {
      UiBuilder::RectOf(cell)->setSizeDelta({330.0f, kRowHeight - 12.0f});
      cell->m_onTaken = [this] { Refresh(); };
    }
    m_freeCells.emplace_back(free);
    m_payCells.emplace_back(pay);
  }
}

void PopupSeasonPass::Open() {
  gameObject()->SetActive(true);
  Build_Ladder();
  Refresh();
}

void PopupSeasonPass::Close() { gameObject()->SetActive(false); }

void PopupSeasonPass::Refresh() {
  SeasonPassManager* season = SeasonPassManager::instance();
  const int stars = SeasonPassManager::Stars();
  const bool pass = SeasonPassManager::HasPass();
  if (m_title) m_title->text = PopupCalls::Text("seasonpass_0001");
  if (m_stars) m_stars->text = PopupCalls::Text("seasonpass_0002") + " " + std::to_string(stars);
  if (m_endDate) {
    const std::string& d = season->m_endDate;
    m_endDate->text = PopupCalls::Text("seasonpass_0006") + " " +
                      (d.size() == 8 ? d.substr(0, 4) + "." + d.substr(4, 2) + "." + d.substr(6, 2) : d);
  }
  if (m_buyPass) m_buyPass->SetActive(!pass);
  const int last = static_cast<int>(m_stages.size()) - 1;
  for (int i = 0; i < static_cast<int>(m_stages.size()); ++i) {
    const Stage& s = m_stages[i];
    const bool reached = stars >= s.need;
    if (i == last) {
      // The repeating reward: once more for every further 100 stars per reward received.
      const int got = season->Get_StickerCount() / std::max(1, s.freeCount);
      const bool again = stars >= s.need + SeasonPassManager::kStarsPerStage * got;
      m_freeCells[i]->Init_PassItem(s.free, s.freeCount, s.level, again, again, false, true);
      m_payCells[i]->Init_PassItem(s.pay, s.payCount, s.level, reached, reached && season->CanReceive(s.level, Type::pay), !pass, false);
      continue;
    }
    m_freeCells[i]->Init_PassItem(s.free, s.freeCount, s.level, reached, reached && season->CanReceive(s.level, Type::free), false, false);
    m_payCells[i]->Init_PassItem(s.pay, s.payCount, s.level, reached, reached && season->CanReceive(s.level, Type::pay), !pass, false);
  }
}

int PopupSeasonPass::OnClick_GetAll() {
  int taken = 0;
  for (size_t i = 0; i + 1 < m_stages.size(); ++i) {
    if (m_freeCells[i] && m_freeCells[i]->Try_TakeItem(false)) ++taken;
    if (m_payCells[i] && m_payCells[i]->Try_TakeItem(false)) ++taken;
  }
  Refresh();
  if (taken == 0) PopupCalls::Toast(PopupCalls::Text("toast_0145"));
  return taken;
}

void PopupSeasonPass::OnClick_BuyPass() {
  SeasonPassItem::Buy();
  Refresh();
}

}  // namespace game
