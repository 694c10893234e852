// The special shop's pure rules: the countdown face, table notes, the offer roll and its prices, the
// saved offer text, the ad gift's renewal moments and its draw. No screen, no save: tests call them.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct SpecialShopData;
struct SpecialShopData_AD;

class SpecialShopRules {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
  // Draws a whole number in [min, max); the engine's random source in the game.
  using RangeFunc = std::function<int(int, int)>;

  // One offer of a category: the item, its price type ("Dollar" or "Heart"), unit price and count.
  struct Offer {
    int code = 0;
    std::string priceType;
    int price = 0;
    int count = 0;
    bool operator==(const Offer&) const = default;
  };

  // What decides whether a table note lets its row in now.
  struct NoteClock {
    std::string seasonCode;
    std::string reproductCode = "end";
    // yyyyMMdd of the clock the table is judged by.
    int today = 0;
  };

  static constexpr float kFreeCoolTime = 86400.0f;
  static constexpr float kPaidCoolTime = 14400.0f;
  static constexpr int kMaxOffers = 5;
  static constexpr int kPaidDraws = 100;
  static constexpr int kGiftTries = 100;

  // "{0:00} : {1:00} : {2:00}" of the hours, minutes and the whole seconds left plus one.
  static std::string CountdownText(float seconds);

  // Empty, the season code, holding the re-release code, or a day "20" + note that has come.
  static bool NoteQualifies(const std::string& note, const NoteClock& clock);

  // The roll: draws uniformly among the pool's pickable codes (an owned one-per-player item never is)
  // up to maxDraws times, keeping a code with a row whose note qualifies, once, until five are kept.
  static std::vector<int> Roll(const std::vector<int>& pool, int maxDraws, const std::function<bool(int)>& pickable,
                               const std::function<const SpecialShopData*(int)>& row, const NoteClock& clock,
                               const RangeFunc& range);

  // A list of one entry gives it; two or more a whole number from the first to the second, both in.
  static int PickFromList(const std::vector<int>& values, const RangeFunc& range);
  // The table's price or count texts as numbers; an empty entry reads as 1. None (logged) when an
  // entry is no whole number from 0 up: the row is not offered rather than offered for nothing.
  static std::optional<std::vector<int>> ReadList(const std::vector<std::string>& texts);
  // The offer of one row: the price type (even odds when both are priced), its price and count; none
  // for a row that has no price.
  static std::optional<Offer> PriceOffer(int code, const SpecialShopData& row, const RangeFunc& range);

  // "code,type,price,count" entries joined with "/".
  static std::string OffersText(const std::vector<Offer>& offers);
  // The saved text read back in order; a later entry of a code already read replaces its record in place.
  // Entries that do not follow the format are dropped (and logged).
  static std::vector<Offer> ParseOffers(const std::string& text);

  // The next renewal of the ad gift from a local time: 00:00 or 12:00, whichever comes first
  // (12:00 on a tie), a moment not before now.
  static TimePoint NextGiftRenewal(TimePoint localNow);
  // The renewal moment as it is saved and compared.
  static std::string RenewalText(TimePoint renewal);

  // The ad gift: draws a row until its note qualifies, at most kGiftTries rows; none when the list is
  // empty or every try failed. The count is the row's number or a whole number of its range.
  static std::optional<std::pair<int, int>> DrawGift(const std::vector<SpecialShopData_AD>& rows, const NoteClock& clock,
                                                     const RangeFunc& range);
  // A count text: "3" gives 3, "2,5" a whole number from 2 to 5; an unreadable one 0.
  static int GiftCount(const std::string& text, const RangeFunc& range);
  // A saved gift "code,count": none unless both read and the count is above 0.
  static std::optional<std::pair<int, int>> ParseGift(const std::string& text);
};

}  // namespace game
