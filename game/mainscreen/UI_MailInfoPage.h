// The mail page: one mail's title, expiry, body box, picture and item slots, with the take and
// delete buttons; taking grants its gifts and command words once.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mainscreen/MailGrant.h"
#include "game/mainscreen/UI_Post.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class UI_MailInfoPage : public engine::Component {
 public:
  static constexpr int kSlotCount = 5;
  static constexpr float kMaxBoxWidth = 850.0f;

  // The page under parent, hidden: "Title", "SaveDate", "ContextBox/Context", "Image", "ItemRoot"
  // with its slots, "GiftBox", "TakeGift", "Dump" and "Close".
  static UI_MailInfoPage* Layout(engine::GameObject* parent);

  void Init_Info(const UI_Post::MAILINFO& _info);
  // "~ yyyy.MM.dd/HH:mm" of the expiry, or empty text without one.
  void Set_SaveDate();
  void InitChatBox(const std::string& _strChat);
  // The width of one body line: blank, full stop and digits a third of the font size, the rest the
  // font size (whole numbers).
  int CalculateStringLength(const std::string& _str) const;
  void Init_ItemSlot(const UI_Post::MAILINFO& _info);
  void Set_TakeGift(bool _canTake);
  // Local and kit mails complete here; a gift-box mail is granted in the back end's success answer,
  // once (MailGiftLedger).
  void OnClick_TakeGift();
  // Grants the gifts and runs the command words, then shows it (Show_Taken).
  void Take_Gift();
  // The reward popup, the slots hidden, the take button greyed and the mail off the mailbox list.
  void Show_Taken(const MailGrant::Result& result);
  // Asks first ("simplepopup50" for a mail with gifts, else "simplepopup62").
  void OnClick_Dump();
  // Completes the mail without granting it and takes it off the list.
  void Dump();
  void OnClick_Close();

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_saveDateText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::Image> m_contextBox;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::GameObject> m_itemRoot;
  engine::Ref<ButtonPopup> m_takeGiftButton;
  engine::Ref<engine::GameObject> m_giftBox;
  UI_Post::MAILINFO m_info;
  float m_fontSize = 32.0f;
  float m_emptySpace = 40.0f;
};

}  // namespace game
