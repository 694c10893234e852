// The doll accessory screen: a shelf doll is chosen, owned accessories are tried on its picture by
// category and tab, and confirming saves them into the doll's record, using up each new one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollAccDress.h"
#include "game/doll/UI_DollMake.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RecycleScrollRect;
class SelectScroll_DollAcc;
class UI_DollAcc_Item;

class UI_DollAcc : public engine::Cloneable<UI_DollAcc>, public IRecycleScrollRectDataProvider {
 public:
  // The screen's category words, in button order.
  static constexpr const char* kWords[] = {"all", "head", "body", "back"};

  UI_DollAcc() = default;
  UI_DollAcc(const UI_DollAcc& o);
  void RemapReferences(const engine::CloneMap& map) override;

  void Awake() override;
  // Forgets the chosen doll and opens on the "all" category.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Layout buttons.
  void OnClick_Back();
  void OnClick_Info();
  void OnClick_GotoDecoShop();
  void OnClick_AddDoll();
  void OnClick_Reset();
  void OnClick_Confrim();
  void OnClick_Delete();

  void Change_Category(const std::string& word);
  void ChangeSubCategory(const std::string& category, const std::string& tab);
  void Set_Acc(const ItemManager::ItemInfo& item);

  // Popup and picker callbacks.
  void Reset_Doll();
  void Confirm();
  void Release();
  void Replace_Acc();
  void Set_Doll(const std::string& key);

  void Init_Doll(const std::string& key, bool refresh);
  void RefreshSlot();
  void AddSubCategoryMenu(const std::string& category);
  void ClearSubCategoryButton();
  void Set_AccShopList(const std::vector<int>& codes);
  // Puts an accessory on (or takes it off) the picture.
  void Change_Parts(const std::string& slot, const std::string& attachName, int itemCode, bool remove);
  void Refresh_Inven();
  void Refresh_Inven(int code, bool selected);
  void TurnOn_New();
  void TurnOff_New(const std::string& category, const std::string& tab);
  void TurnOff_New(int code);
  void Remove_GetItemCode();

  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  // The chosen doll's key; empty while none is chosen.
  std::string DollKey() const;
  const DollAccDress& Dress() const { return m_dress; }
  const std::vector<int>& Items() const { return m_itemList; }
  const std::vector<std::string>& Tabs() const { return m_subCategoryList; }

  engine::Ref<engine::GameObject> m_dollSpine;
  engine::Ref<engine::GameObject> m_addDollButton;
  engine::Ref<SelectScroll_DollAcc> m_dollSelectScroll;
  engine::Ref<engine::GameObject> m_howto;
  engine::Ref<engine::GameObject> m_subCategoryRoot;
  engine::Ref<engine::GameObject> m_subCategoryBtn;
  std::vector<engine::Ref<engine::GameObject>> m_categoryButtonList;
  engine::Ref<RecycleScrollRect> m_scrollRect;

 private:
  // Each tab's label: its own text row, or the word itself when the tables have none.
  static std::string TabLabel(const std::string& tab);
  void Highlight(const std::vector<engine::Ref<engine::GameObject>>& buttons, int index);
  void ShowMark(engine::GameObject* button, bool on);
  void Draw_Doll();
  void Refresh_Cell(UI_DollAcc_Item* cell);
  void ShowDoll(bool on);

  std::shared_ptr<UI_DollMake::DollInfo> m_dollInfo;
  std::shared_ptr<SaveManager::SaveDollInfo> m_saveDollInfo;
  DollAccDress m_dress;
  std::vector<int> m_itemCodeList;
  std::vector<engine::Ref<engine::GameObject>> m_subCategoryButtonList;
  std::vector<std::string> m_subCategoryList;
  std::vector<std::string> m_categoryList;
  std::vector<int> m_getItemList;
  std::vector<std::string> m_newCategory;
  std::vector<std::string> m_newSubCategory;
  std::vector<int> m_itemList;
  std::string m_category;
  const ItemManager::ItemInfo* m_selectInfo = nullptr;
};

}  // namespace game
