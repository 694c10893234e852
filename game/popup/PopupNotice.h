// The getting popup: the card that shows what was just obtained or something the player owns — one
// or several items, a composed item picture, a doll (with a naming box or a hit-point gauge) or a tea.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SaveManager.h"
#include "game/popup/IFavoriteMarker.h"
#include "game/popup/NoticeItemInfo.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class Item_UI;
class Popup_Notice_ItemList;

class PopupNotice : public engine::Component {
 public:
  enum class POPUP_TYPE { DOLL = 0, TEA = 1, ADVENTURE = 2, NORMAL = 3 };

  // Builds the card under parent (hidden) with its slots, holders, gauge, naming box and buttons.
  static PopupNotice* Layout(engine::GameObject* parent);

  void OnEnable() override;
  // The window fitted to what it shows this frame.
  void LateUpdate() override;

  // Items: fewer than two codes show the first in the middle slot, more go to slots 0, 1, 2...
  void SetGettingPopup(const std::string& title, const std::string& textCode, const std::vector<int>& itemCodes,
                       POPUP_TYPE type, const std::string& context);
  // One item, its name coloured into the message.
  void SetGettingPopup(const std::string& title, const std::string& textCode, int itemCode, POPUP_TYPE type,
                       const std::string& context);
  // One item drawn as a composed picture of the named pictures.
  void SetGettingPopup(const std::string& title, const std::string& textCode, int itemCode, POPUP_TYPE type,
                       const std::vector<std::string>& imageNames);
  void SetGettingPopup_Doll(const std::string& key, const std::string& title, const SaveManager::SaveDollInfo& info,
                            const std::string& name, bool isSpecial, bool openBase, bool inputBox);
  void SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::vector<std::string>& parts,
                            const std::vector<std::string>& colors, const std::string& name, bool isSpecial,
                            bool openBase, bool inputBox);
  void SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                            const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                            const std::string& name, bool isSpecial, bool openBase, bool inputBox);
  void SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                            const SaveManager::SaveDollInfo& info, const std::string& name, bool isSpecial,
                            bool openBase, bool inputBox);
  void SetGettingPopup_DisplayDoll(const std::string& key, const SaveManager::SaveDollInfo& info, bool fromNote);
  void SetGettingPopup_DisplayDoll_noHP(const std::string& key, const std::string& titleCode,
                                        const SaveManager::SaveDollInfo& info, bool fromNote);
  void SetGettingPopup_DisplayDoll(int dollItemCode, const std::vector<std::string>& parts,
                                   const std::vector<std::string>& colors, bool fromNote);
  void SetGettingPopup_DisplayTea(int itemCode, const std::vector<std::string>& imageNames);

  void Set_NoticeItems(const std::vector<NoticeItemInfo>& rows);
  // How many of each shown item were got, in the order the items were given: each slot writes its
  // count under its picture ("x3"; money in hundredths as "1.50"). A count below 1 writes nothing.
  void Set_Counts(const std::vector<int>& counts);
  // The text a slot shows for a count of the item.
  static std::string CountText(int itemCode, int count);
  // Binds the card's favourite marker (given by the book) to an item or a custom doll slot; the
  // marker stays hidden on every other card.
  void Active_Marker(int itemCode, IFavoriteMarker::End_Func func);
  void Active_Marker(const std::string& code, IFavoriteMarker::End_Func func);
  // The content coloured and bold, followed by what follows the first "}" of text.
  static std::string MakeContext(const std::string& text, const std::string& content);
  void Set_Type(POPUP_TYPE type);
  void SetItemSlot(int itemCode, int slotIndex, const std::vector<std::string>& imageNames);
  // Usable doll note slots: owned item_MyDoll + owned pack_MyDoll x 12 + 15.
  int Get_MaxCount();

  void InputName(const std::string& text);
  void Can_ConfirmName();
  void OnClick_Input();
  // Run once after the player's name for a new doll is saved: the key and the doll's hit points. The
  // workshop sets it when it opens the naming popup.
  std::function<void(const std::string& key, int hp)> m_onDollNamed;
  // Told of every custom doll recorded in the book (Hana's diary counter listens).
  inline static std::function<void()> s_onDollRecorded;
  void OnClick_NoteButton();
  void OnClick_Share();
  void GoToNote();

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::GameObject> m_popupBase;
  std::vector<engine::Ref<Item_UI>> m_popupItemSlot;
  std::vector<engine::Ref<engine::GameObject>> m_itemImageRoots;
  engine::Ref<engine::Image> m_baseImage;
  engine::Ref<engine::GameObject> m_slider;
  engine::Ref<engine::GameObject> m_dollNameBox;
  engine::Ref<engine::InputField> m_dollNameField;
  engine::Ref<engine::Text> m_nameInputText;
  engine::Ref<engine::GameObject> m_noteButton;
  engine::Ref<engine::GameObject> m_shareButton;
  engine::Ref<engine::Text> m_noteButtonText;
  engine::Ref<engine::Text> m_shareButtonText;
  engine::Ref<Popup_Notice_ItemList> m_noticeList;

  std::string m_dollName;
  std::string m_shelfKey;
  std::vector<std::string> m_dollImageNames;
  std::vector<std::string> m_dollColorCodes;
  bool m_canConfirm = false;
  bool m_turnOnNoteButton = false;
  std::shared_ptr<SaveManager::SaveDollInfo> m_dollInfoTmp;
  std::string m_shareType;
  int m_itemCode_ForShare = 0;
  int m_dollItemCode_ForShare = 0;
  std::shared_ptr<SaveManager::SaveDollInfo> m_dollInfo_ForShare;

 private:
  // The window ends under the lowest part shown: a prize without words keeps no empty lower half.
  void FitWindow();
  void ResetSlots();
  void ComposeImages(engine::GameObject* holder, const std::vector<std::string>& names, bool centred);
  void ShowGlow(bool on);
  // Shows the popup bare: no glow, gauge, message, name box, title or note button.
  void OpenPictureOnly();
  void SetMessage(const std::string& text);
  void SetTitle(const std::string& title);
  void SingleItem(int itemCode);
  void MultiItem(int itemCode, int index);
  void ComposedPicture(int itemCode, const std::vector<std::string>& names, int slotIndex);
  // Draws the doll on the middle holder's view; the name goes to the holder's label.
  void DrawDoll(const std::string& name);
  void DrawDollFrom(const SaveManager::SaveDollInfo& info, const std::string& name);
  void DrawDollFrom(const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                    const std::string& name);
  void DollCommon(const std::string& key, const std::string& title, const std::string& name, bool isSpecial,
                  bool openBase, bool inputBox);
  void ShareSavedDoll(const std::string& key);
  void Gauge(int hp);
  void Increase_DollNoteCount();
  // The doll view of the middle slot, which its layout must have.
  engine::GameObject* DollView() const;
  static std::string ItemLabel(int itemCode);
};

}  // namespace game
