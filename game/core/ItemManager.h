// The item catalogue and the player's holdings: every record of the item table joined with its saved
// count, the two currencies, pack contents, catalogue queries, item achievements and the one-time
// corrections of old saves.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class ItemCorrections;
class JsonNode;

class ItemManager : public Singleton<ItemManager> {
 public:
  static constexpr const char* kTypeName = "ItemManager";
  static constexpr const char* kItemTable = "JsonItemData.json";
  static constexpr const char* kRandomItemTable = "JsonRandomItemData.json";

  enum class SHOP_TYPE { currency = 0, material = 1, interior = 2, interior_deco = 3, special = 4, doll_deco = 5, end = 6 };
  enum class CATEGORY { Currency = 0, Cup = 1, tea_mat = 2, Tea = 3 };
  enum class TeaMat_SUB_CATEGORY { cup = 0, add = 1, dilution = 2, etc = 3, nontea = 4, fruittea = 5, flowertea = 6, tea = 7 };
  // The names the item table uses for them.
  static std::string Name(SHOP_TYPE type);
  static std::string Name(CATEGORY category);
  static std::string Name(TeaMat_SUB_CATEGORY sub);

  // One item: its table row and the player's saved state. The catalogue owns it; every lookup
  // hands out the same record.
  class ItemInfo {
   public:
    int m_iItemCode = 0;
    std::string m_strCategory;
    std::string m_strSubCategory;
    std::string m_strVariableName;
    std::string m_strSubInfo;
    std::string m_strKorName;
    std::string m_strEngName;
    std::string m_strKorInfo;
    std::string m_strSpineName;
    std::string m_strMainSpriteName;
    // Hexadecimal colours without "#"; none when the table has no "ColorTint" column.
    std::optional<std::vector<std::string>> m_colTint;
    int m_iPriceDollar = 0;
    int m_iPriceHeart = 0;
    std::optional<std::vector<int>> m_iSpecialDollarPrice;
    std::optional<std::vector<int>> m_iSpecialHeartPrice;
    std::optional<std::vector<int>> m_iSpecialDollarCount;
    std::optional<std::vector<int>> m_iSpecialHeartCount;
    int m_iUsePrice = 0;
    std::optional<std::vector<std::string>> m_strShopType;
    std::string m_strNote;
    // May go negative: removal has no lower bound.
    int m_iItemCount = 0;
    // 0 or less: no limit.
    int m_iItemMaxCount = 0;
    bool m_isBuying = false;
    int m_iEnduarance = 100;
    std::string m_strPrerequisite;
    bool m_canDelete = false;
  };

  // One possible content of a pack item.
  class RandomItemData {
   public:
    int m_itemCode = 0;
    int m_itemCount = 0;
    std::string m_output;
  };

  // Loads the catalogue and the pack contents, fixes the currency records and fills the mirrors.
  void Awake() override;
  // Runs the dated corrections, once per scene.
  void Start() override;

  // ---- catalogue and holdings ----
  // Null (and a log line) for an unknown code; loads an empty catalogue first.
  ItemInfo* Get_ItemInfo(int itemCode);
  // Null for an unknown name, without a log line.
  ItemInfo* Get_ItemInfo(const std::string& variableName);
  bool Add_Item(ItemInfo* info, int count);
  // Unlike the other doors, does not load an empty catalogue. False for an unknown code.
  bool Add_Item(int itemCode, int count);
  bool Remove_Item(ItemInfo* info, int count);
  bool Remove_Item(int itemCode, int count);
  // Removes the whole current count.
  bool Remove_Item(int itemCode);
  // Money in hundredths. Setting saves, refreshes the money display and reports money achievements.
  int Dollar() const;
  void Dollar(int value);
  // Premium money. Setting it lower records when hearts were last spent.
  int Heart() const;
  void Heart(int value);
  // Copies "Heart" into "HeartTea" or "Cotton_Special" into "Cotton_SpecialTea" when the record is
  // one of those sources (not saved).
  void Refresh_HeartTea(ItemInfo* info);
  // Endurance never drops below 0; both save. False for an unknown code.
  bool Change_Enduarance(int itemCode, int amount);
  bool Change_Enduarance_Max(int itemCode, int value);
  void Load_JsonData();
  // The tutorial hook of every addition.
  void Check_Tutorial(ItemInfo* info, int count);

  // ---- queries over the catalogue (codes and records in table order) ----
  std::vector<int> Get_ItemCodes_By_Category(const std::string& category);
  std::vector<int> Get_ItemCodes_By_Category(const std::vector<int>& codes, const std::string& category);
  std::vector<ItemInfo*> Get_ItemInfos_By_Category(const std::string& category);
  std::vector<int> Get_ItemCodes_By_CategoryContains(const std::string& text);
  std::vector<int> Get_ItemCodes_By_ConatinsName(const std::string& text);
  // "tea" also finds "flowertea"; "etc" also finds "nontea", "dilution" and "add".
  std::vector<int> Get_ItemCodes_By_SubCategory(const std::vector<int>& codes, const std::string& subCategory);
  // Exact match; onlyBought has no effect.
  std::vector<int> Get_ItemCodes_By_SubCategory(const std::string& subCategory, bool onlyBought);
  std::vector<int> Get_ItemCodes_By_SubInfo(const std::string& category, const std::string& subCategory,
                                            const std::string& subInfo);
  // Keeps only items of the material shop whose row is (or, without the flag, is not) a season good.
  std::vector<int> Get_ItemCodes_By_Season(const std::string& category, const std::string& subCategory,
                                           const std::string& subInfo, bool includeSeason);
  // A code once for every matching entry of its shop list.
  std::vector<int> Get_ItemCodes_By_ShopType(SHOP_TYPE type);
  std::vector<std::string> Get_Categorys_InShop(const std::vector<int>& codes);
  std::vector<std::string> Get_SubInfo_InCategory(const std::string& category);
  // Both begin with the text of "system_0136" (the "all" entry).
  std::vector<std::string> Get_SubCategorys_InCategory(const std::vector<int>& codes, const std::string& category);
  std::vector<std::string> Get_SubCategorys_InCategory(const std::vector<int>& codes);
  bool Is_RefrigeratorMat(const ItemInfo* info) const;
  bool Is_RefrigeratorMat(const std::string& variableName);
  bool Is_RefrigeratorMat(int itemCode);
  bool Is_PackItem(int itemCode) const;
  // One content drawn uniformly; null when the code is no pack. Changes nothing.
  const RandomItemData* Get_PackItem(int packCode) const;
  void Load_JsonData_RandomItem();
  // Counts one use of "item_hint", "item_supplement1" or "item_timer1" and reports the use achievements.
  void Use_AchivementItem(const std::string& variableName);
  // Adds money earned (hundredths) to the earnings total and reports the earnings achievements.
  void Dollar_Achivement(int amount);

  // The five paper part names of a doll item, from the whole second "_" piece of its VariableName
  // ("Doll_21" gives "paper_tail_21", ...), in the order tail, leg, body, head, ear; empty when the
  // name has no second piece.
  static std::vector<std::string> Get_DollPaperNames(const std::string& dollVariableName);

  // ---- dated corrections of old saves (the rows of ItemCorrections) ----
  void Ice_Exception();
  void StartTea2_Exception();
  void TestItem();
  void RainPackageException();
  bool Can_RainPackage();
  void Display_RainPackageException();
  bool Can_DisplayRainPackage();
  void PiyoPackageException();
  bool Can_PiyoPackage();
  void Display_PiyoPackageException();
  bool Can_DisplayPiyoPackage();
  void OperaPackageException();
  bool Can_OperaPackage();
  void Display_OperaPackageException();
  bool Can_DisplayOperaPackage();
  void HotelvacancePackageException();
  bool Can_HotelvacancePackage();
  void Display_HotelvacancePackageException();
  bool Can_DisplayHotelvacancePackage();
  void AtlantisPackageException_pre();
  bool Can_AtlantisPackage_pre();
  void Display_AtlantisPackageException_pre();
  bool Can_DisplayAtlantisPackage_pre();
  void AtlantisPackageException();
  bool Can_AtlantisPackage();
  void Display_AtlantisPackageException(bool heartsGranted);
  bool Can_DisplayAtlantisPackage();
  void AtlantisPackageException_post();
  bool Can_AtlantisPackage_post();
  void Display_AtlantisPackageException_post();
  bool Can_DisplayAtlantisPackage_post();
  void CupcakePackageException();
  bool Can_CupcakePackage();
  void Display_CupcakePackageException();
  bool Can_DisplayCupcakePackage();
  void AlicePackageException();
  bool Can_AlicePackage();
  void Display_AlicePackageException();
  bool Can_DisplayAlicePackage();
  void RomanticRenaissancePackageException();
  bool Can_RomanticRenaissancePackage();
  void Display_RomanticRenaissancePackageException();
  bool Can_DisplayRomanticRenaissancePackage();

  // The catalogue, in table order, and its indexes.
  std::vector<std::unique_ptr<ItemInfo>> m_itemList;
  std::unordered_map<int, ItemInfo*> m_itemDict;
  std::unordered_map<std::string, int> m_itemKeyDict;
  ItemInfo* m_iDollarInfo = nullptr;
  ItemInfo* m_iHeartInfo = nullptr;
  std::unordered_map<int, std::vector<RandomItemData>> m_randomDict;

 private:
  ItemCorrections Corrections();
  // Fills one record from its table row; false (and a log line) on a data error.
  bool ReadRow(const JsonNode& row, int position, ItemInfo& info) const;
  void SaveRecord(const ItemInfo& info);
  void RefreshMoney();
  std::vector<int> FilterSubCategory(const std::vector<ItemInfo*>& infos, const std::string& subCategory) const;
  std::vector<ItemInfo*> InfosOf(const std::vector<int>& codes, const char* query);

  bool m_isCorrected = false;
};

}  // namespace game
