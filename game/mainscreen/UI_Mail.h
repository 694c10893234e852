// One row of the mailbox list: the mail it stands for, its gift icon, expiry text and NEW mark; a tap
// opens the mail page, and collect-all takes the mail through its row.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mainscreen/UI_Post.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class NewIcon;

class UI_Mail : public engine::Component {
 public:
  // Hides the NEW mark and shows the mail page with this mail (the record stays new).
  void OnClick();
  void TurnOn_New();
  // "yyyy.MM.dd-HH:mm" of the expiry, or empty text without one.
  void Set_SaveDate();
  // Takes the mail as its page would: gifts and command words, then its completion by the id's form.
  // A gift-box mail grants only in the back end's success answer. done(granted) follows every
  // outcome, a refused completion with false.
  void Take_Item(bool _refresh, std::function<void(bool granted)> done = {});
  // The record's id, or empty text without a record.
  std::string Get_ID() const { return m_hasInfo ? m_info.m_id : std::string(); }
  // The codes of the mail's names that are catalogue items with a code above 0.
  std::vector<int> Get_ItemCodes() const;
  // Tints the gift icon: red when the mail carries gifts, grey otherwise.
  void Set_GiftIcon(bool hasGifts);

  UI_Post::MAILINFO m_info;
  bool m_hasInfo = false;
  engine::Ref<engine::Image> m_giftIcon;
  engine::Ref<engine::Text> m_saveDateText;
  engine::Ref<NewIcon> m_newIcon;
};

}  // namespace game
