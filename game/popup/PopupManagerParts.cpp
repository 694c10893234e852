/*
 * Fills the manager's popup refs by searching its object's children, and answers from those same
 * refs whether a given part stands. Popups whose class has one instance are searched for by type,
 * with hidden ones included, because they are laid out switched off. The others are looked up by
 * child name. Built looks at the refs and not at the children, so a part laid out since the last
 * Find still counts as missing until Find runs again.
 */
#include "game/popup/PopupManagerParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/popup/PopupItem.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupTerms.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/popup/Popup_FortuneCookie_Controller.h"
#include "game/popup/Popup_GetPack.h"
#include "game/popup/Popup_Rating.h"
#include "game/popup/Popup_Typing_Remove.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

using engine::GameObject;

namespace {

GameObject* ChildNamed(const GameObject* go, const char* name) {
  engine::Transform* t = go->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

// Gives null both when the child is missing and when it lacks a T, so FindOnce treats the two
// cases alike.
template <class T>
T* ComponentOfChild(const GameObject* go, const char* name) {
  GameObject* child = ChildNamed(go, name);
  return child ? child->GetComponent<T>() : nullptr;
}

// A ref already set is kept and a failed search changes nothing, so Find can be repeated after
// each part is laid out without disturbing the earlier ones.
template <class T>
void FindOnce(engine::Ref<T>& ref, T* found) {
  if (!ref && found) ref = found;
}

}  // namespace

// The names must match those given in LayoutPart of PopupManagerLayout.cpp. PopupTerms and
// PopupPhoto each have two instances, so a search by type could put the same popup in both refs.
void PopupManagerParts::Find(PopupManager& m) {
  GameObject* go = m.gameObject();
  FindOnce(m.m_popupNotice, go->GetComponentInChildren<PopupNotice>(true));
  FindOnce(m.m_Withdrawalterms, ComponentOfChild<PopupTerms>(go, "Withdrawal"));
  FindOnce(m.m_peverEffect, ChildNamed(go, "PeverEffect"));
  FindOnce(m.m_howtoImage, ChildNamed(go, "HowTo"));
  FindOnce(m.m_popupItem, go->GetComponentInChildren<PopupItem>(true));
  FindOnce(m.m_rating, go->GetComponentInChildren<Popup_Rating>(true));
  FindOnce(m.m_popupTyping, go->GetComponentInChildren<Popup_Typing_Remove>(true));
  FindOnce(m.m_popup_Pack, go->GetComponentInChildren<Popup_GetPack>(true));
  FindOnce(m.m_popup_fortuneCookie, go->GetComponentInChildren<Popup_FortuneCookie_Controller>(true));
  FindOnce(m.m_popupTuto, ChildNamed(go, "PopupTuto"));
  FindOnce(m.m_PopupServerNotice, ChildNamed(go, "ServerNotice"));
  FindOnce(m.m_GameTermsObject, ComponentOfChild<PopupTerms>(go, "GameTerms"));
  FindOnce(m.m_photoForShare, ComponentOfChild<PopupPhoto>(go, "PhotoForShare"));
  FindOnce(m.m_photoForDisplay, ComponentOfChild<PopupPhoto>(go, "PhotoForDisplay"));
  FindOnce(m.m_firstTopupReward, go->GetComponentInChildren<Popup_FirstTopupReward>(true));
  FindOnce(m.m_randomEffect, go->GetComponentInChildren<RandomScrollEffect>(true));
}

// BuildPart counts the built parts that come before a new one to choose its sibling index: with
// two of them standing, the new popup goes to index 1 + 2 = 3. END is no popup and gives false.
bool PopupManagerParts::Built(const PopupManager& m, PopupManager::Part part) {
  using Part = PopupManager::Part;
  switch (part) {
    case Part::Item: return static_cast<bool>(m.m_popupItem);
    case Part::Notice: return static_cast<bool>(m.m_popupNotice);
    case Part::GameInfo: return static_cast<bool>(m.m_popupTuto);
    case Part::HowTo: return static_cast<bool>(m.m_howtoImage);
    case Part::Rating: return static_cast<bool>(m.m_rating);
    case Part::GetPack: return static_cast<bool>(m.m_popup_Pack);
    case Part::FortuneCookie: return static_cast<bool>(m.m_popup_fortuneCookie);
    case Part::Typing: return static_cast<bool>(m.m_popupTyping);
    case Part::ServerNotice: return static_cast<bool>(m.m_PopupServerNotice);
    case Part::Pever: return static_cast<bool>(m.m_peverEffect);
    case Part::PhotoForShare: return static_cast<bool>(m.m_photoForShare);
    case Part::PhotoForDisplay: return static_cast<bool>(m.m_photoForDisplay);
    case Part::GameTerms: return static_cast<bool>(m.m_GameTermsObject);
    case Part::Withdrawal: return static_cast<bool>(m.m_Withdrawalterms);
    case Part::FirstTopupReward: return static_cast<bool>(m.m_firstTopupReward);
    case Part::RandomEffect: return static_cast<bool>(m.m_randomEffect);
    case Part::END: break;
  }
  return false;
}

}  // namespace game
