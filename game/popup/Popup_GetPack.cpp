/*
 * Plays a pack's opening and then announces the prize. Init_Pack stores the item code and count
 * and starts a timer; when it fires, End_Anim reads them back, so the two fields must stay
 * unchanged in between. Only the announcement happens here: no item is added to the player's stock
 * in this code.
 */
#include "game/popup/Popup_GetPack.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupCalls.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_GetPack* Popup_GetPack::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateRect(parent, "GetPack", {800.0f, 800.0f})->gameObject();
  auto* p = go->AddComponent<Popup_GetPack>();
  p->m_boxImage = UiBuilder::CreateImage(go, "Box", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {500.0f, 500.0f});
  go->SetActive(false);
  return p;
}

std::string Popup_GetPack::PrizeText(const std::string& name, const std::string& variableName, int count) {
  // A "Dollar" count of 250 reads as 2.50. The sign is dropped, so -250 reads the same, and
  // dividing by 100.0 keeps the fraction.
  if (variableName == "Dollar") return name + " " + TextFormat::Format("{0:N2}", {static_cast<double>(std::abs(count)) / 100.0});
  return name + " " + std::to_string(count);
}

void Popup_GetPack::Init_Pack(const std::string& spriteName, int prizeItemCode, int count) {
  // An unknown prize leaves the stored prize, the picture and a running timer untouched.
  if (!ItemManager::instance()->Get_ItemInfo(prizeItemCode)) return;
  m_itemInfo = prizeItemCode;
  m_itemCount = count;
  gameObject()->SetActive(true);
  m_boxImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop, spriteName);
  // The opening plays for a second, then ends.
  CancelInvoke("Open");
  // The tag lets a new pack replace a pending opening, so End_Anim runs once, for the latest
  // prize.
  Invoke([this] { End_Anim(); }, kOpenSeconds, "Open");
}

void Popup_GetPack::End_Anim() {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_itemInfo);
  if (!info) return;
  // The popup is raised before its counts are set, since the next call carries only the numbers
  // and no item.
  PopupCalls::GettingPopup(PopupCalls::Text("system_0323") + "!", "", info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL, {});
  // The prize shows how many came out of the pack, as every other getting popup does.
  PopupCalls::GettingPopup_SetCounts({m_itemCount});
  gameObject()->SetActive(false);
  PopupCalls::Toast(TextFormat::Format(PopupCalls::Text("toast_0187"), {PrizeText(info->m_strKorName, info->m_strVariableName, m_itemCount)}));
  UIManager::instance()->Refresh();
}

}  // namespace game
