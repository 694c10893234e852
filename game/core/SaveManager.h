// The save store: the encrypted save files of the data folder, made from the template on the first
// run, with caches of each file, the general key/value section and the typed save records.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/JsonNode.h"
#include "game/core/Save_General.h"
#include "game/core/Singleton.h"

namespace game {

class SaveManager : public Singleton<SaveManager> {
 public:
  static constexpr const char* kTypeName = "SaveManager";

  // The section files; each file is the value's name followed by ".json".
  enum class SAVE_FILES {
    GeneralInfo = 0,
    CustomerInfo = 1,
    InteriorInfo = 2,
    HarvestInfo = 3,
    DollInfo = 4,
    QuestInfo = 5,
    ItemInfo = 6,
    CustomInterior = 7,
    MiniQuestInfo = 8,
    END = 9,
  };

  // The how-to popups; the name of each value is the general key of its "shown" flag.
  enum class AREA {
    OPTION = 0,
    HALL = 1,
    OOL = 2,
    INTERIOR = 3,
    TEA_MAKE = 4,
    TEA_SHOP = 5,
    HARVEST = 6,
    DRY = 7,
    ROAST = 8,
    ADVENTURE = 9,
    DOLL_NOTE = 10,
    DOLL_MAKE = 11,
    DOLL_REPAIR = 12,
    SPINN = 13,
    ITEM_RE = 14,
  };

  // The saved state of one item in ItemInfo.json.
  struct SaveItemInfo {
    int m_iItemCode = 0;
    int m_iItemCount = 0;
    bool m_isBuying = false;
    int m_iEnduarance = 0;
  };

  static std::string Name(SAVE_FILES file);
  static std::string Name(AREA area);
  // "ItemInfo.json" and the like.
  static std::string FileName(SAVE_FILES file);

  static constexpr const char* m_strJsonOriginName = "SaveData.json";
  static constexpr const char* m_strFileName = "SaveData.json";
  static constexpr const char* m_strGeneralKey = "General";
  static constexpr const char* m_strItemInfoKey = "ItemInfo";
  static constexpr const char* m_strKitchenDisplayKey = "KitchenDisplayInfo";
  static constexpr const char* m_strInventoryKey = "InventoryItem";
  static constexpr const char* m_strInteiriorKey = "InteriorInfo";
  static constexpr const char* m_strHarvestSlotKey = "HarvestSlotInfo";
  static constexpr const char* m_strCustomerInfoKey = "Customer";
  static constexpr const char* m_strQuestKey = "Quest";
  static constexpr const char* m_strMiniQuestKey = "MiniQuest";
  static constexpr const char* m_strDollSlotKey = "DollSlotInfo";
  static constexpr const char* m_strBookCode = "Book";
  static constexpr const char* m_strBookTea = "Tea";
  static constexpr const char* m_strBookCode_Favorite = "Book_Favorite";
  static constexpr const char* m_strBookTea_Favorite = "Tea";
  static constexpr const char* m_strBookDoll_Favorite = "Doll";
  static constexpr const char* m_strBookCustomDoll_Favorite = "CustomDoll";
  // The save template, a plain-JSON text resource.
  static constexpr const char* kTemplateResource = "Json/SaveData";

  // Opens the save folder, making the first-run save when the main file is missing.
  void Awake() override;

  // ---- the general section ----
  // The text stored under the key in "General"; "" when it is absent.
  std::string Get_GeneralInfo(const std::string& key);
  // Sets General[key] (a new key goes last) and rewrites the main file.
  void Save_GeneralInfo(const std::string& key, const std::string& value);
  // The same as Save_GeneralInfo.
  void Save_AnlayticsInfo(const std::string& key, const std::string& value);
  // Reads the general value and drops it.
  void Get_AnalyticsInfo(const std::string& key);

  // Whether the area's how-to popup may show: its quest reached (for the areas that need one) and
  // its flag never stored.
  bool CanDisplay_HowTo(AREA area);
  // Stores "True" under the area's name.
  void Save_DisplayHowTo(AREA area);

  // ---- the files ----
  // Deletes every save file, then makes the first-run save again at once (main file from the
  // template, section files and their seeds), so that a write before the restart finds a whole
  // save. The caches keep what they hold until the restart.
  void Remove_AllLocalDatas();
  // Creates the missing section files as empty objects and seeds the ones it has just created
  // (the empty seat 0, the starting items); a file that survived keeps its contents.
  void Init_Infos();
  // Entry write of json into fileName of the save folder under pathKey.
  void Save_Info(const std::string& fileName, const std::string& pathKey, const JsonNode& json);
  // Whether the first-run general table holds the key (the kind is not looked at).
  bool Contain_Data(SAVE_FILES kind, const std::string& key) const;
  // The first-run general record of that key; fails outright when it is absent.
  Save_General& Find_Json(SAVE_FILES kind, const std::string& key);
  // The section file of that kind read as an object; null when it is missing or unreadable.
  JsonNode Find_Json(SAVE_FILES kind);
  // Copies the template as plain text over the main file; nothing starts it, and the store's
  // readers cannot read what it writes.
  engine::Routine ReadFromStreamingAssets();

  // ---- item records ----
  // Stores the starting record of one of the first-run item codes and gives it; nothing for any
  // other code.
  std::optional<SaveItemInfo> Set_InitItemData(int itemCode);
  // {"<code>": {"Count", "Buying", "Enduarance"}}.
  JsonNode Get_Json_SaveItemInfo(const SaveItemInfo& info) const;
  // ---- end of item, tray and kitchen records ----

  // ---- customer seat, interior, harvest, doll, quest, mini-quest, book and favourite records ----
  // ---- end of customer seat ... favourite records ----

  const std::string& ORIGIN_PATH() const { return m_strOriginPath; }
  const std::string& DEFAULT_PATH() const { return m_strSavePath; }
  bool BANNER_USE() const { return m_isBannerUse; }

  std::string m_strOriginPath;
  std::string m_strDefaultPath;
  // The save folder: the persistent data folder followed by "/Json".
  std::string m_strSavePath;
  bool m_isBannerUse = false;
  JsonNode m_jsonSaveData;
  JsonNode m_jsonCustomer;
  JsonNode m_jsonInterior;
  JsonNode m_jsonItemInfo;
  JsonNode m_jsonHarvest;
  JsonNode m_jsonDoll;
  JsonNode m_jsonQuest;
  JsonNode m_jsonMiniQuest;
  JsonNode m_jsonCustomInterior;
  JsonNode m_jsonItemSave;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicGeneralInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicCustomerInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicOrderInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicInteriorInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicInventoryInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicHarvestInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicDollInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicItemInfo;

 protected:
  enum class FileState { Missing, Readable, Unreadable };
  std::string PathOf(const std::string& fileName) const;
  bool Exists(const std::string& fileName) const;
  // A save file of the folder decrypted and parsed; none when missing or unreadable.
  JsonNode ReadFile(const std::string& fileName);
  // Missing, readable as an object, or present but not readable as one.
  FileState StateOf(const std::string& fileName);
  // Renames an unreadable file to "<name>.bad-<yyyyMMddHHmmss>" so nothing writes over it.
  void MoveAside(const std::string& fileName, const std::string& why);
  // Writes the template as the main file; false (and an error line) when the template is missing.
  bool CreateMainFromTemplate();
  // Makes sure the main file is there and readable before a write into it: a missing one is made
  // from the template, an unreadable one kept aside and made again.
  void EnsureMainFile();
  // Puts back the top-level members of the template that the main file lacks.
  void RepairMainFile();
  // The empty record of a seat in CustomerInfo.json.
  void Seed_EmptySeat(int seat);

 private:
  JsonNode LoadTemplate() const;
};

}  // namespace game
