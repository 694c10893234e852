/*
 * Keeps one category's rows of the draw table and answers from them which accessories can be drawn
 * today, by rank or for the reel. Rows are held in a map by item code, with a list beside it that
 * remembers table order; both are filled together by the loader. Date and season are checked when
 * a question is asked, not at loading. A click passes through the parent screen, which resets all
 * buttons before this one is marked.
 */
#include "game/store/UI_DollAcc_Category.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/DollAccDraw.h"
#include "game/store/StoreManager.h"

namespace game {

void UI_DollAcc_Category::Awake() {
  if (m_text) m_text->text = PopupManager::instance()->GetOutputContext(m_code);
  Load_JsonData_DollDecoShop(m_type);
}

void UI_DollAcc_Category::OnClick() {
  auto* screen = gameObject()->GetComponentInParent<UI_DollAccShop>(true);
  if (!screen) return;
  screen->Set_Category_UnSelect();
  screen->Set_CategoryItems(m_type);
  // Comes last, because unselecting the categories also covers this button and would undo the
  // mark.
  Set(true);
}

void UI_DollAcc_Category::Set(bool open) {
  if (m_select) m_select->SetActive(open);
  if (m_rightBox) m_rightBox->SetActive(!open);
  if (m_image) {
    m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, open ? "button_packopen" : "button_pack");
    // Taken after the sprite changes, so the image gets the size of the new one.
    m_image->SetNativeSize();
  }
}

void UI_DollAcc_Category::Load_JsonData_DollDecoShop(UI_DollAccShop::TYPE type) {
  // Read before the old rows are cleared, so a failed read leaves them in use.
  auto rows = TableReader::Read(kTable);
  if (!rows) {
    engine::Log::Error("UI_DollAcc_Category: " + std::string(kTable) + " cannot be read");
    return;
  }
  m_typeDollDecoDict.clear();
  m_codeList.clear();
  const std::string name = UI_DollAccShop::Name(type);
  for (const TableReader::Row& row : *rows) {
    RandomDolldecoData data = RandomDolldecoData::FromRow(row.cells);
    auto code = TableReader::WholeNumber(data.itemcode);
    if (!code) {
      engine::Log::Warning("UI_DollAcc_Category: a row's item code \"" + data.itemcode + "\" is no number");
      continue;
    }
    // The first row of a code wins. Skipping repeats here keeps the map and the list in step, with
    // each code once in both.
    if (m_typeDollDecoDict.count(*code) || data.subcategory != name) continue;
    m_typeDollDecoDict.emplace(*code, data);
    m_codeList.push_back(*code);
  }
}

bool UI_DollAcc_Category::Qualifies(const RandomDolldecoData& row) {
  // Worked out anew for each row, so an accessory can start or stop qualifying without the table
  // being loaded again.
  const int today = StoreManager::Parse_Date(TimeManager::instance()->Get_LocalTime_By_String());
  return DollAccDraw::Note_Qualifies(row.note, SeasonPassManager::instance()->m_currentSeasonCode, today);
}

std::vector<int> UI_DollAcc_Category::Get_Value_byRank(UI_DollAccShop::RATE rank) {
  // Covers a call that arrives before Awake has loaded the rows. A category whose table rows come
  // to nothing is read again on each call.
  if (m_typeDollDecoDict.empty()) Load_JsonData_DollDecoShop(m_type);
  const std::string rankName = DollAccDraw::kRankNames[static_cast<int>(rank)];
  std::vector<int> codes;
  for (int code : m_codeList) {
    const RandomDolldecoData& row = m_typeDollDecoDict.at(code);
    if (row.rate != rankName || !Qualifies(row)) continue;
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

std::vector<int> UI_DollAcc_Category::Make_RandomList_forRandomEffect(int count, int itemCode) {
  // The reel is filled from all ranks that qualify today, not just the rank of the prize.
  std::vector<int> qualifying;
  for (int code : m_codeList) {
    auto it = m_typeDollDecoDict.find(code);
    if (it != m_typeDollDecoDict.end() && Qualifies(it->second)) qualifying.push_back(code);
  }
  return DollAccDraw::Make_Reel(count, itemCode, qualifying, [](int n) { return engine::Random::Range(0, n); });
}

}  // namespace game
