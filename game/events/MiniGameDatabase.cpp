/*
 * Reads three JSON tables into vectors of key and row pairs, which keep the order of the rows, and
 * answers lookups with a linear search by exact key. Init_Database fills them once; a table that
 * isn't an object logs an error and stays empty while the others still load. Lookups hand out
 * pointers into the vectors, which stay good as long as no more rows are added.
 */
#include "game/events/MiniGameDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"

namespace game {

namespace {

// The pointer is into the vector, so an emplace_back on the same table may leave it dangling; use
// it before adding a row.
template <class K, class V>
V* Find(std::vector<std::pair<K, V>>& rows, const K& key) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == key; });
  return it == rows.end() ? nullptr : &it->second;
}
template <class K, class V>
const V* Find(const std::vector<std::pair<K, V>>& rows, const K& key) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == key; });
  return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

void MiniGameDatabase::Init_Database() {
  if (m_isInit) return;
  JsonManager* json = JsonManager::instance();
  Set_MapDatabase(json->Get_JsonData("JsonMapDataList.json", true));
  Set_HuddleDatabase(json->Get_JsonData("JsonHuddleDataList.json", true));
  Set_StepData(json->Get_JsonData("JsonMiniGameStepData.json", true));
  m_isInit = true;
}

void MiniGameDatabase::Set_MapDatabase(const JsonNode& root) {
  if (!root.IsObject()) {
    engine::Log::Error("MiniGameDatabase: the map table is missing");
    return;
  }
  for (const JsonNode& row : root.Children()) {
    const std::string key = row["Set"].Value();
    // The first row of a set wins; a later one with the same key is skipped whole.
    if (Find(m_mapDataDict, key)) continue;
    MapData data;
    data.m_backGround = row["Background"].Value();
    for (int n = 1; n <= m_groundHuddleMax; ++n) data.m_groundHuddle.push_back(row["GroundHuddle" + std::to_string(n)].Value());
    for (int n = 1; n <= m_flyHuddleMax; ++n) data.m_flyHuddle.push_back(row["FlyHuddle" + std::to_string(n)].Value());
    m_mapDataDict.emplace_back(key, std::move(data));
  }
}

void MiniGameDatabase::Set_HuddleDatabase(const JsonNode& root) {
  if (!root.IsObject()) {
    engine::Log::Error("MiniGameDatabase: the hurdle table is missing");
    return;
  }
  for (const JsonNode& row : root.Children()) {
    const int key = row["Score"].AsInt();
    if (Find(m_huddleDict, key)) continue;
    HuddleData data;
    data.m_noHuddleRate = row["NoHuddleRate"].AsInt();
    // Rates and names share their index: "GroundHuddle3Rate" lands at 2, where Set_MapDatabase
    // puts "GroundHuddle3". Both loops must keep the same bounds.
    for (int n = 1; n <= m_groundHuddleMax; ++n)
      data.m_groundHuddleRate.push_back(row["GroundHuddle" + std::to_string(n) + "Rate"].AsInt());
    for (int n = 1; n <= m_flyHuddleMax; ++n) data.m_flyHuddleRate.push_back(row["FlyHuddle" + std::to_string(n) + "Rate"].AsInt());
    m_huddleDict.emplace_back(key, std::move(data));
  }
}

void MiniGameDatabase::Set_StepData(const JsonNode& root) {
  if (!root.IsObject()) {
    engine::Log::Error("MiniGameDatabase: the step table is missing");
    return;
  }
  for (const JsonNode& row : root.Children()) {
    const int step = row["step"].AsInt();
    if (step <= 0) continue;
    std::pair<std::string, int> reward{row["Get_Item"].Value(), row["ItemCount"].AsInt()};
    // A step may span several rows, one reward each. Later rows add their reward alone; package,
    // button text and needed score stay those of the first row.
    if (StepData* known = Find(m_stepDict, step)) {
      known->m_getItemList.push_back(std::move(reward));
      continue;
    }
    StepData data;
    data.m_package = row["package"].Value();
    data.m_buttonOutput = row["Button"].Value();
    data.m_needScore = row["Need_Score"].AsInt();
    data.m_getItemList.push_back(std::move(reward));
    m_stepDict.emplace_back(step, std::move(data));
  }
}

std::string MiniGameDatabase::Get_Texture(const std::string& name) const {
  return std::find(m_textures.begin(), m_textures.end(), name) != m_textures.end() ? name : std::string();
}

// No atlas counts as a miss too. The fallback is m_spriteNone, or the engine's default sprite when
// that isn't set.
engine::SpritePtr MiniGameDatabase::Get_Sprite(const std::string& name, bool isNullCheck) const {
  const engine::SpriteAtlas* atlas = engine::Resources::GetAtlas(kAtlas);
  engine::SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr;
  if (sprite || isNullCheck) return sprite;
  engine::Log::Info("Resource Manager Didn't Has : " + name);
  return m_spriteNone ? m_spriteNone : engine::Resources::DefaultSprite();
}

// The score must equal a row's key: with rows at 0 and 100, asking for 50 gives null.
const MiniGameDatabase::HuddleData* MiniGameDatabase::Huddle(int score) const { return Find(m_huddleDict, score); }
const MiniGameDatabase::StepData* MiniGameDatabase::Step(int step) const { return Find(m_stepDict, step); }

}  // namespace game
