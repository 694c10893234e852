// The kitchen area: reads the recipes, decides from what stands on the displays which teas customers
// may order, draws a tea for each order, and is the door through which the hall, the screen and the
// shops reach the displays and the cup panel.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/hall/Area.h"

namespace game {

class Item_DisplaySlot;
class Kitchen_Display;
class UI_Kitchen;

class Area_Kitchen : public Area {
 public:
  static constexpr const char* kRecipeTable = "JsonRecipeData.json";

  // Display numbers: 0-4 tea shelves, 5 and 6 refrigerators.
  enum class ShelfType { SHELF_1 = 0, SHELF_2 = 1, SHELF_3 = 2, SHELF_4 = 3, SHELF_5 = 4, REFREGIRATOR = 5, REFREGIRATOR2 = 6, END = 7 };

  // One row of the recipe table as the kitchen keeps it.
  struct KitchenRecipeData {
    int m_iItemCode = 0;
    std::vector<int> m_iCodeList;
    std::vector<std::string> m_strCategoryList;
    // The materials must go into the cup in list order.
    bool m_isOrder = false;
    int iBookCode = 0;
  };
  // Keyed by the row's position in the table, so iteration is table order.
  using RecipeMap = std::map<int, KitchenRecipeData>;

  // The kitchen of the strip: the strip's entry when it is a kitchen, else the kitchen component
  // beside it; none when the scene has no kitchen.
  static Area_Kitchen* Get();

  void Start() override;
  void Select_Area() override;
  void LoadData() override;

  // ---- recipes and orders ----
  void Initialize_Recipe();
  int Get_RendomMenu();
  std::vector<int>& Get_OrderMenu();
  int Get_RendomMenu_forQuest();
  static std::vector<int> Get_Intersection_Lists(const std::vector<int>& a, const std::vector<int>& b);
  void Reset_SeasonMenus(const std::string& seasonCode);
  // First kept recipe by tea code, respectively by book code; null when none.
  const KitchenRecipeData* Get_RecipeDict(int itemCode) const;
  const KitchenRecipeData* Get_Recipe(int bookCode) const;
  // The book code of the tea; NothingTea1/2 answer themselves, any other unknown tea -1.
  int Get_Recipe_BookCode(int itemCode) const;
  // Released teas made with the material, once per recipe position holding it; none for an unknown name.
  std::optional<std::vector<int>> Get_ItemList_Material(const std::string& variableName) const;

  // ---- displays and cup panel ----
  bool Is_Display_Contain(int itemCode) const;
  // Puts a material on the first free slot (setting) or takes it off; "toast_0111" when refused.
  bool Set_Display_Menu(int itemCode, bool setting, bool refrigerator);
  void Select_Menu_By_ItemCode(int itemCode, bool select);
  void Change_Display(int index);
  bool Set_RelocateMode();
  bool IsRelocatedMode() const;
  void Refresh_ShelfCount();
  void Set_RefrigdeBuy(bool bought);
  void Set_Refrigde2Buy(bool bought);
  // Clears the used marks of the display slots.
  void Reset_Display();
  void OnClick_ClearDisplay();
  void Clear_Display();
  void Refresh_Display();
  bool DisplaySlot_Clicked(Item_DisplaySlot* slot);
  bool Manufactory_Contain(int itemCode);
  void Set_NameDisplay(bool on);
  void Refresh_Names();
  int MAX_SHELF_COUNT() const { return m_iMaxShelfCount; }

  // Moves refrigerator contents kept by earlier saves once, under each key.
  void ShelfException(const std::string& key, const std::string& shelfItem, int first, int second, int third);

  engine::Ref<Kitchen_Display> m_display;
  engine::Ref<UI_Kitchen> m_UI_Kitchen;
  RecipeMap m_recipeDict;
  std::map<int, int> m_bookDict;
  std::vector<int> m_iOrderList;
  bool m_hasRefridge = false;
  std::vector<int> m_eventRefrigeMatCode;
  std::vector<int> m_seasonMenuList;
  static constexpr int m_iMaxShelfCount = 7;
  static constexpr int m_todayMenuPercent = 50;
  static constexpr int m_seasonMenuPercent = 20;
  // How many times the recipes were rebuilt; callers' tests read it.
  int m_iRecipeRebuilds = 0;

 private:
  UI_Kitchen* Screen();
  int CodeOf(const std::string& variableName) const;
};

}  // namespace game
