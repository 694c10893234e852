/*
 * Holds two cookie cards and shows the one that matches the bought pack. Each Init path activates
 * the popup and hides the other card before filling its own, so the active flags of the two cards
 * tell Disable_FortuneCookie which one to ask about closing.
 */
#include "game/popup/Popup_FortuneCookie_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_FortuneCookie.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_FortuneCookie_Controller* Popup_FortuneCookie_Controller::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateRect(parent, "FortuneCookie", {900.0f, 1100.0f})->gameObject();
  auto* c = go->AddComponent<Popup_FortuneCookie_Controller>();
  c->m_normal = Popup_FortuneCookie::Layout(go, "Normal");
  c->m_special = Popup_FortuneCookie::Layout(go, "Special");
  go->SetActive(false);
  return c;
}

void Popup_FortuneCookie_Controller::Init_FortuneCookie(int packItemCode, int prizeItemCode, int count,
                                                        const std::string& fortuneCode) {
  ItemManager::ItemInfo* pack = ItemManager::instance()->Get_ItemInfo(packItemCode);
  // An unknown pack, or one with neither of the two names below, leaves the popup as it was.
  if (!pack) return;
  if (pack->m_strVariableName == "FortuneCookie") Init_NormalCookie(prizeItemCode, count, fortuneCode);
  else if (pack->m_strVariableName == "SpeFortuneCookie") Init_SpecialCookie(prizeItemCode, count, fortuneCode);
}

void Popup_FortuneCookie_Controller::Init_NormalCookie(int prizeItemCode, int count, const std::string& fortuneCode) {
  gameObject()->SetActive(true);
  m_special->gameObject()->SetActive(false);
  // Init_Pack activates the card itself, and does so only for a known prize.
  m_normal->Init_Pack(prizeItemCode, count, fortuneCode);
}

void Popup_FortuneCookie_Controller::Init_SpecialCookie(int prizeItemCode, int count, const std::string& fortuneCode) {
  gameObject()->SetActive(true);
  m_normal->gameObject()->SetActive(false);
  m_special->Init_Pack(prizeItemCode, count, fortuneCode);
}

void Popup_FortuneCookie_Controller::Disable_FortuneCookie() {
  // activeSelf reads a card's own flag, so the answer does not depend on whether the popup around
  // it is active.
  Popup_FortuneCookie* shown = m_normal->gameObject()->activeSelf()    ? m_normal.get()
                               : m_special->gameObject()->activeSelf() ? m_special.get()
                                                                       : nullptr;
  // With no card shown, as when the first prize asked for was unknown, there is no opening to wait
  // for and the popup closes at once.
  if (!shown || shown->CanRemove()) {
    gameObject()->SetActive(false);
    return;
  }
  PopupCalls::TurnOnButton_RightBox();
}

}  // namespace game
