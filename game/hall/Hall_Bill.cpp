/*
 * Lays chat bubbles over the seats and rebuilds the quest ones when the layer is enabled. Quest
 * codes stay in m_chat by seat, in view or not, and Refresh_HallUI works from them; reaction texts
 * are not kept, so a refresh drops them. Both kinds of bubble take the same path: clear the seat's
 * reaction bubble, copy a template, push the older bubbles up, then join m_chatBoxList.
 */
#include "game/hall/Hall_Bill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/BillChatBox.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"
#include "game/quest/ButtonQuestChat.h"
#include "game/quest/QuestManager.h"

namespace game {

// The hall may still be null after this; Refresh_HallUI looks it up again when it is.
void Hall_Bill::Initialize() {
  if (m_isInit) return;
  m_isInit = true;
  m_Hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  m_chat.assign(4, std::string());
}

void Hall_Bill::OnEnable() {
  if (m_isInit) Refresh_HallUI();
}

std::array<int, 2> Hall_Bill::Visible_Seats() {
  AreaManager* areas = AreaManager::instance();
  if (areas->m_iCurrentArea == areas->Get_UseAreaIndex(AreaManager::Area_Flag::Hall_First)) return {0, 1};
  return {2, 3};
}

engine::GameObject* Hall_Bill::Place(engine::GameObject* templ, const engine::Vector3& position) {
  engine::GameObject* bubble = engine::GameObject::Instantiate(templ, transform());
  auto* rt = static_cast<engine::RectTransform*>(bubble->transform());
  // Across the layer between the insets, at the height over the customer's head.
  rt->setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rt->setPivot({0.5f, 0.5f});
  // The anchors span the parent's width, so a negative size is an inset. Insets of 40 and 40 give
  // -80 and no shift; 60 on the left and 20 on the right also give -80 but move the centre 20 to
  // the right.
  rt->setSizeDelta({-(m_leftOffset + m_rightOffset), rt->sizeDelta().y});
  rt->setAnchoredPosition({(m_leftOffset - m_rightOffset) * 0.5f, position.y + 60.0f});
  return bubble;
}

void Hall_Bill::Init_ChatBox_Quest(const std::string& questCode, int seat, const engine::Vector3& position, int itemCode) {
  if (!ValidSeat(seat)) return;
  if (m_chat.size() < 4) m_chat.assign(4, std::string());
  // Stored before the view check, so a seat out of view gets its bubble from a later refresh. Even
  // seats count as left.
  m_chat[static_cast<size_t>(seat)] = questCode;
  const std::array<int, 2> visible = Visible_Seats();
  if (seat != visible[0] && seat != visible[1]) return;
  InitChatBox_quest(m_chatBox_Quest.get(), questCode, seat, seat % 2 == 0, position, itemCode);
}

engine::GameObject* Hall_Bill::InitChatBox_quest(engine::GameObject* templ, const std::string& questCode, int seat,
                                                 bool isLeft, const engine::Vector3& position, int itemCode) {
  RemoveChat_Index(seat);
  if (!templ) return nullptr;
  engine::GameObject* bubble = Place(templ, position);
  if (auto* quest = bubble->GetComponent<ButtonQuestChat>()) quest->Init(questCode, seat, isLeft, itemCode);
  bubble->SetActive(true);
  // Must come before the new bubble joins the list: only older ones move, over all seats. With a
  // step of 140, a bubble followed by two more stands 280 above its starting height.
  ResetChatboxPosition();
  m_chatBoxList.emplace_back(bubble);
  return bubble;
}

void Hall_Bill::Init_ChatBox(const std::string& text, int seat, bool saving, const engine::Vector3& position) {
  if (!ValidSeat(seat)) return;
  InitChatBox(m_chatBox.get(), text, seat % 2 == 0, saving, seat, position);
}

// The seat's old reaction goes even when there is no template to replace it. An empty text, or no
// UI_Hall above this layer, makes a bubble that stays hidden but is still listed and pushed up
// with the rest.
engine::GameObject* Hall_Bill::InitChatBox(engine::GameObject* templ, const std::string& text, bool isLeft, bool /*saving*/,
                                           int seat, const engine::Vector3& position) {
  RemoveChat_Index(seat);
  if (!templ) return nullptr;
  engine::GameObject* bubble = Place(templ, position);
  auto* box = bubble->GetComponent<BillChatBox>();
  if (box) box->InitChatBox(text, isLeft, seat);
  ResetChatboxPosition();
  // Shown only over a seat of the hall the screen shows; a hidden bubble waits with its timer.
  bool show = false;
  if (UI_Hall* screen = gameObject()->GetComponentInParent<UI_Hall>(true)) {
    const bool first = screen->AREA_FLAG() == AreaManager::Area_Flag::Hall_First;
    show = (first ? seat < 2 : seat >= 2) && !text.empty();
  }
  bubble->SetActive(show);
  m_chatBoxList.emplace_back(bubble);
  return bubble;
}

// Matches by BillChatBox, so bubbles without one are left alone. Entries are only set to null
// here, which keeps the loop valid; ResetChatboxPosition erases them later.
void Hall_Bill::RemoveChat_Index(int seat) {
  for (engine::Ref<engine::GameObject>& bubble : m_chatBoxList) {
    if (!bubble) continue;
    BillChatBox* box = bubble->GetComponent<BillChatBox>();
    if (!box || box->m_index != seat) continue;
    box->Stop_Timer();
    engine::GameObject::Destroy(bubble.get());
    bubble = nullptr;
  }
}

void Hall_Bill::ResetChatboxPosition() {
  for (engine::Ref<engine::GameObject>& bubble : m_chatBoxList) {
    if (!bubble || bubble->destroyPending()) continue;
    auto* rt = static_cast<engine::RectTransform*>(bubble->transform());
    engine::Vector2 at = rt->anchoredPosition();
    rt->setAnchoredPosition({at.x, at.y + m_termY});
  }
  std::erase_if(m_chatBoxList, [](const engine::Ref<engine::GameObject>& b) { return !b || b->destroyPending(); });
}

void Hall_Bill::Refresh_HallUI() {
  for (engine::Ref<engine::GameObject>& bubble : m_chatBoxList) {
    if (bubble) engine::GameObject::Destroy(bubble.get());
  }
  m_chatBoxList.clear();
  if (m_chat.size() < 4) m_chat.assign(4, std::string());
  if (!m_Hall) m_Hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  if (!m_Hall) return;
  for (int seat : Visible_Seats()) {
    Hall_Customer* c = m_Hall->m_customers[static_cast<size_t>(seat)].get();
    if (!c) continue;
    const int state = static_cast<int>(c->STATE());
    const std::string& code = m_chat[static_cast<size_t>(seat)];
    // Only states numbered 0 to 3 keep a quest bubble, and the stored text must contain "Quest",
    // which also rules out seats with an empty code.
    if (state > 3 || !c->IsQuest() || code.find("Quest") == std::string::npos) continue;
    if (QuestManager::instance()->IsQuestClear(code)) {
      engine::Log::Info("Hall_Bill: quest " + code + " of seat " + std::to_string(seat) + " is cleared; the customer leaves");
      c->Change_State(Hall_Customer::State::OUT);
    } else {
      // code refers into m_chat, and the call assigns it to the same element, which std::string
      // permits. The size check above matters here: a reassignment of m_chat inside the call would
      // invalidate the reference.
      Init_ChatBox_Quest(code, seat, c->Get_Pos(), 0);
    }
  }
}

}  // namespace game
