/*
 * Shows what stands on a seat's table, be it a drink, a doll, money or the closed sign, and turns
 * a tap into payment. The Set_Coster forms put down a drink or a doll, and Set_Dirty adds the
 * money and makes the coaster tappable. Tap then moves the cup to the inventory, pays m_iTeaPrice
 * and ends in Set_Clean. The cup and tea codes link these steps: CanTake wants both above 0, and
 * the clearing resets them. Serving is handed to the bound customer.
 */
#include "game/hall/Hall_Coster.h"

#include <algorithm>
#include <climits>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/InputManager.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/doll/DollObject.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

using engine::GameObject;

namespace {

engine::SpriteRenderer* AddPicture(GameObject* parent, const std::string& name, ResourceManager::ATLAS atlas,
                                   const std::string& sprite, int order, engine::Vector3 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  // An empty name leaves the renderer without a picture; the cup and tea are made that way and get
  // theirs in Set_Coster.
  renderer->sprite = sprite.empty() ? nullptr : ResourceManager::instance()->Get_Sprite(atlas, sprite, true);
  renderer->sortingOrder = order;
  return renderer;
}

engine::SpritePtr KitchenSprite(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  return info ? ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, info->m_strMainSpriteName)
              : nullptr;
}

}  // namespace

Hall_Coster* Hall_Coster::Create(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent);
  auto* coster = go->AddComponent<Hall_Coster>();
  // The coaster sits on the table, in front of the customer and behind the tray's drag copy.
  GameObject* beverage = GameObject::Create("Beverage", go);
  beverage->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
  coster->m_spriteCup = AddPicture(beverage, "Cup", ResourceManager::ATLAS::Item_Kitchen, "", 21);
  coster->m_spriteTea = AddPicture(beverage, "Tea", ResourceManager::ATLAS::Item_Kitchen, "", 22);
  // Shares order 22 with the tea, as Set_Coster shows one or the other; both lie in front of the
  // cup at 21.
  coster->m_spriteDirt = AddPicture(beverage, "Dirt", ResourceManager::ATLAS::Item_Kitchen, "tea_dishes", 22);
  coster->m_beverage = beverage;
  coster->m_money = AddPicture(go, "Money", ResourceManager::ATLAS::Icon, "money_pile", 23, {0.9f, 0.0f, 0.0f})->gameObject();
  GameObject* dollRoot = GameObject::Create("DollRoot", go);
  GameObject* dollSpine = GameObject::Create("DollSpine", dollRoot);
  // The doll stands on the table, a small figure in front of the customer.
  dollSpine->transform()->setLocalScale({0.45f, 0.45f, 1.0f});
  dollSpine->transform()->setLocalPosition({0.0f, -0.2f, 0.0f});
  // In front of the money at 23 and behind the closed sign at 25.
  if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(DollObject::View(dollSpine))) figure->sortingOrder = 24;
  coster->m_dollRoot = dollRoot;
  coster->m_dollSpine = dollSpine;
  coster->m_closeSeatSprite = AddPicture(go, "CloseSeat", ResourceManager::ATLAS::Icon, "seat_close", 25, {0.0f, 0.6f, 0.0f});
  coster->m_closeSeat = coster->m_closeSeatSprite->gameObject();
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {1.8f, 1.2f, 1.0f};
  box->center = {0.0f, 0.2f, 0.0f};
  // Off while there is nothing to tap. Set_Dirty and Close_Seat turn it on, and Set_Clean turns it
  // off again.
  box->setEnabled(false);
  coster->m_tapArea = box;
  coster->m_sound = go->AddComponent<SoundResource>();
  for (const engine::Ref<GameObject>& part : {coster->m_beverage, coster->m_money, coster->m_dollRoot, coster->m_closeSeat})
    part->SetActive(false);
  return coster;
}

void Hall_Coster::Start() {
  if (ItemManager::ItemInfo* dishes = ItemManager::instance()->Get_ItemInfo(std::string("Tea_dishes")))
    m_iDishesCode = dishes->m_iItemCode;
}

void Hall_Coster::Show(const engine::Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool Hall_Coster::IsClosed() const { return m_closeSeat && m_closeSeat->activeSelf(); }
bool Hall_Coster::IsDrinkShown() const { return m_beverage && m_beverage->activeSelf(); }
bool Hall_Coster::IsMoneyShown() const { return m_money && m_money->activeSelf(); }

// ---- what the coaster shows ----

void Hall_Coster::Set_Coster(int cupCode, int teaCode, int price) {
  Show(m_closeSeat, false);
  ItemManager* items = ItemManager::instance();
  // With a code of 0 or one without an item, the closed sign is gone but the drink, codes and
  // price stay as they were.
  if (cupCode <= 0 || teaCode <= 0 || !items->Get_ItemInfo(cupCode) || !items->Get_ItemInfo(teaCode)) return;
  // The coaster can be filled before the engine has run Start. With the dishes code still 0, the
  // dirty test below would miss a used cup.
  if (m_iDishesCode == 0) Start();
  m_iCupCode = cupCode;
  m_iTeaCode = teaCode;
  m_iTeaPrice = price;
  Show(m_beverage, true);
  Show(m_dollRoot, false);
  if (m_spriteCup) m_spriteCup->sprite = KitchenSprite(cupCode);
  if (m_spriteTea) m_spriteTea->sprite = KitchenSprite(teaCode);
  // The dishes item in place of a tea means a used cup, and the dirt picture then replaces the tea
  // picture.
  const bool dirty = teaCode == m_iDishesCode;
  if (m_spriteDirt) m_spriteDirt->gameObject()->SetActive(dirty);
  if (m_spriteTea) m_spriteTea->gameObject()->SetActive(!dirty);
}

void Hall_Coster::Set_Coster(const UI_DollMake::DollInfo& doll) {
  Show(m_beverage, false);
  Show(m_closeSeat, false);
  Show(m_dollRoot, true);
  // Keeps its own copy, so the caller's doll may change or go away afterwards.
  m_dollInfo = std::make_shared<UI_DollMake::DollInfo>(doll);
  Show_Doll();
}

void Hall_Coster::Set_Coster(const SaveManager::SaveDollInfo& doll) { Set_Coster(*DollObject::Convert_SaveToDollInfo(doll)); }

// The first five codes are parts and the next five threads. Seven codes fill all the parts and
// threads 0 and 1, the other threads keep their default, and codes past the tenth are ignored.
void Hall_Coster::Set_Coster(const std::vector<int>& dollCodes) {
  SaveManager::SaveDollInfo doll;
  doll.m_hp = -1;
  for (size_t i = 0; i < 5 && i < dollCodes.size(); ++i) doll.m_iPartsCodes[i] = dollCodes[i];
  for (size_t i = 5; i < 10 && i < dollCodes.size(); ++i) doll.m_iThreadCodes[i - 5] = dollCodes[i];
  Set_Coster(doll);
}

void Hall_Coster::Show_Doll() {
  Show(m_dollSpine, m_dollInfo != nullptr);
  if (!m_dollSpine) return;
  if (m_dollInfo) DollObject::Set_Doll_withSpine(*m_dollInfo, m_dollSpine.get());
}

// Leaves the cup code, tea code and price as Set_Coster stored them, because Tap builds the
// returned cup from the codes and pays that price.
void Hall_Coster::Set_Dirty() {
  Show(m_beverage, true);
  Show(m_dollRoot, false);
  Show(m_closeSeat, false);
  m_dollInfo.reset();
  if (m_spriteTea) m_spriteTea->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, "tea_dishes");
  if (m_tapArea) m_tapArea->setEnabled(true);
  Show(m_money, true);
}

// Clears the drink and the money as well as the doll. The customer's state, the price and the tap
// area are left alone; Set_Clean deals with those.
void Hall_Coster::Set_DollClean() {
  Show(m_beverage, false);
  Show(m_money, false);
  Show(m_closeSeat, false);
  Show(m_dollRoot, false);
  m_dollInfo.reset();
  Show(m_dollSpine, false);
  // Nothing is left to take: stale codes would let a later tap make a cup out of nothing.
  m_iCupCode = 0;
  m_iTeaCode = 0;
}

void Hall_Coster::Set_Clean() {
  if (m_customer) m_customer->Change_State(Hall_Customer::State::Empty);
  // What the empty seat clears, whether or not a customer is bound, then what payment adds.
  Set_DollClean();
  Set_ExitFlag(false);
  if (m_tapArea) m_tapArea->setEnabled(false);
  m_iTeaPrice = 0;
}

void Hall_Coster::Close_Seat() {
  Show(m_closeSeat, true);
  // The sign answers taps even on a coaster that has no cup.
  if (m_tapArea) m_tapArea->setEnabled(true);
}

// Hides without forgetting: the codes and the doll stay, and TurnOn_Coaster works out from them
// what to show again. The closed sign is not brought back.
void Hall_Coster::TurnOff_Coaster() {
  Show(m_beverage, false);
  Show(m_dollRoot, false);
  Show(m_money, false);
  Show(m_closeSeat, false);
}

void Hall_Coster::TurnOn_Coaster() {
  Show(m_closeSeat, false);
  if (m_iTeaCode > 0) {
    Show(m_beverage, true);
    Show(m_money, true);
  }
  if (m_dollInfo) Show(m_dollRoot, true);
}

void Hall_Coster::SetAlpha_Seat(float alpha) {
  if (m_closeSeatSprite) m_closeSeatSprite->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

void Hall_Coster::Enable_Drink(bool on) {
  Show(m_parent, on);
  if (m_tapArea) m_tapArea->setEnabled(on);
}

void Hall_Coster::Set_ExitFlag(bool on) {
  for (const engine::Ref<GameObject>& part : {m_money, m_beverage}) {
    if (!part) continue;
    // A part without an Animator, or whose Animator lacks this parameter, is passed over.
    if (auto* animator = part->GetComponent<engine::Animator>(); animator && animator->HasParameter("isExit"))
      animator->SetBool("isExit", on);
  }
}

// ---- serving and paying ----

bool Hall_Coster::Serve_Item(Item_InventorySlot* slot) {
  if (!m_customer) return false;
  // A customer with the tutorial component takes the item through it, and the normal serving is
  // not run.
  if (auto* tutor = m_customer->gameObject()->GetComponent<Tuto_HallCustomer>()) return tutor->Tuto_Item_Serve(slot);
  return m_customer->Customer_Tea_Get(slot);
}

bool Hall_Coster::Serve_Doll(Item_InventorySlot* slot) { return m_customer && m_customer->Customer_Doll_Get(slot); }

bool Hall_Coster::CanTake() const {
  // Only a customer who has left its cup behind owes anything; a waiting customer's seat must not
  // be emptied by a tap.
  return IsDrinkShown() && m_customer && m_customer->STATE() == Hall_Customer::State::Dirty && m_iCupCode > 0 &&
         m_iTeaCode > 0;
}

void Hall_Coster::OnMouseDown() {
  // A press that begins over the UI does not count as a click on the coaster.
  if (!engine::EventSystem::IsPointerOverGameObject()) m_isClick = true;
}

void Hall_Coster::OnMouseDrag() {
  if (InputManager::instance()->m_isActingCancle) m_isClick = false;
}

void Hall_Coster::OnMouseUp() {
  // The pointer must still be over this coaster on release; letting go elsewhere drops the click.
  if (InputManager::instance()->RayCast() != gameObject()) {
    m_isClick = false;
    return;
  }
  // Runs before the flag is reset, because Tap reads m_isClick to decide on opening a closed seat.
  Tap();
  m_isClick = false;
}

void Hall_Coster::Tap() {
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  if (IsClosed()) {
    // A drag that was cancelled on the way has cleared m_isClick, so it does not open the seat.
    // Taking a cup below does not ask for the flag.
    if (m_isClick) {
      Show(m_closeSeat, false);
      if (m_customer) m_customer->Set_Open();
    }
    return;
  }
  if (!CanTake()) return;
  const ItemData_Tea cup(m_iTeaCode, m_iCupCode);
  UI_Main* main = UIManager::instance()->UI_MAIN();
  const bool added = main ? main->Inventory_Add(cup, ItemManager::CATEGORY::Tea)
                          : Inventory::Find()->Inventory_Add(cup, ItemManager::CATEGORY::Tea);
  // The cup goes into the inventory before any payment. When it is not accepted, nothing is paid
  // and the coaster stays as it is, so the player can tap again later.
  if (!added) return;
  const int price = m_iTeaPrice;
  ItemManager* items = ItemManager::instance();
  // Added in 64 bits and capped, so a huge balance cannot wrap to a negative one: 2147483000 plus
  // 1000 is stored as 2147483647.
  items->Dollar(static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(items->Dollar()) + price)));
  QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Earn, "Dollar", price);
  items->Dollar_Achivement(price);
  Instantiate_Toast("Dollar", price);
  if (main) main->Instantiate_Toast("Dollar", price);
  Set_ExitFlag(true);
  if (m_sound) m_sound->Play_SFXSound("sfx_money");
  engine::Log::Info("Hall: coaster paid " + std::to_string(price));
  // Stays behind the payment: it hides the drink and zeroes the codes and price, so a second tap
  // fails CanTake and is not paid again.
  Set_Clean();
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Take_Dirty_toKitchen();
}

void Hall_Coster::Instantiate_Toast(const std::string& type, int amount) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 at = transform()->position();
  // Raised in world units before the projection, so the gap above the coaster follows the camera's
  // zoom.
  at.y += 1.0f;
  Instantiate_Toast(camera->WorldToScreenPoint(at), type, amount);
}

void Hall_Coster::Instantiate_Toast(const engine::Vector3& screenPosition, const std::string& type, int amount) {
  UI_Hall* screen = UIManager::instance()->UI_HALL();
  if (!screen) return;
  GetToastEffect* toast = GetToastEffect::Instantiate_At(m_moneyEffect.get(), screen->Layer(), screenPosition);
  toast->Init_Toast(type, amount);
}

}  // namespace game
