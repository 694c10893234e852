/*
 * Opens, fills and closes the game's popups, toasts, roulettes and photos. An opening call
 * typically looks up a table row or takes its content directly, gets the popup through Open or the
 * simple-popup controller, shows the right box, and fills the popup. Simple popups are stacked by
 * the controller, while the others are mostly single objects that are refilled on each use and
 * hidden rather than destroyed. The back key and a tap on the right box both end in
 * OnClick_RightBox, which m_cantTurnOff blocks and m_isFirst delays. Awake has to run before the
 * rest, since it finds the children, makes the controller and loads the tables.
 */
#include "game/popup/PopupManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/popup/IPopupMainScreen.h"
#include "game/popup/IPopupOnline.h"
#include "game/popup/IPopupSeason.h"
#include "game/popup/IPopupTutorial.h"
#include "game/popup/PopupHowto.h"
#include "game/popup/PopupItem.h"
#include "game/popup/PopupManagerLayout.h"
#include "game/popup/PopupManagerParts.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/Popup_FortuneCookie_Controller.h"
#include "game/popup/Popup_GetPack.h"
#include "game/popup/Popup_Pever.h"
#include "game/popup/Popup_Rating.h"
#include "game/popup/Popup_ServerNotice.h"
#include "game/popup/Popup_Typing_Remove.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupSimple.h"
#include "game/popup/PopupTerms.h"
#include "game/popup/PopupToast.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/popup/SimplePopupController.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// Accepts null, so the closing code can list popups that have not been built yet. Hiding leaves
// the object in place for its next use.
void Hide(GameObject* go) {
  if (go) go->SetActive(false);
}
// Switches off the whole game object that carries the component, not just the component.
template <class T>
void Hide(const engine::Ref<T>& c) {
  if (c) c->gameObject()->SetActive(false);
}
// A plain function wins over the template for the same argument, so a Ref to a GameObject comes
// here and is not treated as a component.
void Hide(const engine::Ref<GameObject>& go) { Hide(go.get()); }

// Gives null when there is no such child, so the result needs a test; go itself must not be null.
GameObject* ChildNamed(const GameObject* go, const char* name) {
  engine::Transform* t = go->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

PopupManager* PopupManager::Layout(GameObject* parent) { return PopupManagerLayout::Build(parent); }

// Children come first, then the tables. The toast texts are loaded for the language that is
// current at this moment. Later lookups go through m_texts, and a code without a row makes
// OpenSimple and OpenItem return false.
void PopupManager::Awake() {
  m_texts.Clear();
  m_rewards.Clear();
  FindChildren();
  GetToastPopupDataFromJson(LanguageManager::instance()->m_currentLanguage);
  m_texts.LoadSimplePopups();
  GetItemPopupDataFromJson();
  GetRandomItemDataFromJson();
}

// Sets up what the manager itself depends on: toast, right box, controller and the popups already
// present. The toast and the controller are created when the search finds none, while the right
// box stays null, which is why its users test it.
void PopupManager::FindChildren() {
  GameObject* go = gameObject();
  m_popupToast = go->GetComponentInChildren<PopupToast>(true);
  m_rightBox = ChildNamed(go, "RightBox");
  FindPopups();
  m_controller = go->GetComponentInChildren<SimplePopupController>(true);
  if (!m_controller) {
    // A manager made on first use, without the scene's layout, still stacks real popups.
    m_controller = GameObject::Create("SimplePopupController", go, true)->AddComponent<SimplePopupController>();
  }
  if (!m_popupToast) m_popupToast = PopupToast::Layout(go);
  if (m_rightBox) {
    if (auto* button = m_rightBox->GetComponent<engine::Button>()) {
      // The flag is read at tap time, so switching it needs no change to the listener. Build
      // reruns FindPopups and not this method, so building a part later does not add a second
      // listener.
      button->onClick.AddListener([this] {
        if (m_isRightBoxButtonOn) OnClick_RightBox();
      });
    }
  }
}

// Also called by Build after a part has been laid out, so that the new objects reach the manager's
// fields.
void PopupManager::FindPopups() { PopupManagerParts::Find(*this); }

// Lays the object out on first request. std::exchange empties m_layoutTuto before the function it
// held is called, so a call back into Tuto during layout gets null instead of starting a second
// layout. With neither an object nor a layout function the result is null.
GameObject* PopupManager::Tuto() {
  if (!m_tuto && m_layoutTuto) m_tuto = std::exchange(m_layoutTuto, nullptr)();
  return m_tuto.get();
}

bool PopupManager::Built(Part part) const { return PopupManagerParts::Built(*this, part); }

// Builds a part on demand and reports whether it exists afterwards. Built is asked before the END
// test, so it has to cope with END as well. Without m_laidOut nothing is built, and parts that
// were not found stay absent.
bool PopupManager::Build(Part part) {
  if (Built(part)) return true;
  if (!m_laidOut || part == Part::END) return false;
  PopupManagerLayout::BuildPart(this, part);
  // The layout call returns nothing used here; the fields are filled by searching again, and the
  // second Built call tells whether that worked.
  FindPopups();
  return Built(part);
}

// Null when the part cannot be had; the roulette starters then switch the right box button back
// on.
RandomScrollEffect* PopupManager::RandomEffect() { return Open(m_randomEffect, Part::RandomEffect); }

// Handles the release of the back key. Simple popups have priority: while the controller still has
// one open, this method leaves the press alone. Next come the right box and the how-to page, then
// the popups tracked by m_backKey.
void PopupManager::LateUpdate() {
  if (!engine::Input::GetBackKeyUp() || m_cantTurnOff) return;
  // The simple popups lie on top and close one at a time through their own stack.
  if (m_controller && !m_controller->Is_TurnOff_All()) return;
  // These two are tested by hand in addition to m_backKey, and IsTurnOff_All makes the same pair
  // of tests; keep both places in step.
  const bool ownOpen = (m_rightBox && m_rightBox->activeSelf()) || (m_howtoImage && m_howtoImage->activeSelf());
  if (ownOpen || m_backKey.AnyOpen()) {
    // Something to close: only when no handler above took the press.
    if (!BackKeyUp()) return;
    // Reached just when there is something to close, so a press with nothing open is not taken
    // here.
    Take_BackKey();
    // With the right box or how-to page open, control falls through and OnClick_RightBox closes
    // everything together. With neither open, the top entry of m_backKey closes alone and game
    // time is not resumed.
    if (!ownOpen) {
      m_backKey.Close_Top();
      return;
    }
  }
  // With nothing open the press still resumes game time and shows the main screen.
  TimeManager::instance()->Resume();
  // While m_isFirst is set, this shows the main screen and starts the one-second wait but hides
  // nothing yet.
  OnClick_RightBox();
}

// ---- closing ----

engine::Routine PopupManager::ClearFirstAfter() {
  // The second counts from the first attempt to close, not from the opening. A tap at 0 s starts
  // the wait, a tap at 0.5 s still closes nothing, and a tap after 1 s closes the popups.
  co_await engine::WaitSeconds(1.0);
  m_isFirst = false;
}

// Shared end of both closing paths. given matters just when fromSimple is true and may be null.
// The pack, the server notice, the game terms, the roulette and the Pever effect are not in the
// list, so they stay as they are. A new popup that should close with the right box has to be added
// here.
void PopupManager::HideOwned(GameObject* given, bool fromSimple) {
  if (fromSimple) {
    Hide(m_popupToast);
    Hide(m_popupItem);
    Hide(m_popupTyping);
  } else {
    Hide(m_popupTyping);
    Hide(m_popupToast);
    Hide(m_popupItem);
  }
  Hide(m_popupNotice);
  Hide(m_popupTuto);
  Hide(m_rightBox);
  Hide(m_howtoImage);
  Hide(m_firstTopupReward);
  if (fromSimple) Hide(given);
  Hide(m_rating);
  Hide(m_vote);
  // The fortune cookie is shut down through its own method, and just on the right box path, so
  // ending a simple popup leaves an open cookie alone.
  if (!fromSimple && m_popup_fortuneCookie) m_popup_fortuneCookie->Disable_FortuneCookie();
  Hide(m_photoForShare);
  Hide(m_photoForDisplay);
  Hide(m_Withdrawalterms);
  // Comes last, so the tutorial is told after the popups have been hidden.
  IPopupTutorial::Get().PopupsClosed();
}

// The main screen comes back even when m_isFirst holds the popups open. m_cantTurnOff stops
// everything, including that.
void PopupManager::OnClick_RightBox() {
  if (m_cantTurnOff) return;
  IPopupMainScreen::Get().Set_MainUI(true, true);
  if (m_isFirst) {
    StartCoroutine(ClearFirstAfter(), "ClearFirst");
    return;
  }
  HideOwned(nullptr, false);
}

// Clearing m_isFirst first skips the one-second wait, so this closes at once even on a page opened
// by Display_HowTo_first. m_cantTurnOff still blocks the close.
void PopupManager::OnClick_CloseHowTo() {
  m_isFirst = false;
  OnClick_RightBox();
}

// Closing path of a simple popup, with the same two gates as OnClick_RightBox. m_controller is
// used without a test, so FindChildren must have run.
void PopupManager::Simple_PopupEnd(GameObject* popupObject) {
  if (m_cantTurnOff) return;
  IPopupMainScreen::Get().Set_MainUI(true, true);
  if (m_isFirst) {
    StartCoroutine(ClearFirstAfter(), "ClearFirst");
    return;
  }
  // When the controller returns false the method stops here, and the right box and the other
  // popups keep their state.
  if (!m_controller->Turn_Off_SimplePopup()) return;
  HideOwned(popupObject, true);
}

// True when no simple popup, right box, how-to page or m_backKey entry is open. It says nothing
// about m_cantTurnOff, so a false result does not mean that closing is allowed.
bool PopupManager::IsTurnOff_All() const {
  if (m_controller && !m_controller->Is_TurnOff_All()) return false;
  if (m_rightBox && m_rightBox->activeSelf()) return false;
  if (m_howtoImage && m_howtoImage->activeSelf()) return false;
  return !m_backKey.AnyOpen();
}

void PopupManager::ShowRightBox() {
  if (m_rightBox) m_rightBox->SetActive(true);
}

// Hides just the box; a popup shown with it stays on screen.
void PopupManager::Disable_RightBox() { Hide(m_rightBox); }

// The tap stays a tap on the blocker (so it still swallows touches); only what it does is switched.
void PopupManager::TurnOffButton_RightBox() { m_isRightBoxButtonOn = false; }

// The roulettes leave the button off once the reel has started, so taps on the box do nothing
// until this is called.
void PopupManager::TurnOnButton_RightBox() { m_isRightBoxButtonOn = true; }

// ---- toasts and texts ----

bool PopupManager::Initiate_ToastPopup(const std::string& text, float /*x*/, float /*y*/, float /*duration*/) {
  // The position and duration arguments have no effect: each toast is started with 3.0f. Without a
  // toast object nothing is shown or recorded.
  if (!m_popupToast) return false;
  const std::string shown = GetOutputContext(text);
  m_popupToast->Initiate(shown, 3.0f);
  // Stores the text as shown, not the code passed in, so a comparison with this list has to use
  // the looked-up text.
  m_toasts.push_back(shown);
  engine::Log::Info("PopupManager: toast " + shown);
  return true;
}

void PopupManager::GetToastPopupDataFromJson(LanguageManager::Language language) { m_texts.LoadOutput(language); }

std::string PopupManager::GetOutputContext(const std::string& code) { return m_texts.Context(code); }

const PopupManager::OutputData* PopupManager::GetOutputData(const std::string& code) { return m_texts.Data(code); }

// ---- simple popups ----

PopupSimple* PopupManager::NewPopup(bool isLong) {
  // Needs the controller that FindChildren finds or creates. isLong picks which of its two kinds
  // of popup is handed out.
  return isLong ? m_controller->Get_SimplePopupLongObject() : m_controller->Get_SimplePopupObject();
}

// Called after the popup has been filled. It returns true in every case, so the one failure
// OpenSimple reports is a code without a row.
bool PopupManager::Opened(PopupSimple* popup) {
  m_controller->Record(popup);
  return true;
}

namespace {
// The row with its code, which the table leaves unset, so the popup knows what it shows.
SimplePopupData WithCode(const SimplePopupData& row, const std::string& code) {
  // Works on a copy because the row is const and belongs to the table, where later lookups find it
  // again.
  SimplePopupData copy = row;
  copy.code = code;
  return copy;
}

// Compares the name with each enum value from 0 up to End, so the enum has to stay contiguous with
// End last. An unknown name gives Icon without any message, which makes a misspelled atlas look
// like a wrong picture rather than an error.
ResourceManager::ATLAS AtlasByName(const std::string& name) {
  for (int i = 0; i < static_cast<int>(ResourceManager::ATLAS::End); ++i) {
    const auto atlas = static_cast<ResourceManager::ATLAS>(i);
    if (ResourceManager::AtlasName(atlas) == name) return atlas;
  }
  return ResourceManager::ATLAS::Icon;
}
}  // namespace

// Common path of the simple popups: find the row, take a popup, fill it, record it. init runs at
// most once and before this returns, which is why the callers' lambdas may capture by reference
// and move the callbacks out.
template <class Init>
bool PopupManager::OpenSimple(const std::string& code, bool isLong, Init&& init) {
  const SimplePopupData* row = m_texts.SimpleRow(code);
  // Tested before NewPopup, so an unknown code takes no popup from the controller. The callbacks
  // are then dropped without being called.
  if (!row) return false;
  PopupSimple* popup = NewPopup(isLong);
  init(*popup, WithCode(*row, code));
  return Opened(popup);
}

bool PopupManager::Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                                        const std::string& priceType, int price, const std::string& name) {
  // Spelling out the vector type selects the list overload instead of calling this one again. An
  // empty name still makes a list of one entry, not an empty list.
  return Initiate_SimplePopup(code, std::move(left), std::move(right), atlas, priceType, price, std::vector<std::string>{name});
}

bool PopupManager::Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right,
                                        const std::string& atlasName, const std::string& priceType, int price,
                                        const std::string& name) {
  // Turns the atlas name into its enum value and goes on through the single-name overload, so the
  // call ends in the list overload below.
  return Initiate_SimplePopup(code, std::move(left), std::move(right), AtlasByName(atlasName), priceType, price, name);
}

bool PopupManager::Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                                        const std::string& priceType, int price,
                                        const std::vector<std::string>& contentList) {
  return OpenSimple(code, false, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init(row, std::move(left), std::move(right), atlas, priceType, price, contentList);
  });
}

// Opens an ordinary simple popup, then appends a line built from the cloud save time and the
// current language.
bool PopupManager::Initiate_SimplePopup_DataSave(const std::string& code, Click_Func left, Click_Func right,
                                                 ATLAS atlas, const std::string& priceType, int price,
                                                 const std::string& name) {
  if (!Initiate_SimplePopup(code, std::move(left), std::move(right), atlas, priceType, price, name)) return false;
  std::optional<std::string> line = PopupTexts::CloudSaveLine(IPopupOnline::Get().Get_CloudSaveTime(),
                                                              LanguageManager::instance()->m_currentLanguage);
  // The line is optional; without it the popup still counts as opened. The popup is reached as the
  // current one, so this has to follow the opening directly, before another popup is recorded.
  if (line) Get_CurrentSimplePopup()->AddContext(*line);
  return true;
}

bool PopupManager::Initiate_SimplePopup_long(const std::string& code, Click_Func left, Click_Func right,
                                             ATLAS /*atlas*/, const std::string& /*priceType*/, int /*price*/,
                                             const std::string& imageName) {
  // The long form takes its picture from imageName; the atlas and price arguments exist in the
  // signature but do not reach the popup.
  return OpenSimple(code, true, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init_long(row, std::move(left), std::move(right), imageName);
  });
}

bool PopupManager::Initiate_SimplePopup_changeIcon(const std::string& code, Click_Func left, Click_Func right,
                                                   ATLAS atlas, const std::string& iconName) {
  return OpenSimple(code, false, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init(row, std::move(left), std::move(right), atlas, iconName);
  });
}

bool PopupManager::Initiate_SimplePopup_forReproduct(const std::string& code, Click_Func left, Click_Func right,
                                                     const ItemManager::ItemInfo* item,
                                                     const std::vector<std::string>& names, int heartPrice,
                                                     int dollarPrice) {
  return OpenSimple(code, false, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init_forReproduct(row, item, std::move(left), std::move(right), names, heartPrice, dollarPrice);
  });
}

// item may be null here, because the item-code overloads pass on the lookup result without a test;
// PopupSimple::Init has to handle that.
bool PopupManager::Initiate_SimplePopup(const ItemManager::ItemInfo* item, const std::string& code, Click_Func left,
                                        Click_Func right, ATLAS atlas, const std::string& priceType, int price) {
  return OpenSimple(code, false, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init(row, item, std::move(left), std::move(right), atlas, priceType, price);
  });
}

bool PopupManager::Initiate_SimplePopup(const ItemManager::ItemInfo* item, const std::string& code, Click_Func left,
                                        Click_Func right, const std::string& priceType,
                                        const std::vector<std::string>& prices, ATLAS atlas) {
  return OpenSimple(code, false, [&](PopupSimple& popup, const SimplePopupData& row) {
    popup.Init(row, item, std::move(left), std::move(right), priceType, prices, atlas);
  });
}

bool PopupManager::Initiate_SimplePopup(int itemCode, const std::string& code, Click_Func left, Click_Func right,
                                        ATLAS atlas, const std::string& priceType, int price) {
  return Initiate_SimplePopup(ItemManager::instance()->Get_ItemInfo(itemCode), code, std::move(left), std::move(right),
                              atlas, priceType, price);
}

// Works in two passes: the popup is first opened with its usual texts, then the title and item
// text are overwritten. This order matters, since Init would otherwise replace the custom texts.
bool PopupManager::Initiate_SimplePopup(int itemCode, const std::string& code, Click_Func left, Click_Func right,
                                        ATLAS atlas, const std::string& priceType, int price,
                                        const std::vector<std::string>& contentList) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!Initiate_SimplePopup(item, code, std::move(left), std::move(right), atlas, priceType, price)) return false;
  // Opening has just succeeded with this code, so the same lookup finds the row again.
  const SimplePopupData* row = m_texts.SimpleRow(code);
  PopupSimple* popup = Get_CurrentSimplePopup();
  // The popup is already open at this point, so the answer is true even if there is no item to
  // take the texts from.
  if (!item || !popup) return true;
  std::vector<TextFormat::Arg> args;
  for (const std::string& s : contentList) args.emplace_back(s);
  // The item's own info serves as the format for item_buff, the row's contentcode for other items.
  // The contentList entries become the arguments in order: {"3", "10"} gives \"3\" first and
  // \"10\" second.
  const std::string& content = item->m_strVariableName == "item_buff" ? item->m_strKorInfo : row->contentcode;
  if (popup->m_textTitle) popup->m_textTitle->text = item->m_strKorName;
  if (popup->m_textItemContent) popup->m_textItemContent->text = TextFormat::Format(content, args);
  return true;
}

// Acts on the current simple popup, so it has to follow the opening call; with none open it does
// nothing.
void PopupManager::Set_SimplepopupTimer(float seconds) {
  if (PopupSimple* popup = Get_CurrentSimplePopup()) popup->SetTime(seconds);
}

void PopupManager::Change_ButtonType_inSimplePopup(const std::string& left, const std::string& right) {
  if (PopupSimple* popup = Get_CurrentSimplePopup()) popup->Set_ButtonType(left, right);
}

// Reports the controller's current popup just when it is still in the queue. The loop compares
// pointers and does not touch the popup itself, so an entry that has already left the queue gives
// null.
PopupSimple* PopupManager::Get_CurrentSimplePopup() const {
  if (!m_controller) return nullptr;
  PopupSimple* current = m_controller->CurrentPopup();
  // Closed popups are destroyed at the end of the frame; until then they are no longer current.
  for (const auto& open : m_controller->m_simplePopupQueue) {
    if (open.get() == current) return current;
  }
  return nullptr;
}

// ---- getting popups ----

template <class Fill>
bool PopupManager::OpenGetting(Fill&& fill) {
  // The box and the sound come whether or not the notice could be had, and the result is true
  // either way, so callers cannot read from it that a notice is visible.
  ShowRightBox();
  if (PopupNotice* notice = Open(m_popupNotice, Part::Notice)) {
    // Activated before it is filled, so the fill functions work on a shown object.
    notice->gameObject()->SetActive(true);
    fill(*notice);
  }
  SoundManager::instance()->Play_Audio("sfx_new", false);
  return true;
}

bool PopupManager::Initiate_GettingPopup(const std::string& title, const std::string& textCode,
                                         const std::vector<int>& itemCodes, PopupNotice::POPUP_TYPE type,
                                         const std::string& context) {
  // The record is added before the popup opens, so Set_GettingCounts and the item list can
  // complete it afterwards. It keeps just the first code: {12, 15} is recorded as 12 and an empty
  // list as 0, while the notice itself gets the whole list.
  m_gettingPopups.push_back({title, textCode, itemCodes.empty() ? 0 : itemCodes[0], type, {}, {}, {}});
  return OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup(title, textCode, itemCodes, type, context); });
}

bool PopupManager::Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                                         PopupNotice::POPUP_TYPE type) {
  m_gettingPopups.push_back({title, textCode, itemCode, type, {}, {}, {}});
  OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup(title, textCode, itemCode, type, std::string()); });
  engine::Log::Info("PopupManager: getting popup for item " + std::to_string(itemCode));
  return true;
}

bool PopupManager::Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                                         PopupNotice::POPUP_TYPE type, const std::vector<std::string>& imageNames) {
  // The image names go into the record as well as to the notice; the remaining two fields start
  // empty.
  m_gettingPopups.push_back({title, textCode, itemCode, type, imageNames, {}, {}});
  OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup(title, textCode, itemCode, type, imageNames); });
  engine::Log::Info("PopupManager: getting popup for item " + std::to_string(itemCode));
  return true;
}

// Call it after Initiate_GettingPopup, since the counts go to the newest record. The record is
// updated even when the notice is hidden, while the notice gets the counts just while it is
// showing.
void PopupManager::Set_GettingCounts(const std::vector<int>& counts) {
  if (!m_gettingPopups.empty()) m_gettingPopups.back().counts = counts;
  if (m_popupNotice && m_popupNotice->gameObject()->activeSelf()) m_popupNotice->Set_Counts(counts);
}

// Adds the rows to the newest record and to the notice. Open may build the notice here, but
// nothing in this method shows it; that is the work of the Initiate calls.
void PopupManager::Initiate_GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows) {
  if (!m_gettingPopups.empty()) m_gettingPopups.back().rows = rows;
  if (PopupNotice* notice = Open(m_popupNotice, Part::Notice)) {
    notice->Set_NoticeItems(rows);
  } else if (m_gettingPopups.empty()) {
    // Logged when there is neither a notice nor a record to hold the rows; with a record they are
    // at least kept there.
    engine::Log::Warning("PopupManager: item list given with no getting popup open");
  }
}

// The doll and tea forms show what was made rather than what was got.

bool PopupManager::Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                              const SaveManager::SaveDollInfo& info, const std::string& name,
                                              bool isSpecial, bool openBase, bool inputBox) {
  // Unlike the item forms, the doll and tea forms add no record to m_gettingPopups, so after one
  // of them back() is still the last item popup.
  return OpenGetting([&](PopupNotice& notice) {
    notice.SetGettingPopup_Doll(key, title, info, name, isSpecial, openBase, inputBox);
  });
}

bool PopupManager::Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                              const std::vector<std::string>& parts,
                                              const std::vector<std::string>& colors, const std::string& name,
                                              bool isSpecial, bool openBase, bool inputBox) {
  return OpenGetting([&](PopupNotice& notice) {
    notice.SetGettingPopup_Doll(key, title, parts, colors, name, isSpecial, openBase, inputBox);
  });
}

bool PopupManager::Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                              const std::string& context, const std::vector<std::string>& parts,
                                              const std::vector<std::string>& colors, const std::string& name,
                                              bool isSpecial, bool openBase, bool inputBox) {
  return OpenGetting([&](PopupNotice& notice) {
    notice.SetGettingPopup_Doll(key, title, context, parts, colors, name, isSpecial, openBase, inputBox);
  });
}

bool PopupManager::Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                              const std::string& context, const SaveManager::SaveDollInfo& info,
                                              const std::string& name, bool isSpecial, bool openBase, bool inputBox) {
  return OpenGetting([&](PopupNotice& notice) {
    notice.SetGettingPopup_Doll(key, title, context, info, name, isSpecial, openBase, inputBox);
  });
}

bool PopupManager::Initiate_GettingPopupDisplay_Doll(const std::string& key, const SaveManager::SaveDollInfo& info,
                                                     bool fromNote) {
  return OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup_DisplayDoll(key, info, fromNote); });
}

bool PopupManager::Initiate_GettingPopupDisplay_Doll_noHP(const std::string& key, const std::string& titleCode,
                                                          const SaveManager::SaveDollInfo& info, bool fromNote) {
  return OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup_DisplayDoll_noHP(key, titleCode, info, fromNote); });
}

bool PopupManager::Initiate_GettingPopupDisplay_Doll(int dollItemCode, const std::vector<std::string>& parts,
                                                     const std::vector<std::string>& colors, bool fromNote) {
  return OpenGetting([&](PopupNotice& notice) {
    notice.SetGettingPopup_DisplayDoll(dollItemCode, parts, colors, fromNote);
  });
}

bool PopupManager::Initiate_GettingPopupDisplay_Tea(int itemCode, const std::vector<std::string>& imageNames) {
  return OpenGetting([&](PopupNotice& notice) { notice.SetGettingPopup_DisplayTea(itemCode, imageNames); });
}

// Sets the marker on the notice without showing it. If no notice can be had, func is dropped and
// does not run.
void PopupManager::Active_Marker(int itemCode, IFavoriteMarker::End_Func func) {
  if (PopupNotice* notice = Open(m_popupNotice, Part::Notice)) notice->Active_Marker(itemCode, std::move(func));
}

void PopupManager::Active_Marker(const std::string& code, IFavoriteMarker::End_Func func) {
  if (PopupNotice* notice = Open(m_popupNotice, Part::Notice)) notice->Active_Marker(code, std::move(func));
}

// ---- item popups ----

void PopupManager::GetItemPopupDataFromJson() { m_texts.LoadItemPopups(); }

// Shared start of the item popups. init runs once, before the return, so the lambdas may move the
// callbacks; the row is passed on by reference from the table.
template <class Init>
bool PopupManager::OpenItem(const std::string& code, Init&& init) {
  const ItemPopupData* row = m_texts.ItemRow(code);
  // Both the row and the popup are checked before the right box is shown, so a failed call does
  // not leave an empty box on screen.
  if (!row || !Open(m_popupItem, Part::Item)) return false;
  ShowRightBox();
  m_popupItem->gameObject()->SetActive(true);
  init(*m_popupItem, *row);
  return true;
}

bool PopupManager::Initiate_ItemPopup(const std::string& code, int itemCode, Click_Func left, Click_Func middle,
                                      Click_Func right, bool red, const std::vector<std::string>& images,
                                      const std::vector<std::string>& texts) {
  // middle arrives as Init's func, between left and right; red becomes redPrice and images becomes
  // icons.
  return OpenItem(code, [&](PopupItem& popup, const ItemPopupData& row) {
    popup.Init(row, itemCode, std::move(left), std::move(middle), std::move(right), red, images, texts);
  });
}

bool PopupManager::Initiate_ItemPopup(const std::string& code, int itemCode, Click_Func left, Click_Func middle,
                                      Click_Func right, bool red, const std::vector<std::string>& images,
                                      const std::vector<std::string>& texts, const std::vector<std::string>& imageNames) {
  return OpenItem(code, [&](PopupItem& popup, const ItemPopupData& row) {
    popup.Init(row, itemCode, std::move(left), std::move(middle), std::move(right), red, images, texts, imageNames);
  });
}

bool PopupManager::Initiate_ItemPopup(const std::string& code, const Positions& positions, int itemCode,
                                      Click_Func left, Click_Func middle, Click_Func right, bool red,
                                      const std::vector<std::string>& images, const std::vector<std::string>& texts,
                                      const std::vector<std::string>& upper, int displayItemCode,
                                      const std::vector<std::string>& imageNames) {
  return OpenItem(code, [&](PopupItem& popup, const ItemPopupData& row) {
    // positions lets the caller place pictures by name. displayItemCode is passed as Init's
    // stockItemCode.
    popup.Init(row, positions, itemCode, std::move(left), std::move(middle), std::move(right), red, images, texts, upper,
               displayItemCode, imageNames);
  });
}

bool PopupManager::Initiate_ItemPopup(const std::string& code, const Positions& positions,
                                      const std::vector<int>& itemCodes, Click_Func left, Click_Func middle,
                                      Click_Func right, bool red, const std::vector<std::string>& images,
                                      const std::vector<std::string>& texts, const std::vector<std::string>& upper,
                                      int displayItemCode, const std::vector<std::string>& imageNames) {
  return OpenItem(code, [&](PopupItem& popup, const ItemPopupData& row) {
    popup.Init(row, positions, itemCodes, std::move(left), std::move(middle), std::move(right), red, images, texts,
               upper, displayItemCode, imageNames);
  });
}

// Hands the function to the popup without showing it; when there is no popup the function is
// dropped.
void PopupManager::Set_ItemPopup_EndFunc(std::function<void()> func) {
  if (PopupItem* popup = Open(m_popupItem, Part::Item)) popup->Set_ButtonEndFunc(std::move(func));
}

void PopupManager::Set_ItemPopup_Upper(bool supplement, bool timer) {
  // The order is fixed, supplement then timer, and both entries are sent each time, so a call sets
  // the two together. With supplement false and timer true, the second entry is icon_time_s and
  // the first is the blank one.
  if (PopupItem* popup = Open(m_popupItem, Part::Item)) popup->SetUpperType({supplement ? "icon_medicine_s" : "", timer ? "icon_time_s" : ""});
}

// ---- roulettes ----

void PopupManager::GetRandomItemDataFromJson() { m_rewards.Load(); }

// The draw depends on the game's current day, and count does not change it. The table is loaded
// again just when the list is empty, since Awake has normally loaded it.
std::vector<RandomRewardData> PopupManager::Get_RandomItemList(int /*count*/) {
  if (m_randomDataList.empty()) GetRandomItemDataFromJson();
  return m_rewards.Draw(TimeManager::Get_GameToday());
}

// The rewards are drawn before anything is shown. The right box is then raised with its button
// off, so a tap cannot close the box while the reel runs.
void PopupManager::Init_RandomRoullet(std::function<void(int)> func) {
  std::vector<RandomRewardData> list = Get_RandomItemList(5);
  ShowRightBox();
  TurnOffButton_RightBox();
  if (RandomScrollEffect* reel = RandomEffect()) {
    reel->Init_RandomEffect(list, std::move(func));
  } else {
    engine::Log::Error("PopupManager: no roulette laid out");
    // Without a reel, func is not called, so the button goes back on and the box that is already
    // showing can still be tapped away.
    TurnOnButton_RightBox();
  }
}

// Spins over the given items instead of the day's draw, with the same order of box, button and
// reel.
void PopupManager::Init_RandomRoullet_dollDeco(const std::vector<int>& itemCodes, std::function<void(int)> func) {
  ShowRightBox();
  TurnOffButton_RightBox();
  if (RandomScrollEffect* reel = RandomEffect()) {
    reel->Init_RandomEffect(itemCodes, std::move(func));
  } else {
    TurnOnButton_RightBox();
  }
}

// As above, but also passes counts to the reel. Both lists go through unchanged, and their lengths
// are not compared here.
void PopupManager::Init_RandomRoullet_dollDeco(const std::vector<int>& itemCodes, const std::vector<int>& counts,
                                               std::function<void(int)> func) {
  ShowRightBox();
  TurnOffButton_RightBox();
  if (RandomScrollEffect* reel = RandomEffect()) {
    reel->Init_RandomEffect(itemCodes, counts, std::move(func));
  } else {
    TurnOnButton_RightBox();
  }
}

// ---- other popups ----

void PopupManager::Display_GameTerms() {
  // Set first, so that from here on the back key, the right box and Simple_PopupEnd all return
  // early until the flag is cleared.
  m_cantTurnOff = true;
  ShowRightBox();
  if (Open(m_GameTermsObject, Part::GameTerms)) m_GameTermsObject->gameObject()->SetActive(true);
  // The back key cannot undo this pause: LateUpdate returns on m_cantTurnOff before it reaches
  // Resume.
  TimeManager::instance()->Pause();
  if (m_GameTermsObject) m_GameTermsObject->Init_Terms();
}

void PopupManager::Display_Terms_ForShop() {
  engine::Recorder::Record("PopupManager", "Display_Terms_ForShop");
  ShowRightBox();
  if (!Open(m_Withdrawalterms, Part::Withdrawal)) return;
  m_Withdrawalterms->gameObject()->SetActive(true);
  m_Withdrawalterms->Init_Terms_FosShop();
}

// Hides the main screen, which OnClick_RightBox brings back. With m_isFirst cleared, the first
// close works at once. The right box is not raised; LateUpdate counts the page itself as open.
void PopupManager::Display_HowTo(const std::string& pageName) {
  IPopupMainScreen::Get().Set_MainUI(false, false);
  m_isFirst = false;
  if (Open(m_howtoImage, Part::HowTo)) m_howtoImage->SetActive(true);
  if (auto* page = m_howtoImage ? m_howtoImage->GetComponent<PopupHowto>() : nullptr) page->Init_Howto(pageName);
  engine::Log::Info("PopupManager: how-to page " + pageName);
}

// Setting m_isFirst makes the first right box or back key close start the one-second wait instead
// of closing. OnClick_CloseHowTo clears the flag and closes directly.
void PopupManager::Display_HowTo_first(const std::string& pageName) {
  m_isFirst = true;
  // A SoundResource under the manager is preferred; the shared SoundManager plays the same sound
  // when there is none.
  if (auto* sound = gameObject()->GetComponentInChildren<SoundResource>(true)) {
    sound->Play_SFXSound("sfx_new", false);
  } else {
    SoundManager::instance()->Play_Audio("sfx_new", false);
  }
  Initiate_ToastPopup("toast_0148");
  if (Open(m_howtoImage, Part::HowTo)) m_howtoImage->SetActive(true);
  if (auto* page = m_howtoImage ? m_howtoImage->GetComponent<PopupHowto>() : nullptr) page->Init_Howto(pageName);
  engine::Log::Info("PopupManager: first how-to page " + pageName);
}

// Both photos, the one to share and the one shown, get the same picture.
template <class Init>
void PopupManager::ShowPhotos(Init&& init) {
  ShowRightBox();
  // A braced list is evaluated left to right, so the shared photo is opened first. One that cannot
  // be had is null and is skipped, and the other still appears.
  for (PopupPhoto* photo : {Open(m_photoForShare, Part::PhotoForShare), Open(m_photoForDisplay, Part::PhotoForDisplay)}) {
    if (!photo) continue;
    photo->gameObject()->SetActive(true);
    init(*photo);
  }
}

void PopupManager::Display_Photo_Doll(const SaveManager::SaveDollInfo& info) {
  ShowPhotos([&](PopupPhoto& photo) { photo.Init_Photo_Doll(info); });
}

void PopupManager::Display_Photo_Doll(int dollItemCode) {
  ShowPhotos([&](PopupPhoto& photo) { photo.Init_Photo_Doll(dollItemCode); });
}

void PopupManager::Display_Photo_Tea(int itemCode) {
  ShowPhotos([&](PopupPhoto& photo) { photo.Init_Photo_Tea(itemCode); });
}

void PopupManager::Display_PopupVote() {
  // In this season the vote is replaced by a toast, and neither the vote nor the right box is
  // shown.
  if (IPopupSeason::Get().CurrentSeasonCode() == "SP_2110") {
    Initiate_ToastPopup("toast_0257");
    return;
  }
  // The vote object is used if it is there; it is not built on demand through Open as most other
  // popups are.
  if (m_vote) m_vote->SetActive(true);
  ShowRightBox();
}

void PopupManager::Reset_VoteData() {
  // Tests for a visible vote first, because Hide_Vote also hides the right box, which may belong
  // to another popup at that moment.
  if (!m_vote || !m_vote->activeSelf()) return;
  Hide_Vote();
}

void PopupManager::Hide_Vote() {
  Hide(m_vote);
  Hide(m_rightBox);
}

void PopupManager::Display_FirstTopupPopup() {
  ShowRightBox();
  if (Open(m_firstTopupReward, Part::FirstTopupReward)) m_firstTopupReward->gameObject()->SetActive(true);
}

// Takes the right box down together with the popup, and does not call OnClick_RightBox, so the
// m_isFirst wait and m_cantTurnOff play no part.
void PopupManager::TurnOff_FirstTopupPopup() {
  Hide(m_rightBox);
  Hide(m_firstTopupReward);
}

void PopupManager::Display_RemoveTypingPopup(Click_Func left, Click_Func right) {
  ShowRightBox();
  // The box is already up at this point; if the popup cannot be had, the callbacks are dropped
  // uncalled.
  if (!Open(m_popupTyping, Part::Typing)) return;
  m_popupTyping->gameObject()->SetActive(true);
  m_popupTyping->Init(std::move(left), std::move(right));
}

void PopupManager::TurnOff_RemoveTypingPopup() {
  Hide(m_rightBox);
  Hide(m_popupTyping);
}

void PopupManager::OnClick_Tuto() {
  ShowRightBox();
  // This is m_popupTuto, built as Part::GameInfo, and not the object that Tuto() lays out.
  if (Open(m_popupTuto, Part::GameInfo)) m_popupTuto->SetActive(true);
}

// Ends either effect after 1.5 seconds. Hide tests the reference, so it does not matter if the
// object has gone by then.
engine::Routine PopupManager::HidePeverAfter() {
  co_await engine::WaitSeconds(1.5);
  Hide(m_peverEffect);
}

void PopupManager::Start_PeverEffect() {
  // The result is not needed, because the field is tested next and a search of the children
  // follows if it is still empty.
  Build(Part::Pever);
  if (!m_peverEffect) {
    if (auto* banner = gameObject()->GetComponentInChildren<Popup_Pever>(true)) m_peverEffect = banner->gameObject();
  }
  if (!m_peverEffect) return;
  // The banner is set to its hall form before it is shown, so the other form does not appear
  // first.
  if (auto* banner = m_peverEffect->GetComponent<Popup_Pever>()) banner->Set_Pever_Hall();
  m_peverEffect->SetActive(true);
  StartCoroutine(HidePeverAfter(), "Pever");
}

void PopupManager::Start_PeverEffect_TodayMenu() {
  Build(Part::Pever);
  // Looks the object up by its child name, where Start_PeverEffect searches for the component.
  // Both share m_peverEffect, so whichever runs first finds it for the other.
  if (!m_peverEffect) m_peverEffect = ChildNamed(gameObject(), "Pever");
  if (!m_peverEffect) return;
  if (auto* banner = m_peverEffect->GetComponent<Popup_Pever>()) banner->Set_Pever_Today();
  m_peverEffect->SetActive(true);
  StartCoroutine(HidePeverAfter(), "Pever");
}

// ---- server notices, pack and fortune cookie ----

void PopupManager::NewNotice(const std::string& key, const std::string& title, const std::string& content,
                             bool fromOption) {
  // The opened part serves as a template: each new notice is a copy under the manager, and
  // m_noticeObject points to the latest one.
  if (!Open(m_PopupServerNotice, Part::ServerNotice)) return;
  GameObject* copy = GameObject::Instantiate(m_PopupServerNotice.get(), transform());
  copy->SetActive(true);
  // Scale and position are set relative to the manager, so the copy does not depend on where the
  // template was left.
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  copy->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
  m_noticeObject = copy->GetComponent<Popup_ServerNotice>();
  if (m_noticeObject) m_noticeObject->Init_Notice(key, title, content, true, fromOption);
}

// Shows a notice, refilling the visible one or making a copy. Requests from the options skip the
// saved-key check. Others compare the saved value with m_key, the first key seen, and not with the
// key passed in: if n1 came first and n2 follows with no notice open, m_key stays n1 and n2 is
// held back once n1 is the saved value.
void PopupManager::Show_Notice(const std::string& key, const std::string& title, const std::string& content,
                               bool fromOption) {
  // A notice that has been closed is inactive and gives null here, so the next request makes a new
  // copy.
  Popup_ServerNotice* open = m_noticeObject && m_noticeObject->gameObject()->activeInHierarchy() ? m_noticeObject.get() : nullptr;
  if (fromOption) {
    if (open) {
      open->Init_Notice(key, title, content, false, true);
    } else {
      NewNotice(key, title, content, true);
    }
    return;
  }
  SaveManager* save = SaveManager::instance();
  // Skipped on the first call, when m_key is still empty; the same comparison is made below after
  // m_key has been set.
  if (!m_key.empty() && save->Get_GeneralInfo(m_noticeKey) == m_key) return;
  if (open) {
    open->Init_Notice(key, title, content, false, false);
    return;
  }
  // Set just while empty, so later notices do not replace the first key.
  if (m_key.empty()) m_key = key;
  if (save->Get_GeneralInfo(m_noticeKey) == m_key) return;
  NewNotice(key, title, content, false);
}

// A null item is passed on as code 0. The pack is filled before it is shown and does not raise the
// right box.
void PopupManager::Init_Popup_Pack(const std::string& spriteName, const ItemManager::ItemInfo* item, int count) {
  if (!Open(m_popup_Pack, Part::GetPack)) return;
  m_popup_Pack->Init_Pack(spriteName, item ? item->m_iItemCode : 0, count);
  m_popup_Pack->gameObject()->SetActive(true);
}

void PopupManager::Init_Popup_FortuneCookie(int packItemCode, const ItemManager::ItemInfo* item, int count,
                                            const std::string& fortuneCode) {
  ShowRightBox();
  if (!Open(m_popup_fortuneCookie, Part::FortuneCookie)) return;
  // Filled before it is activated, the reverse of the item popup. As with the pack, a null item
  // becomes code 0. HideOwned later closes it through Disable_FortuneCookie.
  m_popup_fortuneCookie->Init_FortuneCookie(packItemCode, item ? item->m_iItemCode : 0, count, fortuneCode);
  m_popup_fortuneCookie->gameObject()->SetActive(true);
}

}  // namespace game
