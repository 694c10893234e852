// The check-in popups' layouts: the card every form shares and what each form adds to it.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class Popup_DailyCheck;

class DailyCheckLayout {
 public:
  // The popup of a form by name: "Base", "Cycle" (the base with its cycle panel), a paged style
  // ("25_summer", "Daily0312", "Daily2504", "Daily2505"), a prize style ("Halloween", "NewYear",
  // "Reproduct25dolldeco", "ThanksGiving"), "Reproduct" or "ResetEvent"; hidden, under parent. days:
  // how many day rewards the event has (the base form's calendar rows).
  static Popup_DailyCheck* Build(engine::GameObject* parent, const std::string& form, const std::string& objectName, int days);
};

}  // namespace game
