// The main screen's heads-up display over every area: the two money counters, the tray, the note,
// achievement, camera, option and season-pass buttons, the shop (more) button and the first top-up
// button, which the shops and the story mode show or hide.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/MainScreenMakeWay.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class ItemData;
class Item_InventorySlot;
class Navigation;
class UI_Main_EventWidgetManager;
class UI_Main_Money;
class UI_Main_More;
class UI_Main_Sharing;

class UI_Main : public engine::Component {
 public:
  // The screen under parent, its buttons laid out and bound; the money panel stays where it is and is
  // found by Money().
  static UI_Main* Layout(engine::GameObject* parent);

  // The labels in the player's language and the button bindings.
  void Start() override;
  // The buttons a tutorial or interior editing keeps hidden.
  void OnEnable() override;
  // The floating widgets step aside from a scene popup the player opened.
  void Update() override;

  // Money panel shown or hidden by the first flag; option, achievement, camera and season-pass
  // buttons by the second; interior editing keeps the latter hidden whatever is asked. No more is
  // shown than the screens still open over the areas leave: one closing under another brings
  // nothing back over the one left open.
  void Set_MainUI(bool _activeMoney, bool _activeOther);
  // Shows the season-pass button while a season runs; never hides it.
  void Set_SeasonPassActive();
  void Init_SeasonPass();
  void TurnOff_MainUI_forTuto();
  void TurnOn_MainUI_forTuto();
  // The tray, the shop button and the note button follow the flag.
  void Set_StoryMode_UI(bool on);
  void TurnOff_Note();
  void TurnOff_Option();
  void TurnOff_Adventure();
  void TurnOn_Yarnbowl();
  void TurnOff_Yarnbowl();
  // Shows or hides the serving tray panel.
  void Set_InventoryActive(bool active);
  // The tray's operations, forwarded to the tray of this screen. ItemSlotSelect_End empties the
  // selected slot, as Inventory_Select_Empty does.
  bool Inventory_Add(const ItemData& item, ItemManager::CATEGORY category);
  bool Inventory_Full();
  void Inventory_Select_Empty();
  void ItemSlotSelect_End();
  std::optional<int> Get_InventorySelect();
  Item_InventorySlot* Get_ItemSlotSelect();

  // The area just made current: the shop button shown (except in the hall and the roasting room) and
  // the shop's new badge refreshed for the area's shop. Nothing in interior editing.
  void Change_Button(AreaManager::Area_Flag _eArea);
  void On_AchiveButtonClick();
  void ChangeLogin_Google();
  // After the guest agreed to sign in: the achievements once the sign-in lands.
  engine::Routine ShowAchievementsOnceSignedIn();
  // During a tutorial only the tutorial hears of it; in interior editing nothing; else the book opens.
  void On_NoteButtonClick();
  void Open_Note();

  // An event widget that leads to the area, a story widget for a chapter, a quest (clear) widget for
  // the code and its owner: nothing in interior editing.
  void Init_EventWidget(const std::string& image, AreaManager::Area_Flag area, bool saving, const std::string& colour);
  void Init_StoryWidget(const std::string& chapter);
  void Init_QuestWidget(const std::string& code, const std::string& owner);
  void Init_QuestClearWidget(const std::string& code, const std::string& owner);

  // A floating amount (Dollar in hundredths) at the Dollar counter for exactly "Dollar", else at the
  // Heart counter; each is also recorded ("currency amount").
  void Instantiate_Toast(const std::string& currency, int amount);
  // The first top-up button shows while a reward is still unreceived.
  void Display_FirstTopRewardButton();
  void Hide_FirstTopRewardButton();
  // The decoration's move when the view changes area: 1 "go_right", 2 "go_left", else "idle";
  // recorded until the decoration is built.
  void MainDeco_Move(int iMode);
  bool CanOpenInterior() const { return m_canOpenInterior; }
  // The money panel: the one set, else the one among the children, else the registry's.
  UI_Main_Money* Money();

  engine::Ref<engine::GameObject> m_inventory;
  // The shop (more) button and the book button each carry a NewIcon among their children.
  engine::Ref<engine::GameObject> m_btnSpecial;
  engine::Ref<engine::GameObject> m_btnNote;
  engine::Ref<engine::GameObject> m_btnAchive;
  engine::Ref<engine::GameObject> m_btnCamera;
  // The decoration character (content/skeletons/main_deco): "idle", and "go_left" / "go_right" once.
  engine::Ref<engine::SkeletonGraphic> m_spine;
  static constexpr const char* kDecoSkeleton = "main_deco";
  engine::Ref<engine::GameObject> m_btnOption;
  engine::Ref<engine::GameObject> m_btnSeasonPass;
  engine::Ref<engine::Text> m_btnNoteText;
  engine::Ref<engine::Text> m_btnShopText;
  // The book, the option, adventure and yarn-bowl screens.
  engine::Ref<engine::GameObject> m_noteUI;
  engine::Ref<engine::GameObject> m_optionUI;
  engine::Ref<engine::GameObject> m_adventureUI;
  engine::Ref<engine::GameObject> m_yarnbowlUI;
  engine::Ref<UI_Main_Money> m_main_Money;
  // The area navigation bar, the more menu (on m_btnSpecial), the event widget bar and the share
  // button's capture (on m_btnCamera).
  engine::Ref<Navigation> m_navigation;
  engine::Ref<UI_Main_More> m_more;
  engine::Ref<UI_Main_EventWidgetManager> m_eventWidgets;
  engine::Ref<UI_Main_Sharing> m_sharing;
  bool m_canOpenInterior = true;
  engine::Ref<engine::GameObject> m_firstTopupCheckBtn;
  AreaManager::Area_Flag m_eArea = AreaManager::Area_Flag::Title;

 private:
  void Bind(const engine::Ref<engine::GameObject>& button, void (UI_Main::*action)());
  // Clears the flags each screen still open keeps hidden (the money panel, the other buttons).
  void KeptHidden(bool& money, bool& other) const;
  // The frames of the scene popups open over the areas, none while a screen stands above them.
  std::vector<engine::Rect> ScenePopupFrames() const;
  void AddFloaters();
  MainScreenMakeWay m_makeWay;
  bool m_isStarted = false;
};

}  // namespace game
