// The save store: the general key/value section and the typed save records, kept in the encrypted
// save files of the data folder (see SaveFileStore).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/JsonNode.h"
#include "game/core/MiniQuestSaveInfo.h"
#include "game/core/QuestSaveInfo.h"
#include "game/core/SaveCustomerInfo.h"
#include "game/core/SaveDollInfo.h"
#include "game/core/SaveFileStore.h"
#include "game/core/SaveHarvestInfo.h"
#include "game/core/SaveInteriorInfo.h"
#include "game/core/SaveInventoryInfo.h"
#include "game/core/SaveItemInfo.h"
#include "game/core/SaveKichenDisplayInfo.h"
#include "game/core/SaveKichenManufactoryInfo.h"
#include "game/core/SaveWriteWatch.h"
#include "game/core/Save_General.h"
#include "game/core/Singleton.h"
#include "game/core/TextUtil.h"

namespace game {

class SaveManager : public Singleton<SaveManager> {
 public:
  static constexpr const char* kTypeName = "SaveManager";

  using SAVE_FILES = SaveFileStore::SAVE_FILES;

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

  // The records, each reading and writing itself; named here as the game's code names them.
  using SaveItemInfo = game::SaveItemInfo;
  using SaveInventoryInfo = game::SaveInventoryInfo;
  using SaveKichenDisplayInfo = game::SaveKichenDisplayInfo;
  using SaveKichenManufactoryInfo = game::SaveKichenManufactoryInfo;
  using SaveCustomerInfo = game::SaveCustomerInfo;
  using SaveInteriorInfo = game::SaveInteriorInfo;
  using SaveHarvestInfo = game::SaveHarvestInfo;
  using SaveDollInfo = game::SaveDollInfo;
  using QuestSaveInfo = game::QuestSaveInfo;
  using MiniQuestSaveInfo = game::MiniQuestSaveInfo;

  static std::string Name(SAVE_FILES file) { return SaveFileStore::Name(file); }
  static std::string Name(AREA area);
  // "ItemInfo.json" and the like.
  static std::string FileName(SAVE_FILES file) { return SaveFileStore::FileName(file); }

  static constexpr const char* m_strJsonOriginName = "SaveData.json";
  static constexpr const char* m_strFileName = SaveFileStore::kMainFile;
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

  // Opens the save folder, making the first-run save when the main file is missing.
  void Awake() override;
  // Every changed save file written before the game quits.
  void OnApplicationQuit() override;
  // A first run's save, kept back through the start, lands when the game goes to the background,
  // where it may be ended without a quit.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;
  // Tells the player when the save cannot be written, and when it can again; a first run's save
  // lands at the end of the frame the player first acts in.
  void LateUpdate() override;
  // Hands every changed save file to the writer and waits until all of them are on disk; what
  // reads the files from disk behind the store calls it first.
  void Drain_Saves();
  // Runs fn once what the save holds now is on disk (see SaveFileStore::WhenSaved).
  void When_Saved(std::function<void()> fn) { m_files.WhenSaved(std::move(fn)); }
  // While one lives, the changes made to the save land in one commit at the end of the frame, even
  // when something drains the writer meanwhile: a take and its grant, a payment and its goods.
  class OneCommit {
   public:
    OneCommit();
    ~OneCommit();
    OneCommit(const OneCommit&) = delete;
    OneCommit& operator=(const OneCommit&) = delete;

   private:
    SaveManager* m_store;
  };

  // ---- the general section ----
  // The text stored under the key in "General"; "" when it is absent.
  std::string Get_GeneralInfo(const std::string& key);
  // Sets General[key] (a new key goes last) and rewrites the main file.
  void Save_GeneralInfo(const std::string& key, const std::string& value);
  // A general key read and written as a flag: set only when it holds exactly "True".
  bool Get_GeneralFlag(const std::string& key) { return TextUtil::IsTrue(Get_GeneralInfo(key)); }
  void Save_GeneralFlag(const std::string& key, bool on) { Save_GeneralInfo(key, TextUtil::FlagText(on)); }
  // Adds one to the general counter under the key (missing, empty, unreadable or negative counts as
  // 0), saves it and gives the new value.
  int Increase_GeneralCount(const std::string& key);
  // The same as Save_GeneralInfo.
  void Save_AnlayticsInfo(const std::string& key, const std::string& value);
  // Reads the general value and drops it.
  void Get_AnalyticsInfo(const std::string& key);

  // Whether the area's how-to popup may show: its quest reached (for the areas that need one) and
  // its flag never stored.
  bool CanDisplay_HowTo(AREA area);
  // Stores "True" under the area's name.
  void Save_DisplayHowTo(AREA area);

  // ---- the files (kept by SaveFileStore) ----
  // Deletes every save file, then makes the first-run save again at once (main file from the
  // template, section files and their seeds), so that a write before the restart finds a whole
  // save. The caches keep what they hold until the restart.
  void Remove_AllLocalDatas();
  // Creates the missing section files as empty objects and seeds the ones it has just created
  // (the empty seat 0, the starting items); a file that survived keeps its contents.
  void Init_Infos();
  // A folder whose main file survived but whose first run was cut short (by an older build, which
  // wrote the files one by one) gets the sections and starting contents it lacks.
  void Complete_Infos();
  // Sections the first run gives starting contents: the items and the first seat.
  static bool IsSeeded(SAVE_FILES kind);
  void Seed(SAVE_FILES kind);
  // ---- the cloud copy ----
  // The save file's document as the game holds it (its pending writes included); null when it is
  // missing or unreadable.
  JsonNode Get_SaveDocument(const std::string& fileName);
  // Replaces the save files as a whole in one commit and waits until they are on disk: a kill leaves
  // either all the old files or all the new ones.
  void Replace_SaveFiles(const std::vector<std::pair<std::string, JsonNode>>& files);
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
  // The stored state of the item; none when it is not stored. The item file is read into its cache
  // only when asked to refresh or when the cache is empty: item writes do not refresh it.
  std::optional<SaveItemInfo> Get_SaveItemInfo(int itemCode, bool refresh);
  // Stores the catalogue record's (ItemManager::ItemInfo) count, bought flag and endurance; taken
  // as a template so this header need not know the catalogue.
  template <class CatalogueItem>
  void Save_ItemInfo(const CatalogueItem& item) {
    Save_ItemInfo(SaveItemInfo{item.m_iItemCode, item.m_iItemCount, item.m_isBuying, item.m_iEnduarance});
  }
  // Entry write into ItemInfo.json: a stored item keeps its place, a new one goes last.
  void Save_ItemInfo(const SaveItemInfo& record);

  // "InventoryItem"/"<slot>" in the main file, then the main cache is read again.
  void Save_InventoryInfo(int slot, const std::vector<int>& codes);
  // Ten codes; none when the slot is not stored, or when its entry is not a list of at most ten.
  std::optional<std::vector<int>> Get_InventoryInfo(int slot);
  JsonNode Get_Json_SaveInventoryInfo(const SaveInventoryInfo& info) const;
  // "KitchenDisplayInfo"/"<display>" in the main file, then the main cache is read again.
  void Save_KichenDisplayInfo(int display, const std::vector<int>& codes);
  // Twelve codes. A display never stored first stores twelve zeros for it.
  std::vector<int> Get_KichenDisplayInfo(int display);
  JsonNode Get_Json_SaveKichenDisplayInfo(const SaveKichenDisplayInfo& info) const;
  // "KitchenDisplayInfo"/"Manufactory" = cup, codes, zeros (six in all); more than five codes are
  // refused with a log line.
  void Save_KichenManufactoryInfo(int cupCode, const std::vector<int>& codes);
  // The stored manufactory codes; empty when none.
  std::vector<int> Get_KichenManufactoryInfo();
  JsonNode Get_Json_SaveKichenManufactoryInfo(const SaveKichenManufactoryInfo& info) const;
  // ---- end of item, tray and kitchen records ----

  // ---- customer seat, interior, harvest, doll, quest, mini-quest, book and favourite records ----
  // Slot key to doll, in file order; a slot whose stored array is empty holds null.
  using DollTable = std::vector<std::pair<std::string, std::shared_ptr<SaveDollInfo>>>;

  // Placed interior items (the interior decoration defines the type).
  using InteriorItems = std::vector<class Item_Interior*>;

  // Customer seats. A seat not stored is stored as the empty seat and given.
  SaveCustomerInfo Get_SaveCustomerInfo(int seat);
  // Nothing is written ("Wrong DataSet" logged) when the record has no doll codes.
  void Save_CustomerInfo(int seat, const SaveCustomerInfo& info);
  // {"<seat>": {...}}; none when the record has no doll codes.
  JsonNode Get_Json_SaveCustomerInfo(int seat, const SaveCustomerInfo& info) const;
  // Customer 0, empty texts, zero codes and time, ten zero doll codes.
  static SaveCustomerInfo EmptySeatRecord() { return SaveCustomerInfo::Empty(); }

  // The hall layout. A missing or empty interior file gets the default layout first; the list
  // position stands for the index (records not in use included).
  std::vector<SaveInteriorInfo> Get_All_SaveInteriorInfo();
  void Save_InteriorInfo(const SaveInteriorInfo& info);
  // The stored records rewritten for these items, record i for item i; records beyond the items
  // fall out of use (the file never shrinks).
  std::vector<SaveInteriorInfo> Get_SaveInteriorInfoList(const InteriorItems& items);
  void Save_InteriorInfo_All(const InteriorItems& items);
  void Save_InteriorInfo_All(const std::vector<SaveInteriorInfo>& infos);
  JsonNode Get_Json_SaveInteriorInfo(const SaveInteriorInfo& info) const;
  // Wall, table and coaster in use, as General["StaticInterior"].
  void Save_StaticInteior(int wall, int table, int coaster);
  // Empty when none is stored.
  std::vector<int> Get_StaticInteiorInfo();
  JsonNode Get_Json_SaveStaticInteiorInfo(const std::vector<int>& codes) const;

  // Saved interior sets, by the player's name. Saving under a stored name is refused (false).
  bool Save_InteriorInfo_All_forCustom(const InteriorItems& items, const std::vector<int>& statics,
                                       const std::string& name);
  bool Save_InteriorInfo_All_forCustom(const std::vector<SaveInteriorInfo>& infos, const std::vector<int>& statics,
                                       const std::string& name);
  // A set record: no "Fixed".
  JsonNode Get_Json_SaveCustomInteriorInfo(const SaveInteriorInfo& info) const;
  // The set's records in use; empty for a set not stored.
  std::vector<SaveInteriorInfo> Get_All_SaveCustomInteriorInfo(const std::string& name);
  // Empty when the set or its codes are not stored.
  std::vector<int> Get_StaticInterior_SaveCustomInteriorInfo(const std::string& name);
  std::vector<std::string> Get_Keys_fromCustomInteriorData();
  void Remove_CustomInterior(const std::string& name);
  // Renames a set (it goes last, renumbered over its records in use). Refused, and logged, when
  // the set is not stored or the new name is already taken; the same name keeps the set as it is.
  // True when renamed.
  bool Change_Slotkey(const std::string& current, const std::string& next);

  // Harvest slots.
  void Save_HarvestInfo(const std::string& slotKey, int potCode, int dirtCode, int itemCode, const std::string& level,
                        const std::string& condition, const std::string& lastTime);
  // Pot and dirt code 0.
  void Save_HarvestInfo(const std::string& slotKey, int itemCode, const std::string& level,
                        const std::string& condition, const std::string& lastTime);
  // None when the slot is not stored; the record's slot key is left empty.
  std::optional<SaveHarvestInfo> Get_SaveHarvestInfo(const std::string& slotKey);
  JsonNode Get_Json_SaveHarvestInfo(const SaveHarvestInfo& info) const;

  // Dolls. False, and nothing stored, for more than five part or thread codes; missing codes are 0.
  // Hit points 0 report the downed-doll achievement.
  bool Save_DollInfo(const std::string& slotKey, const std::string& name, const std::vector<int>& parts,
                     const std::vector<int>& threads, int hp, bool isLock,
                     const SaveDollInfo::DecoTable* decoCodes = nullptr);
  // Null when the slot is not stored or its array is empty.
  std::shared_ptr<SaveDollInfo> Get_SaveDollInfo(const std::string& slotKey);
  // The doll table, built at the first call and kept up to date by Save_DollInfo.
  const DollTable& Get_AllDollInfo();
  DollTable Get_AllDollInfo_fromJson();
  JsonNode Get_Json_SaveDollInfo(const SaveDollInfo& info) const;

  // Quests.
  void Save_Quest(const std::string& code, const std::string& time, int number, int completeCount,
                  const std::optional<std::vector<int>>& requireCounts,
                  const std::optional<std::vector<int>>& currentCounts);
  // None when not stored, or (logged) when a stored count is not a number.
  std::optional<QuestSaveInfo> Get_QuestInfo(const std::string& code);
  // The last quest in file order with that number.
  std::optional<QuestSaveInfo> Get_QuestInfo(int number);
  JsonNode Get_Json_SaveQuestInfo(const QuestSaveInfo& info) const;

  // Mini-quests; one not stored reads with zero counts (and is not stored).
  void Save_MiniQuest(const MiniQuestSaveInfo& info);
  MiniQuestSaveInfo Get_MiniQuestInfo(const std::string& code);
  JsonNode Get_Json_SaveMiniQuestInfo(const MiniQuestSaveInfo& info) const;

  // The collection book: "Tea" and "Doll" lists of item codes found. A removed code leaves a 0.
  std::optional<std::vector<int>> Get_SaveBookInfo(const std::string& list);
  bool Book_Contain(const std::string& list, int itemCode);
  void Save_BookInfo(const std::string& list, int itemCode);
  void Remove_BookInfo(const std::string& list, int itemCode);
  // The cached "Book" after the change to its list.
  JsonNode Get_Json_SaveGenaralInfo(const std::string& list, int itemCode);
  JsonNode Get_RemoveJson_SaveGenaralInfo(const std::string& list, int itemCode);

  // Favourites: "Tea" and "Doll" item codes, "CustomDoll" slot keys; made at the first favourite.
  std::optional<std::vector<int>> Get_SaveFavoriteBookInfo(const std::string& list);
  std::optional<std::vector<std::string>> GetStrings_SaveFavoriteBookInfo(const std::string& list);
  bool FavoriteBook_Contain(const std::string& list, int itemCode);
  bool FavoriteBook_Contain(const std::string& list, const std::string& text);
  void Save_FavoriteBookInfo(const std::string& list, int itemCode);
  void Save_FavoriteBookInfo(const std::string& list, const std::string& text);
  // Removes the last element equal to the value.
  void Remove_FavoriteBookInfo(const std::string& list, int itemCode);
  void Remove_FavoriteBookInfo(const std::string& list, const std::string& text);
  // {"Book_Favorite": {"Tea": [], "Doll": [], "CustomDoll": []}}.
  JsonNode Set_FavoriteBase() const;
  JsonNode Get_Json_SaveFavoriteGenaralInfo(const std::string& list, int itemCode);
  JsonNode Get_Json_SaveFavoriteGenaralInfo(const std::string& list, const std::string& text);
  JsonNode Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, int itemCode);
  JsonNode Get_Json_RemoveFavoriteGenaralInfo(const std::string& list, const std::string& text);

  // Built at the first Get_AllDollInfo.
  std::optional<DollTable> m_dollDict;
  // ---- end of customer seat ... favourite records ----

  const std::string& ORIGIN_PATH() const { return m_strOriginPath; }
  const std::string& DEFAULT_PATH() const { return m_strSavePath; }
  bool BANNER_USE() const { return m_isBannerUse; }

  std::string m_strOriginPath;
  std::string m_strDefaultPath;
  // The save folder: the persistent data folder followed by "/Json".
  std::string m_strSavePath;
  bool m_isBannerUse = false;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicGeneralInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicCustomerInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicOrderInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicInteriorInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicInventoryInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicHarvestInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicDollInfo;
  std::map<std::string, std::shared_ptr<Save_General>> m_dicItemInfo;

 private:
  void AddFavorite(const std::string& list, const JsonNode& value);
  void RemoveFavorite(const std::string& list, const JsonNode& value);

  // The files and the cached document of each.
  SaveFileStore m_files;
  SaveWriteWatch m_writeWatch;
};

}  // namespace game
