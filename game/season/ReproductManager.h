// The re-release sale: which older season package is on sale today (five fixed windows), the package
// table, opening its sale and schedule screens, and granting a bought package item by item with pay-backs
// in hearts or dollars for what the player already holds at its maximum.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace game {

class ReproductListUI;
class ReproductUI;

class ReproductManager : public Singleton<ReproductManager> {
 public:
  static constexpr const char* kTypeName = "ReproductManager";
  static constexpr const char* kTableName = "JsonRePruductEventData.json";
  static constexpr const char* kAllPrefix = "package_all_";

  enum class PACKAGE_NAME { package_all_2501 = 0, package_all_2502 = 1, package_all_2503 = 2, package_all_2504 = 3, package_all_2505 = 4, END = 5 };
  static std::string Name(PACKAGE_NAME name);

  struct PackageData {
    std::string m_packageCode;
    std::string m_colorCode;
    std::string m_packageName;
    bool m_isReproducted = false;
  };
  struct ItemData {
    int m_itemCode = 0;
    int m_itemCount = 0;
    std::string m_priceType;
    int m_price = 0;
  };
  // A product's contents in table order.
  using Contents = std::vector<ItemData>;

  // The table and the windows.
  void Awake() override;
  // Once the screens stand: today's package and the schedule's lines.
  void Init_ReproductManager();
  // The back key closes the schedule, else the sale screen.
  void Update() override;

  const std::map<std::string, PackageData>& PackageDict();
  const std::map<std::string, Contents>& ItemDataDict();
  // The contents of a product (none when the table lists none).
  const Contents* Get_Contents(const std::string& name);
  PACKAGE_NAME CurrentPackageName() const { return m_currentPackageName; }
  // "end" while nothing is on sale, else the code after the package's last "_" ("2501").
  const std::string& CurrentPackageCode();
  // The window of one of the five packages as yyyyMMdd numbers; none for any other name.
  std::optional<std::array<int, 2>> Get_Date(const std::string& name) const;

  void Open_Reproduct();
  void Open_ReproductList();
  void TurnOff_ReproductUI();
  bool IsClose_ReproductUI() const;

  // Whether a product may be bought: every content in the catalogue, and every one already held at its
  // maximum with a pay-back the sale knows ("heart" or "Dollar"), so nothing is paid for and lost.
  bool Buy_Checker(const std::string& name);
  bool Buy_Checker(int itemCode);
  // Grants a bought product; false for one the sale does not list (the store goes on with its own rules).
  bool Buy_Product(const std::string& name, bool checkCount);
  bool Buy_Product(int itemCode, bool checkCount);
  bool Pack_Product(const std::string& name);
  // True when that name is one of the table's whole packages ("package_all_" and listed).
  bool Is_AllPackage(const std::string& name);
  // Held at the maximum: at least one owned and a maximum below 0 or exactly 1.
  static bool Is_Maxed(int itemCode);
  std::string Get_Title(const std::string& language, const std::string& seasonCode) const;

  // Today's package on the game-day clock (yyyyMMdd); tests call it with their own day.
  void Check_Day(int today);
  void Set_Date();
  void GetReProductDataFromJson();

  engine::Ref<ReproductUI> m_reproductUI;
  engine::Ref<ReproductListUI> m_reproductListUI;
  PACKAGE_NAME m_currentPackageName = PACKAGE_NAME::END;
  std::string m_currentPackageCode;
  std::array<std::array<int, 2>, 5> m_windows{};
  std::map<std::string, Contents> m_itemDataDict;
  std::map<std::string, PackageData> m_packageDict;
  bool m_isInit = false;

 private:
  // The pay-backs of a grant: the popup, the money with its labels and toasts, the screen's refresh.
  void Finish_Grant(const std::string& name, int heart, int dollar);
  // Grants one content, or adds its pay-back; false for an item the catalogue lacks.
  bool Grant_Content(const ItemData& content, int& heart, int& dollar);
  void Add_One(const std::string& name);
  static std::string CodeOf(const std::string& name);
};

}  // namespace game
