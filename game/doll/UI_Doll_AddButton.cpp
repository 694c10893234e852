/*
 * Keeps one part button in step with the doll-making screen around it. A tap rebuilds the list of
 * owned pattern codes for the button's part, hands it to the screen's picker and puts the button
 * in its confirm state. The picker answers through Set_Paper, which passes the code to the screen.
 * The chosen pattern is therefore read back from the screen, and the add or check look follows
 * from that.
 */
#include "game/doll/UI_Doll_AddButton.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/doll/UI_DollMake.h"
#include "game/tutorial/TutorialManager.h"
#include "game/doll/DollMakePicker.h"

namespace game {

const char* UI_Doll_AddButton::PartName(BODY_TYPE type) {
  switch (type) {
    case BODY_TYPE::ear: return "ear";
    case BODY_TYPE::head: return "head";
    case BODY_TYPE::body: return "body";
    case BODY_TYPE::leg: return "leg";
    case BODY_TYPE::tail: return "tail";
  }
  // Reached only by a value outside the five listed parts, which is then treated as the body.
  return "body";
}

void UI_Doll_AddButton::RemapReferences(const engine::CloneMap& map) {
  // A cloned button must point at the image, base and scroll of its own copy, so each reference is
  // passed through the clone map.
  m_image = map.Map(m_image.get());
  m_base = map.Map(m_base.get());
  m_scroll = map.Map(m_scroll.get());
}

UI_DollMake* UI_Doll_AddButton::Screen() const { return GetComponentInParent<UI_DollMake>(true); }

// Rebuilds the list from nothing, so it can be called on every tap. Codes without an item record
// and patterns with a count of 0 are left out, and the list may end up empty.
void UI_Doll_AddButton::Init(BODY_TYPE type) {
  m_currentTypeCodeList.clear();
  ItemManager* items = ItemManager::instance();
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "paper", PartName(type))) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    if (item && item->m_iItemCount > 0) m_currentTypeCodeList.push_back(code);
  }
}

void UI_Doll_AddButton::OnClick_AddIcon() {
  UI_DollMake* screen = Screen();
  if (!screen) return;
  // This puts all the buttons back to choosing, this one included, so it has to run before the
  // confirm look and state are set at the end.
  screen->Change_ButtonState_ChooseMode();
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_DollPaperFirst();
  Init(m_type);
  if (screen->m_threatChoose) screen->m_threatChoose->SetActive(false);
  DollMakePicker* picker = screen->m_paperScroll2.get();
  if (!picker) return;
  // The picker opens on the part's pattern when one is chosen, else on the first listed.
  const int current = screen->Get_ThreadCode(m_type);
  // The pattern in use may no longer be among the owned ones. With codes 5 and 8 listed, a current
  // 8 opens the picker on 8, while a current 9 gives a start code of 0.
  const bool listed = current > 0 && std::find(m_currentTypeCodeList.begin(), m_currentTypeCodeList.end(), current) !=
                                         m_currentTypeCodeList.end();
  if (listed) m_itemInfo = ItemManager::instance()->Get_ItemInfo(current);
  picker->m_startCode = listed ? current : 0;
  // The picker keeps this callback after the method returns, so it holds a checked reference and
  // does nothing once the button is gone.
  engine::Ref<UI_Doll_AddButton> self(this);
  picker->Initialize(m_currentTypeCodeList, [self](int code) { if (self) self->Set_Paper(code); },
                     ItemManager::SHOP_TYPE::material, "doll", "paper");
  const std::string part = PartName(m_type);
  picker->Category_Initialize("doll", "paper", {part + "_all", part + "_normal", part + "_season"},
                              {"icon_shop_all", "icon_navi_2", "icon_spepaper"});
  Look("icon_ok", Constant::g_colGreen);
  m_state = BUTTON_STATE::CONFIRM;
}

void UI_Doll_AddButton::Set_Paper(int code) {
  if (code < 1) return;
  UI_DollMake* screen = Screen();
  if (!screen) return;
  m_itemInfo = ItemManager::instance()->Get_ItemInfo(code);
  screen->Set_DollInfo(m_type, code);
}

void UI_Doll_AddButton::ChangeStates_Choose() {
  UI_DollMake* screen = Screen();
  if (!screen) return;
  if (screen->Get_ThreadCode(m_type) > 0) {
    ChangeStates_Check();
    return;
  }
  m_state = BUTTON_STATE::CHOOSE;
  Look("icon_add", engine::Color::white());
}

void UI_Doll_AddButton::ChangeStates_Check() {
  // The check look only says that the part has a pattern; the state stays CHOOSE. CONFIRM is set
  // only by a tap that opened the picker.
  m_state = BUTTON_STATE::CHOOSE;
  Look("icon_ok", Constant::g_colGreen);
}

void UI_Doll_AddButton::Look(const char* icon, engine::Color colour) {
  if (m_image) {
    m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icon);
    m_image->color = colour;
  }
  if (m_base) m_base->color = engine::Color{1.0f, 1.0f, 1.0f, 0.5f};
}

}  // namespace game
