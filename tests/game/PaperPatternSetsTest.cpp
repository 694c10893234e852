// Paper-pattern sets and cotton packs unpack into their patterns or cotton: whole sets all or
// nothing, part-by-part sets as far as they fit, the shared generic patterns, and repeated unpacking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "tests/game/StoreFixture.h"

namespace {

const char* const kParts[] = {"head", "body", "ear", "tail", "leg"};

class PaperPatternSetsTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    store_->m_catalogue.m_materiorShopDataDict.clear();
    toasts().clear();
  }
  // A set with its doll and its five patterns (count 0, cap max), all sold in the material shop.
  int Set(int n, int max = 2) {
    const std::string num = std::to_string(n);
    game::ItemManager::ItemInfo* doll = Item(next_++, "Doll_" + num);
    doll->m_strKorName = "doll" + num;
    for (const char* part : kParts) Pattern(std::string("paper_") + part + "_" + num, max);
    return Item(next_++, "paper_set_" + num)->m_iItemCode;
  }
  void Pattern(const std::string& name, int max, bool sold = true) {
    game::ItemManager::ItemInfo* info = Item(next_++, name, 0, max);
    info->m_strKorName = name;
    if (sold) {
      game::MateriorShopData row;
      row.itemcode = std::to_string(info->m_iItemCode);
      store_->m_catalogue.m_materiorShopDataDict.Add(info->m_iItemCode, row);
    }
  }
  int Count(const std::string& name) { return Info(name)->m_iItemCount; }
  std::vector<int> Counts(int n) {
    std::vector<int> out;
    for (const char* part : kParts) out.push_back(Count(std::string("paper_") + part + "_" + std::to_string(n)));
    return out;
  }
  std::vector<std::string>& toasts() { return game::PopupManager::instance()->m_toasts; }
  // The toast of a code with the name in its place.
  std::string Named(const char* code, const std::string& name) {
    return game::TextFormat::Format(game::PopupManager::instance()->GetOutputContext(code), {name});
  }
  int next_ = 92000;
};

TEST_F(PaperPatternSetsTest, OnlyTheListedNamesAreSets) {
  struct Case {
    const char* name;
    bool pack;
  } cases[] = {{"paper_set_1", true},   {"paper_set_21", true},  {"paper_set_17", true},  {"paper_set_65", true},
               {"paper_set_804", true}, {"paper_set_903", true}, {"Cotton_Special10", true}, {"Cotton50", true},
               {"paper_set_13", false}, {"paper_set_19", false}, {"paper_set_904", false}, {"Cotton", false},
               {"paper_set_1x", false}, {"Tea_Leaf", false}};
  for (const Case& c : cases) {
    const int code = Item(next_++, c.name)->m_iItemCode;
    EXPECT_EQ(store_->Is_PackDollItem(code), c.pack) << c.name;
  }
  const int tea = Info("Tea_Leaf")->m_iItemCode;
  EXPECT_FALSE(store_->Pack_DollItem(tea));
  EXPECT_TRUE(toasts().empty());
}

TEST_F(PaperPatternSetsTest, AWholeSetAddsAllFiveOrNothing) {
  const int set = Set(21, 1);
  EXPECT_TRUE(store_->Pack_DollItem(set));
  EXPECT_EQ(Counts(21), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(toasts(), std::vector<std::string>{Named("toast_0198", "doll21")});
  EXPECT_EQ(Count("paper_set_21"), 0);  // the set itself is never counted

  // Ear and leg full: nothing added, each full pattern named in order.
  for (const char* part : {"head", "body", "tail"}) Info(std::string("paper_") + part + "_21")->m_iItemCount = 0;
  toasts().clear();
  EXPECT_FALSE(store_->Pack_DollItem(set));
  EXPECT_EQ(Counts(21), (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(toasts(), (std::vector<std::string>{Named("system_0346", "paper_ear_21"), Named("system_0346", "paper_leg_21")}));
}

TEST_F(PaperPatternSetsTest, SetsOfSharedPatternsUseTheGenericEarOrTail) {
  Pattern("paper_ear_0", 5);
  Pattern("paper_tail_0", 5);
  const int set14 = Set(14);
  const int set17 = Set(17);
  EXPECT_TRUE(store_->Pack_DollItem(set14));
  EXPECT_EQ(Count("paper_ear_0"), 1);
  EXPECT_EQ(Count("paper_ear_14"), 0);
  EXPECT_EQ(Count("paper_tail_14"), 1);
  EXPECT_TRUE(store_->Pack_DollItem(set17));
  EXPECT_EQ(Count("paper_tail_0"), 1);
  EXPECT_EQ(Count("paper_tail_17"), 0);
  EXPECT_EQ(Count("paper_ear_17"), 1);
}

TEST_F(PaperPatternSetsTest, APartByPartSetAddsWhatFitsAndFallsBackToUnsoldParts) {
  Pattern("paper_tail_0", 5);
  Item(next_++, "Doll_65")->m_strKorName = "doll65";
  for (const char* part : {"head", "body", "ear", "leg"}) Pattern(std::string("paper_") + part + "_65", 1);
  Pattern("paper_tail_65", 1, false);  // not sold: the generic tail stands in
  const int set = Item(next_++, "paper_set_65")->m_iItemCode;
  Info("paper_body_65")->m_iItemCount = 1;
  EXPECT_TRUE(store_->Pack_DollItem(set));
  EXPECT_EQ(Count("paper_head_65"), 1);
  EXPECT_EQ(Count("paper_body_65"), 1);
  EXPECT_EQ(Count("paper_ear_65"), 1);
  EXPECT_EQ(Count("paper_leg_65"), 1);
  EXPECT_EQ(Count("paper_tail_0"), 1);
  EXPECT_EQ(Count("paper_tail_65"), 0);
  EXPECT_EQ(toasts(), (std::vector<std::string>{Named("system_0346", "paper_body_65"), Named("toast_0198", "doll65")}));
}

TEST_F(PaperPatternSetsTest, RepeatedUnpackingAnswersTheFirstAndStopsAfterAFirstFailure) {
  const int set = Set(3, 2);
  EXPECT_TRUE(store_->Pack_DollItems(set, 3));  // the third meets full patterns
  EXPECT_EQ(Counts(3), (std::vector<int>{2, 2, 2, 2, 2}));
  toasts().clear();
  EXPECT_FALSE(store_->Pack_DollItems(set, 4));
  EXPECT_EQ(toasts().size(), 5u);  // only the first unpacking was tried
  Info("paper_head_3")->m_iItemCount = 0;
  Info("paper_body_3")->m_iItemCount = 0;
  Info("paper_ear_3")->m_iItemCount = 0;
  Info("paper_tail_3")->m_iItemCount = 0;
  Info("paper_leg_3")->m_iItemCount = 0;
  EXPECT_TRUE(store_->Pack_DollItems(set, 0));  // a count below 1 unpacks once
  EXPECT_EQ(Counts(3), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(PaperPatternSetsTest, CottonPacksAddTheirCottonUntilItIsFull) {
  Item(next_++, "Cotton", 100, 100);
  Item(next_++, "Cotton_Special", 0, 100);
  game::ItemManager::ItemInfo* special = Item(next_++, "Cotton_Special10");
  special->m_strKorName = "special pack";
  const int plain = Item(next_++, "Cotton50")->m_iItemCode;
  EXPECT_TRUE(store_->Pack_DollItem(special->m_iItemCode));
  EXPECT_EQ(Count("Cotton_Special"), 10);
  EXPECT_EQ(toasts(), std::vector<std::string>{Named("toast_0106", "special pack")});
  toasts().clear();
  EXPECT_FALSE(store_->Pack_DollItem(plain));
  EXPECT_EQ(Count("Cotton"), 100);
  EXPECT_EQ(toasts(), std::vector<std::string>{game::PopupManager::instance()->GetOutputContext("toast_0035")});
}

TEST_F(PaperPatternSetsTest, APurchaseUnpacksOnlyWhatGivesSomething) {
  // Whole sets: room for two of ten asked.
  const int whole = Set(3, 2);
  EXPECT_EQ(store_->Pack_DollItems_Bought(whole, 10), 2);
  EXPECT_EQ(Counts(3), (std::vector<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(store_->Pack_DollItems_Bought(whole, 1), 0);

  // A part-by-part set gives what fits; once every pattern is full it gives nothing and greets no doll,
  // though as a gift it still counts as unpacked.
  Item(next_++, "Doll_66")->m_strKorName = "doll66";
  for (const char* part : kParts) Pattern(std::string("paper_") + part + "_66", 1);
  const int parts = Item(next_++, "paper_set_66")->m_iItemCode;
  Info("paper_body_66")->m_iItemCount = 1;
  EXPECT_EQ(store_->Pack_DollItems_Bought(parts, 3), 1);
  EXPECT_EQ(Counts(66), (std::vector<int>{1, 1, 1, 1, 1}));
  toasts().clear();
  EXPECT_EQ(store_->Pack_DollItems_Bought(parts, 1), 0);
  EXPECT_EQ(toasts().size(), 5u) << "one full pattern named per part, no doll greeting";
  EXPECT_TRUE(store_->Pack_DollItem(parts));

  // A full cotton stock gives nothing.
  Item(next_++, "Cotton", 95, 100);
  const int cotton = Item(next_++, "Cotton10")->m_iItemCode;
  EXPECT_EQ(store_->Pack_DollItems_Bought(cotton, 3), 1);
  EXPECT_EQ(Count("Cotton"), 100);
}

}  // namespace
