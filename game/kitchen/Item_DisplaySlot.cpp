/*
 * Runs one place on the kitchen display, from binding a material by its code to the tap, the drag
 * and the ad refill that act on it. Initialize binds m_itemInfo or clears it, and a null pointer
 * there means an empty slot to the rest of the code. A press begins in OnMouseDown and ends in
 * OnMouseUp, which hands a relocate click to the display or calls Tap, where money, stock and the
 * used mark change in that order. In relocate mode the press also starts a drag: LateUpdate moves
 * the copy, Update judges the drop, and Set_Drag_End turns the buttons back on.
 */
#include "game/kitchen/Item_DisplaySlot.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/world/TextMesh.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonIngame.h"

namespace game {

namespace {
// The widest a material's name stands on its slot's plate, in world units, and its type there.
constexpr float kNameWidth = 2.0f;
constexpr float kNameCharacterSize = 0.1f;

// A long name ("みずみずしい茶葉") is drawn smaller to stay on its plate.
void FitName(engine::TextMesh* text, const std::string& name) {
  text->text = name;
  // Back to full size before measuring, so a slot that held a long name and now gets a short one
  // does not keep the shrunken type.
  text->characterSize = kNameCharacterSize;
  if (name.empty() || text->fontSize <= 0) return;
  engine::TextStyle style;
  style.fontSize = text->fontSize;
  // Dividing by the font size and multiplying by the text's world size turns the measured width
  // into world units, the unit of kNameWidth.
  const float width = engine::TextLayout::Measure(name, style).x / static_cast<float>(text->fontSize) * text->worldFontSize();
  // A name 2.5 units wide is scaled by 2.0 / 2.5 = 0.8, which takes the character size from 0.1 to
  // 0.08; a name that fits keeps 0.1.
  if (width > kNameWidth) text->characterSize *= kNameWidth / width;
}
}  // namespace

namespace {

// The "+" of an add button whose tap area is off fades, so a chosen source's free places read as drop
// places rather than as shop buttons.
constexpr float kAddButtonOffAlpha = 0.25f;

// Until a material has art, its placeholder carries the material's name in the player's language, never
// the picture's name.
engine::SpritePtr NamedPlaceholder(engine::SpritePtr sprite, const std::string& name) {
  if (!sprite || sprite->label.empty()) return sprite;
  // The label changes on a copy, because the sprite passed in may be held by others that still
  // need its own label.
  auto named = std::make_shared<engine::Sprite>(*sprite);
  named->label = name;
  return named;
}

}  // namespace

// Can run again after the fields are wired by hand: the lookups fill just the empty ones, and the
// highlight is left alone once it has a sprite. The collider comes first because the highlight
// takes its size from it. m_btnAdd has no lookup, so it must be set beforehand for its click to be
// bound.
void Item_DisplaySlot::Awake() {
  if (!m_colider) m_colider = gameObject()->GetComponent<engine::BoxCollider>();
  Give_HighlightPicture();
  if (!m_display) m_display = gameObject()->GetComponentInParent<Kitchen_Display>(true);
  if (!m_btnCancle) m_btnCancle = gameObject()->GetComponentInChildren<ButtonIngame>(true);
  engine::Ref<Item_DisplaySlot> self(this);
  if (m_btnCancle) m_btnCancle->Set_ClickEvent([self]() { if (self) self->OnRemoveClick(); });
  if (m_btnAdd) m_btnAdd->Set_ClickEvent([self]() { if (self) self->Open_Shop_forDisplay(); });
}

void Item_DisplaySlot::OnEnable() { Shade(1.0f); }

void Item_DisplaySlot::Give_HighlightPicture() {
  if (!m_spriteSelect || m_spriteSelect->sprite) return;
  // The drawn golden frame, the size of the slot's tap area, over the material; without it a tinted plate.
  if (engine::SpritePtr frame = Pictures::Find("Scene", "kitchen_slot_select")) {
    m_spriteSelect->sprite = frame;
    // White shows the frame in its own colours; the plain plate below keeps the tint the renderer
    // already has.
    m_spriteSelect->color = engine::Color::white();
  } else if (engine::SpritePtr white = engine::Resources::GetSprite("UI", "white")) {
    // A blank caption: the plate must not show the placeholder's picture name.
    auto plate = std::make_shared<engine::Sprite>(*white);
    plate->label = " ";
    m_spriteSelect->sprite = plate;
  }
  m_spriteSelect->drawMode = engine::SpriteDrawMode::Sliced;
  const engine::Vector3 size = m_colider ? m_colider->size : engine::Vector3{2.0f, 2.0f, 1.0f};
  m_spriteSelect->size = {size.x, size.y};
  // One order above the material, so the highlight is drawn over it.
  if (m_sprite) m_spriteSelect->sortingOrder = m_sprite->sortingOrder + 1;
}

// After cloning, these references must point at the copy's own children rather than the source
// slot's. m_display is not remapped: the display stands above the slot and is no part of what is
// cloned.
void Item_DisplaySlot::RemapReferences(const engine::CloneMap& map) {
  m_textCount = map.Map(m_textCount.get());
  m_sprite = map.Map(m_sprite.get());
  m_sound = map.Map(m_sound.get());
  m_nameText = map.Map(m_nameText.get());
  m_spriteSelect = map.Map(m_spriteSelect.get());
  m_colider = map.Map(m_colider.get());
  m_btnCancle = map.Map(m_btnCancle.get());
  m_btnAdd = map.Map(m_btnAdd.get());
  m_ad = map.Map(m_ad.get());
}

// Returns whether the slot ends up holding the material. A code that is found but not allowed here
// is unbound again, and Refresh runs in either case, so a refused code also clears what the slot
// showed before.
bool Item_DisplaySlot::Initialize(int itemCode) {
  // An empty slot is no lookup failure.
  if (itemCode == 0) Reset_ItemInfo();
  else Item::Initialize(itemCode);
  bool kept = false;
  if (m_itemInfo) {
    const bool kitchenThing = m_itemInfo->m_strCategory == "tea_mat" ||
                              m_itemInfo->m_strSubCategory == ItemManager::Name(ItemManager::TeaMat_SUB_CATEGORY::cup);
    // "HeartTea" is excused from being bought but not from the category test above; a cup must be
    // bought like other materials.
    kept = kitchenThing && (m_itemInfo->m_strVariableName == "HeartTea" || m_itemInfo->m_isBuying);
    if (!kept) Reset_ItemInfo();
  }
  if (kept) {
    const std::string& spine = m_itemInfo->m_strSpineName;
    Set_RenderType(spine.empty() ? Render_Type::SPRITE : Render_Type::SPINE);
    // An animated material is drawn by its icon: a spine name "abc" looks up "abc_icon", while an
    // empty one falls back to the main sprite name.
    const std::string picture = spine.empty() ? m_itemInfo->m_strMainSpriteName : spine + "_icon";
    bool found = true;
    if (m_sprite) m_sprite->sprite = NamedPlaceholder(ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, picture, &found),
                                                     m_itemInfo->m_strKorName);
    if (!found) engine::Log::Warning("Item_DisplaySlot: no picture " + picture);
  }
  Refresh();
  return kept;
}

// No skeletal view on the shelves yet: the animated form draws its icon where the still picture is.
void Item_DisplaySlot::Set_RenderType(Render_Type type) {
  if (type != Render_Type::SPRITE && type != Render_Type::SPINE) return;
  if (m_sprite) m_sprite->gameObject()->SetActive(true);
}

// Redraws the slot from m_itemInfo. The maximum count decides the kind: below 0 is unlimited and
// hides the count, while 0 or more shows it. The name text is fitted here but not switched on;
// that is left to Set_Name.
void Item_DisplaySlot::Refresh() {
  if (m_colider) m_colider->setEnabled(true);
  if (m_itemInfo) {
    gameObject()->SetActive(true);
    if (m_sprite) m_sprite->gameObject()->SetActive(true);
    if (IsUnlimited()) {
      if (m_textCount) m_textCount->gameObject()->SetActive(false);
      if (m_sprite) m_sprite->color = engine::Color::white();
    } else {
      if (m_textCount) {
        m_textCount->gameObject()->SetActive(true);
        m_textCount->text = std::to_string(m_itemInfo->m_iItemCount);
      }
      if (m_sprite)
        m_sprite->color = m_itemInfo->m_iItemCount < 1 ? engine::Color{0.5f, 0.5f, 0.5f, 0.5f} : engine::Color::white();
    }
    if (m_nameText) FitName(m_nameText.get(), m_itemInfo->m_strKorName);
    // The ad icon needs a positive maximum with nothing left, so a material with a maximum of 0
    // does not offer a refill even at count 0. Notes containing "SP_" and "HeartTea" are excluded.
    if (m_ad)
      m_ad->SetActive(m_itemInfo->m_iItemMaxCount > 0 && m_itemInfo->m_iItemCount <= 0 &&
                      !TextUtil::Contains(m_itemInfo->m_strNote, "SP_") && m_itemInfo->m_strVariableName != "HeartTea");
  } else {
    if (m_ad) m_ad->SetActive(false);
    if (m_sprite) m_sprite->gameObject()->SetActive(false);
    if (m_textCount) m_textCount->gameObject()->SetActive(false);
    if (m_nameText) m_nameText->gameObject()->SetActive(false);
  }
}

// Reads the icon's active state as Refresh last left it, so Refresh must have run since the
// material or its count changed.
bool Item_DisplaySlot::AdApplies() const {
  return m_ad && m_ad->activeSelf() && m_itemInfo && m_itemInfo->m_iItemCount < 1 &&
         m_itemInfo->m_strVariableName != "HeartTea";
}

void Item_DisplaySlot::Set_Name(bool on) {
  if (!m_nameText) return;
  m_nameText->gameObject()->SetActive(false);
  if (m_itemInfo && m_itemInfo->m_iItemCode > 0 && on) m_nameText->gameObject()->SetActive(true);
}

void Item_DisplaySlot::Set_RelocateMode(bool on) {
  if (on) {
    Set_AddButton();
  } else {
    if (m_btnAdd) m_btnAdd->gameObject()->SetActive(false);
    if (m_btnCancle) m_btnCancle->gameObject()->SetActive(false);
  }
}

void Item_DisplaySlot::Set_AddButton() {
  if (m_btnAdd) m_btnAdd->gameObject()->SetActive(!m_itemInfo);
  if (m_btnCancle) m_btnCancle->gameObject()->SetActive(m_itemInfo != nullptr);
}

void Item_DisplaySlot::Set_AddCollider(bool on) {
  if (!m_btnAdd) return;
  // Turns off the tap area and fades the label, but the button stays shown; its visibility belongs
  // to Set_AddButton and Set_RelocateMode.
  if (auto* box = m_btnAdd->gameObject()->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
  if (auto* label = m_btnAdd->gameObject()->GetComponentInChildren<engine::TextMesh>(true))
    label->color.a = on ? 1.0f : kAddButtonOffAlpha;
}

void Item_DisplaySlot::Set_CancleCollider(bool on) {
  if (!m_btnCancle) return;
  if (auto* box = m_btnCancle->gameObject()->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void Item_DisplaySlot::Select_Active(bool on) {
  if (m_spriteSelect) m_spriteSelect->gameObject()->SetActive(on);
}

void Item_DisplaySlot::USED(bool used) {
  m_isUsed = used;
  Select_Active(used);
}

void Item_DisplaySlot::Shade(float value) {
  // A used-up counted material is skipped, so the grey that Refresh gave it survives. Below 1 the
  // value also becomes the alpha: 0.2 gives a dark, mostly transparent picture, and 1 gives opaque
  // white.
  if (m_sprite && (!m_itemInfo || IsUnlimited() || m_itemInfo->m_iItemCount >= 1))
    m_sprite->color = engine::Color{value, value, value, value < 1.0f ? value : 1.0f};
}

void Item_DisplaySlot::OnMouseDown() {
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  const bool relocate = m_display && m_display->RELOCATE_MODE();
  // Outside relocate mode an empty slot ignores the press; in relocate mode it accepts it, as an
  // empty place can still be chosen.
  if (!relocate && !m_itemInfo) return;
  m_isClick = true;
  Shade(0.2f);
  Set_AddCollider(false);
  Set_CancleCollider(false);
  if (relocate && !m_cloneItem) InputManager::instance()->DragItemStart(this);
}

void Item_DisplaySlot::OnMouseExit() {
  if (!m_isClick) return;
  // Leaving the slot cancels the tap: OnMouseUp then finds the flag cleared and stops before
  // acting.
  m_isClick = false;
  Shade(1.0f);
  Refresh();
}

void Item_DisplaySlot::OnMouseUp() {
  // Shade and tap areas are restored before the checks below, so a cancelled press does not leave
  // the buttons dead.
  Shade(1.0f);
  Set_AddCollider(true);
  Set_CancleCollider(true);
  if (!m_isClick || engine::EventSystem::IsPointerOverGameObject()) return;
  m_isClick = false;
  if (m_display && m_display->RELOCATE_MODE()) {
    m_display->DisplaySlot_Clicked(this);
    Refresh();
    return;
  }
  Tap();
}

void Item_DisplaySlot::Tap() {
  if (!m_itemInfo) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = m_itemInfo;
  const int price = info->m_iUsePrice;
  if (!m_isUsed) {
    // The refill offer comes before payment and pouring, so a tap on an empty counted material
    // costs nothing.
    if (AdApplies()) {
      Offer_AdRefill();
      return;
    }
    if (price > 0 && items->Dollar() < price) {
      PopupManager::instance()->Initiate_ToastPopup("toast_0001");
      return;
    }
    // The display is asked before anything is charged: if it refuses, money, stock and the used
    // mark stay as they were.
    if (!m_display || !m_display->DisplaySlot_Clicked(this)) return;
    if (price > 0) {
      if (items->Dollar() < price) return;
      // With 50 dollars and a price of 20 the balance becomes 30 and the toast shows -20. The
      // check just above reads the balance afresh, so it cannot fall below zero here.
      items->Dollar(items->Dollar() - price);
      FloatAmount("Dollar", -price);
    }
    // Stock is taken from materials with a positive maximum; the price above applies whatever the
    // kind.
    if (info->m_iItemMaxCount > 0) {
      if (info->m_iItemCount < 1) return;
      FloatAmount("Count", -1);
      items->Remove_Item(info, 1);
    }
    USED(true);
    PlayTapSound();
  } else if (info->m_iItemCount >= 1) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0101");
  }
  UIManager::instance()->Refresh();
  Shade(1.0f);
  Refresh();
}

void Item_DisplaySlot::FloatAmount(const std::string& type, int amount) {
  if (UI_Kitchen* screen = UIManager::instance()->UI_KITCHEN()) screen->Instantiate_Toast(type, amount);
}

// Needs a bound material, which Tap has checked. The first match wins, so most named materials
// come before the sub-categories: "Coffee" in "etc" gets "sfx_powder", not "sfx_dripping".
void Item_DisplaySlot::PlayTapSound() {
  const std::string& v = m_itemInfo->m_strVariableName;
  const std::string& sub = m_itemInfo->m_strSubCategory;
  std::string clip = "sfx_glassrid";
  if (v == "Sugar") clip = "sfx_clink1";
  else if (v == "Ice") clip = "sfx_clink2";
  else if (v == "Whippedcream") clip = "sfx_whip";
  else if (v == "Coffee" || v == "Cacao") clip = "sfx_powder";
  else if (sub == "tea") clip = "sfx_crunch";
  else if (sub == "fruittea") clip = "sfx_down2";
  else if (sub == "flowertea" || sub == "dilution" || sub == "etc" || v == "Honey") clip = "sfx_dripping";
  if (m_sound) {
    if (auto* player = m_sound->GetComponent<SoundResource>()) player->Play_SFXSound(clip, false);
  }
}

void Item_DisplaySlot::Offer_AdRefill() {
  engine::Ref<Item_DisplaySlot> self(this);
  // The code is captured rather than the item pointer, since the slot may hold something else or
  // be gone by the time the ad ends.
  const int code = m_itemInfo->m_iItemCode;
  auto success = [self, code]() {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0156"), "", code, PopupNotice::POPUP_TYPE::NORMAL);
    popups->Set_GettingCounts({5});
    ItemManager* items = ItemManager::instance();
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // The five units for "Cotton_SpecialTea" are credited to "Cotton_Special", though the popup
    // above is given the bound code.
    if (info && info->m_strVariableName == "Cotton_SpecialTea") info = items->Get_ItemInfo(std::string("Cotton_Special"));
    if (info) items->Add_Item(info, 5);
    SaveManager* save = SaveManager::instance();
    const std::string key = std::string(m_key) + "_count";
    int count = 0;
    try {
      // A missing entry counts as 0, and text that std::stoi rejects ends in the catch with 0. A
      // stored "3" is saved as "4".
      count = save->Get_GeneralInfo(key).empty() ? 0 : std::stoi(save->Get_GeneralInfo(key));
    } catch (const std::exception&) {
      count = 0;
    }
    save->Save_GeneralInfo(key, std::to_string(count + 1));
    // Stock and counter are already updated; the slot is needed just for the redraw.
    if (self) self->Refresh();
  };
  auto failure = []() { PopupManager::instance()->Initiate_ToastPopup("toast_0006"); };
  PopupManager::instance()->Initiate_SimplePopup(
      "simplepopup173", nullptr,
      [success, failure]() { MoPubManager::instance()->Show_Reward_Ad(success, failure, "", ""); }, "Icon", "", 0, "");
}

// The drop is judged in the frame the finger is lifted, while the copy still exists.
void Item_DisplaySlot::Update() {
  if (!m_cloneItem || !engine::Input::GetMouseButtonUp(0) || !m_display) return;
  engine::GameObject* under = InputManager::instance()->RayCast();
  // The ray may hit a child such as a button, so the slot is looked for upwards from the object
  // hit.
  Item_DisplaySlot* target = under ? under->GetComponentInParent<Item_DisplaySlot>() : nullptr;
  // A drop on nothing, on this slot, on its own copy or on a slot of another display changes
  // nothing.
  if (!target || target == this || target == m_cloneItem.get() || target->m_display != m_display) return;
  engine::Log::Info("Item_DisplaySlot: slot " + std::to_string(m_iIndex) + " dropped on slot " + std::to_string(target->INDEX()));
  m_display->Change_Display_Menu(m_iIndex, target->INDEX());
}

// After the drag service has moved the copy to the finger: the copy hangs half a picture below it.
void Item_DisplaySlot::LateUpdate() {
  if (!m_cloneItem || !engine::Input::GetMouseButton(0)) return;
  const float height = m_colider ? m_colider->size.y : 2.0f;
  const engine::Vector2 p = engine::Input::mousePosition();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 finger = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
  engine::Transform* copy = m_cloneItem->transform();
  // A tap box 2.2 high puts the copy 1.1 units below the finger. Its z is kept, so its depth does
  // not change while it moves.
  copy->setPosition({finger.x, finger.y - height * 0.5f, copy->position().z});
}

// An empty slot has nothing to drag and returns null. What is turned off here, the display's add
// buttons and this slot's two tap areas, is turned on again by Set_Drag_End.
Item* Item_DisplaySlot::Set_Drag_Start() {
  if (!m_itemInfo) return nullptr;
  Item* copy = Item::Set_Drag_Start();
  if (m_display) m_display->Set_AllAddButton(false);
  if (copy) {
    // Nothing of the copy may catch the drop, its buttons included.
    for (auto* box : copy->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) box->setEnabled(false);
  }
  Set_AddCollider(false);
  Set_CancleCollider(false);
  return copy;
}

void Item_DisplaySlot::Set_Drag_End() {
  Item::Set_Drag_End();
  Set_AddCollider(true);
  Set_CancleCollider(true);
  if (m_display) m_display->Enable_AddButtons_Later();
}

// For "Water_Hot" a popup is shown as well, but it has no callbacks and the removal does not wait
// for it. The recipe is reset even when the slot was already empty.
void Item_DisplaySlot::OnRemoveClick() {
  if (m_itemInfo && m_itemInfo->m_strVariableName == "Water_Hot")
    PopupManager::instance()->Initiate_SimplePopup("simplepopup118", nullptr, nullptr, "Icon", "", 0, "");
  if (m_display && m_itemInfo) m_display->Setting_Display_Menu(m_itemInfo->m_iItemCode, false, false);
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Initialize_Recipe();
}

void Item_DisplaySlot::Open_Shop_forDisplay() {
  if (m_display) m_display->Set_AllAddButton(false);
  // The slot's index goes along so the shop knows which place is being filled.
  StoreManager::instance()->Open_Shop_forKitchenDisplay(m_iIndex);
}

}  // namespace game
