// The favourite toggle of the book's item popup and of the display popup: bound to one tea, doll or
// custom doll slot, it adds it to or removes it from the saved favourites.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/popup/IFavoriteMarker.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class FavoriteMarker : public engine::Cloneable<FavoriteMarker>, public IFavoriteMarker {
 public:
  using End_Func = IFavoriteMarker::End_Func;

  // A round toggle under parent (hidden until bound): its base, its symbol and its button.
  static FavoriteMarker* Layout(engine::GameObject* parent, const std::string& name);

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Set_Active(int _itemCode, End_Func _func) override;
  void Set_Active(const std::string& _code, End_Func _func) override;
  void Set_Enable();
  void Set_Disable();
  void OnClick_FavoriteMarker();
  void Display_Toast();
  void Refresh();
  bool IsActive() const { return m_isActive; }

  End_Func m_endFunc;
  ItemManager::ItemInfo* m_itemInfo = nullptr;
  std::string m_code;
  bool m_isActive = false;
  engine::Ref<engine::Image> m_base;
  engine::Ref<engine::Image> m_icon;

 private:
  // The mark read from the save, shown, and the callback of the binding.
  void Bind(bool isActive, End_Func func);
  // The colours of the current mark.
  void ShowState();
};

}  // namespace game
