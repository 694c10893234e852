/*
 * Turns a tap on the icon into one of three offers: an ad, a purchase or the shop. The time left
 * on the parent's sign board picks the popup, and the popup's buttons call back into the methods
 * here, so each later step starts from a player's answer. Nothing is kept between the steps;
 * board, item and Heart are read again when needed.
 */
#include "game/doll/SignBoard_BuyIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/doll/SignBoard.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
constexpr const char* kFaster = "item_faster";
// Analytics has no service yet; its events go to the log.
void Analytics(const std::string& event) { engine::Log::Info("SignBoard: analytics " + event); }
}  // namespace

// Looked up through the parent on each call and not cached; null when there is no parent or it
// carries no SignBoard, so callers must test it.
SignBoard* SignBoard_BuyIcon::Board() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<SignBoard>() : nullptr;
}

void SignBoard_BuyIcon::OnMouseUp() {
  if (InputManager::instance()->RayCast() != gameObject() || engine::EventSystem::IsPointerOverGameObject()) return;
  OnClick_BuyIcon();
}

void SignBoard_BuyIcon::OnClick_BuyIcon() {
  SignBoard* board = Board();
  // A missing board counts as no time left, so the icon then offers the ad and the purchase.
  const float left = board ? board->Get_Time() : 0.0f;
  PopupManager* popups = PopupManager::instance();
  if (left <= 0.0f) {
    popups->Initiate_SimplePopup("simplepopup71", [this]() { Show_AD(); }, [this]() { Buy_Popup(); },
                                 ResourceManager::ATLAS::Item_Dummy, "", 0, kFaster);
  } else {
    popups->Initiate_SimplePopup("simplepopup52", nullptr, [this]() { Open_Shop(); },
                                 ResourceManager::ATLAS::Item_Dummy, "", 0, kFaster);
  }
}

void SignBoard_BuyIcon::Buy_Popup() {
  PopupManager::instance()->Initiate_SimplePopup("simplepopup72", nullptr, [this]() { Buy(); },
                                                 ResourceManager::ATLAS::Item_Dummy, "Heart", kFasterPrice, kFaster);
}

void SignBoard_BuyIcon::Buy() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* faster = items->Get_ItemInfo(std::string(kFaster));
  // Exactly 100 Heart is enough and leaves 0; the test comes before anything is given or charged.
  if (items->Heart() < kFasterPrice) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0002");
    return;
  }
  if (!faster) {
    // Without its catalogue row the item cannot be given; keep the Heart.
    engine::Log::Error("SignBoard: item_faster is not in the catalogue; nothing bought");
    return;
  }
  items->Add_Item(faster, 1);
  // Heart() without an argument reads the balance and with one sets it, so the price is taken off
  // the current value here.
  items->Heart(items->Heart() - kFasterPrice);
  engine::Log::Info("SignBoard: item_faster bought");
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0188"), "system_0233", faster->m_iItemCode,
                                PopupNotice::POPUP_TYPE::NORMAL);
  popups->Set_GettingCounts({1});
}

void SignBoard_BuyIcon::Show_AD() {
  // The ad answers later; the icon may be gone by then.
  engine::Ref<SignBoard_BuyIcon> self = this;
  MoPubManager::Instance()->Show_Reward_Ad([self]() { if (self) self->Hall_Faster(); },
                                           [self]() { if (self) self->Show_Fail(); }, "", "");
  // Logged once the ad has been asked for, whatever its outcome; the two callbacks log the
  // results.
  Analytics("iaa_hallfastforward_click");
}

void SignBoard_BuyIcon::Show_Fail() { Analytics("iaa_hallfastforward_adfail"); }

void SignBoard_BuyIcon::Hall_Faster() {
  // The board is looked up anew when the reward arrives; without one the boost is skipped, but the
  // quest and the events still go through.
  if (SignBoard* board = Board()) board->Set_Fast_AD();
  QuestManager::instance()->Check_ClearQuest("MQuest_0011");
  Analytics("iaa_hallfastforward_reward");
  Analytics("iaa_hallfastforward_show");
}

void SignBoard_BuyIcon::Open_Shop() {
  StoreManager* store = StoreManager::instance();
  store->Open_Shop(ItemManager::SHOP_TYPE::currency);
  store->ChangeCategory("Item");
  store->ChangeSubCategory("Item", "hall");
}

}  // namespace game
