// The saved state of the adventures: the running record under each adventure's code, the dolls away
// under its away keys, the capybara's record and the started-adventure counter.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

class AdventureRecord {
 public:
  static constexpr const char* kCapybaraKey = "Capybara";
  static constexpr const char* kCountKey = "AdventureCount";
  // What one timer item takes off a running adventure.
  static constexpr float kShortenSeconds = 600.0f;
  static constexpr float kCapybaraRestSeconds = 1800.0f;

  // The running record "keys/end/True|False": the away keys joined by ",", the end time
  // ("yyyyMMddHHmmss", device UTC) and whether the capybara went along.
  struct Running {
    std::vector<std::string> dollKeys;
    std::string endTime;
    bool useCapybara = false;
  };
  // None for an empty record; missing fields read empty (an end that cannot be read means ready).
  static std::optional<Running> Parse(const std::string& value);
  static std::string Format(const Running& running);
  static std::optional<Running> Read(const std::string& code);
  static void Write(const std::string& code, const Running& running);
  // The adventure is free again.
  static void Clear(const std::string& code);

  // "" when the adventure does not run.
  static std::string Get_Time_FromData(const std::string& code);
  // None when it does not run.
  static std::optional<std::vector<std::string>> Get_DollCode_FromData(const std::string& code);
  static bool Get_UseCapybara_FromData(const std::string& code);
  // Seconds from now to the stored end; 0 once past or when the end cannot be read, -1 when the
  // adventure does not run.
  static float Remaining(const std::string& code);

  // code + "_1", and code + "_2" for a two-doll adventure.
  static std::vector<std::string> AwayKeys(const std::string& code, int dollCount);
  // The running record of a start now: end = now + seconds.
  static void Start(const std::string& code, int dollCount, float seconds, bool useCapybara);
  // Takes the seconds off the stored end, never before now, and gives the seconds left after;
  // -1, and nothing written, when the adventure does not run.
  static float Shorten(const std::string& code, float seconds);
  // A running adventure ends now (device UTC, the clock every end is stored on); false for one
  // that does not run.
  static bool Forced_Complete(const std::string& code);

  // ---- the capybara: "", "adventure,<end>" or "rest,<end>" ----
  enum class Capybara { FREE, ADVENTURE, REST };
  static Capybara Capybara_State(std::string* endTime = nullptr);
  static void Capybara_Away(float seconds);
  // Rests from now for kCapybaraRestSeconds.
  static void Capybara_Rest();

  // ---- the dolls ----
  // The doll record moves from the shelf key to the away key; the shelf key gets the blank record.
  // False when the shelf key holds no doll.
  static bool Leave_Shelf(const std::string& shelfKey, const std::string& awayKey);
  // The away doll goes to the shelf key with hpLoss fewer hit points (never below 0) and the away
  // key gets the blank record; gives the new hit points, or none when the away key holds no doll.
  static std::optional<int> Return_Doll(const std::string& awayKey, const std::string& shelfKey, int hpLoss);
  // Dolls left under the away keys of an adventure that does not run go to the first free shelf
  // places with their hit points; one with no free place stays away.
  static void Return_MissingDoll(const std::string& code);
  // The workshop's shelf lists again, and its screen from shelf 1.
  static void Reload_Shelves();
};

}  // namespace game
