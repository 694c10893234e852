/*
 * Tests saving several files as one commit. New contents are written to .tmp files beside their
 * targets, a journal naming the targets lands, the temporaries are renamed into place and the
 * journal is removed. Commit runs that whole path, and RollForward finishes or drops what an
 * interrupted run left behind. Most tests lay out such a state by hand, run one of the two, then
 * compare the targets, the leftovers and the lists in the returned Recovery. A complete journal is
 * what decides between the old files and the new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/app/CommitJournal.h"
#include "engine/app/SafeFile.h"
#include "tests/engine/TempFolder.h"

using engine::CommitJournal;
namespace fs = std::filesystem;

namespace {

using file_test::ReadAll;
using file_test::WriteAll;

class CommitJournalTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (dir_ / name).string(); }
  std::string Journal() const { return At("save.commit"); }
  std::vector<std::string> Names() const { return folder_.Names(); }
  // The filter handed to RollForward: a name in the journal is renamed only if this accepts it.
  static bool Ours(const std::string& name) {
    static const std::set<std::string> ours = {"a.json", "b.json", "c.json"};
    return ours.count(name) > 0;
  }
  // Passes no content check, so tests that use it have their temporaries accepted whatever the
  // bytes are.
  CommitJournal::Recovery Recover() const { return CommitJournal::RollForward(Journal(), Ours); }

  // Must stay declared before dir_, which is initialised from its path.
  file_test::TempFolder folder_{"teashop-commit"};
  const fs::path dir_ = folder_.path();
};

TEST_F(CommitJournalTest, ACommitLandsEveryFileAndLeavesNeitherTemporariesNorJournal) {
  WriteAll(dir_ / "a.json", "old a");
  // Covers replacing a file (a.json), creating one (b.json) and writing empty contents (c.json).
  // The name listing below shows that the empty file really exists.
  CommitJournal::Commit(Journal(), {{At("a.json"), "new a"}, {At("b.json"), "new b"}, {At("c.json"), ""}});
  EXPECT_EQ(ReadAll(dir_ / "a.json"), "new a");
  EXPECT_EQ(ReadAll(dir_ / "b.json"), "new b");
  EXPECT_EQ(ReadAll(dir_ / "c.json"), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.json", "b.json", "c.json"}));
  EXPECT_FALSE(Recover().found);
}

// The states a kill can leave between the first temporary file and the journal's removal, and what
// the next start makes of them: the old files before the journal landed, the new ones after.
TEST_F(CommitJournalTest, AKillAtAnyStepLeavesTheOldFilesOrIsRolledForwardToTheNew) {
  struct Case {
    const char* step;
    bool journal;
    std::vector<std::string> temps;    // new contents still beside their targets
    std::vector<std::string> renamed;  // targets already holding their new contents
    std::string a, b;                  // what the targets hold after the roll forward
  };
  const std::vector<Case> cases = {
      {"one temporary written", false, {"a.json"}, {}, "old a", "old b"},
      {"both written, no journal yet", false, {"a.json", "b.json"}, {}, "old a", "old b"},
      {"journal landed", true, {"a.json", "b.json"}, {}, "new a", "new b"},
      {"first renamed", true, {"b.json"}, {"a.json"}, "new a", "new b"},
      {"both renamed, journal left", true, {}, {"a.json", "b.json"}, "new a", "new b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The rows share one folder. A temporary left over from a row without a journal could
    // otherwise be picked up by a later row that has one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(dir_ / "a.json", "old a");
    WriteAll(dir_ / "b.json", "old b");
    for (const std::string& name : c.temps) WriteAll(dir_ / (name + ".tmp"), "new " + name.substr(0, 1));
    for (const std::string& name : c.renamed) WriteAll(dir_ / name, "new " + name.substr(0, 1));
    // The journal is a version line, one bare file name per line, and a closing end line. The
    // names are relative to the journal's own folder.
    if (c.journal) WriteAll(Journal(), "commit 1\na.json\nb.json\nend\n");
    const CommitJournal::Recovery r = Recover();
    EXPECT_EQ(r.found, c.journal);
    // Counts only the renames made by this recovery: one for "first renamed", none for "both
    // renamed". A named file without a temporary is taken as already renamed, not as an error.
    EXPECT_EQ(r.finished.size(), c.journal ? c.temps.size() : 0u);
    EXPECT_EQ(ReadAll(dir_ / "a.json"), c.a);
    EXPECT_EQ(ReadAll(dir_ / "b.json"), c.b);
    EXPECT_FALSE(fs::exists(Journal()));
  }
}

TEST_F(CommitJournalTest, AJournalNotWrittenByTheGameTouchesNothingOutsideWhatItMayRename) {
  fs::create_directories(dir_ / "inner");
  WriteAll(dir_ / "a.json.tmp", "new a");
  WriteAll(dir_ / "notes.txt.tmp", "someone else's");
  WriteAll(dir_ / "inner" / "x.tmp", "deeper");
  // One name the filter accepts and four that are refused: an unknown name, a path to the parent,
  // a path into a subfolder, and an empty line, which counts as a name of its own. The refusals do
  // not stop a.json from being finished.
  WriteAll(Journal(), "commit 1\na.json\nnotes.txt\n../a.json\ninner/x\n\nend\n");
  const CommitJournal::Recovery r = Recover();
  EXPECT_EQ(r.finished, std::vector<std::string>{"a.json"});
  EXPECT_EQ(r.refused, (std::vector<std::string>{"notes.txt", "../a.json", "inner/x", ""}));
  EXPECT_EQ(ReadAll(dir_ / "a.json"), "new a");
  EXPECT_TRUE(fs::exists(dir_ / "notes.txt.tmp"));
  EXPECT_TRUE(fs::exists(dir_ / "inner" / "x.tmp"));

  // In turn: an empty journal, one without its end line, one without its version line, and one
  // with another version. The end line is what tells a whole journal from one cut short.
  const std::vector<std::string> garbled = {"", "commit 1\na.json\n", "a.json\nend\n", "commit 2\na.json\nend\n"};
  for (const std::string& text : garbled) {
    SCOPED_TRACE(text);
    WriteAll(dir_ / "a.json", "old a");
    WriteAll(dir_ / "a.json.tmp", "new a");
    WriteAll(Journal(), text);
    const CommitJournal::Recovery g = Recover();
    EXPECT_TRUE(g.found);
    // A journal that cannot be read is reported and removed, and the waiting a.json.tmp is not
    // renamed even though its name would be allowed.
    EXPECT_FALSE(g.problem.empty());
    EXPECT_EQ(ReadAll(dir_ / "a.json"), "old a");
    EXPECT_FALSE(fs::exists(Journal()));
  }
}

// A temporary file the journal names that is not whole (torn, or not the game's) never replaces the
// good file: it is kept aside. Before any rename the commit is dropped whole, so the files stay one
// old state; once renames had begun, the sound files are finished.
TEST_F(CommitJournalTest, AnUnsoundTemporaryIsKeptAsideAndItsGoodFileStays) {
  // rfind with position 0 is a starts-with test, so "new b" is sound while "ne", the same text cut
  // short, is not.
  const auto sound = [](const std::string&, const std::string& bytes) { return bytes.rfind("new", 0) == 0; };
  struct Case {
    const char* step;
    std::string journal;
    std::vector<std::pair<std::string, std::string>> temps;  // name, contents
    std::vector<std::string> renamed;
    std::string a, b;
    std::vector<std::string> finished, keptAside, dropped;
  };
  // In the first row both temporaries are still there, so no rename has happened: the torn b.json
  // is kept aside and the sound a.json is dropped, leaving both old. In the last row a.json has no
  // temporary, so renames had begun: b.json is finished and only c.json is kept aside. Files
  // renamed before the recovery do not appear in finished.
  const std::vector<Case> cases = {
      {"no rename yet, one torn", "a.json\nb.json\n", {{"a.json", "new a"}, {"b.json", "ne"}}, {}, "old a", "old b", {}, {"b.json"}, {"a.json"}},
      {"no rename yet, both foreign", "a.json\nb.json\n", {{"a.json", "x"}, {"b.json", "y"}}, {}, "old a", "old b", {}, {"a.json", "b.json"}, {}},
      {"the first renamed, the second torn", "a.json\nb.json\n", {{"b.json", "torn"}}, {"a.json"}, "new a", "old b", {}, {"b.json"}, {}},
      {"the first renamed, then a sound and a torn one", "a.json\nb.json\nc.json\n",
       {{"b.json", "new b"}, {"c.json", "torn"}}, {"a.json"}, "new a", "new b", {"b.json"}, {"c.json"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* name : {"a.json", "b.json", "c.json"}) WriteAll(dir_ / name, std::string("old ") + name[0]);
    for (const auto& [name, bytes] : c.temps) WriteAll(dir_ / (name + ".tmp"), bytes);
    for (const std::string& name : c.renamed) WriteAll(dir_ / name, "new " + name.substr(0, 1));
    WriteAll(Journal(), "commit 1\n" + c.journal + "end\n");
    const CommitJournal::Recovery r = CommitJournal::RollForward(Journal(), Ours, sound);
    EXPECT_EQ(ReadAll(dir_ / "a.json"), c.a);
    EXPECT_EQ(ReadAll(dir_ / "b.json"), c.b);
    EXPECT_EQ(r.finished, c.finished);
    EXPECT_EQ(r.keptAside, c.keptAside);
    EXPECT_EQ(r.dropped, c.dropped);
    // Searching from four characters before the end can match only a name that ends in .tmp, so
    // "b.json.tmp.bad-" plus its suffix passes. For a name shorter than four characters the
    // subtraction wraps to a huge position and find returns npos.
    for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp", name.size() - 4), std::string::npos) << name;
    for (const std::string& name : c.keptAside) {
      const auto names = Names();
      EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(name + ".tmp.bad-", 0) == 0; }))
          << name;
    }
    EXPECT_FALSE(fs::exists(Journal()));
  }
}

TEST_F(CommitJournalTest, ACommitThatFailsBeforeItsJournalLeavesTheOldFilesAndNoTemporary) {
  WriteAll(dir_ / "a.json", "old a");
  WriteAll(dir_ / "b.json", "old b");
  // The second temporary file cannot be written.
  const std::string blocked = At("b.json.tmp");
  // The hook returns an errno value to make a write to that path fail, or 0 to let it through.
  // Only b.json.tmp meets a full disk, so the check on a.json.tmp below covers the tidying up of
  // the other temporary.
  engine::SafeFile::SetMadeFailure([blocked](const std::string& path) { return path == blocked ? ENOSPC : 0; });
  EXPECT_THROW(CommitJournal::Commit(Journal(), {{At("a.json"), "new a"}, {At("b.json"), "new b"}}), std::exception);
  // The hook is static and outlives the test, so it has to be reset or later writes could fail
  // too. EXPECT_THROW, unlike ASSERT_THROW, lets the test reach this line when the check fails.
  engine::SafeFile::SetMadeFailure(nullptr);
  EXPECT_EQ(ReadAll(dir_ / "a.json"), "old a");
  EXPECT_EQ(ReadAll(dir_ / "b.json"), "old b");
  EXPECT_FALSE(fs::exists(dir_ / "a.json.tmp"));
  EXPECT_FALSE(fs::exists(Journal()));
}

TEST_F(CommitJournalTest, ACommitFinishesTheOneLeftBeforeItFirst) {
  WriteAll(dir_ / "a.json", "old a");
  WriteAll(dir_ / "b.json.tmp", "left b");
  WriteAll(Journal(), "commit 1\nb.json\nend\n");
  // The new commit does not mention b.json. If it simply replaced the journal, nothing would name
  // b.json.tmp any more and the earlier commit would be lost.
  CommitJournal::Commit(Journal(), {{At("a.json"), "new a"}, {At("c.json"), "new c"}});
  EXPECT_EQ(ReadAll(dir_ / "a.json"), "new a");
  EXPECT_EQ(ReadAll(dir_ / "b.json"), "left b");
  EXPECT_EQ(ReadAll(dir_ / "c.json"), "new c");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.json", "b.json", "c.json"}));
}

TEST_F(CommitJournalTest, FilesOutsideTheJournalsFolderAreRefused) {
  fs::create_directories(dir_ / "other");
  // The subfolder exists, so the refusal is about where the file lies. The allowed a.json must not
  // appear either, as the commit is refused as a whole.
  EXPECT_THROW(CommitJournal::Commit(Journal(), {{At("a.json"), "a"}, {At("other/b.json"), "b"}}), std::invalid_argument);
  EXPECT_FALSE(fs::exists(dir_ / "a.json"));
}

}  // namespace

// A folder where the journal, a temporary file or a file of the commit goes (made by hand, or by a tool)
// is kept aside as a bad file is, and the commit lands: saving goes on rather than failing for good.
TEST_F(CommitJournalTest, AFolderInTheWayIsKeptAsideAndTheCommitLands) {
  // The four places a folder can block: the journal, a temporary, a target, and the journal's own
  // temporary. Each round has its own folder, so what one round keeps aside is not counted in the
  // next.
  for (const char* blocked : {"save.commit", "a.json.tmp", "b.json", "save.commit.tmp"}) {
    SCOPED_TRACE(blocked);
    file_test::TempFolder folder{"teashop-commit-folder"};
    const fs::path dir = folder.path();
    const auto at = [&dir](const std::string& name) { return (dir / name).string(); };
    // The nested file makes the folder non-empty, so it can neither be removed by a plain remove
    // nor replaced by renaming a file over it.
    fs::create_directories(dir / blocked / "inside");
    WriteAll(dir / blocked / "inside" / "kept.txt", "kept");
    ASSERT_NO_THROW(CommitJournal::Commit(at("save.commit"), {{at("a.json"), "new a"}, {at("b.json"), "new b"}}));
    EXPECT_EQ(ReadAll(dir / "a.json"), "new a");
    EXPECT_EQ(ReadAll(dir / "b.json"), "new b");
    EXPECT_FALSE(fs::is_directory(dir / blocked));
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(std::string(blocked) + ".bad-", 0) == 0) aside.push_back(name);
    }
    // Stops the test here if nothing was kept aside, since front() on an empty vector is
    // undefined.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(dir / aside.front() / "inside" / "kept.txt"), "kept") << "what the folder held is kept";
  }
}
