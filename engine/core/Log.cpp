#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace engine {

namespace {
constexpr size_t kHistory = 2000;
std::mutex g_mutex;
std::deque<std::string> g_recent;

void Remember(std::string_view line) {
  std::lock_guard lock(g_mutex);
  g_recent.emplace_back(line);
  if (g_recent.size() > kHistory) g_recent.pop_front();
}
}  // namespace

void Log::Info(std::string_view line) {
  Remember(line);
  spdlog::info("{}", line);
}
void Log::Warning(std::string_view line) {
  Remember(line);
  spdlog::warn("{}", line);
}
void Log::Error(std::string_view line) {
  Remember(line);
  spdlog::error("{}", line);
}

std::vector<std::string> Log::Recent() {
  std::lock_guard lock(g_mutex);
  return {g_recent.begin(), g_recent.end()};
}

bool Log::Contains(std::string_view fragment) {
  std::lock_guard lock(g_mutex);
  for (const auto& l : g_recent) {
    if (l.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::ClearRecent() {
  std::lock_guard lock(g_mutex);
  g_recent.clear();
}

void Log::SetQuiet(bool quiet) { spdlog::set_level(quiet ? spdlog::level::err : spdlog::level::info); }

}  // namespace engine
