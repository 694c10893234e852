/*
 * Draws one quest icon, either a bound item or a plain named picture, with an optional count and a
 * tick. Layout builds the layers once, and Initialize or Initialize_ForDisplay then fills them, as
 * often as the icon is reused. Both look the name up: an unknown name goes to DrawIconName, a
 * known one is bound through Item::Initialize and drawn by DrawItem. Set_RenderType picks the
 * visible layer before a branch of DrawItem fills it. Since the layers are shared between uses,
 * each drawing has to undo the tint, scale and extra line of the one before.
 */
#include "game/quest/Item_Quest.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/OutputManager.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI_Doll.h"

namespace game {

namespace {

using ATLAS = ResourceManager::ATLAS;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector3;

engine::SpritePtr Sprite(ATLAS atlas, const std::string& name) { return ResourceManager::instance()->Get_Sprite(atlas, name, false); }

// Icons that sit lower in the plate than the others.
const std::set<std::string> kLowIcons = {"button_intreior", "button_camera", "icon_open",      "PlantedPot",      "guide_hand",
                                         "icon_navi_ex",    "icon_special_shop", "doll_silhouette", "cup_silhouette", "button_sns",
                                         "icon_dry_mildew", "icon_adventure", "button_shelf",   "Soul_Gloomy",     "Customer_Gloomy",
                                         "icon_spinning",   "button_option",  "icon_reset_ex",  "icon_random"};

// Relative sizes, which DrawIconName multiplies by a third: the common 3.0 ends as 1.0, 2.2 as
// about 0.73 and 1.0 as a third.
Vector3 IconScale(const std::string& name) {
  if (name == "icon_dry_mildew") return {1.0f, 1.0f, 1.0f};
  if (name == "guide_hand" || name == "icon_special_shop") return {2.0f, 2.0f, 1.0f};
  // Our cup and doll silhouettes fill their pictures as the other icons do, so they take the common size
  // (at a third of it the quest page's "any tea" need showed as a speck).
  if (name == "shelf_2") return {1.0f, 1.0f, 1.0f};
  if (name == "icon_adventure" || name == "button_shelf" || name == "icon_spinning") return {1.8f, 1.8f, 1.8f};
  if (name == "icon_random") return {2.2f, 2.2f, 1.0f};
  return {3.0f, 3.0f, 1.0f};
}

// The badge of a pattern: "Icon_" + first and last part of its picture name.
std::string PatternBadge(std::string sprite) {
  // The ten characters cut are the length of "_permanent", which is expected at the end of the
  // name. So "a_b_permanent" becomes "a_b" and gives "Icon_a_b", while "a_b_c" gives "Icon_a_c". A
  // name without an underscore is used for both halves.
  if (TextUtil::Contains(sprite, "_permanent") && sprite.size() >= 10) sprite.resize(sprite.size() - 10);
  const size_t first = sprite.find('_');
  const size_t last = sprite.rfind('_');
  const std::string head = sprite.substr(0, first);
  const std::string tail = last == std::string::npos ? sprite : sprite.substr(last + 1);
  return "Icon_" + head + "_" + tail;
}

// A missing area manager, workshop or shelf counts as no dolls, so a need for a doll then shows as
// unmet.
int ShelfDolls(int itemCode) {
  AreaManager* areas = AreaManager::instance();
  Area* workshop = areas ? areas->Get_Area(AreaManager::Area_Flag::Doll_Create) : nullptr;
  DollShelf* shelf = workshop ? workshop->gameObject()->GetComponentInChildren<DollShelf>(true) : nullptr;
  return shelf ? shelf->Get_DollCount(itemCode, false) : 0;
}

engine::Image* Picture(GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* image = UiBuilder::CreateImage(parent, name, engine::Color::white(), size);
  // The pictures ignore touches so that they do not take them from the Tap image, which carries
  // the button.
  image->raycastTarget = false;
  return image;
}

}  // namespace

// Builds the children in drawing order, later ones over earlier ones. Sizes and offsets derive
// from the given size, so one layout serves plates of any size: at 200 wide the main picture is
// 140 and the corner badge 70.
Item_Quest* Item_Quest::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent, true);
  UiBuilder::RectOf(go)->setSizeDelta(size);
  auto* icon = go->AddComponent<Item_Quest>();
  engine::Image* base = Picture(go, "Base", size);
  base->sprite = UiBuilder::PlainDisc();
  base->color = engine::Color{1.0f, 0.97f, 0.9f, 1.0f};
  icon->m_baseImage = base->gameObject();
  engine::RectTransform* cup = UiBuilder::CreateRect(go, "CupLayer", size);
  icon->m_cupLayer = cup->gameObject();
  icon->m_cupImage = Picture(cup->gameObject(), "Cup", size * 0.7f);
  icon->m_sprite = Picture(go, "Sprite", size * 0.7f);
  icon->m_spriteIcon = Picture(go, "SpriteIcon", size * 0.35f);
  UiBuilder::Place(UiBuilder::RectOf(icon->m_spriteIcon.get()), {1.0f, 0.0f}, {-size.x * 0.2f, size.y * 0.2f});
  engine::RectTransform* spine = UiBuilder::CreateRect(go, "Spine", size * 0.7f);
  auto* graphic = spine->gameObject()->AddComponent<engine::SkeletonGraphic>();
  graphic->raycastTarget = false;
  icon->m_spine = graphic;
  icon->m_spineIcon = Picture(go, "SpineIcon", size * 0.35f);
  icon->m_dollUI = Item_UI_Doll::AddDollView(go);
  engine::Image* ok = Picture(go, "Ok", size * 0.3f);
  ok->sprite = Sprite(ATLAS::Icon, "icon_check");
  UiBuilder::Place(UiBuilder::RectOf(ok), {1.0f, 1.0f}, {-size.x * 0.15f, -size.y * 0.15f});
  icon->m_okIcon = ok->gameObject();
  engine::Text* count = UiBuilder::CreateText(go, "Count", "", 34, engine::TextAnchor::LowerRight, size);
  UiBuilder::Fill(UiBuilder::RectOf(count));
  count->color = Constant::g_colMain;
  count->raycastTarget = false;
  icon->m_textCount = count;
  // Invisible, but as large as the whole icon, so a tap anywhere on the plate reaches the button.
  engine::Image* tap = UiBuilder::CreateImage(go, "Tap", engine::Color::clear(), size);
  auto* button = tap->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = tap;
  button->onClick.AddListener([icon] { icon->OnClick_Item(); });
  icon->m_buttonImage = tap;
  // These layers start hidden because not every item uses them; Set_RenderType, DrawItem and
  // Initialize switch on what an item needs.
  for (GameObject* hidden : {icon->m_cupLayer.get(), icon->m_spriteIcon->gameObject(), spine->gameObject(),
                             icon->m_spineIcon->gameObject(), icon->m_okIcon.get()}) {
    hidden->SetActive(false);
  }
  return icon;
}

// After cloning, the copied fields still point into the original icon. Each one is exchanged for
// its counterpart in the copy; a new reference field has to be added here, or the clone would draw
// into the original.
void Item_Quest::RemapReferences(const engine::CloneMap& map) {
  m_cupLayer = map.Map(m_cupLayer.get());
  m_okIcon = map.Map(m_okIcon.get());
  m_textCount = map.Map(m_textCount.get());
  m_spine = map.Map(m_spine.get());
  m_spineIcon = map.Map(m_spineIcon.get());
  m_sprite = map.Map(m_sprite.get());
  m_cupImage = map.Map(m_cupImage.get());
  m_spriteIcon = map.Map(m_spriteIcon.get());
  m_baseImage = map.Map(m_baseImage.get());
  m_dollUI = map.Map(m_dollUI.get());
  m_buttonImage = map.Map(m_buttonImage.get());
  m_line = map.Map(m_line.get());
}

// Accepts null, so callers can pass optional layers without a check of their own.
void Item_Quest::Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Exactly one of the cup, sprite and spine layers is left on. NONE stands for the cup, the layer
// teas use. The pattern badge and the doll view are switched off for each type, so DrawItem has to
// show them after this call, not before.
void Item_Quest::Set_RenderType(Render_Type type) {
  if (m_spriteIcon) Show(m_spriteIcon->gameObject(), false);
  Show(m_dollUI.get(), false);
  const bool cup = type == Render_Type::NONE;
  const bool sprite = type == Render_Type::SPRITE;
  const bool spine = type == Render_Type::SPINE;
  if (!cup && !sprite && !spine) return;
  Show(m_cupLayer.get(), cup);
  if (m_sprite) Show(m_sprite->gameObject(), sprite);
  if (m_spine) Show(m_spine->gameObject(), spine);
  if (m_spineIcon) Show(m_spineIcon->gameObject(), spine);
  Show(m_baseImage.get(), false);
}

void Item_Quest::Clear_Images() { Show(m_dollUI.get(), false); }

// Shows a picture that belongs to no item, so tick, clear state and count are all dropped. Colour,
// position and scale are set anew because an earlier item may have changed them.
void Item_Quest::DrawIconName(const std::string& name) {
  Set_RenderType(Render_Type::SPRITE);
  Show(m_baseImage.get(), false);
  Show(m_okIcon.get(), false);
  m_isClear = false;
  if (m_sprite) {
    m_sprite->sprite = Sprite(ATLAS::Icon, name);
    m_sprite->color = name == "icon_sns" ? Constant::g_colRed : engine::Color::white();
    UiBuilder::RectOf(m_sprite.get())->setAnchoredPosition(kLowIcons.count(name) != 0 ? engine::Vector2{0.0f, -9.0f}
                                                                                      : engine::Vector2{-5.0f, 57.0f});
    // The icon sheet draws small; the scale brings it to the plate's size.
    m_sprite->transform()->setLocalScale(IconScale(name) * (1.0f / 3.0f));
  }
  if (m_baseImage) UiBuilder::RectOf(m_baseImage.get())->setAnchoredPosition({0.0f, 100.0f});
  if (m_textCount) Show(m_textCount->gameObject(), false);
}

// Either mark is enough. The answer decides both how the item is drawn and whether its stock is
// read from the shelf or from the item's own count.
bool Item_Quest::IsDoll(const ItemManager::ItemInfo& info) {
  return info.m_strSubInfo == "spine" || (info.m_strCategory == "doll" && info.m_strSubCategory == "doll");
}

// Needs a bound item, as m_itemInfo is used unchecked; callers bind it first. The tests run from
// top to bottom and the first match wins, so category tests such as Tea and interior come before
// those on the doll, paper and spine data. Initialize passes true for both switches,
// Initialize_ForDisplay false.
void Item_Quest::DrawItem(bool shrinkRepair, bool spineOnlyWhenShown) {
  const ItemManager::ItemInfo& info = *m_itemInfo;
  // The line belongs to the thread drawn before; left in place, it would lie over the new picture.
  if (m_line) {
    GameObject::Destroy(m_line.get());
    m_line = nullptr;
  }
  // Removes a tint left by a thread or by the red icon. It also has to precede the thread branch,
  // whose line is copied from this picture and must be white.
  if (m_sprite) m_sprite->color = engine::Color::white();
  auto setSprite = [&](ATLAS atlas, const std::string& name) {
    if (m_sprite) m_sprite->sprite = Sprite(atlas, name);
  };
  if (info.m_strCategory == "Tea") {
    Set_RenderType(Render_Type::NONE);
    if (m_cupImage) m_cupImage->sprite = Sprite(ATLAS::Item_Kitchen, info.m_strMainSpriteName);
  } else if (info.m_strCategory == "Currency") {
    Set_RenderType(Render_Type::SPRITE);
    const std::string& var = info.m_strVariableName;
    // A currency without a picture of its own here falls back to the cash icon.
    setSprite(ATLAS::Icon, var == "Dollar"           ? "icon_money"
                           : var == "HalloweenCandy" ? "icon_halloweencandy"
                           : var == "CandyCane"      ? "icon_candycane"
                                                     : "icon_cash");
    if (m_sprite) {
      Vector3 at = m_sprite->transform()->localPosition();
      at.y += 10.0f;
      m_sprite->transform()->setLocalPosition(at);
    }
  } else if (info.m_strSubCategory == "thread") {
    Set_RenderType(Render_Type::SPRITE);
    setSprite(ATLAS::Item_Doll, info.m_strMainSpriteName);
    if (m_sprite) {
      // The line is a copy of the thread picture drawn untinted over the tinted thread.
      GameObject* line = GameObject::Instantiate(m_sprite->gameObject(), transform());
      m_line = line;
      auto* lineImage = line->GetComponent<engine::Image>();
      // A thread that is neither normal nor special keeps the copied picture as its line.
      if (info.m_strSubInfo == "normal") lineImage->sprite = Sprite(ATLAS::Item_Doll, "line_" + info.m_strMainSpriteName);
      else if (info.m_strSubInfo == "special") lineImage->sprite = Sprite(ATLAS::Item_Doll, "line_special_thread");
      line->transform()->setLocalScale(m_sprite->transform()->localScale());
      line->transform()->setLocalPosition(m_sprite->transform()->localPosition());
      // A drawn thread shows its own colour; only a placeholder takes the thread's tint.
      const bool drawn = m_sprite->sprite && m_sprite->sprite->hasPicture();
      // The tint is applied after the copy was made, so it colours the thread and not the line.
      // Only the first colour is used, and text that is no valid hex colour leaves the picture
      // white.
      if (!drawn && info.m_colTint && !info.m_colTint->empty()) {
        if (auto tint = engine::Color::FromHex("#" + info.m_colTint->front())) m_sprite->color = *tint;
      }
    }
  } else if (info.m_strCategory == "interior") {
    Set_RenderType(Render_Type::SPRITE);
    const std::string& sub = info.m_strSubCategory;
    // The naming differs by kind: a wall "x" is looked up as "thumbnail_x", a table as plain "x",
    // and a coaster as "x" in the Interior atlas. Other pieces take the prefix with their spine
    // name, or with the main sprite name when there is no spine name.
    if (sub == "wall") setSprite(ATLAS::Interior_Thumbnail, "thumbnail_" + info.m_strMainSpriteName);
    else if (sub == "table") setSprite(ATLAS::Interior_Thumbnail, info.m_strMainSpriteName);
    else if (sub == "coaster") setSprite(ATLAS::Interior, info.m_strMainSpriteName);
    else setSprite(ATLAS::Interior_Thumbnail, "thumbnail_" + (info.m_strSpineName.empty() ? info.m_strMainSpriteName : info.m_strSpineName));
  } else if (IsDoll(info) || info.m_strSubCategory == "Repair") {
    Set_RenderType(Render_Type::SPRITE);
    // Set_RenderType has just switched the sprite on; dolls are drawn by the doll view alone, so
    // the other layers go off before Make_Doll shows it.
    for (GameObject* go : {m_spine ? m_spine->gameObject() : nullptr, m_spineIcon ? m_spineIcon->gameObject() : nullptr,
                           m_sprite ? m_sprite->gameObject() : nullptr, m_cupLayer.get(), m_baseImage.get()}) {
      Show(go, false);
    }
    Make_Doll(info.m_iItemCode);
    // Repair dolls are drawn at 0.4 of their size in quest icons; the display path passes false
    // and leaves the scale alone.
    if (shrinkRepair && info.m_strSubCategory == "Repair" && m_dollUI) m_dollUI->transform()->setLocalScale({0.4f, 0.4f, 0.4f});
  } else if (info.m_strSubCategory == "paper") {
    Set_RenderType(Render_Type::SPRITE);
    const std::string& part = info.m_strSubInfo;
    if (part == "body" || part == "head" || part == "ear" || part == "leg" || part == "tail") setSprite(ATLAS::Item_Doll, "paper_" + part);
    // The part picture shows only which body part the paper is for; the small badge in the corner
    // tells the pattern.
    if (m_spriteIcon) {
      m_spriteIcon->sprite = Sprite(ATLAS::Item_Doll, PatternBadge(info.m_strMainSpriteName));
      Show(m_spriteIcon->gameObject(), true);
    }
  } else if (!info.m_strMainSpriteName.empty()) {
    Set_RenderType(Render_Type::SPRITE);
    setSprite(ATLAS::Item_Dummy, info.m_strMainSpriteName);
  } else {
    Set_RenderType(Render_Type::SPINE);
    // With spineOnlyWhenShown set, an icon under an inactive parent starts no animation and gets
    // no icon picture.
    if (m_spine && (!spineOnlyWhenShown || m_spine->gameObject()->activeInHierarchy())) {
      m_spine->SetAnimationName(info.m_strSpineName, true);
      if (m_spineIcon) m_spineIcon->sprite = Sprite(ATLAS::Item_Dummy, info.m_strSpineName + "_icon");
    }
  }
}

// Draws the bound item and not the argument, so the item has to be bound first. With no part names
// the view is shown but its parts are not set.
void Item_Quest::Make_Doll(int /*itemCode*/) {
  if (!m_itemInfo || !m_dollUI) return;
  std::vector<std::string> names, colours;
  Item_UI_Doll::DollParts(m_itemInfo->m_iItemCode, names, colours);
  Show(m_dollUI.get(), true);
  if (!names.empty()) DollObject::Set_Doll_withSpine(names, colours, m_dollUI.get());
  if (TextUtil::Contains(m_itemInfo->m_strVariableName, "Repair")) DollObject::Set_Attachment_Spec(m_dollUI.get(), 10);
}

// Reads m_isClear, so Initialize has to settle that before calling. A count of 0 hides the text,
// and a met need leaves it untouched; for a counted need Initialize writes its own "stock/need"
// text afterwards.
void Item_Quest::WriteCount(int count) {
  if (!m_textCount) return;
  if (count == 0) {
    Show(m_textCount->gameObject(), false);
    return;
  }
  if (m_isClear) return;
  Show(m_textCount->gameObject(), true);
  const std::string& var = m_itemInfo ? m_itemInfo->m_strVariableName : std::string();
  // Money is formatted and centred; other counts are plain numbers, of which only Heart sets an
  // alignment.
  if (var == "Dollar") {
    m_textCount->text = TextFormat::Money(count);
    m_textCount->alignment = engine::TextAnchor::LowerCenter;
  } else {
    m_textCount->text = std::to_string(count);
    if (var == "Heart") m_textCount->alignment = engine::TextAnchor::LowerCenter;
  }
}

// The name decides whether this is an item or a plain icon, and itemCode is what gets bound. A
// name that is no item is still a success and ignores count and type; false comes only when the
// code cannot be bound, and then nothing new is drawn.
bool Item_Quest::Initialize(int itemCode, int count, TYPE type, const std::string& name, const std::string& questKind) {
  Clear_Images();
  ItemManager::ItemInfo* found = ItemManager::instance()->Get_ItemInfo(name);
  if (!found) {
    Reset_ItemInfo();
    DrawIconName(name);
  } else {
    if (!Item::Initialize(itemCode)) {
      engine::Log::Warning("Item_Quest: " + name + " does not bind to item " + std::to_string(itemCode));
      return false;
    }
    // Runs before the drawing because WriteCount depends on the m_isClear set here.
    switch (type) {
      case TYPE::GIVE:
        // Scales the icon's own transform, so picture, count and touch area shrink to half
        // together.
        transform()->setLocalScale({0.5f, 0.5f, 0.5f});
        Show(m_okIcon.get(), false);
        m_isClear = false;
        break;
      case TYPE::NEED:
        // An empty kind means the need is measured against the player's stock right here. With a
        // kind given, tick and clear state are left as they are, except that a count of 0 removes
        // both.
        if (questKind.empty()) {
          // Only what the player holds counts: a tea on the tray or a locked doll does not.
          const int stock = IsDoll(*m_itemInfo) ? ShelfDolls(m_itemInfo->m_iItemCode) : m_itemInfo->m_iItemCount;
          m_isClear = stock >= count;
          Show(m_okIcon.get(), m_isClear);
          // Any stock is >= 0, so a need of 0 has just been ticked as met; the tick and the number
          // are hidden again.
          if (count == 0) {
            Show(m_okIcon.get(), false);
            if (m_textCount) Show(m_textCount->gameObject(), false);
          }
        } else if (count == 0) {
          Show(m_okIcon.get(), false);
          m_isClear = false;
        }
        break;
      case TYPE::GAIN:
        Show(m_okIcon.get(), false);
        m_isClear = false;
        break;
    }
    // Undoes the scale DrawIconName may have left. It has to come before DrawItem, which copies
    // this scale to a thread's line.
    if (m_sprite) m_sprite->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    DrawItem(true, true);
    WriteCount(count);
    // What the quest needs shows how far the player has come: "3/5", "1/1" once met.
    if (type == TYPE::NEED && questKind.empty() && count > 0 && m_textCount && m_itemInfo && m_itemInfo->m_strVariableName != "Dollar") {
      const int stock = IsDoll(*m_itemInfo) ? ShelfDolls(m_itemInfo->m_iItemCode) : m_itemInfo->m_iItemCount;
      // The stock is capped at the need: 3 held of 5 reads "3/5", 7 held of 5 reads "5/5". The
      // text is shown again here because WriteCount returns early on a met need.
      m_textCount->text = std::to_string(std::min(stock, count)) + "/" + std::to_string(count);
      m_textCount->alignment = engine::TextAnchor::LowerCenter;
      Show(m_textCount->gameObject(), true);
    }
  }
  // DrawItem may have added a thread's line as a new child, so the touch layer is moved back on
  // top.
  if (m_buttonImage) m_buttonImage->transform()->SetAsLastSibling();
  return true;
}

// Shows what the name stands for and nothing about progress: no tick, no count and no stock check.
// The code to bind comes from the item found, so the caller needs only the name.
bool Item_Quest::Initialize_ForDisplay(const std::string& name) {
  Clear_Images();
  Show(m_okIcon.get(), false);
  m_isClear = false;
  if (m_textCount) Show(m_textCount->gameObject(), false);
  ItemManager::ItemInfo* found = ItemManager::instance()->Get_ItemInfo(name);
  if (!found) {
    Reset_ItemInfo();
    DrawIconName(name);
  } else {
    if (!Item::Initialize(found->m_iItemCode)) return false;
    if (m_sprite) m_sprite->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    DrawItem(false, false);
  }
  if (m_buttonImage) m_buttonImage->transform()->SetAsLastSibling();
  return true;
}

// Hides an icon that has no item bound; one with an item is left as drawn.
void Item_Quest::Refresh() {
  if (m_itemInfo) return;
  gameObject()->SetActive(false);
  engine::Log::Info("Item_Quest: no item bound, icon hidden");
}

void Item_Quest::OnClick_Item() {
  // A plain icon has no item to name, so a tap on it does nothing.
  if (!m_itemInfo) return;
  PopupManager::instance()->Initiate_ToastPopup(OutputManager::instance()->Get_ItemOutput(m_itemInfo->m_strKorName), 0.0f, 0.0f, 3.0f);
}

}  // namespace game
