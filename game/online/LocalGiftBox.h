// Stand-in until the gift box comes with the back end; then deleted: the player's gift box, kept in the
// data folder as "GiftBox.json", each change on disk before the call answers. A gift completed for a take
// stays among the consumed gifts until the device acknowledges that its grant is saved, so a grant a kill
// cut off is made at the next start (MailGiftLedger).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace game {

class LocalGiftBox {
 public:
  struct GiftMail {
    std::string m_id;
    std::string m_title;
    std::string m_context;
    std::string m_imageName;
    std::vector<std::string> m_itemNames;
    std::vector<int> m_itemCounts;
    std::string m_expireDate;  // "yyyyMMddHHmmss" UTC, or "" for none
  };
  static constexpr const char* kFile = "GiftBox";

  // Puts a gift in the player's box (the back end's own tools do this); false, and logged, when the
  // box cannot be kept.
  bool Add_GiftMail(const GiftMail& gift);
  // On a later frame (through owner): the consumed gifts to the device's ledger (granted there unless
  // granted before), then every gift of the box to the mailbox as kind "letter". Recorded.
  void Deliver_GiftBox(engine::Component* owner);
  // Completes the gift of that id for a take, on a later frame: when the box holds it and the box can
  // be kept without it, it moves to the consumed gifts and success runs; otherwise (already completed,
  // m_completeFails, the box not kept) the refusal is logged and refused runs when given. Recorded.
  void Post_Complete(engine::Component* owner, const std::string& id, std::function<void()> success,
                     std::function<void()> refused);
  // Completes the gift without a take (the mail deleted), on a later frame: it leaves the box for good.
  void Post_Dump(engine::Component* owner, const std::string& id);
  // The device holds the grant of a consumed gift on its disk: on a later frame the box forgets it and
  // done learns whether it did. Recorded.
  void Acknowledge_Gift(engine::Component* owner, const std::string& id, std::function<void(bool forgotten)> done);
  const std::vector<GiftMail>& GiftBox();
  // Gifts completed for a take and not acknowledged yet.
  const std::vector<GiftMail>& Consumed_Gifts();
  bool m_completeFails = false;

 private:
  // Loads the box once; an unreadable one is kept aside (never written over) and the box starts empty.
  void Load();
  // Writes the box and its consumed gifts; false, and logged, when they cannot be kept.
  bool Save();
  std::vector<GiftMail> m_giftBox;
  std::vector<GiftMail> m_consumed;
  bool m_loaded = false;
  // False while an unreadable box could not be kept aside: nothing may be written over it.
  bool m_writable = true;
};

}  // namespace game
