// A category button of the doll-accessory draw; it also holds its category's rows of the draw table.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/RandomDolldecoData.h"
#include "game/store/UI_DollAccShop.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_DollAcc_Category : public engine::Component {
 public:
  static constexpr const char* kTable = "JsonShopData_DollDeco.json";

  // The first activation: the label, then the category's rows.
  void Awake() override;

  // Inside a draw screen: every category unselected, this one shown and selected.
  void OnClick();
  void Set(bool open);
  // Replaces the rows with the table's rows of that category; an unreadable table changes nothing.
  void Load_JsonData_DollDecoShop(UI_DollAccShop::TYPE type);
  void Init_CategoryDict() { Load_JsonData_DollDecoShop(m_type); }
  // The codes of the rank that can be drawn today, in table order.
  std::vector<int> Get_Value_byRank(UI_DollAccShop::RATE rank);
  // The reel of count entries around the prize; see DollAccDraw::Make_Reel.
  std::vector<int> Make_RandomList_forRandomEffect(int count, int itemCode);

  // Today's date and season, as the draw judges a row's note.
  static bool Qualifies(const RandomDolldecoData& row);

  UI_DollAccShop::TYPE m_type = UI_DollAccShop::TYPE::all;
  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::GameObject> m_rightBox;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
  std::string m_code;
  std::map<int, RandomDolldecoData> m_typeDollDecoDict;
  std::vector<int> m_codeList;
};

}  // namespace game
