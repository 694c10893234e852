/*
 * Draws the shop's slots in two stages, first a rarity from RateOfRoll, then a key of that rarity
 * from Get_Key_fromRate, and formats the reset timer. Randomness comes in through the Roller, so a
 * fixed roller gives repeatable results.
 */
#include "game/season/MileageShopDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/TextUtil.h"

namespace game {

namespace {
bool Drawable(const std::string& rate) {
  return rate == "s" || rate == "a" || rate == "b" || rate == "c" || rate == "d" || rate == "e";
}
}  // namespace

std::string MileageShopDraw::RateOfRoll(int roll) {
  // The bounds are inclusive: of the rolls 0 to 999, 0 to 80 give "s" (81 rolls) and 801 to 999
  // give "e" (199 rolls).
  if (roll <= 80) return "s";
  if (roll <= 230) return "a";
  if (roll <= 400) return "b";
  if (roll <= 600) return "c";
  if (roll <= 800) return "d";
  return "e";
}

std::string MileageShopDraw::Get_Key_fromRate(const MileageShopDatabase::Rows& rows, const std::string& rate,
                                              const Roller& range) {
  std::vector<const std::string*> keys;
  for (const auto& entry : rows)
    if (entry.second.m_rate == rate) keys.push_back(&entry.first);
  if (keys.empty()) return "";
  if (keys.size() == 1) return *keys.front();
  return *keys[static_cast<size_t>(range(0, static_cast<int>(keys.size())))];
}

std::vector<std::string> MileageShopDraw::Get_RandomSlotList(const MileageShopDatabase::Rows& rows,
                                                             const std::string& typeName, int count,
                                                             const Roller& range) {
  const std::string type = TextUtil::ToLower(typeName);
  auto ofType = [&type](const std::string& key) { return TextUtil::Contains(TextUtil::ToLower(key), type); };
  // The rows the draw can still reach; when none is left, more rolls would never end.
  size_t left = 0;
  for (const auto& entry : rows)
    if (Drawable(entry.second.m_rate) && ofType(entry.first)) ++left;
  std::vector<std::string> keys;
  while (static_cast<int>(keys.size()) < count && left > 0) {
    const std::string key = Get_Key_fromRate(rows, RateOfRoll(range(0, 1000)), range);
    // A rejected key leaves left unchanged and the rarity is rolled afresh, so rows of other
    // events cost attempts but no slots. The count in left relies on keys being unique in rows.
    if (key.empty() || !ofType(key) || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    keys.push_back(key);
    --left;
  }
  return keys;
}

std::string MileageShopDraw::TimerText(double seconds) {
  if (seconds <= 0.0) return "0 : 0 : 0";
  long long h = static_cast<long long>(std::floor(seconds / 3600.0));
  double rest = seconds - static_cast<double>(h) * 3600.0;
  long long m = static_cast<long long>(std::floor(rest / 60.0));
  rest -= static_cast<double>(m) * 60.0;
  long long s = static_cast<long long>(std::floor(rest)) + 1;
  // The added second can reach 60, so the carry runs upward before the fields wrap to 0: 3599.5
  // gives 0, 59, 60 and ends as "01:00:00".
  if (s > 59) ++m;
  if (m > 59) ++h;
  if (m >= 60) m = 0;
  if (s >= 60) s = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
  return text;
}

}  // namespace game
