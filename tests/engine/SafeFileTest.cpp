#include <gtest/gtest.h>
#include <stdlib.h>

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

using engine::SafeFile;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/teashop-safefile-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
    using namespace std::chrono;
    engine_.clock().Set(sys_days{2025y / 1 / 2} + 3h + 4min + 5s);
    engine_.clock().SetZoneOffsetMinutes(0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::Engine engine_;
  fs::path dir_;
};

TEST_F(SafeFileTest, AWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path file = dir_ / "SaveData.json";
  SafeFile::WriteAtomic(file.string(), std::string(4096, 'x'));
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
  // A folder in the target's place cannot be renamed over; a missing folder cannot take the temporary.
  fs::create_directories(dir_ / "Taken");
  WriteAll(dir_ / "Taken" / "kept", "old");
  const Case cases[] = {
      {"a folder stands where the file goes", (dir_ / "Taken").string(), {"Taken"}},
      {"the folder is missing", (dir_ / "Missing" / "SaveData.json").string(), {"Taken"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(SafeFile::WriteAtomic(c.target, "new"), std::runtime_error);
    EXPECT_EQ(Names(), c.after);
    EXPECT_EQ(ReadAll(dir_ / "Taken" / "kept"), "old");
  }
}

TEST_F(SafeFileTest, MovingAsideKeepsTheBytesUnderAFreeStampedName) {
  const fs::path file = dir_ / "DollInfo.json";
  const std::vector<std::string> expected = {"DollInfo.json.bad-20250102030405", "DollInfo.json.bad-20250102030405-1",
                                             "DollInfo.json.bad-20250102030405-2"};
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

}  // namespace
