/*
 * Holds a copy of one mail and either hands it to the shared mail page or takes its gifts
 * directly. Taking follows one of three paths chosen by the form of the id: kit and local mails
 * are settled at once inside a single save commit, the rest wait for the server's answer. Each
 * path ends in the same finish step, which refreshes the money display if asked and reports the
 * outcome.
 */
#include "game/mainscreen/UI_Mail.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/MailGiftLedger.h"
#include "game/mainscreen/MailGrant.h"
#include "game/mainscreen/UI_MailInfoPage.h"
#include "game/online/ServerManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

void UI_Mail::OnClick() {
  if (m_newIcon) m_newIcon->IsActive(false);
  UI_Post* post = UI_Post::Get();
  if (!post || !post->m_mailDetailPage || !m_hasInfo) return;
  post->m_mailDetailPage->gameObject()->SetActive(true);
  post->m_mailDetailPage->Init_Info(m_info);
}

void UI_Mail::TurnOn_New() {
  if (m_newIcon) m_newIcon->IsActive(true);
}

void UI_Mail::Set_SaveDate() {
  if (!m_saveDateText) return;
  m_saveDateText->text = m_info.m_expireDate ? TextFormat::FormatDate(*m_info.m_expireDate, "yyyy.MM.dd-HH:mm") : "";
}

void UI_Mail::Set_GiftIcon(bool hasGifts) {
  if (m_giftIcon) m_giftIcon->color = hasGifts ? Constant::g_colRed : Constant::g_colGrey;
}

std::vector<int> UI_Mail::Get_ItemCodes() const {
  std::vector<int> codes;
  if (!m_info.m_itemNames) return codes;
  for (const std::string& name : *m_info.m_itemNames) {
    ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(name);
    // Unknown names and codes of 0 are dropped, so the result can be shorter than the name list
    // and its positions need not match m_itemCounts.
    if (item && item->m_iItemCode > 0) codes.push_back(item->m_iItemCode);
  }
  return codes;
}

void UI_Mail::Take_Item(bool _refresh, std::function<void(bool granted)> done) {
  if (!m_hasInfo) return;
  // The callbacks work on this copy and never on the row, which may be gone by the time the server
  // answers.
  const UI_Post::MAILINFO info = m_info;
  auto finish = [_refresh, done = std::move(done)](bool granted) {
    if (_refresh) UIManager::instance()->Refresh();
    if (done) done(granted);
  };
  if (TextUtil::Contains(info.m_id, UI_Post::m_subscriptionKitCode)) {
    // The day's removal and its grant land together, or neither does.
    bool granted = false;
    {
      SaveManager::OneCommit one;
      // Passes on what follows the last underscore: an id ending in "_12" gives "12".
      UI_Post::Take_Mail_forKit(info.m_id.substr(info.m_id.rfind('_') + 1));
      granted = MailGrant::Grant(info).m_granted;
    }
    // The block above has ended the commit before the callback runs.
    finish(granted);
  } else if (info.m_id.rfind(UI_Post::kLocalPrefix, 0) == 0) {
    bool granted = false;
    {
      SaveManager::OneCommit one;
      granted = MailGrant::Grant(info).m_granted;
      SaveManager::instance()->Save_GeneralInfo(info.m_id, TextUtil::kTrue);
    }
    finish(granted);
  } else {
    // The gifts follow the back end's acceptance, so a refused completion never grants.
    ServerManager::instance()->Post_Complete(
        info.m_id,
        [info, finish] {
          const bool granted = MailGiftLedger::Grant_Once(info).m_granted;
          if (UI_Post* post = UI_Post::Get()) post->Remove_Mail(info.m_id);
          finish(granted);
        },
        [finish](bool) { finish(false); });
  }
}

}  // namespace game
