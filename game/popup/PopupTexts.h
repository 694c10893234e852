// The texts popups are built from: the output texts of the player's language by code, and the
// simple-popup and item-popup rows whose texts are looked up in them; each row is made when first asked for.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/data/ItemPopupData.h"
#include "game/data/SimplePopupData.h"

namespace game {

class PopupTexts {
 public:
  // One row of the output-text table.
  struct OutputData {
    std::string m_strCode;
    std::string m_strContext;
    std::string m_strKind;
    // "tutoman" makes the tutor speak the line in the tutorial's chat box.
    std::string m_strOwner;
  };

  void Clear();

  // Reads the language's output table unless one is read; a missing table is logged once per
  // language and tried again at the next lookup. A row's texts are made when its code is first asked for.
  void LoadOutput(LanguageManager::Language language);
  // The text of a code in the player's language; a text that is no code comes back unchanged.
  std::string Context(const std::string& code);
  // The whole row, or none for an unknown code.
  const OutputData* Data(const std::string& code);

  void LoadSimplePopups();
  void LoadItemPopups();
  // The row of a popup code; logs and answers none for a code not in its table.
  const SimplePopupData* SimpleRow(const std::string& code);
  const ItemPopupData* ItemRow(const std::string& code);

  // The line a save popup appends: the cloud save time ("yyyyMMddHHmmss", UTC) in the game's zone
  // for Korean and Japanese players; none when there is no readable time.
  static std::optional<std::string> CloudSaveLine(const std::string& saved, LanguageManager::Language language);

  // The rows made so far, by code.
  std::unordered_map<std::string, OutputData> m_outputData;
  std::unordered_map<std::string, SimplePopupData> m_simplePopupDict;
  std::unordered_map<std::string, ItemPopupData> m_itemPopupDict;

 private:
  void LoadOutputOfCurrentLanguage();

  // The tables' rows by code, the first of a code named twice: a start reads thousands of rows and
  // shows a few dozen, so a row's texts are made (and its particles chosen) on its first lookup.
  std::unordered_map<std::string, JsonNode> m_outputRows;
  std::unordered_map<std::string, JsonNode> m_simpleRows;
  std::unordered_map<std::string, JsonNode> m_itemRows;

  // The languages whose missing output table has been logged.
  std::vector<LanguageManager::Language> m_missingOutput;
};

}  // namespace game
