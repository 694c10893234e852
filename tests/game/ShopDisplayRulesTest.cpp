// The shop lists' display rules: sale dates and windows, one-time upgrades, event and season goods, the
// starter plant's quest, and the three clocks they read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/CurrencyShopData.h"
#include "game/data/MateriorShopData.h"
#include "game/store/ShopDisplayRules.h"

namespace {

using game::ShopDisplayRules;

// Event kinds as the context's mileageType gives them. The kind means nothing unless mileageEvent
// is set: a plain World has kind 0 too, yet halloween goods stay hidden in it.
constexpr int kHalloween = 0;
constexpr int kNewYear = 1;

// The facts a case can vary, with defaults for an ordinary day: 15 March 2025, no event, no
// season, nothing owned, the starter quest not done. Cases copy one and change a field or two. The
// field order matters, as one case fills the first three by position.
struct World {
  std::set<std::string> owned;
  int gameDay = 20250315;
  int localDate = 20250315;
  bool event = false;
  int eventType = kHalloween;
  std::string season;
  int starterQuest = 0;

  // Turns the facts into what the rules read. The lambdas for ownership, quests and seasons keep a
  // pointer to this World, so it has to outlive the Context. The spent callback is left unset.
  ShopDisplayRules::Context Context() const {
    ShopDisplayRules::Context c;
    c.gameDay = gameDay;
    c.localDate = localDate;
    c.mileageEvent = event;
    c.mileageType = eventType;
    c.seasonCode = season;
    c.owned = [this](const std::string& n) { return owned.count(n) > 0; };
    // One made-up name stands outside the catalogue, for the case of a prerequisite that does not
    // exist.
    c.exists = [](const std::string& n) { return n != "no_such_item"; };
    // Answers for this one quest, so the starter plant shows only if the rule asks for the right
    // name.
    c.completions = [this](const std::string& q) { return q == "MQuest_0008" ? starterQuest : 0; };
    // The season of a code is not later than the current one (or "SP_2104" without one).
    c.isPrevSeason = [this](const std::string& code) {
      const std::string current = season.empty() ? "SP_2104" : season;
      // Compares the numbers behind the three-character prefix: with SP_2105 running, SP_2104 and
      // SP_2105 pass and SP_2106 does not. A code without digits there makes stoi throw.
      return std::stoi(current.substr(3)) >= std::stoi(code.substr(3));
    };
    return c;
  }
};

game::CurrencyShopData CurrencyRow(const std::string& note, const std::string& prerequisite = "") {
  game::CurrencyShopData row;
  row.note = note;
  row.prerequisite = prerequisite;
  return row;
}

// The price type defaults to dollar, so a case names one just where the rule depends on it.
game::MateriorShopData MatRow(const std::string& note, const std::string& priceType = "dollar",
                              const std::string& prerequisite = "") {
  game::MateriorShopData row;
  row.note = note;
  row.pricetype = priceType;
  row.prerequisite = prerequisite;
  return row;
}

TEST(ShopDisplayRulesTest, DateNotesReadAsTwentyAndTheNote) {
  EXPECT_EQ(ShopDisplayRules::DateNote("250401"), 20250401);
  // Text that is no number gives 0. An empty note leaves the bare 20, so both results lie before
  // any real date.
  EXPECT_EQ(ShopDisplayRules::DateNote("halloween"), 0);
  EXPECT_EQ(ShopDisplayRules::DateNote(""), 20);
}

TEST(ShopDisplayRulesTest, CurrencyRows) {
  struct Case {
    const char* what;
    std::string name;
    std::string note;
    World world;
    bool listed;
  };
  World march;
  World owner;
  // Owns two goods that can be bought once, to show that each leaves the list.
  owner.owned = {"item_addharvest1", "kit_startertea"};
  World april = march;
  // Both clocks move together here; lateNight below is the world where they differ.
  april.gameDay = april.localDate = 20250401;
  World february = march;
  february.gameDay = february.localDate = 20250228;
  World halloween = march;
  halloween.event = true;
  // Copied from the halloween world, so the event is already on and just its kind changes.
  World newYear = halloween;
  newYear.eventType = kNewYear;
  World season = march;
  season.season = "SP_2105";
  World quest = march;
  quest.starterQuest = 1;
  // The local date is behind the game day (UTC+9) around midnight: a single date note reads the local one.
  World lateNight = march;
  // The note 250301 reads as 20250301: reached by the game day, but still ahead of the local date
  // 20250228, so the row must stay hidden.
  lateNight.gameDay = 20250301;
  lateNight.localDate = 20250228;
  // A window includes its last day: 31 March is listed and 1 April is not. Event notes match by
  // the event's word, whatever the number before it or the text after it. For the season pass the
  // full name decides: SeasonPass needs a running season, SeasonPass_2105 stays hidden even in
  // one, and SeasonPass_gift is an ordinary row.
  const Case cases[] = {
      {"star powder never", "Starpowder", "", march, false},
      {"upgrade until owned", "item_addharvest1", "", march, true},
      {"upgrade owned", "item_addharvest1", "", owner, false},
      {"starter tea owned", "kit_startertea", "", owner, false},
      {"window first day", "item_sale", "250301/250331", march, true},
      {"window last day", "item_sale", "250301/250331", World{{}, 20250331, 20250331}, true},
      {"window over", "item_sale", "250301/250331", april, false},
      {"window not yet", "item_sale", "250301/250331", february, false},
      {"date note from its day", "item_sale", "250301", march, true},
      {"date note before its day", "item_sale", "250301", february, false},
      {"date note by the local date", "item_sale", "250301", lateNight, false},
      {"a season code note hides", "item_sale", "SP_2105", season, false},
      {"new year outside the event", "item_ny", "23_newyear", march, false},
      {"new year in halloween", "item_ny", "24_newyear", halloween, false},
      {"new year in its event", "item_ny", "23_newyear", newYear, true},
      {"halloween in its event", "item_hw", "22_halloween_box", halloween, true},
      {"halloween in the new year", "item_hw", "22_halloween_box", newYear, false},
      {"starter plant before the quest", "kit_starterplant", "", march, false},
      {"starter plant after the quest", "kit_starterplant", "", quest, true},
      {"retired season pass", "SeasonPass_2105", "", season, false},
      {"season pass without a season", "SeasonPass", "", march, false},
      {"season pass in a season", "SeasonPass", "", season, true},
      {"other season pass names", "SeasonPass_gift", "", march, true},
      {"plain", "item_hint", "", march, true},
  };
  for (const Case& c : cases) {
    // A local, because Currency() takes the row by pointer and accepts null, as the checks after
    // the loop show.
    const game::CurrencyShopData row = CurrencyRow(c.note);
    EXPECT_EQ(ShopDisplayRules::Currency(c.name, &row, c.world.Context()), c.listed) << c.what;
  }
  // An item without a row goes by the name rules alone.
  EXPECT_TRUE(ShopDisplayRules::Currency("item_hint", nullptr, march.Context()));
  EXPECT_FALSE(ShopDisplayRules::Currency("Starpowder", nullptr, march.Context()));
  // A pack that can no longer give its goods is not offered, whether or not the pack itself is held.
  ShopDisplayRules::Context spent = march.Context();
  // March owns nothing, so being spent is the sole reason for pack_addtea3 to go; pack_addtea4
  // shows that the answer is taken per name.
  spent.spent = [](const std::string& n) { return n == "pack_addtea3"; };
  const game::CurrencyShopData plain = CurrencyRow("");
  EXPECT_FALSE(ShopDisplayRules::Currency("pack_addtea3", &plain, spent));
  EXPECT_TRUE(ShopDisplayRules::Currency("pack_addtea4", &plain, spent));
}

// Material goods differ from currency goods in what owning means. Owned goods often stay listed
// after their date, season or event, while one-time upgrades and shelf packs disappear once owned.
TEST(ShopDisplayRulesTest, MaterialRows) {
  struct Case {
    const char* what;
    std::string name;
    game::MateriorShopData row;
    World world;
    bool listed;
  };
  World plain;
  World owns = plain;
  // One world serves several cases: the plain item, the dead tree, which needs owning to be
  // listed, and two goods that owning removes.
  owns.owned = {"item", "DiedTeatree", "item_addharvest1", "pack_addtea3"};
  World halloween = plain;
  halloween.event = true;
  World newYear = halloween;
  newYear.eventType = kNewYear;
  World newYearOwned = newYear;
  newYearOwned.owned = {"item"};
  World foolsDay = plain;
  foolsDay.gameDay = foolsDay.localDate = 20250401;
  World foolsDayNextYear = plain;
  // The same day one year on, to show that the foolsday note does not come back each April.
  foolsDayNextYear.gameDay = foolsDayNextYear.localDate = 20260401;
  World foolsOwned = foolsDayNextYear;
  foolsOwned.owned = {"item"};
  World february = plain;
  february.gameDay = february.localDate = 20250228;
  World februaryOwned = february;
  // Both goods are owned before their date. The plain item is listed all the same, but
  // Cotton_SpecialTea is held back, so its name overrides the exception for owned goods.
  februaryOwned.owned = {"item", "Cotton_SpecialTea"};
  World season = plain;
  season.season = "SP_2105";
  World seasonOwned = season;
  seasonOwned.owned = {"item"};
  World prereq = plain;
  prereq.owned = {"machine_ice"};
  World quest = plain;
  // Two completions, where the currency test has one: the rule asks for at least one and not for
  // exactly one.
  quest.starterQuest = 2;
  // Owning does not help in two season and event cases: a good of one event stays hidden while
  // another event runs, and a good of a later season stays hidden until then. With SP_2105
  // running, SP_2106 is hidden though owned, SP_2104 shows if owned, and SP_2105 shows at once for
  // hearts but needs owning at the season price. A prerequisite outside the catalogue is ignored,
  // since nobody could ever meet it.
  const Case cases[] = {
      {"event good outside events", "item", MatRow("23_halloween"), plain, false},
      {"event good outside events, owned", "item", MatRow("23_halloween"), owns, true},
      {"event good in its event", "item", MatRow("23_halloween"), halloween, true},
      {"event good in another event", "item", MatRow("23_halloween"), newYear, false},
      {"event good in another event, owned", "item", MatRow("23_halloween"), newYearOwned, false},
      {"prerequisite missing", "item", MatRow("", "dollar", "machine_ice"), plain, false},
      {"prerequisite owned", "item", MatRow("", "dollar", "machine_ice"), prereq, true},
      {"prerequisite not in the catalogue", "item", MatRow("", "dollar", "no_such_item"), plain, true},
      {"fools day", "item", MatRow("foolsday"), foolsDay, true},
      {"fools day a year later", "item", MatRow("foolsday"), foolsDayNextYear, false},
      {"fools day a year later, owned", "item", MatRow("foolsday"), foolsOwned, true},
      {"date note from its game day", "item", MatRow("250301"), plain, true},
      {"date note before its day", "item", MatRow("250301"), february, false},
      {"date note before its day, owned", "item", MatRow("250301"), februaryOwned, true},
      {"cotton tea before its day, owned", "Cotton_SpecialTea", MatRow("250301"), februaryOwned, false},
      {"event price until owned", "item", MatRow("", "event"), plain, false},
      {"event price owned", "item", MatRow("", "event"), owns, true},
      {"shelf pack owned", "pack_addtea3", MatRow(""), owns, false},
      {"one-time upgrade", "item_addharvest1", MatRow(""), plain, true},
      {"one-time upgrade owned", "item_addharvest1", MatRow(""), owns, false},
      {"tea shelf by its name", "item_addtea7", MatRow(""), plain, true},
      {"dead tree while none", "DiedTeatree", MatRow(""), plain, false},
      {"dead tree while owned", "DiedTeatree", MatRow(""), owns, true},
      {"starter plant before the quest", "kit_starterplant", MatRow(""), plain, false},
      {"starter plant after the quest", "kit_starterplant", MatRow(""), quest, true},
      {"plain", "item", MatRow(""), plain, true},
      {"season good without a season", "item", MatRow("", "sesson"), plain, false},
      {"season good without a season, owned", "item", MatRow("", "sesson"), owns, true},
      {"season good of this season", "item", MatRow("SP_2105", "sesson"), season, false},
      {"season good of this season, owned", "item", MatRow("SP_2105", "sesson"), seasonOwned, true},
      {"heart good of this season", "item", MatRow("SP_2105", "heart"), season, true},
      {"good of an earlier season", "item", MatRow("SP_2104"), season, false},
      {"good of an earlier season, owned", "item", MatRow("SP_2104"), seasonOwned, true},
      {"good of a later season, owned", "item", MatRow("SP_2106"), seasonOwned, false},
  };
  // Material() takes the row by reference, so unlike a currency good a material good always has
  // one.
  for (const Case& c : cases) EXPECT_EQ(ShopDisplayRules::Material(c.name, c.row, c.world.Context()), c.listed) << c.what;
}

}  // namespace
