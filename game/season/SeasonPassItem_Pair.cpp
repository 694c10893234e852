/*
 * Builds and updates one row of the ladder: a stage number, a free and a paid reward cell, and
 * three dots. Init_SeasonPassItem sets the rewards and has to come first, since Refresh changes
 * only the state. The free cell is told it is unlocked in both, as the lock concerns the paid
 * track alone. OnClick_Recive tries both cells without popups and reports each result separately.
 */
#include "game/season/SeasonPassItem_Pair.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/season/SeasonPassItem.h"

namespace game {

using engine::UiBuilder;

SeasonPassItem_Pair* SeasonPassItem_Pair::Layout(engine::GameObject* parent, const std::string& name, float height) {
  engine::RectTransform* row = UiBuilder::CreateRect(parent, name, {920.0f, height - 8.0f});
  auto* pair = row->gameObject()->AddComponent<SeasonPassItem_Pair>();
  pair->m_stageText = UiBuilder::CreateText(row->gameObject(), "StageNum", "", 34, engine::TextAnchor::MiddleCenter, {120.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(pair->m_stageText.get()), {0.0f, 0.5f}, {70.0f, 0.0f});
  // The stage's dot under its number, and one dot beside each track's cell.
  auto dot = [&](const char* dotName, engine::Vector2 at) {
    engine::Image* d = UiBuilder::CreateImage(row->gameObject(), dotName, engine::Resources::GetSprite("UI", "dot_round"), {22.0f, 22.0f});
    d->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(d), {0.0f, 0.5f}, at);
    return d;
  };
  pair->m_stageDot = dot("StageDot", {70.0f, -52.0f});
  pair->m_freeDot = dot("FreeDot", {180.0f, -52.0f});
  pair->m_payDot = dot("PayDot", {530.0f, -52.0f});
  auto cell = [&](const char* cellName, bool pay, float x) {
    SeasonPassItem* c = SeasonPassItem::Layout(row->gameObject(), cellName, pay);
    UiBuilder::Place(UiBuilder::RectOf(c), {0.5f, 0.5f}, {x, 0.0f});
    // Replaces the fixed cell height of 150 with one that follows the row: a height of 160 gives a
    // row of 152 and cells of 148.
    UiBuilder::RectOf(c)->setSizeDelta({330.0f, height - 12.0f});
    return c;
  };
  // Offsets run from the centre of the 920 wide row, so the cells span 195 to 525 and 545 to 875
  // from its left edge, 20 apart.
  pair->m_freeItem = cell("Free", false, -100.0f);
  pair->m_payItem = cell("Pay", true, 250.0f);
  return pair;
}

void SeasonPassItem_Pair::Init_SeasonPassItem(int stage, const std::vector<int>& freeCodes, int freeCount,
                                              const std::vector<int>& payCodes, int payCount, bool reached,
                                              bool freeClaimable, bool payClaimable, bool locked) {
  m_stageNum = stage;
  if (m_stageText) m_stageText->text = std::to_string(stage);
  if (m_freeItem) {
    // A stage without a free reward hides that cell, while the paid one stays in its place.
    m_freeItem->gameObject()->SetActive(!freeCodes.empty());
    m_freeItem->Init_PassItem(freeCodes, freeCount, stage, reached, freeClaimable, false, false);
  }
  if (m_payItem) m_payItem->Init_PassItem(payCodes, payCount, stage, reached, payClaimable, locked, false);
  Set_Dots(reached, false);
}

void SeasonPassItem_Pair::Refresh(bool reached, bool freeClaimable, bool payClaimable, bool locked) {
  if (m_freeItem) m_freeItem->Refresh(reached, freeClaimable, false);
  if (m_payItem) m_payItem->Refresh(reached, payClaimable, locked);
  Set_Dots(reached, locked);
}

void SeasonPassItem_Pair::OnClick_Recive(bool& freeTaken, bool& payTaken) {
  // The activeSelf test keeps a hidden, empty free cell from recording a claim that grants
  // nothing. The paid cell is tried whether or not the free one succeeded.
  freeTaken = m_freeItem && m_freeItem->gameObject()->activeSelf() && m_freeItem->Try_TakeItem(false);
  payTaken = m_payItem && m_payItem->Try_TakeItem(false);
}

// An unreached stage ignores the lock and shows grey, white, white. A reached one shows three
// yellow dots while locked, and a white pay dot once unlocked.
void SeasonPassItem_Pair::Set_Dots(bool reached, bool locked) {
  auto paint = [](const engine::Ref<engine::Image>& dot, const engine::Color& colour) {
    if (dot) dot->color = colour;
  };
  if (reached) {
    paint(m_stageDot, Constant::g_colYellow);
    paint(m_freeDot, Constant::g_colYellow);
    // A reached stage whose pay track is still locked lights its pay dot too: there is more to take.
    paint(m_payDot, locked ? Constant::g_colYellow : Constant::g_colWhite);
  } else {
    paint(m_stageDot, Constant::g_colLightGrey);
    paint(m_freeDot, Constant::g_colWhite);
    paint(m_payDot, Constant::g_colWhite);
  }
}

}  // namespace game
