// The screen panel of both halls: the bill buttons over the two seats in view, the chat bubbles,
// the bill popup, the fever gauge with its effects and time, the seat close switches and the mail
// button. Its creation step runs at once, even while the panel is hidden.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/hall/AreaManager.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Area_Hall;
class Hall_Bill;
class Hall_BillButton;
class Hall_BillPopupUI;
class Hall_CloseSwitch;
class Hall_Customer;
class UI_DisplayMail;

class UI_Hall : public engine::Component {
 public:
  // Runs the creation step unless it has run.
  void Awake() override;
  // Eases the gauge, keeps the bills and switches on the seats in view and the fever time.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // The creation step: lays the screen out when it is not, finds the chat layer, its popup and the
  // first hall, records the effects' particle maxima and hides the switches and time text.
  void Initialize();

  bool m_isInit = false;

  // ---- fever ----
  void Enable_Gauge();
  void Disable_Gauge();
  // The hall's gauge moved by 10 x units.
  void Increase_BuffGauge(int units);
  void Decrease_BuffGauge(int units);
  void Start_Pever();
  void End_Pever();
  // "mm:ss" of the fever time left, each rounded up to the next whole second.
  void Set_Set_TimeText();
  static std::string TimeText(float secondsLeft);
  engine::Vector3 Get_LeftButtonPos() const;
  void OnClick_Mail();

  // ---- bills and chats ----
  // A new order on the seat's bill: the tea code (-1 for none) and the doll's shelf key and name.
  void Init_Bill(const std::string& customerName, int seat, int teaCode, const std::string& dollKey,
                 const std::string& dollName);
  // The seat's tea bill from its saved order; false for no tea or no saved order.
  bool Load_TeaBill(int seat, int teaCode);
  void Increase_OpenCount(int seat);
  // Drops the seat's doll snapshot before a new customer takes it.
  void Reset_DollInfo(int seat);
  void Check_DollBillState();
  // The button stands for the seat while its customer takes orders; hidden otherwise.
  void Set_Bill(Hall_BillButton* button, int seat);
  // A reaction line over the seat; nothing for an empty text.
  void Init_Bill_4(const std::string& text, int seat, bool saving, const engine::Vector3& position);
  // The quest bubble of a quest customer.
  void Init_Quest(const std::string& questCode, int seat, const engine::Vector3& position, int itemCode);
  // A customer finished leaving its seat, or a quest was cleared.
  void Refresh_ChatState();
  // The screen layer the floating amounts over seats and coasters go on.
  engine::GameObject* Layer();

  Hall_BillPopupUI* Bill_Popup() const { return m_billPopup.get(); }
  Area_Hall* HALL();
  AreaManager::Area_Flag AREA_FLAG() const { return _flag; }
  // The customer of a seat of the first hall's list; null without one.
  Hall_Customer* Get_Customer(int seat);
  // The bill button of a seat: left for seats 0 and 2, right for 1 and 3.
  Hall_BillButton* Button_Of(int seat) const;

  engine::Ref<Hall_Bill> m_bill;
  engine::Ref<Hall_BillPopupUI> m_billPopup;
  // The icons of mails that arrived while the mailbox was closed, beside the mail button.
  engine::Ref<UI_DisplayMail> m_displayMail;
  engine::Ref<Area_Hall> m_Hall;
  engine::Ref<Hall_BillButton> m_leftBillButton;
  engine::Ref<Hall_BillButton> m_rightBillButton;
  engine::Ref<Hall_CloseSwitch> m_leftSwitch;
  engine::Ref<Hall_CloseSwitch> m_rightSwitch;
  engine::Ref<engine::GameObject> m_peverGauge;
  engine::Ref<engine::Slider> m_buffGaugeSlider;
  engine::Ref<engine::Image> m_peverIcon;
  engine::Ref<engine::GameObject> m_peverCircle;
  engine::Ref<engine::GameObject> m_texture;
  engine::Ref<engine::Text> m_timeText;
  engine::Ref<engine::GameObject> m_hallPiverEffect;
  engine::Ref<engine::GameObject> m_halloweenEffect;
  int m_buffGauge = 0;
  float m_amount = 0.0f;
  float m_speed = 1.0f;
  bool m_isStart = false;
  // Recorded maximum particle counts: [0] the normal effect, [1] the halloween one.
  std::array<std::vector<int>, 2> particleMax;
  AreaManager::Area_Flag _flag = AreaManager::Area_Flag::Hall_First;

  // What the seats last put on their bills, as the seats passed it (tea -1 for none).
  struct Bill {
    int teaCode = -1;
    std::string dollKey;
    std::string dollName;
  };
  std::array<Bill, 4> m_bills;
  std::array<std::string, 4> m_questChats;

 private:
  // Ingredient count of the tea's recipe: 1 + its materials + its categories; 1 without a recipe.
  static int GetCount_Mat(int teaCode);
  engine::GameObject* Current_Effect() const;
  void Record_ParticleMax();
  void Set_Colours(bool fever);
  static bool ValidSeat(int seat) { return seat >= 0 && seat < 4; }
};

}  // namespace game
