/*
 * Two frames of equal size, one for a doll and one for a tea, are filled one at a time: each
 * filling shows its own frame, hides the other and sets the logo for the current language. On an
 * instance with m_CamSharing, filling also starts Capture, which waits, stores the shown frame's
 * rectangle in m_screenTex, lets Sharing pass it on and then checks the quests. An instance
 * without it stops at the filling.
 */
#include "game/popup/PopupPhoto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharingManager.h"
#include "game/popup/IPopupDollView.h"
#include "game/popup/IPopupQuest.h"
#include "game/popup/PopupCalls.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

PopupPhoto* PopupPhoto::Layout(GameObject* parent, const std::string& name, bool withCamera) {
  GameObject* go = UiBuilder::CreateRect(parent, name, {1080.0f, 1920.0f})->gameObject();
  auto* p = go->AddComponent<PopupPhoto>();
  engine::Image* dollFrame = UiBuilder::CreatePanel(go, "PhotoForDoll", {760.0f, 960.0f}, engine::Color{1.0f, 0.97f, 0.92f, 1.0f});
  p->m_photoForDoll = dollFrame->gameObject();
  p->m_doll = UiBuilder::CreateRect(dollFrame->gameObject(), "Doll", {520.0f, 620.0f})->gameObject();
  p->m_dollLogo = UiBuilder::CreateImage(dollFrame->gameObject(), "Logo", engine::SpritePtr{});
  UiBuilder::Place(UiBuilder::RectOf(p->m_dollLogo.get()), {0.5f, 0.0f}, {0.0f, 90.0f});
  engine::Image* teaFrame = UiBuilder::CreatePanel(go, "PhotoForTea", {760.0f, 960.0f}, engine::Color{0.96f, 0.98f, 0.94f, 1.0f});
  p->m_photoForTea = teaFrame->gameObject();
  GameObject* tea = UiBuilder::CreateRect(teaFrame->gameObject(), "Tea", {520.0f, 620.0f})->gameObject();
  UiBuilder::CreateImage(tea, "Tea", engine::SpritePtr{}, {420.0f, 420.0f});
  p->m_teaLogo = UiBuilder::CreateImage(teaFrame->gameObject(), "Logo", engine::SpritePtr{});
  UiBuilder::Place(UiBuilder::RectOf(p->m_teaLogo.get()), {0.5f, 0.0f}, {0.0f, 90.0f});
  // The order follows the language numbers, since Set_Logo uses the current language as an index:
  // 0 takes logo_kor, 1 takes logo_jp.
  p->m_logos = {ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "logo_kor", true),
                ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "logo_jp", true)};
  // m_CamSharing doubles as the switch for sharing: the filling methods start Capture only where
  // it exists, so Capture uses it without a test.
  if (withCamera) p->m_CamSharing = GameObject::Create("CamSharing", go);
  if (p->m_CamSharing) p->m_CamSharing->SetActive(false);
  dollFrame->gameObject()->SetActive(false);
  teaFrame->gameObject()->SetActive(false);
  go->SetActive(false);
  return p;
}

void PopupPhoto::Set_Logo(engine::Image* logo) {
  if (!logo || m_logos.empty()) return;
  const auto index = static_cast<size_t>(LanguageManager::instance()->CURRENT_LANGUAGE());
  // A language past the end of the list falls back to the first logo: index 2 with two logos gives
  // logo_kor.
  logo->sprite = index < m_logos.size() ? m_logos[index] : m_logos.front();
  if (logo->sprite) logo->SetNativeSize();
}

std::vector<std::string> PopupPhoto::PaperNames(const std::string& variableName) {
  // Only the last underscore cuts: a_b_cat gives cat, and so paper_tail_cat, paper_leg_cat and so
  // on. A name without an underscore is used whole.
  const size_t cut = variableName.rfind('_');
  const std::string s = cut == std::string::npos ? variableName : variableName.substr(cut + 1);
  return {"paper_tail_" + s, "paper_leg_" + s, "paper_body_" + s, "paper_head_" + s, "paper_ear_" + s};
}

void PopupPhoto::ShowDollFrame() {
  // The old doll is hidden first, so a filling that ends early leaves the frame and logo without
  // the doll of the time before.
  Clear_DollParts();
  m_photoForDoll->SetActive(true);
  m_photoForTea->SetActive(false);
  Set_Logo(m_dollLogo.get());
}

void PopupPhoto::Init_Photo_Doll(const SaveManager::SaveDollInfo& info) {
  ShowDollFrame();
  IPopupDollView::Get().Set_Doll_withSpine(info, m_doll.get());
  m_doll->SetActive(true);
  if (m_CamSharing) StartCoroutine(Capture(false), "Capture");
}

void PopupPhoto::Init_Photo_Doll(int itemCode) {
  ShowDollFrame();
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  // An unknown item code ends here with an empty frame, and no capture is started for it.
  if (!info) return;
  IPopupDollView::Get().Set_Doll_withSpine(PaperNames(info->m_strVariableName), {}, m_doll.get());
  m_doll->SetActive(true);
  if (m_CamSharing) StartCoroutine(Capture(false), "Capture");
}

void PopupPhoto::Init_Photo_Tea(int itemCode) {
  Set_Logo(m_teaLogo.get());
  m_photoForDoll->SetActive(false);
  m_photoForTea->SetActive(true);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info)
    m_photoForTea->RequireComponentIn<engine::Image>("Tea/Tea")->sprite =
        ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, info->m_strMainSpriteName);
  if (m_CamSharing) StartCoroutine(Capture(true), "Capture");
}

void PopupPhoto::Clear_DollParts() {
  if (m_doll) m_doll->SetActive(false);
}

engine::Routine PopupPhoto::Capture(bool tea) {
  co_await engine::WaitSeconds(1.0);
  co_await engine::WaitEndOfFrame();
  m_CamSharing->SetActive(true);
  // The frame is picked after the waits, from what is active then; tea only chooses the quests
  // below.
  GameObject* frame = m_photoForTea->activeSelf() ? m_photoForTea.get() : m_photoForDoll.get();
  // A frame of 760 by 960 gives a left edge of 540 - 380 = 160 and a lower edge of 960 - 480 =
  // 480.
  const engine::Vector2 size = UiBuilder::RectOf(frame)->size();
  // The frame's rectangle centred on the logical screen, origin lower left.
  m_screenTex = engine::Rect{static_cast<float>(1080 / 2) - size.x / 2.0f, static_cast<float>(1920 / 2) - size.y / 2.0f,
                             size.x, size.y};
  // m_screenTex has to be set by now, because Sharing returns without doing anything while it is
  // empty.
  Sharing();
  co_await engine::WaitEndOfFrame();
  IPopupQuest& quests = IPopupQuest::Get();
  quests.Check_ClearQuest(tea ? "MQuest_0005" : "MQuest_0023");
  quests.Check_ClearQuest(tea ? "NQuest_0018" : "NQuest_0020");
  engine::Log::Info(std::string("PopupPhoto: ShareCheck ") + (tea ? "ShareTea" : "ShareDoll"));
}

void PopupPhoto::Sharing() {
  if (!m_screenTex) return;
  SharingManager::instance()->shareImageWithText(PopupCalls::Text("toast_0235"), PopupCalls::Text("toast_0236"), *m_screenTex);
}

}  // namespace game
