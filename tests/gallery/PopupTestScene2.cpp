/*
 * Builds a scene for opening the game's popups one at a time from a menu. It brings up the
 * managers, lays out the popups under a switched-off popup manager, wakes that manager, and then
 * adds a status line and a strip of buttons. A press writes the button's name to the status line
 * and, except for the closing button, hides what was open, shows the dimming panel and runs that
 * popup's own opening code. The build order matters, because the popup manager has to wake with
 * its popups in place and before the managers that ask it for texts.
 */
#include "tests/gallery/PopupTestScene2.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/data/ItemPopupData.h"
#include "game/data/OutputManager.h"
#include "game/online/PopupBan.h"
#include "game/online/PopupLogin.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupHowto.h"
#include "game/popup/PopupItem.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupTerms.h"
#include "game/popup/PopupToast.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/popup/Popup_FortuneCookie_Controller.h"
#include "game/popup/Popup_GameInfo.h"
#include "game/popup/Popup_GetPack.h"
#include "game/popup/Popup_Pever.h"
#include "game/popup/Popup_Rating.h"
#include "game/popup/Popup_ServerNotice.h"
#include "game/popup/Popup_Typing_Remove.h"
#include "game/popup/SimplePopupController.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;

namespace {

// One item number shared by the popups that need a tea.
constexpr int kGreenTea = 3101;

// Looks the row up by its code and hands FromRow a callback that turns text codes into texts. It
// is called when the button is pressed, not while the scene is built, so the popup manager is
// awake by then.
ItemPopupData ItemRow(const std::string& code) {
  JsonNode table = JsonManager::instance()->Get_JsonData("JsonItemPopup", true);
  return ItemPopupData::FromRow(table[code], [](const std::string& c) { return PopupCalls::Text(c); });
}

}  // namespace

void PopupTestScene2::BuildScene() {
  // The results are dropped on purpose: asking for an instance is what brings the manager into
  // being.
  JsonManager::instance();
  SaveManager::instance();
  SoundManager::instance();
  LanguageManager::instance();

  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreatePanel(canvas, "Background", {1080.0f, 1920.0f}, Color{0.93f, 0.9f, 0.86f, 1.0f})));

  // The manager's tree as the main scene lays it out, with every popup of this scene; built while
  // off so the manager finds them all when it wakes.
  GameObject* managerGo = UiBuilder::CreateRect(canvas, PopupManager::kTypeName, {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(managerGo));
  managerGo->SetActive(false);
  engine::Image* dim = UiBuilder::CreatePanel(managerGo, "RightBox", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  dim->gameObject()->AddComponent<engine::Button>()->targetGraphic = dim;
  // Switched off on its own as well, so it stays hidden when the manager's object is turned on
  // further down.
  dim->gameObject()->SetActive(false);
  // Pointers are kept for popups that a button below opens directly. The game terms and the photos
  // are opened through PopupCalls, so their results are not stored.
  PopupNotice* notice = PopupNotice::Layout(managerGo);
  PopupItem* item = PopupItem::Layout(managerGo);
  PopupHowto* howto = PopupHowto::Layout(managerGo);
  PopupTerms::Layout(managerGo, "GameTerms");
  // The same popup class laid out a second time under another name; the name is what tells the two
  // apart.
  PopupTerms* withdrawal = PopupTerms::Layout(managerGo, "Withdrawal");
  PopupPhoto::Layout(managerGo, "PhotoForShare", true);
  PopupPhoto::Layout(managerGo, "PhotoForDisplay", false);
  Popup_FirstTopupReward* topup = Popup_FirstTopupReward::Layout(managerGo);
  Popup_Rating* rating = Popup_Rating::Layout(managerGo);
  Popup_ServerNotice* noticeTemplate = Popup_ServerNotice::Layout(managerGo);
  auto* typing = Popup_Typing::LayoutAs<Popup_Typing_Remove>(managerGo, "TypingRemove");
  Popup_FortuneCookie_Controller* cookie = Popup_FortuneCookie_Controller::Layout(managerGo);
  Popup_GetPack* pack = Popup_GetPack::Layout(managerGo);
  Popup_Pever* fever = Popup_Pever::Layout(managerGo);
  Popup_GameInfo* gameInfo = Popup_GameInfo::Layout(managerGo);
  PopupLogin* login = PopupLogin::Layout(managerGo);
  // hideAll skips this object by its name, so the string here and the one there must stay the
  // same.
  GameObject* stack = UiBuilder::CreateRect(managerGo, "SimplePopupController", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(stack));
  SimplePopupController::Layout(stack);
  PopupToast::Layout(managerGo);
  // Added last, while the object is still off, so that the manager wakes on the next line with the
  // whole tree below it. A new popup has to be laid out above this point.
  managerGo->AddComponent<PopupManager>();
  managerGo->SetActive(true);
  // After the popup manager: the item names ask it for texts, which would make a bare one.
  OutputManager::instance();
  ItemManager::instance();
  TimeManager::instance();

  engine::Text* status = UiBuilder::CreateText(canvas, "Status", "", 30, engine::TextAnchor::MiddleCenter, {1000.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(status), {0.5f, 0.0f}, {0.0f, 50.0f});

  // Captures pointers by value because the button listeners keep this lambda after BuildScene has
  // returned.
  auto hideAll = [managerGo, dim] {
    for (engine::Transform* child : managerGo->transform()->children())
      if (child->gameObject()->name() != "SimplePopupController") child->gameObject()->SetActive(false);
    dim->gameObject()->SetActive(false);
    // Switching objects off bypasses whatever a popup does when it closes itself, so the state it
    // may have left behind is reset here: the lock on closing, the side button and paused time.
    PopupManager::instance()->m_cantTurnOff = false;
    PopupManager::instance()->TurnOnButton_RightBox();
    TimeManager::instance()->Resume();
  };
  // Wraps a popup's opening code for use as a listener. hideAll must come first, since it would
  // otherwise switch off both the panel and the new popup; fn comes last, so the popup has the
  // final say over the state.
  auto open = [hideAll, dim](std::function<void()> fn) {
    return [hideAll, dim, fn = std::move(fn)] {
      hideAll();
      dim->gameObject()->SetActive(true);
      fn();
    };
  };

  // The position in this list decides the place in the grid. "Close" uses hideAll without open, so
  // the dimming panel stays off.
  const std::vector<std::pair<std::string, std::function<void()>>> buttons = {
      {"Getting", open([notice] {
         // The first text is looked up here, while the second is passed on as a code.
         notice->SetGettingPopup(PopupCalls::Text("system_0021"), "system_0022", kGreenTea, PopupNotice::POPUP_TYPE::TEA, "");
         notice->Set_NoticeItems({{101, 12345}, {102, 30}, {kGreenTea, 2}});
       })},
      {"Item", open([item] { item->Init(ItemRow("ItemPopup0001"), kGreenTea, nullptr, nullptr, nullptr, false, {}, {}); })},
      {"HowTo", open([howto] {
         // hideAll has just switched this popup off, so it is turned on again before it is filled.
         howto->gameObject()->SetActive(true);
         howto->Init_Howto("Howto_TeaMake");
       })},
      {"Login", open([login] { login->transform()->parent()->gameObject()->SetActive(true); })},
      {"Terms", open([] { PopupCalls::GameTerms(); })},
      {"Withdraw", open([withdrawal] {
         withdrawal->gameObject()->SetActive(true);
         withdrawal->Init_Terms_FosShop();
       })},
      {"Photo", open([] { PopupCalls::Photo_Tea(kGreenTea); })},
      {"TopUp", open([topup] { topup->gameObject()->SetActive(true); })},
      {"Rating", open([rating] { rating->Display_Rating(); })},
      {"Notice", open([noticeTemplate, managerGo] {
         // The template itself is never filled. The copy hangs under the manager like the other
         // popups, so the next hideAll finds it too.
         GameObject* copy = GameObject::Instantiate(noticeTemplate->gameObject(), managerGo->transform());
         auto* popup = copy->GetComponent<Popup_ServerNotice>();
         popup->Init_Notice("news1", "찻집 새 단장 안내", "봄맞이 새 메뉴가 나왔어요. 많이 찾아 주세요!", true, false);
         // A second notice goes into the same copy, under its own id.
         popup->Init_Notice("news2", "점검 안내", "다음 주 화요일 오전에 잠시 점검이 있어요.", false, false);
       })},
      {"Typing", open([typing] { typing->Init(nullptr, nullptr); })},
      {"Cookie", open([cookie] { cookie->Init_NormalCookie(kGreenTea, 3, "system_0607"); })},
      {"Pack", open([pack] { pack->Init_Pack("pack_tea", 101, 12345); })},
      {"Fever", open([fever] {
         fever->gameObject()->SetActive(true);
         fever->Set_Pever_Today();
       })},
      {"GameInfo", open([gameInfo] { gameInfo->gameObject()->SetActive(true); })},
      {"Ban", open([] { ServerManager::instance()->BanUser(); })},
      {"Close", hideAll},
  };
  GameObject* strip = UiBuilder::CreatePanel(canvas, "Menu", {1080.0f, 230.0f}, Color{0.31f, 0.475f, 0.416f, 1.0f})->gameObject();
  // -115 is half of the 230 height, which brings the strip's upper edge to the top of the canvas
  // when it is placed by its centre.
  UiBuilder::Place(UiBuilder::RectOf(strip), {0.5f, 1.0f}, {0.0f, -115.0f});
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Six columns, 180 apart, run from -450 to 450, and rows go down by 75 from 75. Entry 8 falls
    // in column 2 of row 1, at (-90, 0). The 17 entries take three rows; a fourth would sit at
    // -150, outside the strip's half height of 115, so more than 18 need a taller strip.
    const float x = -450.0f + static_cast<float>(i % 6) * 180.0f;
    const float y = 75.0f - static_cast<float>(i / 6) * 75.0f;
    engine::Button* b = UiBuilder::CreateButton(strip, "Btn_" + buttons[i].first, buttons[i].first, {170.0f, 66.0f});
    UiBuilder::Place(UiBuilder::RectOf(b), {0.5f, 0.5f}, {x, y});
    // The label is a child of the button, and a button without one is left as it is.
    if (auto* label = b->gameObject()->GetComponentInChildren<engine::Text>()) label->fontSize = 28;
    // Name and action are copied because the list is a local that ends with this function, while
    // the listeners live on with the buttons.
    const std::string name = buttons[i].first;
    auto fn = buttons[i].second;
    b->onClick.AddListener([status, name, fn] {
      status->text = "Opened: " + name;
      fn();
    });
  }
}

}  // namespace game
