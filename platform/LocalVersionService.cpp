/*
 * Answers version requests from local sources. Both request methods record the call and take their
 * text from Answered, which picks the failure value, a version set by hand or the configured one.
 * Get_Version hands its answer over through the main thread queue, while getMarketVersion returns
 * it directly.
 */
#include "platform/LocalVersionService.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Resources.h"

namespace platform {

namespace {

std::optional<std::string> ServerVersionIn(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value. That, a non-object or a
  // non-string entry such as {"server_version": 12} counts as no version, and the search moves on.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto it = doc.find("server_version");
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<std::string> ServerVersionInFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return ServerVersionIn({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace

std::string LocalVersionService::ConfiguredVersion() {
  // A variable set to the empty string counts as unset.
  if (const char* env = std::getenv("TEASHOP_SERVER_VERSION"); env && *env) return env;
  const std::string data = engine::Application::persistentDataPath();
  if (!data.empty()) {
    if (auto v = ServerVersionInFile(std::filesystem::path(data) / "settings.json")) return *v;
  }
  if (!engine::Resources::resourcesDir().empty()) {
    if (auto v = ServerVersionInFile(std::filesystem::path(engine::Resources::resourcesDir()) / "settings.json")) {
      return *v;
    }
  }
  return engine::Application::version();
}

std::string LocalVersionService::Answered() const {
  // Failure wins over a version set with SetVersion, which is kept and answers again once
  // SetFail(false) is called.
  if (fail_) return kFailedVersion;
  return version_ ? *version_ : ConfiguredVersion();
}

void LocalVersionService::Get_Version(const std::string& platformName, Answer answer) {
  engine::Recorder::Record("LocalVersionService", "Get_Version", platformName);
  // Fixed at the call, so a SetVersion made before the answer runs doesn't change it.
  const std::string version = Answered();
  engine::Log::Info("VersionService: Get_Version " + platformName + " answers " + version);
  // Through the queue, so the answer arrives on the next frame as a remote one would.
  engine::MainThreadQueue::Post([answer = std::move(answer), platformName, version] {
    if (answer) answer(platformName, version);
  });
}

std::string LocalVersionService::getMarketVersion(const std::string& packageId) {
  engine::Recorder::Record("LocalVersionService", "getMarketVersion", packageId);
  return Answered();
}

}  // namespace platform
