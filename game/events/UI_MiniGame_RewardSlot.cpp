/*
 * Runs one slot of the reward strip: it lays out the step's items, decides whether the step can be
 * claimed, pays the claim and repaints the slot. Init_RewardSlot or Init_RewardSlot_Preview must
 * come first, as the later calls read the step data they store. Refresh keeps the score that a
 * press of the button is then judged by. A claim runs from OnClick_GetItem through Recive_Item to
 * Save_ReciveItem and on to the parent's Refresh. The claimed steps live in one saved text shared
 * by the slots, not in the slot itself.
 */
#include "game/events/UI_MiniGame_RewardSlot.h"

#include <memory>
#include <string_view>

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameTexts.h"
#include "game/events/UI_MiniGame_Ready.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

// Read anew on each call, so a claim saved by one slot counts at once when the next slot asks
// about its previous step.
std::string Stored() { return SaveManager::instance()->Get_GeneralInfo(MiniGameController::kKeyReciveReward); }

// The item views of a slot stand side by side, centred on the template's place.
constexpr float kItemSpacing = 96.0f;

}  // namespace

// Appending 1 to "" gives ",1", then 2 gives ",1,2". The empty first element does no harm, since
// no step number prints as an empty text. Duplicates are not filtered here.
std::string UI_MiniGame_RewardSlot::Appended(const std::string& stored, int step) {
  // Split at "," (an empty text is one empty element), one more element, joined again.
  return stored + "," + std::to_string(step);
}

// Compares whole elements, so step 1 is not found in ",12", whose elements are "" and "12".
bool UI_MiniGame_RewardSlot::Holds(const std::string& stored, int step) {
  const std::string wanted = std::to_string(step);
  std::string_view rest(stored);
  while (true) {
    const size_t cut = rest.find(',');
    // With no comma left, cut is npos and substr takes the whole rest, so the last element is
    // compared before the loop gives up.
    if (rest.substr(0, cut) == wanted) return true;
    if (cut == std::string_view::npos) return false;
    rest.remove_prefix(cut + 1);
  }
}

void UI_MiniGame_RewardSlot::RemapReferences(const engine::CloneMap& map) {
  m_button = map.Map(m_button.get());
  m_lock = map.Map(m_lock.get());
  m_stepNumText = map.Map(m_stepNumText.get());
  m_itemTemplate = map.Map(m_itemTemplate.get());
  m_stemp = map.Map(m_stemp.get());
  m_base = map.Map(m_base.get());
  m_magnifier = map.Map(m_magnifier.get());
  // The item views are dropped rather than mapped: a copy starts with an empty row and builds its
  // own when it is set up.
  m_items.clear();
}

void UI_MiniGame_RewardSlot::Start() {
  // The listeners hold a Ref and test it at the press, so a button that outlives its slot does
  // nothing.
  engine::Ref<UI_MiniGame_RewardSlot> self(this);
  if (m_button) m_button->onClick.AddListener([self] {
    if (self) self->OnClick_GetItem();
  });
  if (engine::Button* magnifier = m_magnifier ? m_magnifier->GetComponent<engine::Button>() : nullptr) {
    magnifier->onClick.AddListener([self] {
      if (self) self->OnClick_Reward();
    });
  }
}

// The step data must be stored before Create_Item, which reads its reward list. A step that names
// a package gets the active colour on its base.
void UI_MiniGame_RewardSlot::Init_RewardSlot(UI_MiniGame_Ready* parent, int stepNum, const MiniGameDatabase::StepData& stepData) {
  m_stepNum = stepNum;
  m_stepData = stepData;
  if (m_stepNumText) m_stepNumText->text = std::to_string(stepNum);
  if (!stepData.m_package.empty() && m_base) m_base->color = m_activeColor;
  Create_Item();
  m_parentUI = parent;
}

void UI_MiniGame_RewardSlot::Add_ItemView(const std::string& item, int count, int index) {
  if (!m_itemTemplate) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(m_itemTemplate.get(), m_itemTemplate->transform()->parent());
  copy->setName("Item" + std::to_string(index + 1));
  if (auto* ui = copy->GetComponent<Item_UI>()) ui->Init_Item_Count(item, count);
  if (engine::Transform* magnifying = copy->transform()->Find("magnifying")) magnifying->gameObject()->SetActive(item == kAccItem);
  // Both callers hide the template before copying it, so the copy has to be switched on by itself.
  copy->SetActive(true);
  m_items.emplace_back(copy);
}

void UI_MiniGame_RewardSlot::Create_Item() {
  if (m_itemTemplate) m_itemTemplate->SetActive(false);
  ItemManager* items = ItemManager::instance();
  int index = 0;
  for (const auto& [name, count] : m_stepData.m_getItemList) {
    // An unknown item is skipped without using up an index, so the row has no gap.
    if (!items->Get_ItemInfo(name)) continue;
    Add_ItemView(name, count, index++);
  }
  // The row centred where the template stands.
  auto* at = m_itemTemplate ? dynamic_cast<engine::RectTransform*>(m_itemTemplate->transform()) : nullptr;
  // Three items give first = -(3 - 1) * 96 * 0.5 = -96, so they stand at -96, 0 and 96 from the
  // template; a single item stands right on it.
  const float first = -(static_cast<float>(m_items.size()) - 1.0f) * kItemSpacing * 0.5f;
  for (size_t i = 0; i < m_items.size() && at; ++i) {
    if (auto* rt = m_items[i] ? dynamic_cast<engine::RectTransform*>(m_items[i]->transform()) : nullptr)
      rt->setAnchoredPosition({at->anchoredPosition().x + first + static_cast<float>(i) * kItemSpacing, at->anchoredPosition().y});
  }
  if (m_magnifier) m_magnifier->SetActive(Have_Acc());
}

void UI_MiniGame_RewardSlot::Init_RewardSlot_Preview(UI_MiniGame_Ready* parent, int stepNum, const std::string& itemCode, int itemCount) {
  // A slot that already has a step number is left as it is, so a preview cannot overwrite a real
  // step.
  if (m_stepNum != 0) return;
  m_parentUI = parent;
  m_stepNum = stepNum;
  m_isPreview = true;
  if (m_stepNumText) m_stepNumText->text = std::to_string(stepNum);
  if (m_itemTemplate) m_itemTemplate->SetActive(false);
  // The one reward goes into the step data too, because Have_Acc looks there and not at the item
  // views.
  m_stepData.m_getItemList = {{itemCode, itemCount}};
  Add_ItemView(itemCode, itemCount, 0);
  if (m_magnifier) m_magnifier->SetActive(Have_Acc());
  if (m_base) m_base->color = m_activeColor;
  if (m_lock) m_lock->SetActive(false);
  if (m_stemp) m_stemp->SetActive(false);
  if (m_button) m_button->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kPreview), "", "button_red", "");
}

bool UI_MiniGame_RewardSlot::Is_AlreadyRecive() const {
  const std::string stored = Stored();
  return !stored.empty() && Holds(stored, m_stepNum);
}

// Step 1 has nothing before it (1 - 1 is below 1) and passes; step 3 needs 2 in the stored list.
bool UI_MiniGame_RewardSlot::Is_PrevRecive() const { return m_stepNum - 1 < 1 || Holds(Stored(), m_stepNum - 1); }

// A score equal to the need is enough. A step with a package also needs at least one of that pass
// owned, and a pass unknown to ItemManager keeps it shut.
bool UI_MiniGame_RewardSlot::Can_Recive(int score) const {
  if (Is_AlreadyRecive() || !Is_PrevRecive() || score < m_stepData.m_needScore) return false;
  if (m_stepData.m_package.empty()) return true;
  ItemManager::ItemInfo* pass = ItemManager::instance()->Get_ItemInfo(m_stepData.m_package);
  return pass && pass->m_iItemCount > 0;
}

// Grants without checking, so the caller must have asked Can_Recive first; a second call would add
// the items and the step again. Unknown items are neither added nor shown in the popup.
void UI_MiniGame_RewardSlot::Recive_Item() {
  ItemManager* items = ItemManager::instance();
  std::vector<int> codes;
  for (const auto& [name, count] : m_stepData.m_getItemList) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    if (!info) continue;
    items->Add_Item(info, count);
    codes.push_back(info->m_iItemCode);
  }
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext(MiniGameTexts::kReward), "", codes, PopupNotice::POPUP_TYPE::NORMAL, "");
  Save_ReciveItem();
}

void UI_MiniGame_RewardSlot::Save_ReciveItem() {
  SaveManager::instance()->Save_GeneralInfo(MiniGameController::kKeyReciveReward, Appended(Stored(), m_stepNum));
}

// The three passes show a price, "pass1" being looked up as "pack_pass1"; other values are text
// codes.
std::string UI_MiniGame_RewardSlot::Get_ButtonContext(const std::string& output) const {
  if (output == "pass1" || output == "pass2" || output == "pass3")
    return PurchaseManager::instance()->Get_Pricing("pack_" + output);
  return PopupManager::instance()->GetOutputContext(output);
}

void UI_MiniGame_RewardSlot::Refresh(int score, bool canRecivePrev) {
  // Stored for OnClick_GetItem, which has no score of its own to judge by.
  m_score = score;
  if (m_isPreview) return;
  if (!Is_AlreadyRecive()) {
    const bool open = canRecivePrev && Can_Recive(score);
    // A closed step still gets its button text, since pressing it tells the player what is missing
    // or starts the purchase.
    if (m_button) m_button->Initiate(Get_ButtonContext(m_stepData.m_buttonOutput), "", open ? "button_green" : "", "");
    if (m_lock) m_lock->SetActive(!open);
    if (m_stemp) m_stemp->SetActive(false);
    return;
  }
  if (m_lock) m_lock->SetActive(false);
  if (m_stemp) {
    // Over the rewards it marks.
    m_stemp->transform()->SetAsLastSibling();
    m_stemp->SetActive(true);
    m_stemp->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (m_button) m_button->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kClaimed), "", "button_normal", "");
}

bool UI_MiniGame_RewardSlot::IsLocked() const { return m_lock && m_lock->activeSelf(); }

std::string UI_MiniGame_RewardSlot::ButtonText() const { return m_button && m_button->m_text ? m_button->m_text->text : std::string(); }

void UI_MiniGame_RewardSlot::OnClick_GetItem() {
  if (m_isPreview) {
    OnClick_RewardSlot_Preview();
    return;
  }
  // A claimed step has nothing more to give, nor a pass to sell again.
  if (Is_AlreadyRecive()) return;
  if (Can_Recive(m_score)) {
    Recive_Item();
    // This must come before the stamp is enlarged: a slot's Refresh sets the stamp's scale back to
    // 1 and would undo the 1.4.
    if (m_parentUI) m_parentUI->Refresh();
    // The claim's stamp lands from a little larger.
    if (m_stemp) {
      m_stemp->transform()->setLocalScale({1.4f, 1.4f, 1.0f});
      engine::Tweens::Scale(m_stemp->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    }
    return;
  }
  // The reasons are tried in turn: score too low, previous step unclaimed, pass missing. Reaching
  // the last branch means the first two are met, so the pass is what is left to buy.
  if (m_score < m_stepData.m_needScore) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0290");
  } else if (!Is_PrevRecive()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0291");
  } else if (!m_stepData.m_package.empty()) {
    PurchaseManager::instance()->BuyProductID(TextUtil::ToLower(m_stepData.m_package));
  }
}

bool UI_MiniGame_RewardSlot::Have_Acc() const {
  for (const auto& [name, count] : m_stepData.m_getItemList) {
    if (name == kAccItem) return true;
  }
  return false;
}

void UI_MiniGame_RewardSlot::OnClick_Reward() {
  if (!Have_Acc()) return;
  // A sample doll wearing the moving accessory.
  ItemManager* items = ItemManager::instance();
  SaveManager::SaveDollInfo sample;
  const char* parts[] = {"paper_head_1", "paper_body_1", "paper_ear_1", "paper_leg_1", "paper_tail_1"};
  ItemManager::ItemInfo* thread = items->Get_ItemInfo(std::string("thread_27"));
  // The five parts share one thread, and an item that is not found leaves code 0. The array has
  // five names, so kParts must not exceed that.
  for (int i = 0; i < SaveManager::SaveDollInfo::kParts; ++i) {
    ItemManager::ItemInfo* part = items->Get_ItemInfo(std::string(parts[i]));
    sample.m_iPartsCodes[i] = part ? part->m_iItemCode : 0;
    sample.m_iThreadCodes[i] = thread ? thread->m_iItemCode : 0;
  }
  ItemManager::ItemInfo* acc = items->Get_ItemInfo(std::string(kAccItem));
  if (acc) sample.Set_Deco("move_acc_f", acc->m_iItemCode);
  sample.m_hp = -1;
  PopupManager::instance()->Initiate_GettingPopupDisplay_Doll_noHP("", MiniGameTexts::kAccPreview, sample, false);
}

// A preview grants nothing; its press moves the parent's slider to this step.
void UI_MiniGame_RewardSlot::OnClick_RewardSlot_Preview() {
  if (m_parentUI) m_parentUI->Set_Slider(m_stepNum);
}

}  // namespace game
