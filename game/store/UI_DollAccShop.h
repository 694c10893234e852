// The doll-accessory draw: the player pays a category's price and gets one random accessory, chosen by
// rank and then among the rank's accessories, shown on a reel; each draw also earns a mileage ticket.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class NewIcon;
class UI_DollAcc_Category;
class UI_DollAccShop_Percent;

class UI_DollAccShop : public engine::Component {
 public:
  enum class TYPE { all = 0, head = 1, body = 2, etc = 3 };
  enum class RATE { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };
  static constexpr int kTypeCount = 4;
  // The mileage ticket every draw earns.
  static constexpr const char* kTicket = "MagicTag";

  static std::string Name(TYPE type);

  // Every showing starts on the "all" category.
  void OnEnable() override;
  // The back key closes the how-to page, else the screen, when nothing lies over it.
  void Update() override;

  // The draw. The candidates are found before anything is paid: a category with nothing to draw
  // today charges nothing. The prize and the ticket are the player's (and saved) before the reel turns.
  void OnClick_Buy();
  void OnClick_Back();
  void OnClick_Info();
  void OnClick_Percent();
  void OnClick_MileageShop();
  void OnClick_GotoDeco();
  void OnClick_Right();
  void OnClick_Left();
  void Set_CategoryItems(TYPE type);
  void Set_Buttons(const std::string& priceType, int price);
  void Set_Category_UnSelect();
  std::vector<int> Get_RateList(TYPE type, RATE rank);
  void Open_CurrencyShop();
  // The reel stopped on the prize: the effects, the cloud copy of the items, the decoration badge.
  void Getting_Item(int itemCode);
  void Get_Star_forPopup(int count);

  TYPE CurrentType() const { return m_type; }
  UI_DollAcc_Category* CategoryButton(TYPE type) const;

  engine::Ref<engine::Text> m_mileageShopText;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::Image> m_priceIcon;
  engine::Ref<engine::Image> m_itemImage;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<ButtonPopup> m_buyButton;
  engine::Ref<engine::GameObject> m_howto;
  engine::Ref<NewIcon> m_gotoDollAccNewIcon;
  std::array<engine::Ref<UI_DollAcc_Category>, kTypeCount> m_categoryButtons;
  engine::Ref<UI_DollAccShop_Percent> m_percentPage;
  TYPE m_type = TYPE::all;
  int m_cost = 0;
  std::string m_priceType;
};

}  // namespace game
