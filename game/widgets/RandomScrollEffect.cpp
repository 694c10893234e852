/*
 * Runs the reward reel: Layout builds a strip of 23 cells, an Init_RandomEffect call fills them
 * and grants the prize, Update slides the strip and EndRun shows the result. The prize is settled
 * before the strip moves, so the slide is only a display of it. BeginRun has to come first in each
 * start, since it resets the strip and the flags. m_isStart lets Update move the strip, and
 * m_isFirst marks a run whose end has not been announced.
 */
#include "game/widgets/RandomScrollEffect.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/IRoulettePrize.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/RandomScrollItems.h"

namespace game {

using engine::UiBuilder;

namespace {

constexpr float kCellWidth = 220.0f;
constexpr int kCellCount = 23;  // three first cells and four groups of five
// Cell 20 is the middle cell of the last group: 20 = 3 + 3 * 5 + 2. That is why entry 2 of a row
// list and entry 20 of a code list both land here.
constexpr int kPrizeCell = 20;

// A whole number, or 0 with a log line for a text that is none (callers pass decimal counts).
int ParseInt(const std::string& text) {
  char* end = nullptr;
  // Digits followed by other text still count, so "12x" gives 12; only a text with no leading
  // number is logged and gives 0.
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str()) {
    engine::Log::Warning("RandomScrollEffect: count \"" + text + "\" is no number");
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace

RandomScrollEffect* RandomScrollEffect::Layout(engine::GameObject* parent, const std::string& name) {
  engine::RectTransform* root = UiBuilder::CreateRect(parent, name, {1000.0f, 360.0f});
  engine::GameObject* go = root->gameObject();
  // The reel turns inside the drawn frame: its cells are cut at the frame's inner edge, not over it.
  engine::Image* window = UiBuilder::CreateImage(go, "Window", engine::Color{1.0f, 0.984f, 0.973f, 1.0f}, {1000.0f, 300.0f});
  FramePicture::Dress(window, "popup_bg");
  engine::RectTransform* view = UiBuilder::CreateRect(window->gameObject(), "View", {940.0f, 240.0f});
  view->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* strip = UiBuilder::CreateRect(view->gameObject(), "Items", {kCellWidth * kCellCount, 260.0f});
  // Cell i sits (i - 11) cells from the strip's centre; the strip ends with the prize cell centred.
  const float startX = kCellWidth * static_cast<float>(kPrizeCell - kCellCount / 2);
  strip->setLocalPosition({startX, 0.0f, 0.0f});

  auto* effect = go->AddComponent<RandomScrollEffect>();
  effect->m_itemsRoot = strip;
  auto placeCell = [&](engine::GameObject* cellParent, const std::string& cellName, int index, float parentX) {
    Item_UI* cell = Item_UI::Layout(cellParent, cellName, {200.0f, 200.0f}, true, false);
    // Positions are worked out along the strip and then made relative to the parent. Cell 20 is at
    // 1980 on the strip and group 3 is at 1980 too, so the cell's own x is 0.
    float x = kCellWidth * static_cast<float>(index - kCellCount / 2) - parentX;
    UiBuilder::RectOf(cell)->setLocalPosition({x, 0.0f, 0.0f});
    return cell;
  };
  for (int i = 0; i < 3; ++i) effect->m_dummys.push_back(placeCell(strip->gameObject(), "Dummy" + std::to_string(i), i, 0.0f));
  for (int g = 0; g < 4; ++g) {
    engine::RectTransform* groupRect = UiBuilder::CreateRect(strip->gameObject(), "Group" + std::to_string(g), {kCellWidth * 5, 260.0f});
    // A group is centred on its third cell, hence the + 2: group 0 covers cells 3 to 7 and sits at
    // cell 5, which is 220 * (5 - 11) = -1320.
    float groupX = kCellWidth * static_cast<float>(3 + g * 5 + 2 - kCellCount / 2);
    groupRect->setLocalPosition({groupX, 0.0f, 0.0f});
    for (int k = 0; k < 5; ++k) placeCell(groupRect->gameObject(), "Cell" + std::to_string(k), 3 + g * 5 + k, groupX);
    effect->m_itemGroups.push_back(groupRect->gameObject()->AddComponent<RandomScrollItems>());
  }
  go->SetActive(false);
  return effect;
}

int RandomScrollEffect::Get_Count(const RandomRewardData& row) {
  const std::string& text = row.giveitemcount;
  size_t comma = text.find(',');
  if (comma == std::string::npos) return ParseInt(text);
  size_t second = text.find(',', comma + 1);
  int low = ParseInt(text.substr(0, comma));
  // Only the first two pieces are read; anything after a second comma is ignored.
  int high = ParseInt(text.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1));
  // The integer draw leaves out its upper bound, so "3,5" calls Range(3, 6) and gives 3, 4 or 5.
  return engine::Random::Range(low, high + 1);
}

void RandomScrollEffect::Awake() {
  // BeginRun calls this as well, so the start is recorded just once; recording again after a slide
  // would take the end position for the start.
  if (m_startXRecorded || !m_itemsRoot) return;
  m_startX = m_itemsRoot->localPosition().x;
  m_startXRecorded = true;
}

void RandomScrollEffect::RemapReferences(const engine::CloneMap& map) {
  if (m_itemsRoot) m_itemsRoot = map.MapTransform(m_itemsRoot);
  for (auto& cell : m_dummys) cell = map.Map(cell.get());
  for (auto& group : m_itemGroups) group = map.Map(group.get());
}

void RandomScrollEffect::BeginRun(bool isQuest) {
  // A run cut short by a new start was paid for and granted already; its caller still hears of it.
  if (m_isStart && m_isFirst && m_endFunc) {
    Click_Func previous = std::move(m_endFunc);
    // The code is copied now because the new run is about to overwrite m_rewardCode.
    int previousCode = m_rewardCode;
    engine::Log::Info("RandomScrollEffect: restarted while sliding; prize " + std::to_string(previousCode) + " was granted");
    previous(previousCode);
  }
  gameObject()->SetActive(true);
  Awake();  // the first showing records the start position
  m_isStart = false;
  m_isFirst = true;
  m_isQuest = isQuest;
  if (m_itemsRoot) {
    engine::Vector3 p = m_itemsRoot->localPosition();
    m_itemsRoot->setLocalPosition({m_startX, p.y, p.z});
  }
}

void RandomScrollEffect::Init_RandomEffect(const std::vector<RandomRewardData>& _itemList, Click_Func _func) {
  BeginRun(true);
  // Five rows fill one group and include the prize row. With fewer, the reel is hidden again, the
  // right box's buttons are turned back on and nothing is granted; _func is not called.
  if (_itemList.size() < 5) {
    engine::Log::Error("RandomScrollEffect: " + std::to_string(_itemList.size()) + " rows, 5 needed");
    gameObject()->SetActive(false);
    m_isFirst = false;
    PopupManager::instance()->TurnOnButton_RightBox();
    return;
  }
  m_rewardCode = ParseInt(_itemList[2].giveitem);
  // The count is drawn once and stored, so the grant and the closing popup use the same number.
  m_rewardCount = Get_Count(_itemList[2]);
  for (size_t i = 0; i < m_dummys.size() && i + 2 < _itemList.size(); ++i) {
    // The first cells take rows 2, 3 and 4, and the groups then repeat the list from row 0, so the
    // strip reads as one unbroken cycle.
    if (m_dummys[i]) m_dummys[i]->Init_Item_Count(ParseInt(_itemList[i + 2].giveitem), Get_Count(_itemList[i + 2]));
  }
  for (auto& group : m_itemGroups) {
    if (group) group->Init_Items(_itemList);
  }
  GrantPrize();
  m_endFunc = std::move(_func);
  // Set last, so Update does not move the strip before the cells, prize and callback are in place.
  m_isStart = true;
}

void RandomScrollEffect::Init_RandomEffect(const std::vector<int>& _itemList, Click_Func _func) {
  BeginRun(false);
  FillCodes(_itemList, nullptr);
  m_endFunc = std::move(_func);
  m_isStart = true;
}

void RandomScrollEffect::Init_RandomEffect(const std::vector<int>& _itemList, const std::vector<int>& _itemCount,
                                           Click_Func _func) {
  BeginRun(false);
  FillCodes(_itemList, &_itemCount);
  m_endFunc = std::move(_func);
  m_isStart = true;
}

void RandomScrollEffect::FillCodes(const std::vector<int>& codes, const std::vector<int>* counts) {
  // Without a count list each entry counts 1; with one, an entry beyond its end counts 0.
  auto countAt = [&](size_t i) { return counts ? (i < counts->size() ? (*counts)[i] : 0) : 1; };
  if (codes.size() <= static_cast<size_t>(kPrizeCell) || (counts && counts->size() <= static_cast<size_t>(kPrizeCell))) {
    // The callers always pass 23 entries; a short list wins nothing rather than a wrong prize.
    engine::Log::Error("RandomScrollEffect: " + std::to_string(codes.size()) + " codes, 23 needed");
    m_rewardCode = 0;
    m_rewardCount = 0;
  } else {
    m_rewardCode = codes[kPrizeCell];
    m_rewardCount = countAt(kPrizeCell);
  }
  for (size_t i = 0; i < m_dummys.size() && i < codes.size(); ++i) {
    if (m_dummys[i]) m_dummys[i]->Init_Item_Count(codes[i], countAt(i));
  }
  for (size_t g = 0; g < m_itemGroups.size(); ++g) {
    if (!m_itemGroups[g]) continue;
    // Group 3 starts at 3 + 15 = 18, so code 20 becomes its entry 2, the prize cell.
    size_t from = 3 + g * 5;
    std::vector<int> groupCodes, groupCounts;
    for (size_t i = from; i < from + 5 && i < codes.size(); ++i) {
      groupCodes.push_back(codes[i]);
      groupCounts.push_back(countAt(i));
    }
    m_itemGroups[g]->Init_Items(groupCodes, groupCounts);
  }
  // Code 0 means no prize was set. Nothing is added to the player's items, but the strip still
  // slides and the callback receives 0.
  if (m_rewardCode != 0) GrantPrize();
}

void RandomScrollEffect::GrantPrize() {
  IRoulettePrize& prize = IRoulettePrize::Get();
  // A pack is handed to the roulette feature to be opened, while other codes go straight into the
  // player's items.
  if (prize.Is_PackDollItem(m_rewardCode)) {
    prize.Pack_DollItems(m_rewardCode, m_rewardCount);
  } else {
    ItemManager::instance()->Add_Item(m_rewardCode, m_rewardCount);
  }
  if (m_isQuest) prize.Count_QuestRoulette();
  engine::Log::Info("RandomScrollEffect: granted " + std::to_string(m_rewardCount) + " of " + std::to_string(m_rewardCode));
  UIManager::instance()->Refresh();
}

void RandomScrollEffect::Update() {
  if (!m_isStart || !m_itemsRoot) return;
  engine::Vector3 p = m_itemsRoot->localPosition();
  // Each frame covers a share of the distance left, so the strip starts fast and slows down. At
  // 0.02 s that share is 3 percent; the clamp to 1 keeps a long frame from overshooting the
  // target.
  float t = std::min(1.0f, std::max(0.0f, engine::Time::deltaTime() * 1.5f));
  p.x = p.x + (-m_startX - p.x) * t;
  m_itemsRoot->setLocalPosition(p);
  // p.x + m_startX is the distance left to -m_startX. It falls from 3960 to below 10 in about four
  // seconds, and the run ends there because the easing would only creep closer.
  if (p.x + m_startX < 10.0f && m_isFirst) EndRun();
}

void RandomScrollEffect::EndRun() {
  PopupManager* popups = PopupManager::instance();
  popups->TurnOnButton_RightBox();
  if (m_isQuest) {
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0247"), popups->GetOutputContext("system_0171"),
                                  m_rewardCode, PopupNotice::POPUP_TYPE::NORMAL);
  } else {
    // The card names what the reel landed on ("... 받았어요!"), not the daily roulette's farewell.
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0021"), "system_0233", m_rewardCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
  }
  popups->Set_GettingCounts({m_rewardCount});
  UIManager::instance()->Refresh();
  // The flags are cleared and the object hidden before the callback, so a callback that starts
  // another run finds this one finished and its new state is not undone afterwards.
  m_isStart = false;
  m_isFirst = false;
  engine::Vector3 p = m_itemsRoot->localPosition();
  // The last few units are closed in one step, leaving the prize cell exactly centred.
  m_itemsRoot->setLocalPosition({-m_startX, p.y, p.z});
  gameObject()->SetActive(false);
  // A copy is called, since the callback may start a new run and replace m_endFunc while it is
  // still executing.
  Click_Func endFunc = m_endFunc;
  if (endFunc) endFunc(m_rewardCode);
  UIManager::instance()->Refresh();
}

}  // namespace game
