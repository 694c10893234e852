/*
 * Checks the scenario script language from the text of a line up to whole runs. The parser splits
 * lines into words, ScriptArgs and ScriptTarget turn words into numbers, durations and places to
 * tap, and ScenarioRunner executes the lines against a small scene. The runner tests feed a script
 * as a string and judge it by the exit code, 0 for a pass and 1 for a failure, and by the report
 * in the error stream. Tests add commands and checks of their own to the runner's table before a
 * run, mostly to look inside the game from a script.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptCommandTable.h"
#include "engine/script/ScriptFailure.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/TextMesh.h"

namespace {

using engine::ScriptArgs;
using engine::ScriptFailure;
using engine::ScriptParser;
using engine::ScriptTarget;
using engine::ScriptWord;

// W makes a bare word and Q a quoted one. The difference outlives the parsing: ScriptTarget reads
// a bare word as a path or point and a quoted one as shown text.
ScriptWord W(std::string text) { return {std::move(text), false}; }
ScriptWord Q(std::string text) { return {std::move(text), true}; }

TEST(ScriptParserTest, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<ScriptWord> words;
  };
  // A # opens a comment only where a word could begin: inside quotes and in the middle of a bare
  // word it is plain text. Inside quotes a backslash escapes a quote, a backslash or n. An empty
  // pair of quotes is still a word, which lets a check expect an empty text.
  const Case cases[] = {
      {"tap Canvas/Panel/Button", {W("tap"), W("Canvas/Panel/Button")}},
      {"  wait\t2.5s  ", {W("wait"), W("2.5s")}},
      {"tap \"시작 하기\"", {W("tap"), Q("시작 하기")}},
      {"check text A \"#1 of 2\" # the count", {W("check"), W("text"), W("A"), Q("#1 of 2")}},
      {"print \"say \\\"hi\\\" \\\\ bye\"", {W("print"), Q("say \"hi\" \\ bye")}},
      {"check shown \"one\\ntwo\"", {W("check"), W("shown"), Q("one\ntwo")}},
      {"check text A \"\"", {W("check"), W("text"), W("A"), Q("")}},
      {"tap @540,960#no space", {W("tap"), W("@540,960#no"), W("space")}},
      {"# only a comment", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScriptParser::Split(c.line), c.words) << c.line;
  }
}

TEST(ScriptParserTest, RejectsBrokenQuotes) {
  // Three breaks: a quote that is never closed, one that opens inside a bare word, and text that
  // follows a closing quote without a space.
  for (const char* line : {"tap \"unterminated", "tap ab\"cd\"", "tap \"a\"b"}) {
    EXPECT_THROW(ScriptParser::Split(line), ScriptFailure) << line;
  }
}

TEST(ScriptParserTest, KeepsLineNumbersAndSkipsBlankLines) {
  // Blank and comment lines give no entry but still count, so the two commands keep numbers 3 and
  // 5. The carriage return of a Windows line end is dropped from the source.
  auto lines = ScriptParser::Parse("# header\n\nlaunch Demo\r\n   \nwait 3 # frames\n", "s.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].source, "launch Demo");
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(lines[1].words.size(), 2u);

  try {
    ScriptParser::Parse("launch\nprint \"open\n", "bad.txt");
    FAIL() << "an unterminated quote parsed";
  } catch (const ScriptFailure& f) {
    EXPECT_NE(std::string(f.what()).find("bad.txt:2:"), std::string::npos) << f.what();
  }
}

TEST(ScriptArgsTest, ReadsDurationsFlagsAndNumbers) {
  struct Case {
    const char* word;
    double seconds;  // -1: not a duration
  };
  // A unit is required, and the range ends at 36500 days, inclusive. That is 3153600000 s, so
  // 1e10s lies above it. The nan rows matter because a nan compares false with everything and
  // would slip past a plain "too small or too large" test; 1e999 does not fit a double.
  const Case cases[] = {{"2.5s", 2.5},  {"250ms", 0.25}, {"10m", 600.0}, {"1h", 3600.0}, {"2d", 172800.0},
                        {"0s", 0.0},    {"5", -1.0},     {"s", -1.0},    {"-1s", -1.0},  {"1.5.2s", -1.0},
                        {"3sec", -1.0}, {"36500d", 36500.0 * 86400.0}, {"36501d", -1.0}, {"1e10s", -1.0},
                        {"infs", -1.0}, {"nans", -1.0}, {"-nans", -1.0}, {"1e999ms", -1.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ScriptArgs::ParseSeconds(c.word), c.seconds) << c.word;
  }

  ScriptArgs args({W("on"), W("off"), W("42"), W("4x"), W("maybe")}, "demo USAGE");
  EXPECT_TRUE(args.Flag(0));
  EXPECT_FALSE(args.Flag(1));
  EXPECT_EQ(args.Integer(2), 42);
  // "4x" starts with a number, but the whole word has to be one.
  EXPECT_THROW(args.Integer(3), ScriptFailure);
  EXPECT_THROW(args.Flag(4), ScriptFailure);
  EXPECT_THROW(args.text(5), ScriptFailure);
  try {
    // Asks for zero to two words while five are there; the report has to carry the usage text
    // given to the constructor.
    args.Expect(0, 2);
    FAIL() << "five words passed for at most two";
  } catch (const ScriptFailure& f) {
    EXPECT_NE(std::string(f.what()).find("demo USAGE"), std::string::npos) << f.what();
  }
}

TEST(ScriptTargetTest, TellsPathsTextsAndPoints) {
  ScriptTarget path = ScriptTarget::Parse(W("Canvas/Panel/Button"));
  EXPECT_EQ(path.kind, ScriptTarget::Kind::Path);
  EXPECT_EQ(path.value, "Canvas/Panel/Button");

  // A quoted word is a shown text, even when it looks like a path or a point.
  ScriptTarget text = ScriptTarget::Parse(Q("@1,2"));
  EXPECT_EQ(text.kind, ScriptTarget::Kind::Text);
  EXPECT_EQ(text.value, "@1,2");

  ScriptTarget point = ScriptTarget::Parse(W("@540.5,-10"));
  EXPECT_EQ(point.kind, ScriptTarget::Kind::Point);
  EXPECT_FLOAT_EQ(point.point.x, 540.5f);
  EXPECT_FLOAT_EQ(point.point.y, -10.0f);

  // Both coordinates must be there and be finite. 1e99 is a valid double but does not fit the
  // float the point is kept in. An empty bare word names nothing and is refused too.
  for (const char* bad : {"@540", "@a,b", "@1,", "@,2", "", "@nan,5", "@5,inf", "@1e99,5"}) {
    EXPECT_THROW(ScriptTarget::Parse(W(bad)), ScriptFailure) << bad;
  }
}

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = (std::filesystem::path(::testing::TempDir()) / "script-test-data").string();
    // The folder's path is the same for each test of this fixture, so what an earlier test saved
    // is removed before the next begins.
    std::filesystem::remove_all(dataDir_);
  }

  engine::ScenarioOptions Options() {
    engine::ScenarioOptions o;
    o.dataDir = dataDir_;
    o.startScene = "Probe";
    // A button "Go" that changes a label: enough to see taps land and texts change.
    o.onEngine = [](engine::Engine& e) {
      e.scenes().Register("Probe", [] {
        engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
        engine::Text* label = engine::UiBuilder::CreateText(canvas, "Label", "Waiting");
        engine::UiBuilder::Place(engine::UiBuilder::RectOf(label), {0.5f, 1.0f}, {0.0f, -100.0f});
        engine::Button* go = engine::UiBuilder::CreateButton(canvas, "Go", "Go");
        // Held as a Ref, so a click that comes after the label is destroyed finds it false and
        // does nothing.
        engine::Ref<engine::Text> ref = label;
        go->onClick.AddListener([ref] {
          if (ref) ref->text = "Gone";
        });
        // World labels: one shown, one hidden, and an object with none.
        engine::GameObject::Create("Sign")->AddComponent<engine::TextMesh>()->text = "<b>Open</b>";
        engine::GameObject* hidden = engine::GameObject::Create("Hidden");
        hidden->AddComponent<engine::TextMesh>()->text = "Shut";
        hidden->SetActive(false);
        engine::GameObject::Create("Bare");
      });
    };
    return o;
  }

  int Run(engine::ScenarioRunner& runner, const std::string& script) {
    // Both streams are emptied first, so a report read after Run belongs to that run, even when a
    // test uses one runner several times.
    out_.str({});
    err_.str({});
    return runner.RunText(script, "probe.txt", out_, err_);
  }

  // Each line, run after a launch, fails with a report holding its fragment.
  struct Failure {
    const char* line;
    const char* report;
  };
  void ExpectFailures(engine::ScenarioRunner& runner, std::initializer_list<Failure> cases) {
    for (const Failure& c : cases) {
      EXPECT_EQ(Run(runner, std::string("launch\n") + c.line + "\n"), 1) << c.line;
      EXPECT_NE(err_.str().find(c.report), std::string::npos) << c.line << "\n" << err_.str();
    }
  }

  std::string dataDir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ScenarioRunnerTest, GameCommandsAndChecksJoinTheTable) {
  engine::ScenarioRunner runner(Options());
  std::vector<std::string> seen;
  runner.commands().AddCommand("note", [&](engine::ScenarioRunner&, const ScriptArgs& a) {
    // The words hold the arguments without the command's own name, and a quoted argument with a
    // space stays one word.
    for (const auto& w : a.words()) seen.push_back(w.text);
  });
  bool flag = false;
  runner.commands().AddCheck("flag", [&](engine::ScenarioRunner&, const ScriptArgs&) {
    return flag ? engine::ScriptCheckResult::Pass() : engine::ScriptCheckResult::Fail("flag up", "flag down");
  });
  runner.commands().AddCommand("raise", [&](engine::ScenarioRunner&, const ScriptArgs&) { flag = true; });

  // No launch is needed here: commands and checks that do not touch the game run without it. The
  // check passes only because raise ran on the line before.
  EXPECT_EQ(Run(runner, "note a \"b c\"\nraise\ncheck flag\n"), 0) << err_.str();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b c"}));
}

TEST_F(ScenarioRunnerTest, ANameRegisteredTwiceIsRefused) {
  engine::ScenarioRunner runner(Options());
  auto nothing = [](engine::ScenarioRunner&, const ScriptArgs&) {};
  auto pass = [](engine::ScenarioRunner&, const ScriptArgs&) { return engine::ScriptCheckResult::Pass(); };
  runner.commands().AddCommand("book", nothing);
  runner.commands().AddCheck("book", pass);  // a command and a check may share a name
  // A logic_error, not a ScriptFailure: the mistake lies in the code that fills the table, not in
  // a script.
  EXPECT_THROW(runner.commands().AddCommand("book", nothing), std::logic_error);
  EXPECT_THROW(runner.commands().AddCheck("book", pass), std::logic_error);
}

TEST_F(ScenarioRunnerTest, ReportsTheFailingLineAndStopsThere) {
  engine::ScenarioRunner runner(Options());
  int after = 0;
  runner.commands().AddCommand("count", [&](engine::ScenarioRunner&, const ScriptArgs&) { ++after; });

  EXPECT_EQ(Run(runner, "# a comment\nlaunch\ncheck text Canvas/Label \"Nope\"\ncount\n"), 1);
  EXPECT_NE(err_.str().find("probe.txt:3: check text Canvas/Label \"Nope\""), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("  expected: \"Nope\""), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("  found: \"Waiting\""), std::string::npos) << err_.str();
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(runner.running());

  EXPECT_EQ(Run(runner, "count\nlaunhc Probe\ncount\n"), 1);
  EXPECT_NE(err_.str().find("probe.txt:2: launhc Probe\n  error: unknown command 'launhc'"), std::string::npos)
      << err_.str();
  // The count before the unknown command did run, the one after it did not: names are looked up as
  // each line is reached, not for the whole script beforehand.
  EXPECT_EQ(after, 1);

  EXPECT_EQ(Run(runner, "check sideways x\n"), 1);
  EXPECT_NE(err_.str().find("unknown check 'sideways'"), std::string::npos) << err_.str();

  // Commands that need the game say so instead of crashing.
  EXPECT_EQ(Run(runner, "tap @1,1\n"), 1);
  EXPECT_NE(err_.str().find("not running"), std::string::npos) << err_.str();
}

TEST_F(ScenarioRunnerTest, TapsByTextAndWaitsWithATimeout) {
  engine::ScenarioRunner runner(Options());
  // The tap finds the button by the text it shows. Its listener changes the label, so one tap
  // makes "Gone" appear and "Waiting" vanish.
  EXPECT_EQ(Run(runner, "fresh\nlaunch\ncheck scene Probe\ntap \"Go\"\ncheck shown \"Gone\"\n"
                        "check not-shown \"Waiting\"\ncheck active Canvas/Go true\n"),
            0)
      << err_.str();

  EXPECT_EQ(Run(runner, "launch\nwait until \"Gone\" timeout 0.5s\n"), 1);
  EXPECT_NE(err_.str().find("expected: a text showing \"Gone\" within 0.5s"), std::string::npos) << err_.str();
  // The report also names the text that was showing when the time ran out, which helps to see
  // where the game got stuck.
  EXPECT_NE(err_.str().find("\"Waiting\""), std::string::npos) << err_.str();

  EXPECT_EQ(Run(runner, "launch\ntap \"Missing\"\n"), 1);
  EXPECT_NE(err_.str().find("no shown text \"Missing\""), std::string::npos) << err_.str();
}

TEST_F(ScenarioRunnerTest, RecordedChecksWaitForAStandInsCall) {
  engine::ScenarioRunner runner(Options());
  runner.commands().AddCommand("ask", [](engine::ScenarioRunner&, const ScriptArgs& a) {
    engine::Recorder::Record("Shop", "Open", a.text(0));
  });
  // The count is 0 before the call and 1 after it, so neither the wait nor the check uses up or
  // repeats a record. The recorded check may name the argument or leave it out.
  EXPECT_EQ(Run(runner, "launch\ncheck recorded-count Shop Open 0\nask \"material/tea mat\"\n"
                        "wait until recorded Shop Open \"material/tea mat\" timeout 0.5s\n"
                        "check recorded Shop Open\ncheck recorded-count Shop Open 1\n"),
            0)
      << err_.str();

  EXPECT_EQ(Run(runner, "launch\nask currency\nwait until recorded Shop Open \"material\" timeout 0.2s\n"), 1);
  EXPECT_NE(err_.str().find("expected: Shop Open [material] within 0.2s"), std::string::npos) << err_.str();
  // Reads 1 although the run before recorded a call as well, so each of these runs starts with no
  // records.
  EXPECT_NE(err_.str().find("found: 1 recorded: [currency]"), std::string::npos) << err_.str();
}

TEST_F(ScenarioRunnerTest, TheDeviceClockCarriesAcrossRelaunchesAndClosedTime) {
  engine::ScenarioRunner runner(Options());
  runner.commands().AddCheck("utc-hour", [](engine::ScenarioRunner&, const ScriptArgs& a) {
    auto t = engine::DeviceClock::UtcNow();
    // Takes the time since midnight and cuts it to whole hours, so 09:30 gives 9 and the few
    // frames a launch runs do not disturb the result.
    auto hour = std::chrono::floor<std::chrono::hours>(t - std::chrono::floor<std::chrono::days>(t)).count();
    if (hour == a.Integer(0)) return engine::ScriptCheckResult::Pass();
    return engine::ScriptCheckResult::Fail("hour " + a.text(0), "hour " + std::to_string(hour));
  });
  runner.commands().AddCheck("zone", [](engine::ScenarioRunner&, const ScriptArgs& a) {
    int zone = engine::DeviceClock::ZoneOffsetMinutes();
    if (zone == a.Integer(0)) return engine::ScriptCheckResult::Pass();
    return engine::ScriptCheckResult::Fail(a.text(0), std::to_string(zone));
  });

  // The clock goes 09:30, 10:30 after the first advance and 12:30 after the second, which is made
  // while the game is closed. The zone of 540 minutes never shifts the UTC hour, and both clock
  // and zone survive quit and relaunch.
  EXPECT_EQ(Run(runner, "clock 2026-12-27T09:30:00Z\nzone +09:00\nlaunch\ncheck utc-hour 9\ncheck zone 540\n"
                        "advance 1h\ncheck utc-hour 10\nquit\nadvance 2h\nlaunch\ncheck utc-hour 12\n"
                        "check zone 540\nrelaunch\ncheck utc-hour 12\n"),
            0)
      << err_.str();
  // A zone in the clock's own text counts: 18:30 at +09:00 is 09:30 UTC.
  EXPECT_EQ(Run(runner, "clock 2026-12-27T18:30:00+09:00\nlaunch\ncheck utc-hour 9\n"), 0) << err_.str();
  // There is no month 13; the line fails instead of rolling over into the next year.
  EXPECT_EQ(Run(runner, "clock 2026-13-01T00:00:00Z\n"), 1);
}

TEST_F(ScenarioRunnerTest, NoLogLooksOnlySinceTheLastLaunch) {
  engine::ScenarioRunner runner(Options());
  runner.commands().AddCommand("say", [](engine::ScenarioRunner&, const ScriptArgs& a) {
    engine::Log::Info("Probe: " + a.text(0));
  });
  // The line is written before the launch, so it falls outside the stretch of log that the check
  // reads.
  EXPECT_EQ(Run(runner, "say boom\nlaunch\ncheck no-log \"boom\"\n"), 0) << err_.str();
  // Before any launch it looks at everything since the runner began.
  EXPECT_EQ(Run(runner, "say boom\ncheck no-log \"Probe: boom\"\n"), 1);
  EXPECT_NE(err_.str().find("probe.txt:2:"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("found: \"Probe: boom\""), std::string::npos) << err_.str();

  // A relaunch starts the count again; a line written while running is seen at once.
  EXPECT_EQ(Run(runner, "launch\nsay bang\nrelaunch\ncheck no-log \"Probe: bang\"\nsay bang\n"
                        "check no-log \"Probe: bang\"\n"),
            1);
  EXPECT_NE(err_.str().find("probe.txt:6:"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("expected: no log line since the launch holding \"Probe: bang\""), std::string::npos)
      << err_.str();
}

TEST_F(ScenarioRunnerTest, LabelReadsAShownWorldText) {
  engine::ScenarioRunner runner(Options());
  EXPECT_EQ(Run(runner, "launch\ncheck label Sign \"Open\"\nwait until label Sign \"Open\" timeout 0.1s\n"), 0)
      << err_.str();
  // Each reason for a miss has its own wording: another text, the right text on a hidden object,
  // an object without a label, and no object at all. "Shut" on Hidden matches letter for letter
  // and still fails.
  ExpectFailures(runner, {
      {"check label Sign \"Shut\"", "found: \"Open\""},
      {"check label Hidden \"Shut\"", "found: \"Shut\", hidden"},
      {"check label Bare \"Open\"", "found: no world label at Bare"},
      {"check label Nowhere \"Open\"", "found: no object at Nowhere"},
  });
}

TEST_F(ScenarioRunnerTest, NewChecksNameTheirUsageOnBadArguments) {
  engine::ScenarioRunner runner(Options());
  ExpectFailures(runner, {
      {"check label Sign", "error: too few arguments (usage: check label PATH \"expected\")"},
      {"check label Sign a b", "error: too many arguments (usage: check label PATH \"expected\")"},
      {"check no-log", "error: too few arguments (usage: check no-log \"fragment\")"},
      {"check no-log \"\"", "error: expected a fragment of a log line, found \"\" (usage: check no-log"},
      {"language klingon", "error: expected kor, jp or en, found 'klingon'"},
  });
}

TEST_F(ScenarioRunnerTest, NumbersARunCannotHonourFailTheirLine) {
  engine::ScenarioRunner runner(Options());
  // The amounts sit just past a limit or are only partly a number. 2147483648 is one more than an
  // int holds; 4294967296 would wrap to seed 0 and 4294967297 to a count of 1 in 32 bits. "wait
  // 36500d" is a valid duration, yet even one frame per second would exceed 2000000 frames. The
  // zone rows begin like a valid zone and then go wrong, so reading only the first digits is not
  // enough.
  const Failure cases[] = {
      {"wait 2147483648", "2147483648 frames would pass the run's cap of 2000000 frames"},
      {"wait 2000001", "would pass the run's cap"},
      {"wait -1", "a negative frame count"},
      {"wait 2.5", "expected a whole number, found '2.5'"},
      {"wait 1e10s", "expected a duration like 2.5s, from 0s to 36500d, found '1e10s'"},
      {"wait infs", "found 'infs'"},
      {"wait nans", "found 'nans'"},
      {"wait -1s", "found '-1s'"},
      {"wait 36500d", "would pass the run's cap"},
      {"wait until \"Gone\" timeout nans", "found 'nans'"},
      {"wait until \"Gone\" timeout infs", "found 'infs'"},
      {"advance nans", "found 'nans'"},
      {"advance 1e300s", "found '1e300s'"},
      {"seed 4294967296", "expected a whole number from 0 to 4294967295, found '4294967296'"},
      {"seed -1", "expected a whole number from 0 to 4294967295"},
      {"drag @1,1 @2,2 frames 2147483648", "expected a whole number from 1 to 2147483647"},
      {"drag @1,1 @2,2 frames 0", "expected a whole number from 1 to 2147483647"},
      {"drag @1,1 @2,2 frames 2000000", "would pass the run's cap"},
      {"tap @nan,5", "expected a screen point like @540,960, found '@nan,5'"},
      {"check recorded-count Probe Call 4294967297", "expected a whole number from 0 to 2147483647"},
      {"zone +99999999999", "expected a zone like +09:00, found '+99999999999'"},
      {"zone +-5", "expected a zone like +09:00"},
      {"zone +9abc", "expected a zone like +09:00"},
      {"zone +09:", "expected a zone like +09:00"},
      {"clock 2026-12-27T-1:00:00Z", "expected a time like 2026-12-27T09:00:00Z"},
      {"clock 2026-12-27T09:00:00+99:00", "expected a time like 2026-12-27T09:00:00Z"},
  };
  for (const Failure& c : cases) {
    EXPECT_EQ(Run(runner, std::string("launch\n") + c.line + "\n"), 1) << c.line;
    const std::string report = err_.str();
    // The error must follow the echoed line directly. That tells a refused argument from a check
    // that ran and reported what it expected and found.
    EXPECT_NE(report.find(std::string("probe.txt:2: ") + c.line + "\n  error: "), std::string::npos) << report;
    EXPECT_NE(report.find(c.report), std::string::npos) << c.line << "\n" << report;
  }
  // The largest honest amounts still run.
  EXPECT_EQ(Run(runner, "zone +9\nzone -05:30\nzone UTC\nadvance 36500d\nlaunch\nwait 0\nwait 0s\n"
                        "wait until \"Waiting\" timeout 36500d\n"),
            0)
      << err_.str();
}

TEST_F(ScenarioRunnerTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // A folder of this test's own: the shared data folder is emptied by tests running beside it.
  const std::string dir = (std::filesystem::path(::testing::TempDir()) / "script-test-screenshots").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/plain-file";
  // An ordinary file used as a parent folder, so no folder can be made at that path.
  std::ofstream(file) << "x";
  engine::ScenarioRunner runner(Options());
  // The c_str() pointers refer to temporary strings that live until this call ends. Kept in a
  // variable and used later, the list would hold dangling pointers.
  ExpectFailures(runner, {
      {("screenshot " + file + "/shot.png").c_str(), "its folder cannot be made"},
      {("screenshot " + dir).c_str(), "it is a folder"},
      {"screenshot /proc/shot.png", "cannot write the screenshot /proc/shot.png ("},
      {"screenshot \"\"", "expected a file name"},
  });
  // The folder "shots" does not exist yet, so this also shows that a missing folder is made for
  // the screenshot.
  const std::string shot = dir + "/shots/ok.png";
  EXPECT_EQ(Run(runner, "launch\nscreenshot " + shot + "\n"), 0) << err_.str();
  EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(ScenarioRunnerTest, TheLanguageOptionIsTheDevicesUntilAScriptSaysOtherwise) {
  struct Case {
    const char* option;
    const char* script;
    engine::SystemLanguage expected;
  };
  const Case cases[] = {
      {"jp", "launch\n", engine::SystemLanguage::Japanese},
      {"kor", "launch\n", engine::SystemLanguage::Korean},
      {"jp", "language en\nlaunch\n", engine::SystemLanguage::English},
  };
  for (const Case& c : cases) {
    engine::ScenarioOptions options = Options();
    options.language = c.option;
    engine::ScenarioRunner runner(options);
    // Starts as Unknown, which no case expects, so a note command that never ran cannot pass by
    // chance.
    engine::SystemLanguage seen = engine::SystemLanguage::Unknown;
    runner.commands().AddCommand("note", [&](engine::ScenarioRunner&, const ScriptArgs&) {
      seen = engine::Application::systemLanguage();
    });
    // The note comes after the launch and reads what the running game would be told. In the last
    // case the script's own language line, placed before the launch, wins over the option.
    EXPECT_EQ(Run(runner, std::string(c.script) + "note\n"), 0) << err_.str();
    EXPECT_EQ(seen, c.expected) << c.option << " / " << c.script;
  }
  // A word that names no language keeps the environment's, and says so.
  engine::ScenarioOptions options = Options();
  options.language = "xx";
  // No script is run here: making the runner is enough to read the option and log the complaint.
  engine::ScenarioRunner runner(options);
  EXPECT_TRUE(engine::Log::Contains("no language 'xx'"));
}

}  // namespace
