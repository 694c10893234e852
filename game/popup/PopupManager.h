// Owns every modal popup of "Main" and the dim blocker under them: opens toasts, simple popups,
// getting popups and roulettes for every other subsystem and closes them all at a tap on the blocker
// or the back key (unless m_cantTurnOff). The texts and rows they are built from live in PopupTexts,
// the roulette's rewards in RandomRewardList, the finding of its popups in PopupManagerParts.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Singleton.h"
#include "game/data/ItemPopupData.h"
#include "game/data/RandomRewardData.h"
#include "game/data/SimplePopupData.h"
#include "game/popup/PopupBackKey.h"
#include "game/popup/NoticeItemInfo.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupTexts.h"
#include "game/popup/RandomRewardList.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PopupHowto;
class PopupItem;
class PopupPhoto;
class PopupSimple;
class PopupTerms;
class PopupToast;
class Popup_FirstTopupReward;
class Popup_FortuneCookie_Controller;
class Popup_GetPack;
class Popup_Rating;
class Popup_ServerNotice;
class Popup_Typing_Remove;
class RandomScrollEffect;
class SimplePopupController;

class PopupManager : public Singleton<PopupManager> {
 public:
  static constexpr const char* kTypeName = "PopupManager";

  using Click_Func = std::function<void()>;
  using ATLAS = ResourceManager::ATLAS;
  // The kinds of popup; no operation takes it.
  enum class Type { TOAST = 0, ITEM = 1, SIMPLE = 2 };

  // One row of the output-text table.
  using OutputData = PopupTexts::OutputData;

  // The manager's object under parent with its popups (each hidden): the blocker "RightBox", the
  // simple-popup stack, the toast, the roulette and the popups of the other screens. It sorts above
  // the screens of the same canvas.
  static PopupManager* Layout(engine::GameObject* parent);

  // Creation: the empty tables, the popups among its children, then the output texts of the
  // current language, the simple-popup, item-popup and random-reward tables.
  void Awake() override;
  // The back key: unless m_cantTurnOff or a handler took the press, closes the topmost popup only:
  // a simple popup is left to its stack; the manager's own popups close all at once (game time
  // resumed); else the topmost popup another screen pushed. It acts after every Update, so the
  // screens that ask IsTurnOff_All about the same press still see it open.
  void LateUpdate() override;

  // ---- closing and state ----
  // Closes every popup the manager owns (not the simple popups, the game terms, the pack popup or
  // the server notice); nothing while m_cantTurnOff. The first attempt after a first-time how-to
  // page only brings the main screen back.
  void OnClick_RightBox();
  // A how-to page's own close button: a deliberate tap, so it closes even a first-time page at once
  // (the blocker and the back key still keep a first-time page for its first second).
  void OnClick_CloseHowTo();
  // Closes the top simple popup and, when it was the last, everything else and the given object.
  void Simple_PopupEnd(engine::GameObject* popupObject);
  // No simple popup, no blocker, no how-to page and no pushed popup showing.
  bool IsTurnOff_All() const;
  // Another screen's popup joins the stack while it shows (see PopupBackKey::Push_Popup).
  void Push_Popup(engine::GameObject* popup, Click_Func close) { m_backKey.Push_Popup(popup, std::move(close)); }
  // The back key was released this frame and no handler took the press; a handler that acts on it
  // takes it, so one press closes one thing and the quit popup never follows in the same frame.
  bool BackKeyUp() const { return m_backKey.BackKeyUp(); }
  void Take_BackKey() { m_backKey.Take_BackKey(); }
  void Disable_RightBox();
  // Switch the blocker's tap off and on; whether the blocker shows does not change.
  void TurnOffButton_RightBox();
  void TurnOnButton_RightBox();
  SimplePopupController* Controller() const { return m_controller; }
  bool CantTurnOff() const { return m_cantTurnOff; }
  void CantTurnOff(bool value) { m_cantTurnOff = value; }
  engine::GameObject* Loading() const { return m_loading.get(); }

  // ---- toasts and texts (the lookups forward to m_texts) ----
  // The looked-up text for 3 seconds; position and duration are not used. False without a toast.
  bool Initiate_ToastPopup(const std::string& text, float x = 0.0f, float y = 0.0f, float duration = 3.0f);
  // Every text a toast showed, in order (for the checks of scripts and tests).
  std::vector<std::string> m_toasts;
  // The text of a code in the player's language; a text that is no code comes back unchanged.
  std::string GetOutputContext(const std::string& code);
  // The whole row, or none for an unknown code.
  const OutputData* GetOutputData(const std::string& code);
  // Reads the language's output table unless the table already holds a row.
  void GetToastPopupDataFromJson(LanguageManager::Language language);

  // ---- simple popups (each answers true; false and nothing shown for a code not in the table) ----
  // By popup code: texts from the row, the price and the content list.
  bool Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                            const std::string& priceType, int price, const std::string& name);
  // The same with the atlas by its manifest name ("Icon", "Banner").
  bool Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right, const std::string& atlasName,
                            const std::string& priceType, int price, const std::string& name);
  bool Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                            const std::string& priceType, int price, const std::vector<std::string>& contentList);
  // As the first form, with the last cloud save time appended on a new line.
  bool Initiate_SimplePopup_DataSave(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                                     const std::string& priceType, int price, const std::string& name);
  // Other templates of the same stack.
  bool Initiate_SimplePopup_long(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                                 const std::string& priceType, int price, const std::string& imageName);
  bool Initiate_SimplePopup_changeIcon(const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                                       const std::string& iconName);
  bool Initiate_SimplePopup_forReproduct(const std::string& code, Click_Func left, Click_Func right,
                                         const ItemManager::ItemInfo* item, const std::vector<std::string>& names,
                                         int heartPrice, int dollarPrice);
  // About one item: its picture, name and price.
  bool Initiate_SimplePopup(const ItemManager::ItemInfo* item, const std::string& code, Click_Func left,
                            Click_Func right, ATLAS atlas, const std::string& priceType, int price);
  bool Initiate_SimplePopup(const ItemManager::ItemInfo* item, const std::string& code, Click_Func left,
                            Click_Func right, const std::string& priceType, const std::vector<std::string>& prices,
                            ATLAS atlas);
  bool Initiate_SimplePopup(int itemCode, const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                            const std::string& priceType, int price);
  // The item form, then the item's name as title and its text formatted with the content list.
  bool Initiate_SimplePopup(int itemCode, const std::string& code, Click_Func left, Click_Func right, ATLAS atlas,
                            const std::string& priceType, int price, const std::vector<std::string>& contentList);
  // Adjust the most recent popup; nothing when it is closed.
  void Set_SimplepopupTimer(float seconds);
  void Change_ButtonType_inSimplePopup(const std::string& left, const std::string& right);
  PopupSimple* Get_CurrentSimplePopup() const;

  // ---- getting popups: the blocker, the popup, then the clip "sfx_new" ----
  // What was got: items with a title and a text code.
  bool Initiate_GettingPopup(const std::string& title, const std::string& textCode, const std::vector<int>& itemCodes,
                             PopupNotice::POPUP_TYPE type, const std::string& context);
  bool Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                             PopupNotice::POPUP_TYPE type);
  bool Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                             PopupNotice::POPUP_TYPE type, const std::vector<std::string>& imageNames);
  // The open getting popup's items show how many were got, in the order they were given.
  void Set_GettingCounts(const std::vector<int>& counts);
  // Hands the rows to the open getting popup's item list; the blocker is not touched.
  void Initiate_GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows);
  // A doll just made, by its saved record or by its parts and colours.
  bool Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                  const SaveManager::SaveDollInfo& info, const std::string& name, bool isSpecial,
                                  bool openBase, bool inputBox);
  bool Initiate_GettingPopup_Doll(const std::string& key, const std::string& title,
                                  const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                                  const std::string& name, bool isSpecial, bool openBase, bool inputBox);
  bool Initiate_GettingPopup_Doll(const std::string& key, const std::string& title, const std::string& context,
                                  const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                                  const std::string& name, bool isSpecial, bool openBase, bool inputBox);
  bool Initiate_GettingPopup_Doll(const std::string& key, const std::string& title, const std::string& context,
                                  const SaveManager::SaveDollInfo& info, const std::string& name, bool isSpecial,
                                  bool openBase, bool inputBox);
  // A doll or tea shown again from the book or a note.
  bool Initiate_GettingPopupDisplay_Doll(const std::string& key, const SaveManager::SaveDollInfo& info, bool fromNote);
  bool Initiate_GettingPopupDisplay_Doll_noHP(const std::string& key, const std::string& titleCode,
                                              const SaveManager::SaveDollInfo& info, bool fromNote);
  bool Initiate_GettingPopupDisplay_Doll(int dollItemCode, const std::vector<std::string>& parts,
                                         const std::vector<std::string>& colors, bool fromNote);
  bool Initiate_GettingPopupDisplay_Tea(int itemCode, const std::vector<std::string>& imageNames);
  // The open display popup's favourite marker, bound to the item or custom doll slot shown.
  void Active_Marker(int itemCode, IFavoriteMarker::End_Func func);
  void Active_Marker(const std::string& code, IFavoriteMarker::End_Func func);

  // What one getting popup was opened with (kept for the checks of scripts and tests).
  struct GettingPopupCall {
    std::string title;
    std::string textCode;
    int itemCode = 0;
    PopupNotice::POPUP_TYPE type = PopupNotice::POPUP_TYPE::NORMAL;
    std::vector<std::string> imageNames;
    std::vector<NoticeItemInfo> rows;
    std::vector<int> counts;
  };
  std::vector<GettingPopupCall> m_gettingPopups;

  // ---- item popups: the blocker, then the row of the code with the other arguments ----
  using Positions = std::map<std::string, engine::Vector2>;
  void GetItemPopupDataFromJson();
  bool Initiate_ItemPopup(const std::string& code, int itemCode, Click_Func left, Click_Func middle, Click_Func right,
                          bool red, const std::vector<std::string>& images, const std::vector<std::string>& texts);
  bool Initiate_ItemPopup(const std::string& code, int itemCode, Click_Func left, Click_Func middle, Click_Func right,
                          bool red, const std::vector<std::string>& images, const std::vector<std::string>& texts,
                          const std::vector<std::string>& imageNames);
  bool Initiate_ItemPopup(const std::string& code, const Positions& positions, int itemCode, Click_Func left,
                          Click_Func middle, Click_Func right, bool red, const std::vector<std::string>& images,
                          const std::vector<std::string>& texts, const std::vector<std::string>& upper,
                          int displayItemCode, const std::vector<std::string>& imageNames);
  bool Initiate_ItemPopup(const std::string& code, const Positions& positions, const std::vector<int>& itemCodes,
                          Click_Func left, Click_Func middle, Click_Func right, bool red,
                          const std::vector<std::string>& images, const std::vector<std::string>& texts,
                          const std::vector<std::string>& upper, int displayItemCode,
                          const std::vector<std::string>& imageNames);
  void Set_ItemPopup_EndFunc(std::function<void()> func);
  // The upper icons: "icon_medicine_s" for a supplement, "icon_time_s" for a timer.
  void Set_ItemPopup_Upper(bool supplement, bool timer);

  // ---- roulettes ----
  void GetRandomItemDataFromJson();
  // Five distinct rows eligible today (UTC+9), in the order drawn; count is not used.
  std::vector<RandomRewardData> Get_RandomItemList(int count);
  // The blocker shown with its tap off, and the reel started (it turns the tap on again when done).
  void Init_RandomRoullet(std::function<void(int)> func);
  void Init_RandomRoullet_dollDeco(const std::vector<int>& itemCodes, std::function<void(int)> func);
  void Init_RandomRoullet_dollDeco(const std::vector<int>& itemCodes, const std::vector<int>& counts,
                                   std::function<void(int)> func);

  // ---- other popups ----
  // Server notices: at login every notice is skipped while the saved "NoticeKey" equals the first
  // notice key offered in this scene; from the options every notice shows.
  void Show_Notice(const std::string& key, const std::string& title, const std::string& content, bool fromOption);
  void Init_Popup_Pack(const std::string& spriteName, const ItemManager::ItemInfo* item, int count);
  void Init_Popup_FortuneCookie(int packItemCode, const ItemManager::ItemInfo* item, int count,
                                const std::string& fortuneCode);
  void Display_GameTerms();
  void Display_Terms_ForShop();
  void Display_HowTo(const std::string& pageName);
  void Display_HowTo_first(const std::string& pageName);
  void Display_Photo_Doll(const SaveManager::SaveDollInfo& info);
  void Display_Photo_Doll(int dollItemCode);
  void Display_Photo_Tea(int itemCode);
  void Display_PopupVote();
  void Reset_VoteData();
  void Hide_Vote();
  void Display_FirstTopupPopup();
  void TurnOff_FirstTopupPopup();
  void Display_RemoveTypingPopup(Click_Func left, Click_Func right);
  void TurnOff_RemoveTypingPopup();
  // The blocker and the how-to-play menu.
  void OnClick_Tuto();
  // The fever banner for 1.5 seconds; every start runs its own timer and the first to end hides it.
  void Start_PeverEffect();
  void Start_PeverEffect_TodayMenu();
  // Shows nothing and answers false.
  bool Display_Rating() { return false; }

  // ---- popups laid out when first opened ----
  // The popups the start leaves unbuilt, in the order they stand among the manager's children.
  enum class Part {
    Item, Notice, GameInfo, HowTo, Rating, GetPack, FortuneCookie, Typing, ServerNotice, Pever,
    PhotoForShare, PhotoForDisplay, GameTerms, Withdrawal, FirstTopupReward, RandomEffect, END
  };
  // Lays the popup out in its place when it is not there yet (on a manager the scene's layout made),
  // then finds it; true when it stands. A popup already set is kept.
  bool Build(Part part);
  bool Built(Part part) const;
  // The roulette, laid out at its first use.
  RandomScrollEffect* RandomEffect();

  // ---- popups found among the children ----
  engine::Ref<PopupToast> m_popupToast;
  engine::Ref<PopupItem> m_popupItem;
  engine::Ref<PopupNotice> m_popupNotice;
  engine::Ref<Popup_Rating> m_rating;
  engine::Ref<PopupTerms> m_Withdrawalterms;
  engine::Ref<engine::GameObject> m_peverEffect;
  // The dim blocker; its button calls OnClick_RightBox.
  engine::Ref<engine::GameObject> m_rightBox;
  // The how-to page.
  engine::Ref<engine::GameObject> m_howtoImage;
  engine::Ref<engine::GameObject>& m_howTo = m_howtoImage;

  // ---- popups given by the layout ----
  engine::Ref<PopupTerms> m_GameTermsObject;
  engine::Ref<Popup_Typing_Remove> m_popupTyping;
  engine::Ref<PopupPhoto> m_photoForShare;
  engine::Ref<PopupPhoto> m_photoForDisplay;
  engine::Ref<engine::GameObject> m_popupTuto;
  // The area walkthroughs the how-to-play menu starts (a HowtoWalkthroughs on it), once laid out.
  engine::Ref<engine::GameObject> m_tuto;
  // Lays the walkthroughs out (the scene gives it), at their first use: a start that never opens the
  // how-to menu skips their six overlays.
  std::function<engine::GameObject*()> m_layoutTuto;
  // The walkthroughs, laid out first when they are not yet; none when the scene has none.
  engine::GameObject* Tuto();
  engine::Ref<engine::GameObject> m_PopupServerNotice;
  engine::Ref<Popup_ServerNotice> m_noticeObject;
  engine::Ref<RandomScrollEffect> m_randomEffect;
  engine::Ref<engine::GameObject> m_vote;
  SimplePopupController* m_controller = nullptr;
  SimplePopupController*& m_simplePopupController = m_controller;
  engine::Ref<Popup_GetPack> m_popup_Pack;
  engine::Ref<Popup_FortuneCookie_Controller> m_popup_fortuneCookie;
  engine::Ref<Popup_FirstTopupReward> m_firstTopupReward;
  engine::Ref<engine::GameObject> m_loading;

  // ---- tables ----
  // The output texts and the popup rows built from them.
  PopupTexts m_texts;
  std::unordered_map<std::string, OutputData>& m_outputData = m_texts.m_outputData;
  std::unordered_map<std::string, SimplePopupData>& m_simplePopupDict = m_texts.m_simplePopupDict;
  std::unordered_map<std::string, ItemPopupData>& m_itemPopupDict = m_texts.m_itemPopupDict;
  RandomRewardList m_rewards;
  std::vector<RandomRewardData>& m_randomDataList = m_rewards.m_randomDataList;

  // ---- state ----
  // While true neither the blocker nor the back key closes anything.
  bool m_cantTurnOff = false;
  // A first-time how-to page is showing.
  bool m_isFirst = false;
  bool m_isRightBoxButtonOn = true;
  PopupBackKey m_backKey;
  std::string m_key;
  static constexpr const char* m_noticeKey = "NoticeKey";

 private:
  void ShowRightBox();
  // A fresh notice popup from the template, remembered as the open one.
  void NewNotice(const std::string& key, const std::string& title, const std::string& content, bool fromOption);
  // Copies the filled popup's code and callbacks into the stack's records.
  bool Opened(PopupSimple* popup);
  PopupSimple* NewPopup(bool isLong);
  // Each family's forms differ only in how they fill the popup: these open it and then call init.
  template <class Init>
  bool OpenSimple(const std::string& code, bool isLong, Init&& init);
  // The blocker, the notice filled, then the clip "sfx_new".
  template <class Fill>
  bool OpenGetting(Fill&& fill);
  // Nothing without the row or the popup; else the blocker and the popup filled.
  template <class Init>
  bool OpenItem(const std::string& code, Init&& init);
  template <class Init>
  void ShowPhotos(Init&& init);
  // The list of objects hidden by closing, then the tutorial's replay.
  void HideOwned(engine::GameObject* given, bool fromSimple);
  engine::Routine ClearFirstAfter();
  engine::Routine HidePeverAfter();
  void FindChildren();
  // The popups among the children, each ref set that is still empty.
  void FindPopups();
  // Builds the part first; the ref after.
  template <class T>
  T* Open(engine::Ref<T>& ref, Part part) {
    Build(part);
    return ref.get();
  }
  // Set by the scene's layout, which leaves the popups to be built when first opened.
  bool m_laidOut = false;
  friend class PopupManagerLayout;
};

}  // namespace game
