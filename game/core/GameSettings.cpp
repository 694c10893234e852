/*
 * Answers each lookup from three layers in turn: the run's own overrides, the environment, then a
 * cached parse of settings.json. Override covers the first two and FileValue the third, and both
 * lock the one Cache for the map or the document. GetString and GetList each walk these layers
 * themselves, while GetInt and the fallback form build on GetString.
 */
#include "game/core/GameSettings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

struct Cache {
  std::mutex lock;
  bool loaded = false;
  std::string dir;
  nlohmann::json doc = nlohmann::json::object();
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> overrides;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The file's value for the key; a null value when the key (or the file) is missing.
nlohmann::json FileValue(std::string_view key) {
  // Returns a copy, since another thread may replace the document once the lock is released.
  Cache& c = TheCache();
  std::lock_guard<std::mutex> guard(c.lock);
  const std::string dir = engine::Resources::resourcesDir();
  if (!c.loaded || c.dir != dir) {
    // Set before the file is opened, so a missing or malformed file is reported once and then
    // counts as empty until Reload or a change of folder.
    c.loaded = true;
    c.dir = dir;
    c.doc = nlohmann::json::object();
    const std::string path = dir + "/settings.json";
    std::ifstream in(path);
    if (!in) {
      engine::Log::Warning("Settings: no settings file at " + path);
    } else {
      std::stringstream text;
      text << in.rdbuf();
      // With exceptions off, bad JSON yields a discarded value, which fails the is_object test
      // below.
      nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
      if (doc.is_object()) {
        c.doc = std::move(doc);
      } else {
        engine::Log::Error("Settings: " + path + " is not a JSON object");
      }
    }
  }
  auto it = c.doc.find(std::string(key));
  return it == c.doc.end() ? nlohmann::json() : *it;
}

// An override set to empty text still counts as set and hides the file's value.
std::optional<std::string> Override(std::string_view key) {
  {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> guard(c.lock);
    if (auto it = c.overrides.find(key); it != c.overrides.end()) return it->second;
  }
  const char* value = std::getenv(GameSettings::EnvironmentName(key).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// "a, ,b" gives "a" and "b": the middle part trims to nothing and is dropped.
std::vector<std::string> SplitCommas(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    std::string part = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!part.empty()) out.push_back(std::move(part));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string AsText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

std::string GameSettings::EnvironmentName(std::string_view key) {
  std::string name = "TEASHOP_";
  // toupper is undefined for negative values, hence the cast to unsigned char first.
  for (char ch : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name;
}

std::optional<std::string> GameSettings::GetString(std::string_view key) {
  if (auto env = Override(key)) return env;
  nlohmann::json v = FileValue(key);
  // A key written as null in the file counts as missing.
  if (v.is_null()) return std::nullopt;
  if (v.is_array()) {
    std::string joined;
    for (const auto& item : v) {
      if (!joined.empty()) joined += ",";
      joined += AsText(item);
    }
    return joined;
  }
  return AsText(v);
}

std::string GameSettings::GetString(std::string_view key, std::string_view fallback) {
  auto v = GetString(key);
  return v ? *v : std::string(fallback);
}

std::vector<std::string> GameSettings::GetList(std::string_view key) {
  if (auto env = Override(key)) return SplitCommas(*env);
  nlohmann::json v = FileValue(key);
  if (v.is_null()) return {};
  // Only plain text is split here; a JSON element such as "a,b" stays one entry.
  if (!v.is_array()) return SplitCommas(AsText(v));
  std::vector<std::string> out;
  for (const auto& item : v) {
    std::string text = Trim(AsText(item));
    if (!text.empty()) out.push_back(std::move(text));
  }
  return out;
}

int64_t GameSettings::GetInt(std::string_view key, int64_t fallback) {
  auto text = GetString(key);
  if (!text) return fallback;
  const std::string t = Trim(*text);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars stops at the first character it can't use, so "12x" parses 12 but leaves end short
  // of the text and gets the fallback. A number too large for int64_t sets ec instead.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) {
    engine::Log::Warning("Settings: " + std::string(key) + " is not a whole number: " + *text);
    return fallback;
  }
  return value;
}

void GameSettings::SetOverride(std::string_view key, std::optional<std::string> value) {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> guard(c.lock);
  if (value) {
    c.overrides[std::string(key)] = std::move(*value);
  } else if (auto it = c.overrides.find(key); it != c.overrides.end()) {
    c.overrides.erase(it);
  }
}

void GameSettings::Reload() {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> guard(c.lock);
  // Only the flag is cleared: overrides stay, and the old document is replaced at the next file
  // lookup.
  c.loaded = false;
}

}  // namespace game
