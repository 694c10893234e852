#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using engine::FileWriter;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FileWriter::Bytes Text(std::string text) {
  return [text = std::move(text)] { return text; };
}

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/teashop-filewriter-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
    engine_.emplace();
    engine::Log::ClearRecent();
  }
  void TearDown() override {
    engine::SafeFile::SetMadeFailure(nullptr);
    engine_.reset();
    fs::remove_all(dir_);
  }
  // The disk full for the files of the folder until Free(); counts the writes tried meanwhile.
  void Full() {
    const std::string folder = dir_.string() + "/";
    engine::SafeFile::SetMadeFailure([folder, tries = tries_](const std::string& path) {
      if (path.rfind(folder, 0) != 0) return 0;
      ++*tries;
      return ENOSPC;
    });
  }
  void Free() { engine::SafeFile::SetMadeFailure(nullptr); }
  int Tries() const { return *tries_; }
  int LogLines(const std::string& fragment) const {
    int n = 0;
    for (const std::string& line : engine::Log::Recent()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  FileWriter& Writer() { return FileWriter::Get(); }
  std::string At(const std::string& name) const { return (dir_ / name).string(); }
  void Frame() { engine_->Frame(1.0f / 60.0f); }

  std::optional<engine::Engine> engine_;
  fs::path dir_;
  std::shared_ptr<std::atomic<int>> tries_ = std::make_shared<std::atomic<int>>(0);
};

TEST_F(FileWriterTest, WritesLandInTheOrderGivenSoTheLastStateOfEachFileWins) {
  struct Write {
    const char* file;
    const char* bytes;
  };
  const std::vector<Write> writes = {{"a", "1"}, {"b", "x"}, {"a", "2"}, {"a", "3"}, {"b", "y"}, {"c", ""}};
  for (const Write& w : writes) Writer().Submit(At(w.file), Text(w.bytes));
  Writer().Drain();
  EXPECT_EQ(Writer().Pending(), 0);
  EXPECT_EQ(ReadAll(dir_ / "a"), "3");
  EXPECT_EQ(ReadAll(dir_ / "b"), "y");
  EXPECT_TRUE(fs::exists(dir_ / "c"));
  EXPECT_EQ(ReadAll(dir_ / "c"), "");
}

TEST_F(FileWriterTest, AWriteWaitingItsTurnIsReplacedByANewerOneOfTheSameFile) {
  std::vector<std::string> made;
  std::mutex gate;
  gate.lock();  // holds the writer on the first write while the others queue behind it
  Writer().Submit(At("first"), [&] {
    std::lock_guard hold(gate);
    made.push_back("first");
    return std::string("first");
  });
  for (const char* state : {"1", "2", "3"}) {
    Writer().Submit(At("doc"), [&made, state] {
      made.push_back(state);
      return std::string(state);
    });
  }
  gate.unlock();
  Writer().Drain();
  EXPECT_EQ(made, (std::vector<std::string>{"first", "3"}));
  EXPECT_EQ(ReadAll(dir_ / "doc"), "3");
}

TEST_F(FileWriterTest, TheBytesAreMadeOffTheCallingThread) {
  std::thread::id maker;
  Writer().Submit(At("a"), [&maker] {
    maker = std::this_thread::get_id();
    return std::string("made");
  });
  Writer().Drain();
  EXPECT_NE(maker, std::this_thread::get_id());
  EXPECT_EQ(ReadAll(dir_ / "a"), "made");
}

TEST_F(FileWriterTest, TheEndOfAFrameAndEveryDrainAskTheSourcesForWhatChanged) {
  std::optional<std::string> changed;
  const int source = Writer().AddSource([&] {
    if (changed) Writer().Submit(At("doc"), Text(*changed));
    changed.reset();
  });
  changed = "frame";
  Frame();
  EXPECT_FALSE(changed);  // handed over by the frame, not by the drain below
  Writer().Drain();
  EXPECT_EQ(ReadAll(dir_ / "doc"), "frame");

  changed = "drain";
  Writer().Drain();
  EXPECT_EQ(ReadAll(dir_ / "doc"), "drain");

  Writer().RemoveSource(source);
  changed = "gone";
  Writer().Drain();
  EXPECT_EQ(ReadAll(dir_ / "doc"), "drain");
}

TEST_F(FileWriterTest, AFailedWriteIsLoggedAndTriedAgainAtTheNextFrame) {
  const fs::path later = dir_ / "later";
  Writer().Submit((later / "doc").string(), Text("kept"));
  Writer().Drain();
  EXPECT_TRUE(engine::Log::Contains("could not be written"));
  EXPECT_EQ(Writer().Failed(), std::vector<std::string>{(later / "doc").string()});

  fs::create_directories(later);
  Frame();
  Writer().Drain();
  EXPECT_EQ(ReadAll(later / "doc"), "kept");
  EXPECT_TRUE(Writer().Failed().empty());
}

TEST_F(FileWriterTest, AFailedWriteIsNotTriedAgainOverANewerOne) {
  const fs::path later = dir_ / "later";
  Writer().Submit((later / "doc").string(), Text("old"));
  Writer().Drain();
  fs::create_directories(later);
  Writer().Submit((later / "doc").string(), Text("new"));
  Writer().Drain();
  Frame();
  Writer().Drain();
  EXPECT_EQ(ReadAll(later / "doc"), "new");
}

TEST_F(FileWriterTest, AFailureToMakeTheBytesWritesNothing) {
  Writer().Submit(At("doc"), [] () -> std::string { throw std::runtime_error("no cipher"); });
  Writer().Drain();
  EXPECT_FALSE(fs::exists(dir_ / "doc"));
  EXPECT_TRUE(engine::Log::Contains("no cipher"));
}

TEST_F(FileWriterTest, TheEngineEndingWaitsForEveryWriteGiven) {
  for (int i = 0; i < 50; ++i) Writer().Submit(At("doc"), Text(std::string(1000, static_cast<char>('a' + i % 26))));
  engine_.reset();
  EXPECT_EQ(ReadAll(dir_ / "doc"), std::string(1000, static_cast<char>('a' + 49 % 26)));
}

TEST_F(FileWriterTest, ACommitGivenWhileTheLastOneWaitsJoinsItWithTheNewerBytesOfEachFile) {
  std::vector<std::string> made;
  std::mutex gate;
  gate.lock();  // holds the writer on the first write while the commits queue behind it
  Writer().Submit(At("first"), [&] {
    std::lock_guard hold(gate);
    return std::string("first");
  });
  const auto maker = [&made](std::string bytes) -> FileWriter::Bytes {
    return [&made, bytes] {
      made.push_back(bytes);
      return bytes;
    };
  };
  Writer().Commit(At("save.commit"), {{At("a"), maker("a1")}, {At("b"), maker("b1")}});
  Writer().Commit(At("save.commit"), {{At("a"), maker("a2")}, {At("c"), maker("c2")}});
  EXPECT_TRUE(Writer().Queued(At("b")));
  gate.unlock();
  Writer().Drain();
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"a2", "b1", "c2"}));
  EXPECT_EQ(ReadAll(dir_ / "a"), "a2");
  EXPECT_EQ(ReadAll(dir_ / "b"), "b1");
  EXPECT_EQ(ReadAll(dir_ / "c"), "c2");
  EXPECT_FALSE(fs::exists(dir_ / "save.commit"));
}

// A commit that failed must not be overtaken: the next commit of its journal carries its files, and
// without one it is tried again at the next frame's end.
TEST_F(FileWriterTest, AFailedCommitLandsWithTheNextOneOrAtTheNextFrame) {
  for (const bool another : {true, false}) {
    SCOPED_TRACE(another ? "another commit follows" : "the next frame");
    for (const char* name : {"a", "b"}) fs::remove(dir_ / name);
    // The commit's second file cannot be written.
    const std::string blocked = At("b.tmp");
    engine::SafeFile::SetMadeFailure([blocked](const std::string& path) { return path == blocked ? ENOSPC : 0; });
    Writer().Commit(At("save.commit"), {{At("a"), Text("a1")}, {At("b"), Text("b1")}});
    Writer().Drain();
    EXPECT_TRUE(engine::Log::Contains("could not be written"));
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    EXPECT_TRUE(Writer().Queued(At("b")));
    Free();
    if (another) {
      Writer().Commit(At("save.commit"), {{At("a"), Text("a2")}});
    } else {
      Frame();
    }
    Writer().Drain();
    EXPECT_EQ(ReadAll(dir_ / "a"), another ? "a2" : "a1");
    EXPECT_EQ(ReadAll(dir_ / "b"), "b1");
    EXPECT_TRUE(Writer().Failed().empty());
  }
}

// What waits on a commit (a purchase's confirmation) runs at a frame's end once that commit is on disk:
// not before, never while it keeps failing, and once it lands with a later try.
TEST_F(FileWriterTest, WhatWaitsOnACommitRunsOnlyOnceItHasLanded) {
  std::vector<std::string> ran;
  Writer().AfterLanded(At("save.commit"), [&ran] { ran.push_back("before any commit"); });
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"before any commit"});
  ran.clear();

  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a1")}, {At("b"), Text("b1")}});
  Writer().AfterLanded(At("save.commit"), [&ran] { ran.push_back("a1"); });
  Writer().AfterLanded(At("other.commit"), [&ran] { ran.push_back("another journal"); });
  for (int i = 0; i < 10; ++i) {
    Writer().Drain();
    Frame();
  }
  EXPECT_EQ(ran, std::vector<std::string>{"another journal"}) << "nothing landed for the failing journal";
  Free();
  for (int i = 0; i < 200 && ran.size() < 2; ++i) {
    Writer().Drain();
    Frame();
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"another journal", "a1"}));
  EXPECT_EQ(ReadAll(dir_ / "a"), "a1");
  // Abandoned, as by a kill: what was not written is dropped, and nothing waits on it any more.
  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a2")}});
  Writer().AfterLanded(At("save.commit"), [&ran] { ran.push_back("a2"); });
  Writer().Abandon();
  Free();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a3")}});
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(ReadAll(dir_ / "a"), "a1");
}

// A full disk: the failure is told once however long it lasts, the tries thin out to about one a
// second rather than one a frame, and the write lands (told too) once there is room again.
TEST_F(FileWriterTest, AWriteThatGoesOnFailingIsToldOnceAndTriedLessAndLessOften) {
  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a1")}, {At("b"), Text("b1")}});
  for (int i = 0; i < 200; ++i) {
    Frame();
    Writer().Drain();  // each try has ended before the next frame
  }
  EXPECT_EQ(LogLines(At("a") + " could not be written"), 1);
  EXPECT_NE(Writer().FailureReason().find("No space left on device"), std::string::npos) << Writer().FailureReason();
  // Each try writes the first file and stops there; a try a frame would be 200.
  EXPECT_GE(Tries(), 5);
  EXPECT_LE(Tries(), 12);
  EXPECT_TRUE(Writer().Queued(At("b")));
  EXPECT_TRUE(Writer().Failing());
  Free();
  for (int i = 0; i < 70 && Writer().Queued(At("b")); ++i) {
    Frame();
    Writer().Drain();
  }
  EXPECT_EQ(ReadAll(dir_ / "a"), "a1");
  EXPECT_EQ(ReadAll(dir_ / "b"), "b1");
  EXPECT_TRUE(Writer().Failed().empty());
  EXPECT_FALSE(Writer().Failing());
  Frame();
  EXPECT_EQ(LogLines(At("a") + " written again"), 1);
}

// Commits given while the tries pause wait with the stalled one, the newest bytes of each file
// taking the place of the older: once there is room, what lands is the last state, never an older
// commit over a newer one.
TEST_F(FileWriterTest, CommitsGivenWhileTheDiskIsFullLandAsTheLastStateOnly) {
  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a1")}, {At("b"), Text("b1")}});
  Writer().Drain();
  for (int i = 0; i < 30; ++i) {
    Frame();
    Writer().Commit(At("save.commit"), {{At("a"), Text("a" + std::to_string(i + 2))}});
    Writer().Drain();
  }
  Writer().Commit(At("save.commit"), {{At("c"), Text("c1")}});
  Writer().Drain();
  EXPECT_FALSE(fs::exists(dir_ / "a"));
  Free();
  for (int i = 0; i < 70 && !Writer().Failed().empty(); ++i) {
    Frame();
    Writer().Drain();
  }
  EXPECT_EQ(ReadAll(dir_ / "a"), "a31");
  EXPECT_EQ(ReadAll(dir_ / "b"), "b1");
  EXPECT_EQ(ReadAll(dir_ / "c"), "c1");
  EXPECT_FALSE(fs::exists(dir_ / "save.commit"));
}

// The end of the engine tries once more what failed; what still cannot land marks the writes lost,
// so the game does not end as if all were well.
TEST_F(FileWriterTest, TheEndTriesTheFailedWritesOnceMoreAndTellsWhatWasLost) {
  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a1")}, {At("b"), Text("b1")}});
  Writer().Submit(At("lone"), Text("l1"));
  Writer().Drain();
  Free();
  const int lost = FileWriter::LostWrites();
  engine_.reset();
  EXPECT_EQ(ReadAll(dir_ / "a"), "a1");
  EXPECT_EQ(ReadAll(dir_ / "lone"), "l1");
  EXPECT_EQ(FileWriter::LostWrites(), lost);

  engine_.emplace();
  Full();
  Writer().Commit(At("save.commit"), {{At("a"), Text("a2")}, {At("b"), Text("b2")}});
  Writer().Drain();
  engine_.reset();
  EXPECT_EQ(ReadAll(dir_ / "a"), "a1");
  EXPECT_TRUE(engine::Log::Contains(At("b") + " was not written"));
  EXPECT_EQ(FileWriter::LostWrites(), lost + 2);
}

}  // namespace
