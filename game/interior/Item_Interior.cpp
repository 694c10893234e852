/*
 * Builds a placed item from its catalogue entry, then drives it from the finger. A drag held long
 * enough puts it in MOVING, Update carries it after the pointer and tints it, and a release goes
 * to Set_Down, which leaves it in SETTING until the menu confirms or removes it. Initialize has to
 * run first, since size, mask, type and depth come from the entry. The placement rules are asked
 * of the InteriorManager singleton, prices of StoreManager and balances of ItemManager; a purchase
 * or sale from the menu first opens a popup, whose callback does the work.
 */
#include "game/interior/Item_Interior.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorMenu.h"
#include "game/popup/PopupManager.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"

namespace game {

using IType = InteriorManager::InteriorType;

namespace {

// The shop row's price and price type; 0 and empty without a row.
struct Offer {
  int price = 0;
  std::string type;
};

// A price text that does not parse gives 0 while the type is still filled in, so callers test both
// fields before they charge or pay.
Offer OfferOf(int code) {
  Offer offer;
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(code);
  if (!row) return offer;
  offer.price = TableReader::WholeNumber(row->price).value_or(0);
  offer.type = row->pricetype;
  return offer;
}

void Set_MainUI(bool shown) { UIManager::instance()->Set_Active_MainUI(shown); }

}  // namespace

// The mode values have gaps (0, 1, 2, 4, 16); a value without a name comes back as its number, so
// 3 gives "3".
std::string Item_Interior::Name(Mode mode) {
  switch (mode) {
    case Mode::NONE: return "NONE";
    case Mode::EQUIP: return "EQUIP";
    case Mode::SETTING: return "SETTING";
    case Mode::MOVING: return "MOVING";
    case Mode::END: return "END";
  }
  return std::to_string(static_cast<int>(mode));
}

// The spellings "funiture" and "wall_funiture" are the keys compared with the catalogue text and
// must match it exactly. With "funiture", a non-empty subInfo moves the item to the wall; a
// sub-category not listed here becomes Wall.
InteriorManager::InteriorType Item_Interior::TypeOf(const std::string& sub, const std::string& subInfo) {
  if (sub == "funiture") return subInfo.empty() ? IType::Furniture : IType::WallFurniture;
  if (sub == "wall_funiture") return IType::WallFurniture;
  if (sub == "walldeco") return IType::WallDeco;
  if (sub == "deco") return IType::Deco;
  if (sub == "ceiling") return IType::Celling;
  if (sub == "table") return IType::Table;
  if (sub == "coaster") return IType::Coaster;
  return IType::Wall;
}

// The types lie 0.01 apart in z. Set_OrderZ shifts an item by 0.00001 per order number, so an
// order stays inside its type's layer until it reaches 1000.
float Item_Interior::DepthOf(InteriorManager::InteriorType type) {
  switch (type) {
    case IType::Furniture:
    case IType::WallFurniture: return -0.02f;
    case IType::Deco: return -0.03f;
    case IType::Celling: return -0.04f;
    default: return -0.01f;
  }
}

bool Item_Interior::Initialize(int itemCode, engine::Vector3 position, InteriorManager::Parent parent, Mode mode, bool lock) {
  m_eParent = parent;
  if (!m_interiorMenu) m_interiorMenu = GetComponentInChildren<InteriorMenu>(true);
  if (m_interiorMenu) m_interiorMenu->Initialize(lock);
  m_isLock = lock;
  Item::Initialize(itemCode);
  if (m_itemInfo) gameObject()->setName("Interior_" + m_itemInfo->m_strVariableName);
  const std::string sprite = m_itemInfo ? m_itemInfo->m_strMainSpriteName : std::string();
  ResourceManager* resources = ResourceManager::instance();
  if (m_Interior) m_Interior->sprite = sprite.empty() ? nullptr : resources->Get_Sprite(ResourceManager::ATLAS::Interior, sprite);
  if (m_InteriorSha) {
    m_InteriorSha->sprite = sprite.empty() ? nullptr : resources->Get_Sprite(ResourceManager::ATLAS::Interior_Shadow, sprite + "_sha", true);
    // The shadow lies under the picture's foot.
    m_InteriorSha->transform()->setLocalPosition({0.0f, -PictureHalfHeight(), 0.0f});
  }
  // Must come before the size is read below: Skeletal() then decides whether the menu height, the
  // collider and the fallback mask are measured from the skeleton or from the sprite.
  Set_Skeleton(m_itemInfo ? m_itemInfo->m_strSpineName : std::string());
  // The menu is placed 0.45 above the picture's top: a picture 1.8 high gives 0.9 + 0.45 = 1.35.
  if (m_interiorMenu) m_interiorMenu->Place(PictureHalfHeight() + 0.45f);
  const engine::Vector2 size = INTERIOR_IMAGE_SIZE();
  // Pixels become world units at 100 to one: a 250 x 180 picture gets a box of 2.5 x 1.8.
  if (m_collider) m_collider->size = {size.x * 0.01f, size.y * 0.01f, 0.1f};
  // Sets m_isTexExist and the tile counts that the skeleton's hit box below is computed from.
  Init_ArrTex();
  if (m_collider && Skeletal() && m_isTexExist) {
    // A skeleton's outline moves: the mask picture is the item's hit box, hung from the top for a ceiling item.
    const engine::Vector2 mask = {static_cast<float>(m_iTileSizeX) * 0.32f, static_cast<float>(m_iTileSizeY) * 0.32f};
    // One tile is 0.32 units, so a mask of 10 x 5 tiles gives a box of 3.2 x 1.6; for a ceiling
    // item its centre then moves down by 0.8, which puts the box's top at the item's origin.
    m_collider->size = {mask.x, mask.y, 0.1f};
    if (m_itemInfo->m_strSubCategory == "ceiling") m_collider->center = {0.0f, -mask.y * 0.5f, 0.0f};
  }
  if (m_itemInfo) {
    m_eType = TypeOf(m_itemInfo->m_strSubCategory, m_itemInfo->m_strSubInfo);
    m_fDepthZ = DepthOf(m_eType);
  }
  // Type and depth must be known by now, as z is made from them. The move is forced because
  // m_isLock is already set and would otherwise keep a locked item from reaching its place.
  Change_LocalPosition(position, true);
  Set_Mode(mode);
  return true;
}

// The mask picture is looked up by the skeleton's name when there is one, otherwise by the main
// sprite's: "sofa" loads "Tex/sofa_tex".
void Item_Interior::Init_ArrTex() {
  const std::string name = !m_itemInfo ? std::string()
                           : !m_itemInfo->m_strSpineName.empty() ? m_itemInfo->m_strSpineName
                                                                 : m_itemInfo->m_strMainSpriteName;
  std::shared_ptr<const engine::Texture2D> tex;
  if (!name.empty()) tex = engine::Resources::LoadTexture("Tex/" + name + "_tex");
  m_isTexExist = tex != nullptr;
  if (tex) {
    m_mask = InteriorGrid::BuildMask(tex->width(), tex->height(), [&tex](int x, int y) { return tex->GetPixel(x, y); });
  } else {
    // Without a mask the whole picture blocks: nothing may stand on it.
    const engine::Vector2 size = INTERIOR_IMAGE_SIZE();
    m_mask = InteriorGrid::BlockedMask(size.x, size.y);
  }
  // The argument is passed by value, so m_mask is copied first and Set_Mask can move that copy
  // back into it.
  Set_Mask(m_mask);
}

// The tile counts, start and end indices and the green flag are copies of the mask's own values,
// returned by START_X, END_X and the other getters. Replace the mask through here, or the copies
// fall out of step with it.
void Item_Interior::Set_Mask(InteriorGrid::Mask mask) {
  m_mask = std::move(mask);
  m_iTileSizeX = m_mask.w;
  m_iTileSizeY = m_mask.h;
  m_startIndexX = m_mask.startX;
  m_startIndexY = m_mask.startY;
  m_endIndexX = m_mask.endX;
  m_endIndexY = m_mask.endY;
  m_isDeco_Green = m_mask.green;
}

bool Item_Interior::Set_Skeleton(const std::string& name) {
  const bool skeletal = !name.empty() && m_spine;
  if (m_spine) {
    // The active flag is also the record that Skeletal() reads, so it is set for both outcomes.
    m_spine->gameObject()->SetActive(skeletal);
    if (skeletal) {
      m_spine->skeletonDataName = name;
      // The warning below may read m_itemInfo because Initialize passes a non-empty name only when
      // the entry exists.
      if (m_spine->Initialize(true)) m_spine->SetAnimationName("idle", true);
      else engine::Log::Warning("Item_Interior: no skeleton " + name + " for " + m_itemInfo->m_strVariableName);
    }
  }
  // The picture stands in only for an item without a skeleton.
  if (m_Interior) m_Interior->setEnabled(!skeletal);
  return skeletal;
}

// Reads the spine object's own flag, so the answer does not change when a parent object is hidden.
bool Item_Interior::Skeletal() const { return m_spine && m_spine->gameObject()->activeSelf(); }

// Skeleton data is sized in world units and multiplied by 100 to match sprite pixels: a height of
// 2.4 is returned as 240, which PictureHalfHeight turns back into 1.2. Missing skeleton data or a
// missing sprite gives (0, 0).
engine::Vector2 Item_Interior::INTERIOR_IMAGE_SIZE() const {
  if (!m_itemInfo) return {0.0f, 0.0f};
  if (Skeletal()) {
    const engine::SkeletonData* data = m_spine->skeletonData();
    if (!data) return {0.0f, 0.0f};
    return {data->size().x * 100.0f, data->size().y * 100.0f};
  }
  if (!m_Interior || !m_Interior->sprite) return {0.0f, 0.0f};
  return m_Interior->sprite->size;
}

float Item_Interior::PictureHalfHeight() const {
  if (Skeletal()) return INTERIOR_IMAGE_SIZE().y * 0.01f * 0.5f;
  return m_Interior ? m_Interior->bounds().height * 0.5f : 0.0f;
}

float Item_Interior::PictureTop() const {
  if (!m_Interior) return transform()->position().y;
  const engine::Rect b = m_Interior->bounds();
  return b.yMax();
}

engine::Vector3 Item_Interior::POSITION() const { return transform()->localPosition(); }

// Both looks take the colour, so the tint is right whichever of them is shown; the skeleton is
// tested separately because the component can exist before one is loaded.
void Item_Interior::COLOR(engine::Color colour) {
  if (m_spine && m_spine->skeleton()) m_spine->skeleton()->color = colour;
  if (m_Interior) m_Interior->color = colour;
}

// m_eMode is assigned last so that the switch still sees the old mode. Starting to drag a
// confirmed item therefore hides the menu and shows the main UI; the repeated call from
// OnMouseDrag, now leaving MOVING, shows the menu and hides the main UI.
void Item_Interior::Set_Mode(Mode mode) {
  // The look follows the mode being left.
  switch (m_eMode) {
    case Mode::MOVING:
      if (m_interiorMenu) Set_Menu_Enable(true);
      Set_MainUI(false);
      break;
    case Mode::SETTING:
      if (m_interiorMenu) Set_Menu_Enable(true);
      Set_MainUI(true);
      break;
    default:
      if (m_interiorMenu) Set_Menu_Enable(false);
      Set_MainUI(true);
      break;
  }
  m_eMode = mode;
}

void Item_Interior::Set_Menu_Enable(bool shown) {
  if (!m_interiorMenu) return;
  m_interiorMenu->gameObject()->SetActive(shown);
  // Showing the menu also reports this item to the manager through Change_Item; hiding it reports
  // nothing.
  if (shown) InteriorManager::instance()->Change_Item(this);
}

// ---- the rules ----

bool Item_Interior::Get_Normal_Collision() { return InteriorManager::instance()->Is_Collision(*this); }

bool Item_Interior::Get_Bottom_Touch(engine::Vector3& holder) {
  holder = {};
  return InteriorManager::instance()->Is_BottomTouch(*this);
}

bool Item_Interior::Get_Ceiling_Touch() { return InteriorManager::Is_CeilingTouch(*this, 32.0f); }

bool Item_Interior::Get_Installable() {
  // The collision check lays the grid out of every other item, which the floor check then reads: asked
  // every frame an item is dragged, so the grid is laid once.
  if (Get_Normal_Collision()) return false;
  bool ok = true;
  engine::Vector3 holder;
  // Furniture and Deco must also pass the bottom check and Celling the ceiling check; the
  // remaining types need only be free of collisions.
  if (m_eType == IType::Furniture || m_eType == IType::Deco) ok = Get_Bottom_Touch(holder);
  else if (m_eType == IType::Celling) ok = Get_Ceiling_Touch();
  return ok;
}

// The argument only selects this overload; its value is ignored. The tint is the one for an item
// at rest, not for one being carried.
bool Item_Interior::Get_Installable(bool /*checking*/) {
  const bool ok = Get_Installable();
  Tint(ok, false);
  return ok;
}

// There are two pairs of colours, one while the item is carried and one once it is set down.
void Item_Interior::Tint(bool installable, bool moving) {
  if (moving) COLOR(installable ? Constant::g_colMoveable : Constant::g_colCantMove);
  else COLOR(installable ? Constant::g_colConfirm : Constant::g_colCantMoveConst);
}

// ---- the finger ----

void Item_Interior::OnMouseDrag() {
  if (!InteriorManager::instance()->MODE() || engine::EventSystem::IsPointerOverGameObject()) return;
  // The item is picked up only after 0.1 s of dragging, so a short tap does not move it. With
  // frames of 0.03 s the timer goes 0.07, 0.04, 0.01, -0.02 and the fourth call starts the move.
  // The timer then restarts, so Set_Mode is called again at that interval while the drag lasts.
  m_fPullTime -= engine::Time::deltaTime();
  if (m_fPullTime > 0.0f) return;
  Set_Mode(Mode::MOVING);
  m_fPullTime = m_fMaxPullTime;
}

void Item_Interior::OnMouseUp() {
  // This lasts only for a release that ends no move: Set_Down leaves MOVING, and Set_Mode then
  // hides the main UI again.
  Set_MainUI(true);
  // A release always sets the item down, over a screen control too: the item shop's panel covers the
  // lower floor, where small items are set down, and an item left carried would jump to the next tap.
  if (m_eMode == Mode::MOVING && engine::Input::GetMouseButtonUp(0)) Set_Down();
}

void Item_Interior::Set_Down() {
  Set_Mode(Mode::SETTING);
  Get_Installable(true);
}

void Item_Interior::Update() {
  if (m_eMode != Mode::MOVING) return;
  InteriorManager* manager = InteriorManager::instance();
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // The position is updated before the check, so the rule and the tint apply to where the item is
  // in this frame.
  if (engine::Input::GetMouseButton(0)) Change_LocalPosition(manager->Get_CurrentTile_Position(pointer, *this), false);
  const bool ok = Get_Installable();
  if (m_eType == IType::Celling && ok) {
    // A ceiling item hangs with its top edge on the ceiling line.
    const engine::Vector3 snap = manager->Get_CurrentTile_Position(pointer, *this);
    // The position is the picture's centre, so half its height is taken off: a picture 1.2 high is
    // centred 0.6 below the line.
    Change_LocalPosition({snap.x, InteriorGrid::kCeiling - PictureHalfHeight(), 0.0f}, false);
  }
  Tint(ok, true);
}

// ---- positions ----

void Item_Interior::Change_LocalPosition(engine::Vector3 position, bool forced) {
  // A locked item can still enter MOVING; this test is what keeps it in place while Update runs.
  if (m_isLock && !forced) return;
  // The caller's z is dropped. A Deco item with order 3 gets -0.03 - 0.00003 = -0.03003.
  transform()->setLocalPosition({position.x, position.y, m_fDepthZ + m_fOrderZ});
  InteriorManager::instance()->Sort_Drawing();
}

// Works in world space, unlike Change_LocalPosition, and neither tests the lock nor sorts the
// drawing order.
void Item_Interior::Change_Position_Except_Z(engine::Vector3 position) {
  const engine::Vector3 at = transform()->position();
  transform()->setPosition({position.x, position.y, at.z});
}

// The z is used as given: m_fOrderZ is not added, and m_fDepthZ keeps its value.
void Item_Interior::Change_DepthOrizin(float z) {
  const engine::Vector3 at = transform()->localPosition();
  transform()->setLocalPosition({at.x, at.y, z});
  InteriorManager::instance()->Sort_Drawing();
}

void Item_Interior::Lock_Interior(bool lock) {
  m_isLock = lock;
  Change_DepthOrizin(m_fDepthZ);
}

// ---- the menu's actions ----

void Item_Interior::OnConfirmClick() {
  Set_Mode(Mode::EQUIP);
  Get_Installable(true);
  // Needed after Set_Mode, which shows the menu when the mode being left is SETTING.
  if (m_interiorMenu) m_interiorMenu->gameObject()->SetActive(false);
}

void Item_Interior::OnCancleClick() { InteriorManager::instance()->Remove_Interior(this); }

void Item_Interior::OnBuyClick() {
  const Offer offer = OfferOf(ITEM_CODE());
  PopupManager* popups = PopupManager::instance();
  InteriorManager* manager = InteriorManager::instance();
  // The popup's answer comes later, when the item may have been removed; the callbacks test this
  // reference before using it.
  engine::Ref<Item_Interior> self(this);
  if (manager->Is_Own(this)) {
    if (offer.price < 1) {
      popups->Initiate_ToastPopup("toast_0259");
      if (offer.type == "heart") popups->Initiate_ToastPopup("toast_0069");
    } else if (offer.type == "dollar") {
      // The popup shows 30 percent of the price with the fraction cut off, as Sell_InteriorItem
      // pays it: 255 gives 76.
      popups->Initiate_SimplePopup(m_itemInfo, "simplepopup15", nullptr, [self] { if (self) self->Sell_InteriorItem(); },
                                   ResourceManager::ATLAS::Interior_Thumbnail, offer.type, static_cast<int>(offer.price * 0.3f));
    } else if (offer.type == "heart") {
      popups->Initiate_ToastPopup("toast_0069");
    }
  }
  // A price below 1 or another price type opens no purchase popup.
  if (manager->Is_Installing(this) && offer.price >= 1 && (offer.type == "dollar" || offer.type == "heart")) {
    popups->Initiate_SimplePopup(m_itemInfo, "simplepopup14", nullptr, [self] { if (self) self->Buy_InteriorItem(); },
                                 ResourceManager::ATLAS::Interior_Thumbnail, offer.type, offer.price);
  }
}

void Item_Interior::Buy_InteriorItem() {
  // Price and balance are read again here rather than handed over by the popup, as the balance may
  // have changed while it was open.
  const Offer offer = OfferOf(ITEM_CODE());
  ItemManager* items = ItemManager::instance();
  const bool hearts = offer.type == "heart";
  if (hearts || offer.type == "dollar") {
    const int balance = hearts ? items->Heart() : items->Dollar();
    // A balance equal to the price is enough and leaves 0.
    if (balance < offer.price) {
      PopupManager::instance()->Initiate_ToastPopup(hearts ? "toast_0002" : "toast_0001");
    } else {
      items->Add_Item(ITEM_CODE(), 1);
      if (hearts) items->Heart(balance - offer.price);
      else items->Dollar(balance - offer.price);
      CurrencyItemPurchase::Money_Effect(hearts ? "Heart" : "Dollar", -offer.price);
      InteriorManager::instance()->Refresh_BuyList(this);
    }
  }
  StoreManager::instance()->Refresh();
}

void Item_Interior::Sell_InteriorItem() {
  // Without an entry or an owned copy nothing is paid and the item stays placed.
  if (!m_itemInfo || m_itemInfo->m_iItemCount < 1) return;
  const Offer offer = OfferOf(ITEM_CODE());
  if (offer.price > 0 && offer.type == "dollar") {
    ItemManager* items = ItemManager::instance();
    items->Remove_Item(ITEM_CODE(), 1);
    // For a price of 250 the refund is 75: the balance rises by 75 and the toast is given 75 *
    // 0.01 = 0.75.
    const float refund = static_cast<float>(offer.price) * 0.3f;
    items->Dollar(items->Dollar() + static_cast<int>(refund));
    CurrencyItemPurchase::Money_Effect("Dollar", static_cast<int>(refund));
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0258"), {TextFormat::Arg(std::fabs(refund) * 0.01)}));
  }
  InteriorManager::instance()->Sell_Interior(this);
  StoreManager::instance()->Refresh();
}

// ---- the template ----

Item_Interior* Item_Interior::Layout(engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create("Interior", parent);
  auto* item = go->AddComponent<Item_Interior>();
  engine::GameObject* shadow = engine::GameObject::Create("Shadow", go);
  item->m_InteriorSha = shadow->AddComponent<engine::SpriteRenderer>();
  item->m_InteriorSha->color = {1.0f, 1.0f, 1.0f, 0.5f};
  engine::GameObject* picture = engine::GameObject::Create("Sprite", go);
  item->m_Interior = picture->AddComponent<engine::SpriteRenderer>();
  item->m_Interior->showLabel = false;
  engine::GameObject* spine = engine::GameObject::Create("Spine", go);
  item->m_spine = spine->AddComponent<engine::SkeletonAnimation>();
  // Inactive until Set_Skeleton turns it on, so a fresh item counts as drawn by its picture.
  spine->SetActive(false);
  item->m_collider = go->AddComponent<engine::BoxCollider>();
  item->m_interiorMenu = InteriorMenu::Layout(go);
  return item;
}

}  // namespace game
