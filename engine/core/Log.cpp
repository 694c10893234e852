/*
 * Writes each message both to a bounded in-memory history and to spdlog. The history and the
 * running count of lines share one mutex, which readers take too, so they get copies rather than
 * views into the deque. Quieting changes only the spdlog level.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace engine {

namespace {
constexpr size_t kHistory = 2000;
std::mutex g_mutex;
std::deque<std::string> g_recent;
uint64_t g_written = 0;

void Remember(std::string_view line) {
  std::lock_guard lock(g_mutex);
  g_recent.emplace_back(line);
  ++g_written;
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

// The count keeps growing when old lines drop out or the history is cleared, so cursors stay
// comparable. With 2500 written, a cursor at 100 and 2000 held, fresh is 2400 but kept is 2000:
// the 400 that dropped out are skipped.
std::vector<std::string> Log::Follow(uint64_t& cursor) {
  std::lock_guard lock(g_mutex);
  const uint64_t fresh = g_written > cursor ? g_written - cursor : 0;
  const size_t kept = static_cast<size_t>(std::min<uint64_t>(fresh, g_recent.size()));
  cursor = g_written;
  return {g_recent.end() - static_cast<std::ptrdiff_t>(kept), g_recent.end()};
}

void Log::SetQuiet(bool quiet) { spdlog::set_level(quiet ? spdlog::level::err : spdlog::level::info); }

}  // namespace engine
