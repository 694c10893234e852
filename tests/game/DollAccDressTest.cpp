#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/doll/DollAccDress.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::DollAccDress;
using TRY = DollAccDress::TRY;
using Slots = std::vector<std::pair<std::string, std::string>>;  // slot, accessory variable name

class DollAccDressTest : public manager_test::ManagerTestFixture {
 protected:
  DollAccDressTest() : ManagerTestFixture("dollaccdress") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    items = game::ItemManager::instance();
  }
  int Code(const std::string& name) { return items->Get_ItemInfo(name)->m_iItemCode; }
  std::string Name(int code) { return items->Get_ItemInfo(code)->m_strVariableName; }
  DollAccDress::DecoTable Table(const Slots& slots) {
    DollAccDress::DecoTable table;
    for (const auto& [slot, name] : slots) table.emplace_back(slot, Code(name));
    return table;
  }
  Slots Named(const DollAccDress::DecoTable& table) {
    Slots slots;
    for (const auto& [slot, code] : table) slots.emplace_back(slot, Name(code));
    return slots;
  }
  std::vector<std::string> Names(const std::vector<int>& codes) {
    std::vector<std::string> names;
    for (int code : codes) names.push_back(Name(code));
    return names;
  }
  // A tap as the screen answers it, a replacement question answered yes.
  TRY Tap(DollAccDress& dress, const std::string& name) {
    const int code = Code(name);
    const TRY judged = dress.Judge(code);
    if (judged == TRY::PUT_ON) dress.Put_On(code);
    if (judged == TRY::TAKE_OFF) dress.Take_Off(code);
    if (judged == TRY::REPLACE || judged == TRY::ASK_REPLACE) dress.Replace(code);
    return judged;
  }

  game::ItemManager* items = nullptr;
};

// Taps on a loaded doll, then confirming: what each tap did, what is used up and what is saved.
// head_d_16 (a hat) and the two ribbons share the slot head_acc_a; the ribbons share a sub-category.
TEST_F(DollAccDressTest, TapsThenConfirmUseUpOnlyWhatIsSaved) {
  struct Case {
    const char* what;
    Slots worn;
    std::vector<std::string> taps;
    std::vector<TRY> judged;
    std::vector<std::string> usedUp;
    Slots saved;
  };
  const std::vector<Case> cases = {
      {"tried on", {}, {"ribbon_pink"}, {TRY::PUT_ON}, {"ribbon_pink"}, {{"head_acc_a", "ribbon_pink"}}},
      {"tapped again comes off", {}, {"ribbon_pink", "ribbon_pink"}, {TRY::PUT_ON, TRY::TAKE_OFF}, {}, {}},
      {"swapped in its sub-category", {}, {"ribbon_pink", "ribbon_mint"}, {TRY::PUT_ON, TRY::REPLACE},
       {"ribbon_mint"}, {{"head_acc_a", "ribbon_mint"}}},
      {"another sub-category in the same slot gives the first back", {}, {"ribbon_pink", "head_d_16"},
       {TRY::PUT_ON, TRY::REPLACE}, {"head_d_16"}, {{"head_acc_a", "head_d_16"}}},
      {"worn since loading stays on", {{"head_acc_a", "head_d_16"}}, {"head_d_16"}, {TRY::KEPT}, {},
       {{"head_acc_a", "head_d_16"}}},
      {"worn since loading is replaced after asking", {{"head_acc_a", "ribbon_pink"}}, {"ribbon_mint"},
       {TRY::ASK_REPLACE}, {"ribbon_mint"}, {{"head_acc_a", "ribbon_mint"}}},
      {"worn in the slot by another sub-category asks too", {{"head_acc_a", "head_d_16"}}, {"ribbon_pink"},
       {TRY::ASK_REPLACE}, {"ribbon_pink"}, {{"head_acc_a", "ribbon_pink"}}},
      {"other slots add up in tap order", {{"leg_acc_a", "leg_b_49"}}, {"wing_angel", "scarf_check"},
       {TRY::PUT_ON, TRY::PUT_ON}, {"wing_angel", "scarf_check"},
       {{"leg_acc_a", "leg_b_49"}, {"back_acc_a", "wing_angel"}, {"body_acc_a", "scarf_check"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DollAccDress dress;
    dress.Load(Table(c.worn));
    std::vector<TRY> judged;
    for (const std::string& tap : c.taps) judged.push_back(Tap(dress, tap));
    EXPECT_EQ(judged, c.judged);
    EXPECT_EQ(Names(dress.To_UseUp()), c.usedUp);
    EXPECT_EQ(Named(dress.TransDecoDict_forSave()), c.saved);
  }
}

// The count a cell shows drops by one only for an accessory tried on and not yet used up.
TEST_F(DollAccDressTest, CountsDropForTriedOnAccessoriesOnly) {
  DollAccDress dress;
  dress.Load(Table({{"leg_acc_a", "leg_b_49"}}));
  Tap(dress, "ribbon_pink");
  EXPECT_EQ(dress.Adjustment(Code("ribbon_pink")), -1);
  EXPECT_EQ(dress.Adjustment(Code("leg_b_49")), 0);
  Tap(dress, "ribbon_mint");
  EXPECT_EQ(dress.Adjustment(Code("ribbon_pink")), 0);
  EXPECT_EQ(dress.Adjustment(Code("ribbon_mint")), -1);
}

// Stripping takes all off and uses nothing up; a replaced accessory worn since loading is lost, as
// asked; reloading the saved map (the discard) forgets every try.
TEST_F(DollAccDressTest, StripAndDiscard) {
  const DollAccDress::DecoTable saved = Table({{"head_acc_a", "ribbon_pink"}, {"body_acc_a", "scarf_check"}});
  DollAccDress dress;
  dress.Load(saved);
  dress.Strip();
  EXPECT_TRUE(dress.To_UseUp().empty());
  EXPECT_TRUE(dress.TransDecoDict_forSave().empty());

  dress.Load(saved);
  Tap(dress, "ribbon_mint");
  Tap(dress, "wing_angel");
  EXPECT_FALSE(dress.Is_Current(Code("ribbon_pink")));
  dress.Load(saved);
  EXPECT_TRUE(dress.To_UseUp().empty());
  EXPECT_EQ(Named(dress.TransDecoDict_forSave()), Named(saved));
}

// A code that names no accessory with a doll slot is no tap and no worn accessory, with a log line.
TEST_F(DollAccDressTest, NonAccessoriesAreRefused) {
  DollAccDress dress;
  const int costume = Code("Animal_1_costume");
  EXPECT_EQ(dress.Judge(costume), TRY::NONE);
  EXPECT_EQ(dress.Judge(999999), TRY::NONE);
  dress.Load({{"body_acc_a", costume}, {"head_acc_a", Code("ribbon_pink")}});
  EXPECT_EQ(Names(dress.Current()), std::vector<std::string>{"ribbon_pink"});
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) logged = logged || line.find("no accessory with a doll slot") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
