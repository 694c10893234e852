// The game's run-time settings: settings.json in the resources folder, each top-level key overridable
// from the environment as TEASHOP_<KEY> (upper case; a list as comma-separated text) and, for this run,
// by a launch option.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The file is the one in the running engine's resources folder, so lookups need a running engine.
class GameSettings {
 public:
  // The key's value as text: an environment override as written, a JSON text as is, a number or
  // true/false as JSON writes it, a list joined with commas. Nothing when the key is set nowhere.
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback);
  // A JSON list element by element; a text (and any override) split at commas, blanks trimmed,
  // empty entries dropped. Empty when the key is set nowhere.
  static std::vector<std::string> GetList(std::string_view key);
  // The fallback when the key is missing or is not a whole number (the latter logged).
  static int64_t GetInt(std::string_view key, int64_t fallback);

  // The environment variable that overrides the key: "daytime_servers" -> "TEASHOP_DAYTIME_SERVERS".
  static std::string EnvironmentName(std::string_view key);
  // An override for this run, before the environment and the file (a launch option sets one); none
  // takes it away again.
  static void SetOverride(std::string_view key, std::optional<std::string> value);
  // Forgets the file read, so the next lookup reads it again (it is read again anyway when the
  // resources folder changes).
  static void Reload();
};

}  // namespace game
