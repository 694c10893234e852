// Scenario script commands and checks of the mailbox:
//   mail gift ID "TITLE" "BODY" NAME COUNT [NAME COUNT...]   the back end puts a gift in the player's
//                                      box (kept in the data folder; delivered at the next start)
//   mail refuse on|off                 the back end refuses (or accepts again) every gift completion
//   mail local CODE "TITLE" "BODY" NAME COUNT [NAME COUNT...]  a local mail, as a finished theme sends it
//   mail kit DAY                       a kit mail for the day yyyyMMdd, as the store sends it
//   mail open                          the mailbox opens, as the hall's mail button opens it
//   check mail ID listed|new|absent    the mailbox holds the mail (with its NEW mark) / does not
//   check mail-rows N                  the mailbox list shows N rows
//   check mail-icons N                 the hall's indicator shows N icons
//   check gift ID held|gone            the back end's gift box holds the gift / does not
// The checks also work in `wait until`. The mailbox's widgets are under `UIManager/UI_Post`:
// `Categories/Tab_all` ... `Tab_ad`, `MailList/Content/Mail_<ID>`, `GetAll`, `Close`,
// `SelectScroll_MailBanner/Viewport/Root/PostBanner1`..., and the mail page `UI_MailInfoPage/Card` with
// `TakeGift`, `Dump`, `Close` and `ItemRoot/Slot1`...
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class MailScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
