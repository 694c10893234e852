/*
 * Gives the popups one set of static calls into the PopupManager singleton. Some calls forward
 * straight to it; the others go through a template helper that tests at compile time, with a
 * requires expression, whether the manager has a fitting method, and if not works on the blocker
 * and the popups under the manager's object. The helpers have to be templates: a requires test on
 * a missing member yields false only for a dependent type and is a compile error in a plain
 * function. The one state kept here is the text table in OutputTexts, the second place Text looks.
 */
#include "game/popup/PopupCalls.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupTerms.h"
#include "game/popup/Popup_FirstTopupReward.h"

namespace game {

namespace {

PopupManager* Manager() { return PopupManager::instance(); }

// Null when the manager has no object or no child carries a T, so callers test the result.
template <class T>
T* Child() {
  engine::GameObject* root = PopupCalls::ManagerObject();
  return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

// The output texts of the player's language, read once, for a manager that does not look them up.
const std::map<std::string, std::string>& OutputTexts() {
  static std::map<std::string, std::string> texts;
  // Starts at -1 to stand for nothing read yet, so the first call finds a difference and fills the
  // map.
  static LanguageManager::Language loaded = static_cast<LanguageManager::Language>(-1);
  const auto language = LanguageManager::instance()->CURRENT_LANGUAGE();
  if (loaded != language) {
    // Set before the read, so a language without a table leaves the map empty and is not asked for
    // again until the language changes.
    loaded = language;
    texts.clear();
    JsonNode table = JsonManager::instance()->Get_JsonData("JsonOutput_" + LanguageManager::Name(language), true);
    if (table.IsObject()) {
      for (const std::string& key : table.Keys()) {
        JsonNode row = table[key];
        // emplace keeps the first row when a Code occurs twice.
        texts.emplace(row["Code"].Value(), row["Context"].Value());
      }
    }
  }
  return texts;
}

template <class M>
void SetRightBox(M* m, bool on) {
  // The manager's method covers only switching off. Switching on, or a manager without that
  // method, sets the blocker object directly, and an unset m_rightBox is skipped.
  if constexpr (requires { m->Disable_RightBox(); }) {
    if (!on) {
      m->Disable_RightBox();
      return;
    }
  }
  if (m->m_rightBox) m->m_rightBox->SetActive(on);
}

template <class M>
void Simple(M* m, const std::string& code, PopupCalls::Click_Func l, PopupCalls::Click_Func r, const std::string& atlas,
            const std::string& content) {
  // True when the manager takes the atlas as an enum value. Then "Banner" becomes ATLAS::Banner
  // and every other name becomes ATLAS::Icon; otherwise the name is passed on as text. The test is
  // never evaluated, so l and r are still whole when they are moved below.
  if constexpr (requires { m->Initiate_SimplePopup(code, l, r, ResourceManager::ATLAS::Icon, "", 0, ""); }) {
    m->Initiate_SimplePopup(code, std::move(l), std::move(r),
                            atlas == "Banner" ? ResourceManager::ATLAS::Banner : ResourceManager::ATLAS::Icon, "", 0, content);
  } else {
    m->Initiate_SimplePopup(code, std::move(l), std::move(r), atlas, "", 0, content);
  }
}

template <class M>
void Doll(M* m, const std::string& key, const std::string& title, const std::string& ctx,
          const SaveManager::SaveDollInfo& info, const std::string& name, bool sp, bool base, bool box) {
  // In the fallback the notice is looked up before anything is shown, so without a PopupNotice
  // neither the blocker nor the sound is started.
  if constexpr (requires { m->Initiate_GettingPopup_Doll(key, title, ctx, info, name, sp, base, box); }) {
    m->Initiate_GettingPopup_Doll(key, title, ctx, info, name, sp, base, box);
  } else if (PopupNotice* notice = Child<PopupNotice>()) {
    SetRightBox(m, true);
    notice->SetGettingPopup_Doll(key, title, ctx, info, name, sp, base, box);
    SoundManager::instance()->Play_Audio("sfx_new");
  }
}

template <class M, class V>
void Photo(M* m, const V& value, bool tea) {
  // Both methods must exist for this branch; a manager with just one of them takes the fallback.
  if constexpr (requires { m->Display_Photo_Doll(value); m->Display_Photo_Tea(0); }) {
    if (tea) {
      // A saved doll cannot be passed as a tea's item code, so this call must be dropped at
      // compile time; a plain if would still compile it.
      if constexpr (std::is_same_v<V, int>) m->Display_Photo_Tea(value);
    } else {
      m->Display_Photo_Doll(value);
    }
  } else {
    SetRightBox(m, true);
    engine::GameObject* root = PopupCalls::ManagerObject();
    if (!root) return;
    // Every PopupPhoto under the manager is switched on and filled with the same value, not just
    // the first.
    for (PopupPhoto* photo : root->GetComponentsInChildren<PopupPhoto>(true)) {
      photo->gameObject()->SetActive(true);
      if constexpr (std::is_same_v<V, int>) {
        if (tea) photo->Init_Photo_Tea(value);
        else photo->Init_Photo_Doll(value);
      } else {
        photo->Init_Photo_Doll(value);
      }
    }
  }
}

template <class M>
void Terms(M* m) {
  if constexpr (requires { m->Display_GameTerms(); }) {
    m->Display_GameTerms();
  } else {
    m->m_cantTurnOff = true;
    SetRightBox(m, true);
    for (PopupTerms* terms : PopupCalls::ManagerObject()->GetComponentsInChildren<PopupTerms>(true)) {
      // The withdrawal page is a PopupTerms too and is told apart by its object's name alone, so
      // renaming that object would let it open here. The first other page is opened, and the break
      // keeps it to one.
      if (terms->gameObject()->name() == "Withdrawal") continue;
      terms->gameObject()->SetActive(true);
      TimeManager::instance()->Pause();
      terms->Init_Terms();
      break;
    }
  }
}

template <class M>
void TopupOff(M* m) {
  if constexpr (requires { m->TurnOff_FirstTopupPopup(); }) {
    m->TurnOff_FirstTopupPopup();
  } else {
    SetRightBox(m, false);
    if (auto* popup = Child<Popup_FirstTopupReward>()) popup->gameObject()->SetActive(false);
  }
}

}  // namespace

engine::GameObject* PopupCalls::ManagerObject() { return Manager()->gameObject(); }

std::string PopupCalls::Text(const std::string& code) {
  std::string text = Manager()->GetOutputContext(code);
  // Getting the code back means the manager has no text for it. The table is tried next and the
  // code itself comes last: "toast_0056", unknown to both, is shown as "toast_0056".
  if (text != code) return text;
  const auto& texts = OutputTexts();
  auto it = texts.find(code);
  return it == texts.end() ? code : it->second;
}

void PopupCalls::Toast(const std::string& text) { Manager()->Initiate_ToastPopup(text); }
void PopupCalls::DisableRightBox() { SetRightBox(Manager(), false); }
void PopupCalls::TurnOnButton_RightBox() { Manager()->TurnOnButton_RightBox(); }
void PopupCalls::TurnOffButton_RightBox() { Manager()->TurnOffButton_RightBox(); }
void PopupCalls::SetCantTurnOff(bool value) { Manager()->m_cantTurnOff = value; }
void PopupCalls::CloseAll() { Manager()->OnClick_RightBox(); }

void PopupCalls::SimplePopup(const std::string& code, Click_Func left, Click_Func right, const std::string& atlas,
                             const std::string& content) {
  Simple(Manager(), code, std::move(left), std::move(right), atlas, content);
}

void PopupCalls::GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                              PopupNotice::POPUP_TYPE type, const std::vector<std::string>& images) {
  Manager()->Initiate_GettingPopup(title, textCode, itemCode, type, images);
}

void PopupCalls::GettingPopup_SetCounts(const std::vector<int>& counts) { Manager()->Set_GettingCounts(counts); }

void PopupCalls::GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows) {
  Manager()->Initiate_GettingPopup_SetItemList(rows);
}

void PopupCalls::GettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                                   const SaveManager::SaveDollInfo& info, const std::string& name, bool special,
                                   bool openBase, bool inputBox) {
  Doll(Manager(), key, title, contextCode, info, name, special, openBase, inputBox);
}

void PopupCalls::Photo_Doll(const SaveManager::SaveDollInfo& info) { Photo(Manager(), info, false); }
// Doll and tea codes are both plain ints, so the type cannot tell them apart and the last argument
// does.
void PopupCalls::Photo_Doll(int dollItemCode) { Photo(Manager(), dollItemCode, false); }
void PopupCalls::Photo_Tea(int itemCode) { Photo(Manager(), itemCode, true); }
void PopupCalls::GameTerms() { Terms(Manager()); }
void PopupCalls::TurnOff_FirstTopupPopup() { TopupOff(Manager()); }

}  // namespace game
