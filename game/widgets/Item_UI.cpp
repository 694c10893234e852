/*
 * Draws one item slot and decides where its tap goes. Draw looks the item up, clears what an
 * earlier item left behind, picks atlas and sprite from the item's names and categories, then ends
 * with Refresh and Set_Button. The overloads taking a scroll set that scroll and adjust the
 * buttons, and counts are written after drawing because their format depends on the current item.
 * A tap goes to the scroll if there is one, next to the item popup's toast, and last to the end
 * callback.
 */
#include "game/widgets/Item_UI.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CountFit.h"
#include "game/widgets/IItemSlotContext.h"
#include "game/widgets/SelectScroll.h"

namespace game {

using ATLAS = ResourceManager::ATLAS;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// The list starts with one empty piece, so front() and back() exist even for empty text.
// Neighbouring separators give an empty piece: "a__b" becomes "a", "" and "b".
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

engine::SpritePtr Sprite(ATLAS atlas, const std::string& name) {
  return ResourceManager::instance()->Get_Sprite(atlas, name, false);
}

engine::RectTransform* RectOfImage(engine::Image* image) { return image ? UiBuilder::RectOf(image) : nullptr; }

}  // namespace

// The child names "Sprite", "Icon" and "Count" are the ones BindTree searches for, so a rename
// must be made in both places.
void Item_UI::BuildTree(GameObject* go, Vector2 size, bool withCount, bool withIcon) {
  UiBuilder::RectOf(go)->setSizeDelta(size);
  // A clear box takes the taps for the slot's own button.
  auto* hit = go->AddComponent<engine::Image>();
  hit->color = engine::Color::clear();
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = hit;
  engine::Image* sprite = UiBuilder::CreateImage(go, "Sprite", engine::Color::white(), size * 0.8f);
  sprite->raycastTarget = false;
  if (withIcon) {
    engine::Image* icon = UiBuilder::CreateImage(go, "Icon", engine::Color::white(), {80.0f, 80.0f});
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
  }
  if (withCount) {
    // On the picture's lower edge, inside its card: a long count ("100.00") is set smaller rather than
    // run past the card's side.
    const Vector2 card = size * 0.8f;
    engine::Text* count = UiBuilder::CreateText(go, "Count", "", kCountSize, engine::TextAnchor::LowerRight,
                                                {card.x - 2.0f * kCountInset, std::max(card.y * 0.4f, kCountSize * 1.4f)});
    // The offset runs from the slot's lower right corner to the card's. For a 200 by 200 slot the
    // card is 160 by 160, so the text sits 20 plus the inset to the left and 22 up.
    UiBuilder::Place(UiBuilder::RectOf(count), {1.0f, 0.0f}, {-(size.x - card.x) * 0.5f - kCountInset, (size.y - card.y) * 0.5f + 2.0f});
    count->color = engine::Color{0.196f, 0.25f, 0.231f, 1.0f};
    count->raycastTarget = false;
    // A light edge keeps the figure read over the picture under it.
    auto* edge = count->gameObject()->AddComponent<engine::Outline>();
    edge->effectColor = engine::Color{1.0f, 0.98f, 0.93f, 0.95f};
    edge->effectDistance = {2.0f, -2.0f};
  }
}

// A child that was not built leaves its reference as it was, which is why the drawing and count
// methods test each one before use.
void Item_UI::BindTree() {
  engine::Transform* t = transform();
  if (engine::Transform* c = t->Find("Sprite")) m_sprite = c->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* c = t->Find("Icon")) m_spriteIcon = c->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* c = t->Find("Count")) m_textCount = c->gameObject()->GetComponent<engine::Text>();
}

Item_UI* Item_UI::Layout(GameObject* parent, const std::string& name, Vector2 size, bool withCount, bool withIcon) {
  return LayoutAs<Item_UI>(parent, name, size, withCount, withIcon);
}

Item_UI::Item_UI(const Item_UI& o)
    : engine::Cloneable<Item_UI, Item>(o),
      m_textCount(o.m_textCount),
      m_sprite(o.m_sprite),
      m_spriteIcon(o.m_spriteIcon),
      m_line(o.m_line),
      m_selectScroll(o.m_selectScroll),
      m_subInfo(o.m_subInfo),
      m_endFunc(o.m_endFunc) {}

// Only the slot's own children are mapped to the clone. The scroll is not, so a cloned cell keeps
// reporting to the scroll its source had.
void Item_UI::RemapReferences(const engine::CloneMap& map) {
  m_textCount = map.Map(m_textCount.get());
  m_sprite = map.Map(m_sprite.get());
  m_spriteIcon = map.Map(m_spriteIcon.get());
  m_line = map.Map(m_line.get());
}

// OnClick is virtual, so this one listener also serves derived slots that send the tap elsewhere.
void Item_UI::Awake() {
  if (engine::Button* own = GetComponent<engine::Button>()) own->onClick.AddListener([this] { OnClick(); });
}

// The line is a separate object laid over the picture; left in place, it would cover the next item
// drawn in a reused slot.
void Item_UI::DestroyLine() {
  if (m_line) GameObject::Destroy(m_line.get());
  m_line = nullptr;
}

bool Item_UI::Initialize(int itemCode) { return Draw(itemCode, false); }

bool Item_UI::Initialize_StoreItem(int itemCode) { return Draw(itemCode, true); }

// Returns false for a failed lookup before any picture is touched. The branches below are tried in
// order and the first match wins, so the tests on the variable name at the top take precedence
// over the category.
bool Item_UI::Draw(int itemCode, bool store) {
  m_subInfo.clear();
  if (!Item::Initialize(itemCode)) return false;
  const ItemManager::ItemInfo& info = *m_itemInfo;
  // Repair items count as drawn but leave here, before the reset, Refresh and Set_Button, so the
  // slot keeps the pictures it had.
  if (TextUtil::Contains(info.m_strVariableName, "_Repair")) return true;
  if (store) DestroyLine();
  // An ordinary draw drops the tap callback, so it has to be set after Initialize. A store draw
  // keeps it.
  if (!store) m_endFunc = nullptr;
  if (m_sprite) {
    m_sprite->gameObject()->SetActive(true);
    m_sprite->color = engine::Color::white();
  }
  DestroyLine();
  if (m_spriteIcon) {
    // Some branches below move or rescale the icon, so a reused slot must first return to half
    // scale and the usual corner.
    m_spriteIcon->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
    RectOfImage(m_spriteIcon)->setAnchoredPosition({48.0f, -56.6f});
    m_spriteIcon->gameObject()->SetActive(false);
  }

  const std::string& var = info.m_strVariableName;
  const std::string& cat = info.m_strCategory;
  const std::string& sub = info.m_strSubCategory;
  const std::string& spriteName = info.m_strMainSpriteName;
  const std::string& spine = info.m_strSpineName;
  auto setMain = [&](ATLAS atlas, const std::string& name) {
    if (m_sprite) m_sprite->sprite = Sprite(atlas, name);
  };
  auto plain = [&]() {
    Set_RenderType(Render_Type::SPRITE);
    if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
  };
  // Showing at native scale undoes the half scale set by the reset above; otherwise the icon keeps
  // it.
  auto showIcon = [&](ATLAS atlas, const std::string& name, bool nativeScale) {
    if (!m_spriteIcon) return;
    m_spriteIcon->sprite = Sprite(atlas, name);
    m_spriteIcon->gameObject()->SetActive(true);
    m_spriteIcon->SetNativeSize();
    if (nativeScale) m_spriteIcon->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  };

  // Set when the branch has already sized the picture itself, which skips the common sizing at the
  // end.
  bool currency = false;
  if (var == "Dollar" || var == "Heart") {
    setMain(ATLAS::Item_SpecialShop, var == "Dollar" ? "item_dollar2" : "item_heart1");
    if (m_sprite) {
      m_sprite->SetNativeSize();
      m_sprite->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    currency = true;
  } else if (!store && var == "Volleyball") {
    // In a store draw this item is not caught here and goes on to the category branches.
    setMain(ATLAS::Item_SpecialShop, "volleyball");
  } else if (cat == "tea_mat") {
    plain();
    if (sub == "cup") {
      setMain(ATLAS::Item_Kitchen, spriteName);
    } else if (var == "Ice") {
      // Ice filed under tea_mat takes its picture from this atlas; ice in a category not matched
      // earlier reaches the later "Ice" branch and another atlas.
      setMain(ATLAS::Item_Dummy, "machine_ice");
    } else if (spine.empty()) {
      // Without an animated picture the material keeps its plain one, in the lists as elsewhere.
      setMain(ATLAS::Item_Kitchen, spriteName);
      if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
    } else {
      setMain(ATLAS::Item_Kitchen, spine);
      showIcon(ATLAS::Item_Kitchen, spine + "_icon", true);
      if (m_spriteIcon) RectOfImage(m_spriteIcon)->setAnchoredPosition({48.0f, -76.6f});
    }
  } else if (cat == "interior") {
    plain();
    // Coasters and tables use the bare sprite name. Other interior items take the "thumbnail_"
    // prefix and prefer the spine name when there is one.
    if (sub == "coaster") setMain(ATLAS::Interior, spriteName);
    else if (sub == "table") setMain(ATLAS::Interior_Thumbnail, spriteName);
    else setMain(ATLAS::Interior_Thumbnail, "thumbnail_" + (spine.empty() ? spriteName : spine));
  } else if (TextUtil::Contains(cat, "dolldeco")) {
    plain();
    // The preference is the reverse of the interior branch: the main sprite name comes first and
    // the spine name only fills in when it is empty.
    setMain(ATLAS::Item_Doll, "thumbnail_" + (spriteName.empty() ? spine : spriteName));
  } else if (!store && TextUtil::Contains(sub, "costume")) {
    plain();
    setMain(ATLAS::Item_Temp, "thumbnail_" + spriteName);
  } else if (sub == "thread") {
    plain();
    setMain(ATLAS::Item_Doll, spriteName);
    if (m_sprite) {
      // The line is a copy of the thread picture drawn untinted over it.
      GameObject* line = GameObject::Instantiate(m_sprite->gameObject(), transform());
      line->transform()->SetAsLastSibling();
      m_line = line;
      auto* lineImage = line->GetComponent<engine::Image>();
      if (info.m_strSubInfo == "normal") lineImage->sprite = Sprite(ATLAS::Item_Doll, "line_" + spriteName);
      else if (info.m_strSubInfo == "special") lineImage->sprite = Sprite(ATLAS::Item_Doll, "line_special_thread");
      lineImage->SetNativeSize();
      line->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
      UiBuilder::RectOf(line)->setAnchoredPosition(RectOfImage(m_sprite)->anchoredPosition());
      lineImage->raycastTarget = false;
      if (info.m_colTint && !info.m_colTint->empty()) {
        // Only the first tint is used. Text that does not parse as a colour turns the thread
        // picture clear, leaving just the line visible.
        m_sprite->color = engine::Color::FromHex("#" + info.m_colTint->front()).value_or(engine::Color::clear());
      }
    }
  } else if (TextUtil::Contains(var, "SeasonPass")) {
    plain();
    setMain(ATLAS::Item_Dummy, "SeasonPass_" + IItemSlotContext::Get().SeasonCode());
  } else if (sub == "paper") {
    plain();
    const std::string& si = info.m_strSubInfo;
    if (si == "body" || si == "head" || si == "ear" || si == "leg" || si == "tail" || si == "set") {
      setMain(ATLAS::Item_Doll, "paper_" + si);
    }
    std::string name = spriteName;
    // "_permanent" is ten characters long and is expected at the end: "bear_body_permanent" has
    // 19, so the first 9 remain, "bear_body".
    if (TextUtil::Contains(name, "_permanent") && name.size() >= 10) name = name.substr(0, name.size() - 10);
    std::vector<std::string> pieces = Split(name, '_');
    if (m_spriteIcon) {
      // Only the first and last pieces count: "cat_big_ear" gives "Icon_cat_ear", and a name
      // without an underscore is used twice, "cat" giving "Icon_cat_cat".
      m_spriteIcon->sprite = Sprite(ATLAS::Item_Doll, "Icon_" + pieces.front() + "_" + pieces.back());
      m_spriteIcon->gameObject()->SetActive(true);
      m_spriteIcon->SetNativeSize();
    }
  } else if (var == "Ice") {
    plain();
    setMain(ATLAS::Item_SpecialShop, "machine_ice");
  } else {
    plain();
    setMain(ATLAS::Item_Dummy, spriteName);
  }
  if (!currency && m_sprite) m_sprite->SetNativeSize();
  // Refresh is virtual and needs the item info set by now; a picker slot writes its held count in
  // it.
  Refresh();
  Set_Button();
  return true;
}

// The item must draw first, since a failed lookup leaves the former scroll and the buttons
// unchanged. Without a scroll the buttons go off, unless an item popup holds the slot.
bool Item_UI::Initialize(int itemCode, SelectScroll* scroll) {
  if (!Initialize(itemCode)) return false;
  m_selectScroll = scroll;
  if (!scroll) {
    SetButtons(false);
    if (IItemSlotContext::Get().InItemPopup(*this)) SetButtons(true);
  }
  Refresh();
  return true;
}

// Sets only the scroll and the buttons and draws nothing. Without a scroll, either the item popup
// or the spinning wheel is enough to turn the buttons back on.
void Item_UI::Initialize(SelectScroll* scroll) {
  m_selectScroll = scroll;
  SetButtons(true);
  if (scroll) return;
  SetButtons(false);
  IItemSlotContext& context = IItemSlotContext::Get();
  if (context.InItemPopup(*this)) SetButtons(true);
  if (context.InSpinningWheel(*this)) SetButtons(true);
}

// Switches the slot's own button and the first other button found below it; further buttons keep
// their state.
void Item_UI::SetButtons(bool enabled) {
  engine::Button* own = GetComponent<engine::Button>();
  if (own) own->setEnabled(enabled);
  for (engine::Button* b : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
    if (b == own) continue;
    b->setEnabled(enabled);
    break;
  }
}

void Item_UI::WriteCount(int count) {
  if (!m_textCount || !m_itemInfo) return;
  // Dollar counts are held in hundredths: 1250 is shown as 12.50, while the same count of another
  // item is shown as 1250.
  Show_Count(m_itemInfo->m_strVariableName == "Dollar" ? TextFormat::N2(static_cast<float>(count) * 0.01f) : std::to_string(count));
}

void Item_UI::Show_Count(const std::string& text) {
  if (m_textCount) CountFit::Write(m_textCount.get(), text, kCountSize);
}

// The lookup comes first so that an unknown code leaves the slot as it was. The count is written
// after Initialize, replacing the held count that a picker slot's Refresh has just put there.
void Item_UI::Init_Item_Count(int itemCode, int count) {
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) {
    engine::Log::Error("Failed to Initialize Item");
    return;
  }
  Initialize(itemCode);
  WriteCount(count);
}

void Item_UI::Init_Item_Count(const std::string& variableName, int count) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!info) {
    engine::Log::Error("Item_UI: no item named " + variableName);
    return;
  }
  Init_Item_Count(info->m_iItemCode, count);
}

void Item_UI::Init_PassItem(int itemCode, int count, bool active) {
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) return;
  Init_Item_Count(itemCode, count);
  bool thread = m_itemInfo && m_itemInfo->m_strSubCategory == "thread";
  engine::Color grey = Constant::g_colGrey;
  grey.a = 0.5f;
  if (active) {
    if (m_spriteIcon) m_spriteIcon->color = engine::Color::white();
    // A thread's picture carries its tint as its colour, so whitening it would lose the thread's
    // shade.
    if (!thread && m_sprite) m_sprite->color = engine::Color::white();
    return;
  }
  if (thread) {
    if (m_sprite) {
      engine::Color c = m_sprite->color;
      // The grey is subtracted rather than assigned so that dimmed threads still differ: a channel
      // of 0.9 less a grey of 0.5 gives 0.4. The redraw above restores the full tint first, so
      // repeated calls do not darken it further.
      m_sprite->color = {c.r - grey.r, c.g - grey.g, c.b - grey.b, 0.5f};
    }
    if (m_line) {
      if (auto* img = m_line->GetComponent<engine::Image>()) img->color = grey;
    }
    if (m_spriteIcon) m_spriteIcon->color = grey;
  } else {
    if (m_sprite) m_sprite->color = grey;
    if (m_spriteIcon) m_spriteIcon->color = grey;
  }
}

// Chooses the sprite as Draw does for interior items, but leaves the tap callback, picture colour,
// thread line and button state alone.
void Item_UI::Set_Interior_UI(int itemCode) {
  m_subInfo.clear();
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) return;
  Item::Initialize(itemCode);
  const ItemManager::ItemInfo& info = *m_itemInfo;
  if (m_sprite) {
    if (info.m_strSubCategory == "coaster") m_sprite->sprite = Sprite(ATLAS::Interior, info.m_strMainSpriteName);
    else if (info.m_strSubCategory == "table") m_sprite->sprite = Sprite(ATLAS::Interior_Thumbnail, info.m_strMainSpriteName);
    else
      m_sprite->sprite = Sprite(ATLAS::Interior_Thumbnail,
                                "thumbnail_" + (info.m_strSpineName.empty() ? info.m_strMainSpriteName : info.m_strSpineName));
    m_sprite->gameObject()->SetActive(true);
    m_sprite->SetNativeSize();
  }
  if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
}

// Shows a category in place of an item. The word stays until the next item is drawn, and meanwhile
// Set_Name answers from it.
void Item_UI::InitUI_SubInfo(const std::string& word) {
  m_subInfo = word;
  Set_RenderType(Render_Type::SPRITE);
  if (m_sprite) {
    m_sprite->sprite = Sprite(ATLAS::Item_Dummy, "category_" + word);
    m_sprite->SetNativeSize();
  }
}

void Item_UI::Set_Pos(engine::Vector3 pos) {
  if (m_sprite) m_sprite->transform()->setLocalPosition(pos);
  // The line has to move along with the picture, or the thread's outline would drift off its
  // colour.
  if (m_line) m_line->transform()->setLocalPosition(pos);
}

// Returns the text and stores nothing. A category word outside these four gives empty text, even
// if the slot still holds an item.
std::string Item_UI::Set_Name() {
  if (m_subInfo.empty()) return m_itemInfo ? m_itemInfo->m_strKorName : std::string();
  const char* code = nullptr;
  if (m_subInfo == "peppermint") code = "system_0263";
  else if (m_subInfo == "sweet") code = "system_0265";
  else if (m_subInfo == "flower") code = "system_0262";
  else if (m_subInfo == "fruit") code = "system_0264";
  return code ? PopupManager::instance()->GetOutputContext(code) : std::string();
}

// This only ever disables; turning the button on again is left to SetButtons.
void Item_UI::Set_Button() {
  if (!IItemSlotContext::Get().InStoreButton(*this)) return;
  if (engine::Button* own = GetComponent<engine::Button>()) own->setEnabled(false);
}

void Item_UI::Set_RenderType(Render_Type type) {
  // The line goes even when the slot has no picture or the type is not SPRITE.
  DestroyLine();
  if (!m_sprite) return;
  m_sprite->color = engine::Color::white();
  if (type == Render_Type::SPRITE) {
    m_sprite->gameObject()->SetActive(true);
    if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
  }
}

// Without item info the whole slot is hidden, and later calls with info return at once without
// showing it again.
void Item_UI::Refresh() {
  if (m_itemInfo) return;
  gameObject()->SetActive(false);
  engine::Log::Info("Item_Kitchen Refresh() : ItemInfo is null");
}

void Item_UI::OnClick() {
  // The scroll comes first, so a slot inside a scroll centres itself and neither shows the toast
  // nor runs the callback.
  if (m_selectScroll) {
    m_selectScroll->ChangeCenter(gameObject());
    return;
  }
  if (IItemSlotContext::Get().InItemPopup(*this)) {
    PopupManager::instance()->Initiate_ToastPopup(Set_Name(), 0.0f, 0.0f, 3.0f);
    return;
  }
  if (m_endFunc) m_endFunc(ITEM_CODE());
}

void Item_UI::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  // Looks for a scroll among the parents instead of using m_selectScroll, so the press centres the
  // slot even if no scroll was handed to it.
  if (SelectScroll* scroll = GetComponentInParent<SelectScroll>(true)) scroll->ChangeCenter(gameObject());
}

}  // namespace game
