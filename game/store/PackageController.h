// The package offers: four activity counters that, at fixed counts, open an offer of one of ten
// packages with a popup and an offer button (some for twelve hours), and the rules of which packages
// the shop lists.
#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class PackageUI;

class PackageController : public Singleton<PackageController> {
 public:
  static constexpr const char* kTypeName = "PackageController";

  enum class TYPE { HARVEST = 0, ROAST = 1, CATCH_OOL = 2, SPECIAL_SHOP = 3, TUTO = 4 };
  enum class Packages {
    kit_heart = 0, kit_startertea2 = 1, kit_greentea50 = 2, kit_soul50 = 3, kit_startertime1 = 4,
    kit_startertime2 = 5, kit_startertime3 = 6, kit_specialshop1 = 7, kit_specialshop2 = 8, kit_specialshop3 = 9,
    end = 10
  };
  static constexpr int kPackageCount = 10;
  static constexpr float kWindowSeconds = 43200.0f;
  static std::string Name(TYPE type);
  static std::string Name(Packages package);

  // Reads the counters and the offer windows back from the save.
  void Awake() override;
  // Offers what needs no activity once every tutorial is cleared.
  void Start() override;
  // The windows run down on the plain frame time (each button counts its own down).
  void Update() override;

  // Raises the activity's counter by one, then opens the offers it reaches and shows its button.
  void Set_Count_fromSaveData(TYPE type);
  // The counter's saved value: 0 when empty; a text that is no number is reset to "0".
  int Get_Count_fromSaveData(TYPE type);
  // Remaining seconds of the package's window; -1 when it was never offered.
  float Get_Time_fromSaveData(Packages package);
  void Set_Times(TYPE type);
  void Set_DisplayTime(TYPE type, const std::string& name);
  // Records the window (the first one, or a repeat when canRe) and shows the offer popup.
  void Set_Time(Packages package, float time, bool canRe);
  // Shows on the screen's offer button the package its activity offers now.
  void Init_PackageUI(TYPE type, bool isInArea = false);
  void Clear_UI();
  void Refresh_UI() { Init_PackageUI(m_type, false); }
  // After a grant: redraws the offer buttons when one is on screen, so a package just bought out
  // leaves its button (the purchase answers after the buy's own refresh has run).
  void Refresh_Shown();
  bool Can_Display_Package_forStore(const std::string& name);
  static bool Is_Package(const std::string& name);
  int Get_Count(TYPE type) const { return m_nums[static_cast<int>(type)]; }
  float Get_Time(Packages package) const { return m_times[static_cast<int>(package)]; }
  // Starts the real-money purchase of the package offered last.
  void Buy_CurrencyItem();
  bool Can_Display_Package_StarDust() const { return true; }
  void Init_PackageList() {}
  void Display_PackageList() {}
  void Hide_PackageList() {}

  std::array<int, 4> m_nums{};
  std::array<float, kPackageCount> m_times{};
  // Button 0 serves the special shop, button 1 the harvest, roasting and spinning screens; each
  // may hold a Text named "Name" for the package's name.
  std::array<engine::Ref<PackageUI>, 2> m_packageUI;
  TYPE m_type = TYPE::TUTO;
  ItemManager::ItemInfo* m_info = nullptr;

 private:
  static bool Owned(const std::string& name);
  static bool AllTutorialsCleared();
  void Show_Button(int button, Packages package);
};

}  // namespace game
