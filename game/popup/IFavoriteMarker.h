// What a popup needs of a favourite toggle it carries: binding it to an item or a custom doll slot.
// The book's marker implements it, so the popups need not know the book.
#pragma once
#include <functional>
#include <string>

namespace game {

class IFavoriteMarker {
 public:
  using End_Func = std::function<void()>;
  virtual ~IFavoriteMarker() = default;
  virtual void Set_Active(int _itemCode, End_Func _func) = 0;
  virtual void Set_Active(const std::string& _code, End_Func _func) = 0;
};

}  // namespace game
