// A fresh engine on the built resources with an empty data folder in /tmp, for the manager tests.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace manager_test {

// The resources folder the build lays out next to the test program's folder.
inline std::string BuiltResources() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
}

class ManagerTestFixture : public ::testing::Test {
 protected:
  // prefix names the data folder, "/tmp/<prefix>-XXXXXX", so a leftover tells which test made it.
  explicit ManagerTestFixture(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    std::string tmpl = "/tmp/" + prefix_ + "-XXXXXX";
    root_ = mkdtemp(tmpl.data());
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Log::ClearRecent();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;

 private:
  std::string prefix_;
};

}  // namespace manager_test
