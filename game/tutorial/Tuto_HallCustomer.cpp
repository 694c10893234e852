/*
 * Plays one scripted customer through a small state machine. OnEnable puts him in WAIT, a served
 * slot moves him to EAT, and Update moves him on to OUT and then Dirty as the timers run out.
 * Tuto_Change_State does the work of entering a state: it sets the timer, the animations and the
 * coster. The cup and tea codes stored on serving are needed again at the end, to fill the coster.
 * TutorialManager is told of the serving, the finished drink and the dirty table as they happen.
 */
#include "game/tutorial/Tuto_HallCustomer.h"

#include <array>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/mainscreen/UI_Main.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {
// Indexed by the ANIMATION value, so the order here must match that enum.
constexpr std::array<const char*, 9> kAnimations = {"idle",       "idle_happy", "idle_angry", "drink", "drink_angry",
                                                    "drink_happy", "putdown",    "putup",      "walk"};
// These three repeat until something replaces them; the others play once unless Add_Animation says
// otherwise.
bool Loops(Tuto_HallCustomer::ANIMATION a) {
  using A = Tuto_HallCustomer::ANIMATION;
  return a == A::idle || a == A::idle_happy || a == A::walk;
}
}  // namespace

std::string Tuto_HallCustomer::Name(ANIMATION animation) { return kAnimations[static_cast<int>(animation)]; }

void Tuto_HallCustomer::OnEnable() {
  m_skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
  // He is drawn with the quest man's own skeleton, loaded when he is first shown.
  if (m_skeletonAnimation && !m_skeletonAnimation->skeletonData())
    if (ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine("questman")) {
      // The names must be set before Initialize, which builds the skeleton from them. Once
      // skeleton data is there, later showings skip this block.
      m_skeletonAnimation->skeletonDataName = data->name();
      m_skeletonAnimation->initialSkinName = "normal";
      m_skeletonAnimation->Initialize(true);
    }
  // Looked up ahead for the Dirty state, which hands this code to the coster along with the cup.
  if (ItemManager::ItemInfo* dishes = ItemManager::instance()->Get_ItemInfo("Tea_dishes")) m_iDishesCode = dishes->m_iItemCode;
  if (m_skeletonAnimation && m_skeletonAnimation->state()) m_skeletonAnimation->state()->ClearTracks();
  // The coster is tied to this customer while he is shown; OUT ties it to the hall's customer
  // instead.
  if (m_coster) m_coster->Initialize(this);
  Tuto_Change_State(State::WAIT);
}

void Tuto_HallCustomer::OnDisable() {
  if (m_skeletonAnimation && m_skeletonAnimation->state()) m_skeletonAnimation->state()->ClearTracks();
}

// Without a main screen there is no slot, and the tap does nothing.
void Tuto_HallCustomer::OnTap() { Tuto_Item_Serve(UIManager::instance()->UI_MAIN() ? UIManager::instance()->UI_MAIN()->Get_ItemSlotSelect() : nullptr); }

bool Tuto_HallCustomer::Tuto_Item_Serve(Item_InventorySlot* slot) {
  if (!slot) return false;
  // The slot's two codes are taken here, before the selection is emptied, and the slot is not read
  // again afterwards.
  Serve_Menu(slot->CUP_CODE(), slot->TEA_CODE());
  TutorialManager::instance()->Clear_Hand_start();
  TutorialManager::instance()->Serve_Menu_2();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->ItemSlotSelect_End();
  return true;
}

// Stores the codes first, since the later states read them. An unknown cup or tea only skips the
// change of skin; he goes on to EAT and the call returns true either way.
bool Tuto_HallCustomer::Serve_Menu(int cupCode, int teaCode) {
  m_iCupCode = cupCode;
  m_iTeaCode = teaCode;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* cup = items->Get_ItemInfo(cupCode);
  ItemManager::ItemInfo* tea = items->Get_ItemInfo(teaCode);
  // A cup sprite named X gives the skin parts X and X_tail, with the tea's sprite between them.
  if (cup && tea) Wear_CupSkin("normal", cup->m_strMainSpriteName, tea->m_strMainSpriteName, cup->m_strMainSpriteName + "_tail");
  Tuto_Change_State(State::EAT);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Inventory_Select_Empty();
  return true;
}

void Tuto_HallCustomer::Set_Animation(ANIMATION animation) {
  if (m_skeletonAnimation && m_skeletonAnimation->state())
    m_skeletonAnimation->state()->SetAnimation(0, Name(animation), Loops(animation));
}

void Tuto_HallCustomer::Add_Animation(ANIMATION animation) {
  // A queued drink loops, although Set_Animation would play it once. The delay of 0 lets each
  // entry follow the one queued before it.
  if (m_skeletonAnimation && m_skeletonAnimation->state())
    m_skeletonAnimation->state()->AddAnimation(0, Name(animation), Loops(animation) || animation == ANIMATION::drink, 0.0f);
}

void Tuto_HallCustomer::Tuto_Change_State(State state) {
  m_State = state;
  switch (state) {
    case State::WAIT:
      // Update does not act on this timer: WAIT lasts until a drink is served.
      m_timeDelta = kWaitTime;
      Set_Animation(ANIMATION::idle);
      break;
    case State::EAT:
      m_timeDelta = kEatTime;
      // Set replaces whatever is playing and the two adds queue behind it, so the order of these
      // calls is the order on screen.
      Set_Animation(ANIMATION::putup);
      Add_Animation(ANIMATION::drink);
      Add_Animation(ANIMATION::drink_happy);
      break;
    case State::OUT: {
      m_timeDelta = kOutTime;
      Set_Animation(ANIMATION::putdown);
      auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
      if (hall) {
        // The hall's own customer 0 takes over the dirty table, and the coster is then tied to him
        // if he exists.
        hall->Change_HallCustomerState(0, State::Dirty);
        if (m_coster && !hall->m_customers.empty() && hall->m_customers[0]) m_coster->Initialize(hall->m_customers[0].get());
      }
      break;
    }
    case State::Dirty: {
      if (m_coster) {
        m_coster->Set_Dirty();
        ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(m_iTeaCode);
        // The price comes from the tea alone; an unknown tea costs 0.
        m_coster->Set_Coster(m_iCupCode, m_iDishesCode, tea ? tea->m_iPriceDollar : 0);
      }
      // He hides before the tutorial hears of the dirty table.
      gameObject()->SetActive(false);
      TutorialManager::instance()->Get_Dirty();
      break;
    }
    default: break;
  }
}

void Tuto_HallCustomer::Update() {
  m_timeDelta -= TimeManager::instance()->DELTA_TIME();
  if (m_State == State::OUT && m_timeDelta <= 0.0f) {
    // A tea code of 1 or more means a drink was served. Otherwise he goes to Empty, which only
    // records the state.
    if (m_iTeaCode >= 1) {
      TutorialManager::instance()->After_Drink();
      Tuto_Change_State(State::Dirty);
    } else {
      Tuto_Change_State(State::Empty);
    }
    // Dirty has already hidden him; this line is what hides him after Empty.
    gameObject()->SetActive(false);
  } else if (m_State == State::EAT && m_timeDelta <= 0.0f) {
    Tuto_Change_State(State::OUT);
  }
}

}  // namespace game
