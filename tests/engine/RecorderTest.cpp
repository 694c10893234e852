/*
 * Checks a shared list of named calls: how entries are kept, filtered, cleared and joined into
 * text, and how scenario checks read them. The fixture records four calls once its engine exists,
 * and its tests query that list. The order matters, as a new engine starts with an empty recorder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Recorder.h"
#include "engine/script/RecorderChecks.h"

using engine::Recorder;

namespace {

std::vector<std::string> CallNames(const std::vector<Recorder::Entry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.call);
  return out;
}

class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Record("Tutorials", "Start", "0");
    Recorder::Record("Shop", "Open", "material/harvest");
    // The detail left out here is kept as an empty string.
    Recorder::Record("Tutorials", "After_Wash");
    Recorder::Record("Tutorials", "Start", "5");
  }
  engine::Engine engine_;
};

TEST_F(RecorderTest, KeepsTheCallsInTheOrderTheyCame) {
  const auto& all = Recorder::Get().All();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].source, "Shop");
  EXPECT_EQ(all[1].detail, "material/harvest");
  EXPECT_EQ(CallNames(Recorder::Get().Calls("Tutorials")), (std::vector<std::string>{"Start", "After_Wash", "Start"}));
  EXPECT_EQ(Recorder::Get().Details("Tutorials", "Start"), (std::vector<std::string>{"0", "5"}));
  // Start was recorded twice, and the later call is the one that counts.
  EXPECT_EQ(Recorder::Get().Last("Tutorials", "Start"), "5");
}

TEST_F(RecorderTest, FiltersBySourceAndCallName) {
  // An empty call name matches each call of the source, so "Tutorials" alone gives 3. Count and
  // the length of Calls have to agree in each case.
  struct Case {
    const char* source;
    const char* call;
    int count;
  };
  const Case cases[] = {
      {"Tutorials", "", 3}, {"Tutorials", "Start", 2}, {"Tutorials", "After_Wash", 1},
      {"Shop", "Start", 0}, {"Shop", "", 1},          {"Nobody", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Recorder::Get().Count(c.source, c.call), c.count) << c.source << " " << c.call;
    EXPECT_EQ(static_cast<int>(Recorder::Get().Calls(c.source, c.call).size()), c.count) << c.source << " " << c.call;
  }
  // No match also gives an empty string, so Last alone cannot tell a missing call from one without
  // arguments.
  EXPECT_EQ(Recorder::Get().Last("Tutorials", "Nothing"), "");
  EXPECT_EQ(Recorder::Get().Last("Tutorials", "After_Wash"), "") << "a call without arguments has an empty detail";
}

TEST_F(RecorderTest, ClearEmptiesTheList) {
  Recorder::Get().Clear();
  EXPECT_TRUE(Recorder::Get().All().empty());
  Recorder::Record("Shop", "Close");
  EXPECT_EQ(Recorder::Get().Count("Shop"), 1);
}

TEST(RecorderEngineTest, EachEngineStartsWithAnEmptyRecorder) {
  {
    // The block ends this engine, and its entry must be gone once the second one is up.
    engine::Engine first;
    Recorder::Record("Shop", "Open");
    EXPECT_EQ(Recorder::Get().Count("Shop"), 1);
  }
  engine::Engine second;
  EXPECT_TRUE(Recorder::Get().All().empty());
}

TEST(RecorderJoinTest, SeparatesTheArgumentsBySpacesAndQuotesEmptyOrSpacedOnes) {
  EXPECT_EQ(Recorder::Join({}), "");
  EXPECT_EQ(Recorder::Join({"one"}), "one");
  EXPECT_EQ(Recorder::Join({"3", "1", Recorder::Flag(true)}), "3 1 true");
  EXPECT_EQ(Recorder::Join({"a", "", "b"}), "a \"\" b") << "an empty argument keeps its place";
  // Without the quotes this would read as three arguments instead of two.
  EXPECT_EQ(Recorder::Join({"Serve/{a tea}", "7"}), "\"Serve/{a tea}\" 7");
}

TEST_F(RecorderTest, ScenarioChecksFindACallWithOrWithoutItsDetailAndCountThem) {
  using engine::RecorderChecks;
  struct Case {
    const char* source;
    const char* call;
    // No value accepts whatever detail was recorded, while an empty string asks for an empty one:
    // "" fails for Start, whose details are 0 and 5, but holds for After_Wash.
    std::optional<std::string> detail;
    bool holds;
  };
  const Case cases[] = {
      {"Tutorials", "Start", std::nullopt, true}, {"Tutorials", "Start", "5", true},
      {"Tutorials", "Start", "0", true},          {"Tutorials", "Start", "", false},
      {"Tutorials", "Start", "05", false},        {"Shop", "Start", std::nullopt, false},
      {"Tutorials", "After_Wash", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecorderChecks::Recorded(Recorder::Get(), c.source, c.call, c.detail).ok, c.holds)
        << c.source << " " << c.call << " " << c.detail.value_or("(any)");
  }
  EXPECT_TRUE(RecorderChecks::RecordedCount(Recorder::Get(), "Tutorials", "Start", 2).ok);
  // Asking for a count of 0 is a valid check and states that a call did not happen.
  EXPECT_TRUE(RecorderChecks::RecordedCount(Recorder::Get(), "Shop", "Close", 0).ok);
  const engine::ScriptCheckResult miss = RecorderChecks::RecordedCount(Recorder::Get(), "Tutorials", "Start", 1);
  EXPECT_FALSE(miss.ok);
  EXPECT_EQ(miss.found, "2 recorded: [0] [5]") << "the report names what was recorded";
}

}  // namespace
