/*
 * Turns table rows, a clock and a random source into shop offers and gifts, and reads or writes
 * their saved text. Roll yields item codes, PriceOffer makes an offer from one code and its row,
 * and OffersText and ParseOffers are the two directions of the save format. Chance enters only
 * through the RangeFunc argument, whose upper bound is excluded, and nothing is kept between
 * calls. Bad table or save text ends as an empty optional, a zero count or a dropped entry.
 */
#include "game/store/SpecialShopRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/TextFormat.h"
#include "game/data/SpecialShopData.h"
#include "game/data/TableReader.h"
#include "game/store/SpecialShopData_AD.h"

namespace game {

namespace {
// Keeps empty parts, so "a//b" gives three, and text without the separator comes back whole. The
// result is never an empty list: even "" gives one empty part.
std::vector<std::string> SplitAt(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The first entry alone decides whether a list counts as filled. PriceOffer asks this before
// ReadList, which would turn an empty entry into 1.
bool FirstEntrySet(const std::vector<std::string>& list) { return !list.empty() && !list.front().empty(); }
}  // namespace

std::string SpecialShopRules::CountdownText(float seconds) {
  int h = static_cast<int>(std::floor(seconds / 3600.0f));
  const float rest = seconds - 3600.0f * static_cast<float>(h);
  int m = static_cast<int>(std::floor(rest / 60.0f));
  // The added second keeps the face above zero while time is left: 0.4 seconds shows as 1. It can
  // also make 60, which the two carries below resolve: 3599.5 gives 59 minutes and 60 seconds,
  // then 60 minutes, then "01 : 00 : 00".
  int s = static_cast<int>(std::floor(rest - 60.0f * static_cast<float>(m))) + 1;
  if (s >= 60) {
    ++m;
    s = 0;
  }
  if (m >= 60) {
    ++h;
    m = 0;
  }
  return TextFormat::Format("{0:00} : {1:00} : {2:00}", {int64_t{h}, int64_t{m}, int64_t{s}});
}

bool SpecialShopRules::NoteQualifies(const std::string& note, const NoteClock& clock) {
  if (note.empty()) return true;
  if (note == clock.seasonCode) return true;
  // The code may stand anywhere in the note. An empty code must be ruled out first, since find
  // would locate it in every note.
  if (!clock.reproductCode.empty() && note.find(clock.reproductCode) != std::string::npos) return true;
  // The prefix completes a two-digit year, so the number has the same yyyyMMdd form as clock.today
  // and a plain comparison follows the calendar. A note that is no number does not qualify.
  const std::optional<int> day = TableReader::WholeNumber("20" + note);
  return day && *day >= 1 && clock.today >= *day;
}

std::vector<int> SpecialShopRules::Roll(const std::vector<int>& pool, int maxDraws, const std::function<bool(int)>& pickable,
                                        const std::function<const SpecialShopData*(int)>& row, const NoteClock& clock,
                                        const RangeFunc& range) {
  std::vector<int> candidates;
  for (int code : pool) {
    // Filtering first means no draw is spent on an unpickable code. A code listed twice in the
    // pool stays twice and has double the odds.
    if (pickable(code)) candidates.push_back(code);
  }
  std::vector<int> picked;
  if (candidates.empty()) return picked;
  // A repeat, a missing row or a failing note still uses up a draw, so the loop ends even when
  // fewer than kMaxOffers codes can be kept. The result may be short or empty.
  for (int draw = 0; draw < maxDraws && static_cast<int>(picked.size()) < kMaxOffers; ++draw) {
    const int code = candidates[static_cast<size_t>(range(0, static_cast<int>(candidates.size())))];
    const SpecialShopData* data = row(code);
    if (!data || std::find(picked.begin(), picked.end(), code) != picked.end()) continue;
    if (NoteQualifies(data->note, clock)) picked.push_back(code);
  }
  return picked;
}

int SpecialShopRules::PickFromList(const std::vector<int>& values, const RangeFunc& range) {
  if (values.empty()) return 0;
  if (values.size() < 2) return values.front();
  const int low = values[0], high = values[1];
  if (high < low) return low;  // a reversed range in a table row reads as its first bound
  // The added one brings the second bound in: {2, 5} asks for range(2, 6), which gives 2 to 5.
  // Entries after the second are ignored.
  return range(low, high + 1);
}

std::optional<std::vector<int>> SpecialShopRules::ReadList(const std::vector<std::string>& texts) {
  std::vector<int> values;
  for (const std::string& text : texts) {
    if (text.empty()) {
      values.push_back(1);
      continue;
    }
    const std::optional<int> value = TableReader::Amount(text, "a special shop price or count");
    // One bad entry rejects the whole list, and PriceOffer then gives no offer for the row.
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<SpecialShopRules::Offer> SpecialShopRules::PriceOffer(int code, const SpecialShopData& row, const RangeFunc& range) {
  const bool heart = FirstEntrySet(row.speheartprice), dollar = FirstEntrySet(row.spedollarprice);
  bool useDollar = false;
  // Of the 50 values from 0 to 49, 25 choose Dollar. A row with one price type makes no draw here,
  // so the number of calls to range depends on the row.
  if (heart && dollar) useDollar = range(0, 50) < 25;
  else if (dollar) useDollar = true;
  else if (!heart) return std::nullopt;
  Offer offer;
  offer.code = code;
  offer.priceType = useDollar ? "Dollar" : "Heart";
  const std::optional<std::vector<int>> prices = ReadList(useDollar ? row.spedollarprice : row.speheartprice);
  if (!prices) return std::nullopt;
  offer.price = PickFromList(*prices, range);
  // The count must come from the list of the chosen price type; a row without one sells single
  // items.
  const std::vector<std::string>& counts = useDollar ? row.dollarcount : row.heartcount;
  if (FirstEntrySet(counts)) {
    const std::optional<std::vector<int>> read = ReadList(counts);
    if (!read) return std::nullopt;
    offer.count = PickFromList(*read, range);
  } else {
    offer.count = 1;
  }
  return offer;
}

// Two offers read "101,Heart,30,2/205,Dollar,500,1". ParseOffers depends on this field order and
// on the exact type words.
std::string SpecialShopRules::OffersText(const std::vector<Offer>& offers) {
  std::string text;
  for (const Offer& offer : offers) {
    if (!text.empty()) text += "/";
    text += std::to_string(offer.code) + "," + offer.priceType + "," + std::to_string(offer.price) + "," + std::to_string(offer.count);
  }
  return text;
}

std::vector<SpecialShopRules::Offer> SpecialShopRules::ParseOffers(const std::string& text) {
  std::vector<Offer> offers;
  // Without this return SplitAt would hand over one empty entry, and an empty save would log a
  // warning.
  if (text.empty()) return offers;
  for (const std::string& entry : SplitAt(text, '/')) {
    const std::vector<std::string> fields = TableReader::Split(entry);
    Offer offer;
    bool readable = fields.size() == 4 && (fields[1] == "Dollar" || fields[1] == "Heart");
    if (readable) {
      offer.code = TableReader::WholeNumber(fields[0]).value_or(0);
      offer.priceType = fields[1];
      // Each fallback lies outside the range accepted below, so an unreadable field drops the
      // entry. The price needs -1 because 0 is a valid price.
      offer.price = TableReader::WholeNumber(fields[2]).value_or(-1);
      offer.count = TableReader::WholeNumber(fields[3]).value_or(0);
      readable = offer.code > 0 && offer.price >= 0 && offer.count > 0;
    }
    if (!readable) {
      engine::Log::Warning("SpecialShop: the saved offer \"" + entry + "\" cannot be read; it is left out");
      continue;
    }
    auto same = std::find_if(offers.begin(), offers.end(), [&](const Offer& o) { return o.code == offer.code; });
    if (same != offers.end()) *same = offer;
    else offers.push_back(offer);
  }
  return offers;
}

SpecialShopRules::TimePoint SpecialShopRules::NextGiftRenewal(TimePoint localNow) {
  using namespace std::chrono;
  const TimePoint midnight = floor<days>(localNow);
  TimePoint zero = midnight, noon = midnight + hours{12};
  // A moment already past today moves to tomorrow, and one equal to now stays. At 09:30 the choice
  // is tomorrow 00:00 or today 12:00, so noon wins; at 13:00 both lie tomorrow and midnight wins.
  if (zero < localNow) zero += days{1};
  if (noon < localNow) noon += days{1};
  return noon <= zero ? noon : zero;
}

std::string SpecialShopRules::RenewalText(TimePoint renewal) { return TextFormat::FormatDate(renewal, "yyyyMMddHHmmss"); }

std::optional<std::pair<int, int>> SpecialShopRules::DrawGift(const std::vector<SpecialShopData_AD>& rows, const NoteClock& clock,
                                                              const RangeFunc& range) {
  if (rows.empty()) return std::nullopt;
  // A row whose note fails or whose count is 0 costs a try, so a table with no usable row still
  // ends the loop.
  for (int i = 0; i < kGiftTries; ++i) {
    const SpecialShopData_AD& row = rows[static_cast<size_t>(range(0, static_cast<int>(rows.size())))];
    if (!NoteQualifies(row.m_note, clock)) continue;
    const int count = GiftCount(row.m_itemCount, range);
    if (count <= 0) {
      engine::Log::Warning("SpecialShop: the ad gift " + std::to_string(row.m_itemCode) + " has no count (\"" + row.m_itemCount + "\")");
      continue;
    }
    return std::make_pair(row.m_itemCode, count);
  }
  return std::nullopt;
}

int SpecialShopRules::GiftCount(const std::string& text, const RangeFunc& range) {
  const std::vector<std::string> parts = TableReader::Split(text);
  std::vector<int> values;
  // Unlike ReadList, an unreadable part becomes 0 instead of rejecting the text; DrawGift skips a
  // gift whose count comes out as 0.
  for (const std::string& part : parts) values.push_back(TableReader::WholeNumber(part).value_or(0));
  return PickFromList(values, range);
}

std::optional<std::pair<int, int>> SpecialShopRules::ParseGift(const std::string& text) {
  const std::vector<std::string> parts = TableReader::Split(text);
  // Fields after the second are ignored: "501,3,9" reads as item 501 with count 3.
  if (parts.size() < 2) return std::nullopt;
  const int code = TableReader::WholeNumber(parts[0]).value_or(0);
  const int count = TableReader::WholeNumber(parts[1]).value_or(0);
  if (code <= 0 || count <= 0) return std::nullopt;
  return std::make_pair(code, count);
}

}  // namespace game
