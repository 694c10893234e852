/*
 * Checks that SafeFile replaces a file whole or leaves the old one untouched, and that files it
 * moves aside keep their bytes. Each test works in its own temporary folder and compares both the
 * contents and the full list of names, so a leftover temporary fails the test as surely as wrong
 * bytes do. The engine is there for its clock, which is set to a fixed moment so that the stamps
 * in moved names can be written out in the expectations.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "tests/engine/TempFolder.h"

using engine::SafeFile;
namespace fs = std::filesystem;

namespace {

using file_test::ReadAll;
using file_test::WriteAll;

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace std::chrono;
    // This moment gives the stamp 20250102030405. The zone offset is set to zero as well, so the
    // stamp does not depend on the zone of the machine.
    engine_.clock().Set(sys_days{2025y / 1 / 2} + 3h + 4min + 5s);
    engine_.clock().SetZoneOffsetMinutes(0);
  }
  std::vector<std::string> Names() const { return folder_.Names(); }

  engine::Engine engine_;
  file_test::TempFolder folder_{"teashop-safefile"};
  // Initialised from folder_, so it has to stay declared below it.
  const fs::path dir_ = folder_.path();
};

TEST_F(SafeFileTest, AWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path file = dir_ / "SaveData.json";
  SafeFile::WriteAtomic(file.string(), std::string(4096, 'x'));
  // Five bytes over 4096: a write that did not cut the old file would leave a tail of x.
  SafeFile::WriteAtomic(file.string(), "short");
  EXPECT_EQ(ReadAll(file), "short");
  SafeFile::WriteAtomic(file.string(), "");
  EXPECT_EQ(ReadAll(file), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"SaveData.json"});
}

TEST_F(SafeFileTest, AFailedWriteThrowsAndLeavesWhatWasThereWithoutATemporary) {
  struct Case {
    const char* what;
    std::string target;
    std::vector<std::string> after;
  };
  // A missing folder cannot take the temporary.
  fs::create_directories(dir_ / "Taken");
  // A bystander: neither its bytes nor the list of names may change when the write beside it
  // fails. The list also shows that the missing folder is not created.
  WriteAll(dir_ / "Taken" / "kept", "old");
  const Case cases[] = {
      {"the folder is missing", (dir_ / "Missing" / "SaveData.json").string(), {"Taken"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(SafeFile::WriteAtomic(c.target, "new"), std::runtime_error);
    EXPECT_EQ(Names(), c.after);
    EXPECT_EQ(ReadAll(dir_ / "Taken" / "kept"), "old");
  }
}

TEST_F(SafeFileTest, AFolderWhereTheFileGoesIsKeptAsideAndTheWriteLands) {
  fs::create_directories(dir_ / "Taken");
  WriteAll(dir_ / "Taken" / "kept", "old");
  // A file cannot be renamed over a folder, so the folder first goes to a stamped name with its
  // contents, and the file then takes the free place.
  SafeFile::WriteAtomic((dir_ / "Taken").string(), "new");
  EXPECT_EQ(ReadAll(dir_ / "Taken"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Taken", "Taken.bad-20250102030405"}));
  EXPECT_EQ(ReadAll(dir_ / "Taken.bad-20250102030405" / "kept"), "old");
}

TEST_F(SafeFileTest, MovingAsideKeepsTheBytesUnderAFreeStampedName) {
  const fs::path file = dir_ / "DollInfo.json";
  const std::vector<std::string> expected = {"DollInfo.json.bad-20250102030405", "DollInfo.json.bad-20250102030405-1",
                                             "DollInfo.json.bad-20250102030405-2"};
  // All three moves get the same stamp, so the second and third find the name taken and add -1 and
  // -2 instead of overwriting an earlier copy.
  for (size_t i = 0; i < expected.size(); ++i) {
    WriteAll(file, "bad " + std::to_string(i));
    EXPECT_EQ(SafeFile::MoveAside(file.string()), (dir_ / expected[i]).string());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadAll(dir_ / expected[i]), "bad " + std::to_string(i));
  }
  EXPECT_EQ(Names(), expected);
}

TEST_F(SafeFileTest, MovingAsideAMissingFileThrows) {
  EXPECT_THROW(SafeFile::MoveAside((dir_ / "Missing.json").string()), std::runtime_error);
  EXPECT_TRUE(Names().empty());
}

// A full disk or a read-only folder, made for a test: the write fails as the system's would and the
// old file stays whole; writes elsewhere go on.
TEST_F(SafeFileTest, AMadeFailureFailsTheWritesOfItsPathsAsTheSystemWould) {
  const fs::path file = dir_ / "SaveData.json";
  SafeFile::WriteAtomic(file.string(), "old");
  const std::string full = file.string();
  // The callback gives an errno value to fail with, or 0 to let the write go on. The prefix test
  // takes in any path that begins with the file's own, while "other" gets 0. The path is captured
  // by value, so the callback does not lean on a local.
  SafeFile::SetMadeFailure([full](const std::string& path) { return path.rfind(full, 0) == 0 ? ENOSPC : 0; });
  try {
    SafeFile::WriteAtomic(file.string(), "new");
    // Unlike FAIL, this does not return from the test, so the made failure is still cleared below.
    ADD_FAILURE() << "the write went through";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
  }
  SafeFile::WriteAtomic((dir_ / "other").string(), "elsewhere");
  SafeFile::SetMadeFailure(nullptr);
  EXPECT_EQ(ReadAll(file), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"SaveData.json", "other"}));
  SafeFile::WriteAtomic(file.string(), "new");
  EXPECT_EQ(ReadAll(file), "new");
}

// The same on a real read-only folder; root writes there anyway, so the check needs another user.
TEST_F(SafeFileTest, AReadOnlyFolderRefusesTheWriteAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  const fs::path file = dir_ / "SaveData.json";
  SafeFile::WriteAtomic(file.string(), "old");
  ::chmod(dir_.c_str(), 0555);
  // An EXPECT lets the test run on to the chmod that gives write permission back, without which
  // the folder's entries could not be removed.
  EXPECT_THROW(SafeFile::WriteAtomic(file.string(), "new"), std::runtime_error);
  ::chmod(dir_.c_str(), 0755);
  EXPECT_EQ(ReadAll(file), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"SaveData.json"});
}

}  // namespace
