// The mailbox: gift-box, local and kit mails in one list with its category tabs, the seen list that
// decides the NEW marks, collect-all and the banner strip; a page of the options screen.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/TextFormat.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SelectScroll_MailBanner;
class UI_DisplayMail;
class UI_Mail;
class UI_MailInfoPage;

class UI_Post : public engine::Component {
 public:
  // The kind of a mail, and the names of the category tabs.
  enum class TYPE { all = 0, letter = 1, pack = 2, ad = 3 };
  static std::string Name(TYPE type);

  // One mail of the mailbox.
  struct MAILINFO {
    std::string m_id;
    std::string m_title;
    TYPE m_type = TYPE::all;
    std::string m_imageName;
    std::string m_context;
    std::optional<std::vector<std::string>> m_itemNames;
    std::optional<std::vector<int>> m_itemCounts;
    std::optional<TextFormat::TimePoint> m_expireDate;
    bool m_isNew = false;
  };

  static constexpr const char* m_subscriptionKitCode = "kit_subscription_Mail";
  static constexpr const char* kLocalPrefix = "LOCAL_";
  static constexpr const char* kSeenKey = "MailList";

  // The mailbox page under parent, hidden: the banner strip, the tab row, the mail list, the notice,
  // the collect-all button and the mail page. Its seen list is read at once.
  static UI_Post* Layout(engine::GameObject* parent);
  // The mailbox of the running scene (under the options screen, shown or not); none without one.
  static UI_Post* Get();
  // The mailbox page over the game, as the hall's mail button opens it: the hall indicator empties.
  static void Open();
  void Close();

  // Drops letters from the seen list "MailList" (and from the mailbox, when it stands): gifts taken for good.
  static void Forget_Seen(const std::vector<std::string>& ids);
  // Reads the seen list from "MailList".
  void Awake() override;
  // The page's texts, the tabs (the first one pressed, which draws "all") and the banner strip.
  void OnEnable() override;
  // The back key closes the open mail, else the mailbox.
  void Update() override;

  // A gift-box mail from the back end; new when its id was not seen before. No row is drawn here.
  void Add_Mail(const std::string& _id, const std::string& _title, const std::string& _context,
                const std::string& _imageName, const std::string& _type, std::optional<std::vector<std::string>> _itemNames,
                std::optional<std::vector<int>> _itemCounts, std::optional<TextFormat::TimePoint> _expireDate);
  // A mail the game sends itself, unless general "LOCAL_" + code says it was taken.
  void Set_LocalMail(const std::string& _code, const std::string& _title, const std::string& _context,
                     std::optional<std::vector<std::string>> _itemNames, std::optional<std::vector<int>> _itemCounts);

  // Appends "/" and the day (yyyyMMdd) to "kit_subscription_Mail" and saves it; the hall indicator
  // gets "pack". A day already waiting in the mailbox is not added again. Recorded.
  static void Add_Mail_forKit(int date);
  // Drops that day and every empty part from "kit_subscription_Mail".
  static void Take_Mail_forKit(const std::string& date);
  // The days of the untaken kit mails, in the order added.
  static std::vector<int> Kit_Days();
  // One record per saved kit day (2 Heart each), not kept in the record list.
  static std::vector<MAILINFO> Kit_Mails();
  // Adds a row per saved kit day.
  void Set_Mail_forKit();

  // Draws a category: "all", "letter", "pack" or "ad"; any other text leaves the rows as they are.
  void Init_Mail(const std::string& _type);
  // The records of one kind (all of them for all), without kit mails.
  void Init_Mail(TYPE _type);
  std::vector<MAILINFO> Get_MailInfo_Type(TYPE _type) const;
  void Init_MailPage(const std::vector<MAILINFO>& _infos);
  void Clear_MailPage();
  void Add_MailObject(const MAILINFO& _info);

  // Takes every listed mail as its own take does (gifts, command words, doll packs); a gift-box mail
  // grants only once the back end accepts its completion, so a refused one stays listed, ungranted.
  void OnClick_AllMailGain();
  // Forgets the records and seen ids, saves the seen list and draws "all" again.
  void Remove_Mail(const std::string& _id);
  void Remove_Mail(const std::vector<std::string>& _ids);
  void Save_MailID();
  void Reset_MailList() { m_mailInfoList.clear(); }
  const std::vector<std::string>& ImageNameList() const { return m_imageNameList; }
  // The seen list read from its saved text (ids joined by "/"; empty parts dropped).
  static std::vector<std::string> Parse_SeenList(const std::string& saved);

  engine::Ref<UI_MailInfoPage> m_mailDetailPage;
  engine::Ref<engine::GameObject> m_categoryRoot;
  engine::Ref<engine::GameObject> m_mailRoot;
  engine::Ref<SelectScroll_MailBanner> m_bannerScroll;
  engine::Ref<engine::Text> m_warningText;
  engine::Ref<engine::Text> m_getAllButtonText;
  std::vector<MAILINFO> m_mailInfoList;
  std::vector<engine::Ref<UI_Mail>> m_mailList;
  std::vector<std::string> m_imageNameList;
  std::vector<std::string> m_idList;

 private:
  // The hall's arrival indicator; none before the hall is laid out.
  static UI_DisplayMail* Indicator();
  // A collect-all answer came back: the last one refreshes the money and shows the toast.
  void Collect_Answered(bool granted);
  bool m_seenLoaded = false;
  int m_pendingCollects = 0;
  bool m_collectGranted = false;
};

}  // namespace game
