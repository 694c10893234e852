// The book's item popup under the tea and doll lists: one entry's name, text and recipe (a tea's
// materials and categories, a doll's patterns and threads), a hint for what is not found yet, the
// discard of a kept custom doll, the large display, and the entry's favourite toggle. One per book
// screen, shared by the tea and doll tabs.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveDollInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BookItem;
class ButtonBookItem;
class FavoriteMarker;
class Item_UI;

class ItemPopupUI : public engine::Cloneable<ItemPopupUI> {
 public:
  enum class UI_MODE { DOLL = 0, ITEM = 1 };

  // One recipe as the book and today's menu read it: five material codes and three categories,
  // empty places included.
  struct RecipeData {
    int m_itemCode = 0;
    int m_mustOrder = 0;
    bool m_isHot = false;
    std::vector<int> m_matCode = std::vector<int>(5, 0);
    std::vector<std::string> m_matCategory = std::vector<std::string>(3);
  };

  // The panel under parent (the book screen): its handle on top ("Handle", bound by the book), title,
  // text, own item view, ten recipe slots, the icon, the discard button and the favourite marker.
  // Reads the recipes at once.
  static ItemPopupUI* Layout(engine::GameObject* parent, engine::Vector2 size);

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Load_JsonData();
  // The first cell of a list, found or not, without raising the panel.
  void Init(BookItem* item);
  void ChangeFoundedMode(int itemCode);
  void ChangeFoundedMode(const std::shared_ptr<SaveDollInfo>& info);
  void ChangeUnFoundedMode(int itemCode);
  void ChangeUnknownMode(const ItemManager::ItemInfo* info);
  void ChangeUnknownMode(const std::shared_ptr<SaveDollInfo>& info);
  void DisplayItemInfo(int itemCode);
  void DisplayItemInfo(const std::shared_ptr<SaveDollInfo>& info);
  void SetMode(UI_MODE mode, bool isCustom);
  void SetRecipeSlotCount(UI_MODE mode);
  void SetReceipeSlot_item(int itemCode, UI_MODE mode);
  void ReSetReceipeSlot_item(int itemCode, const std::string& kind);
  void SetReceipeSlot_Doll(int itemCode, UI_MODE mode);
  void SetReceipeSlot_Doll(const std::shared_ptr<SaveDollInfo>& info, UI_MODE mode);
  // Binds the favourite toggle to the entry shown; its end callback.
  void Set_FavoriteMark();
  // The end callback of the large display's toggle: rebinds, then redisplays the book's list.
  void Refresh();
  // Empties the kept doll's note slot (nothing is asked back) and shows the custom slots again.
  void OnClick_Dump();
  // The large display of the entry.
  void OnClick_Icon();

  const RecipeData* Recipe(int itemCode) const;
  // The item widget of recipe slot i (its child "Item_UI"); none past the slots.
  Item_UI* SlotWidget(size_t i) const;

  engine::Ref<BookItem> m_bookItem;
  engine::Ref<ButtonBookItem> m_buttonBookItem;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_itemInfo;
  engine::Ref<engine::GameObject> m_dumpButton;
  std::vector<engine::Ref<engine::GameObject>> m_recipeSlots;
  std::map<int, RecipeData> m_recipeDic;
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<FavoriteMarker> m_marker;

 private:
  void ShowMarker(bool shown);
  void ShowIcon(bool shown);
  // The favourite marker bound to the own item view's slot key or item code, with that end callback.
  void BindMarker(void (ItemPopupUI::*endFunc)());
  bool m_loaded = false;
};

}  // namespace game
