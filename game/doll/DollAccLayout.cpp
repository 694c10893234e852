/*
 * Builds the accessory screen's widgets in code, stores the ones the screen needs later in its
 * fields, and connects each tap to a method of the screen. Build does this once from top to
 * bottom, while TabButton and Tint are also open to callers outside, for tabs made later and for
 * changes of highlight. Handlers hold an engine::Ref to their target and test it before the call,
 * so a tap with no target left does nothing. Positions are local to the parent, with the origin at
 * its centre.
 */
#include "game/core/ResourceManager.h"
#include "game/doll/DollAccLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/doll/UI_DollAcc.h"
#include "game/doll/UI_DollAcc_Howto.h"
#include "game/doll/UI_DollAcc_Item.h"
#include "game/doll/WorkshopPalette.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/SelectScroll_DollAcc.h"
#include "game/widgets/HowtoButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

constexpr Color kInk = WorkshopPalette::kInk;
constexpr Color kButton = WorkshopPalette::kButton;
const Color kSelected{0.90f, 0.56f, 0.48f, 1.0f};

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 box,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, anchor, box);
  t->color = kInk;
  // Labels take no taps, so one that lies on a button does not keep the tap from it.
  t->raycastTarget = false;
  return t;
}

engine::Button* Button(GameObject* parent, const std::string& name, const std::string& label, Vector2 size, Vector2 at,
                       int fontSize = 32) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, label, size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kButton;
  // The label is looked up as the child named "Text"; without it the button keeps the builder's
  // text look.
  if (engine::Transform* text = button->transform()->Find("Text")) {
    if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
      t->color = kInk;
      t->fontSize = fontSize;
    }
  }
  button->transform()->setLocalPosition({at.x, at.y, 0.0f});
  return button;
}

// The mark is 26 units square and centred 12 units in from the top right corner, so it reaches one
// unit past both edges. On a 220 by 80 button that centre is (98, 28). It starts switched off, and
// the category handler finds it again through its NewIcon component.
void AddMark(GameObject* button, Vector2 size) {
  engine::Image* mark = UiBuilder::CreateImage(button, "New", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {26.0f, 26.0f});
  mark->raycastTarget = false;
  mark->transform()->setLocalPosition({size.x / 2.0f - 12.0f, size.y / 2.0f - 12.0f, 0.0f});
  mark->gameObject()->AddComponent<NewIcon>()->IsActive(false);
}

GameObject* Howto(GameObject* root) {
  engine::Image* page = UiBuilder::CreateImage(root, "Howto", Color{1.0f, 1.0f, 0.97f, 1.0f}, {920.0f, 760.0f});
  GameObject* go = page->gameObject();
  auto* howto = go->AddComponent<UI_DollAcc_Howto>();
  // Only the text codes are set here; both labels start empty and are handed to the component
  // together with the codes.
  howto->m_titleCode = "dollacc_howto_title";
  howto->m_contextCode = "dollacc_howto_text";
  howto->m_title = Label(go, "Title", "", 46, {800.0f, 90.0f});
  howto->m_title->transform()->setLocalPosition({0.0f, 310.0f, 0.0f});
  howto->m_context = Label(go, "Context", "", 34, {820.0f, 560.0f}, engine::TextAnchor::UpperLeft);
  howto->m_context->transform()->setLocalPosition({0.0f, -60.0f, 0.0f});
  engine::Button* close = Button(go, "Close", "X", {90.0f, 90.0f}, {400.0f, 320.0f});
  CloseButton::Restyle(close);
  engine::Ref<GameObject> self(go);
  close->onClick.AddListener([self]() { if (self) self->SetActive(false); });
  // The page starts hidden, and its close button hides it again rather than destroying it, so one
  // page serves every opening.
  go->SetActive(false);
  return go;
}

}  // namespace

void DollAccLayout::Tint(GameObject* button, bool selected) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = selected ? kSelected : kButton;
}

GameObject* DollAccLayout::TabButton(GameObject* root, const std::string& name, const std::string& label, int index,
                                     int count) {
  // The row shares its width between the tabs, at most six tabs' worth each.
  const float slot = 1000.0f / static_cast<float>(std::max(count, 6));
  const Vector2 size{slot - 10.0f, 70.0f};
  // The centre of the tab's share, counted from the row's left edge at -500. With 4 tabs the share
  // stays 1000 / 6, about 166.7, so tab 0 sits at about -416.7 and the right end of the row is
  // empty. With 8 tabs the share is 125 and tab 7 sits at 437.5.
  const float x = -500.0f + slot * (static_cast<float>(index) + 0.5f);
  engine::Button* button = Button(root, name, label, size, {x, 0.0f}, 26);
  AddMark(button->gameObject(), size);
  return button->gameObject();
}

void DollAccLayout::Build(UI_DollAcc* screen) {
  GameObject* go = screen->gameObject();
  engine::Ref<UI_DollAcc> self(screen);
  // Turns a method of the screen into a tap handler. It captures its own copy of the reference,
  // because the handlers outlive this call.
  auto on = [self](void (UI_DollAcc::*call)()) {
    return [self, call]() { if (self) (self.get()->*call)(); };
  };

  Label(go, "Title", Word("dollacc_title"), 50, {600.0f, 90.0f})->transform()->setLocalPosition({0.0f, 690.0f, 0.0f});
  engine::Button* back = Button(go, "CloseButton", "X", {90.0f, 90.0f}, {460.0f, 690.0f});
  CloseButton::Restyle(back);
  back->onClick.AddListener(on(&UI_DollAcc::OnClick_Back));
  engine::Button* info = Button(go, "HowtoButton", "?", {90.0f, 90.0f}, {-460.0f, 690.0f});
  HowtoButton::Restyle(info);
  info->onClick.AddListener(on(&UI_DollAcc::OnClick_Info));

  // The doll's stage: a tap on it opens the picker too.
  engine::Button* stage = Button(go, "DollStage", "", {440.0f, 400.0f}, {0.0f, 440.0f});
  stage->GetComponent<engine::Image>()->color = Color{1.0f, 0.92f, 0.88f, 1.0f};
  stage->onClick.AddListener(on(&UI_DollAcc::OnClick_AddDoll));
  Label(stage->gameObject(), "Hint", Word("dollacc_pick"), 38, {400.0f, 80.0f});
  screen->m_addDollButton = stage->gameObject();
  // Fully transparent and switched off until there is a doll to show. It takes no taps, so they
  // reach the stage button beneath it.
  engine::Image* view = UiBuilder::CreateImage(stage->gameObject(), "DollSpine", Color{1.0f, 0.92f, 0.88f, 0.0f}, {320.0f, 370.0f});
  view->raycastTarget = false;
  view->gameObject()->SetActive(false);
  screen->m_dollSpine = view->gameObject();
  // Seven Japanese letters inside its edges.
  Button(go, "ShopButton", Word("dollacc_button_shop"), {200.0f, 80.0f}, {380.0f, 290.0f}, 25)
      ->onClick.AddListener(on(&UI_DollAcc::OnClick_GotoDecoShop));

  // The four buttons stand 230 apart and are 218 wide, which leaves gaps of 12.
  constexpr float kRowY = 185.0f;
  // Narrower than their pitch, so the four read as four buttons.
  constexpr Vector2 kRowButton{218.0f, 84.0f};
  Button(go, "PickButton", Word("dollacc_pick"), kRowButton, {-345.0f, kRowY})->onClick.AddListener(on(&UI_DollAcc::OnClick_AddDoll));
  Button(go, "ResetButton", Word("dollacc_button_strip"), kRowButton, {-115.0f, kRowY})->onClick.AddListener(on(&UI_DollAcc::OnClick_Reset));
  Button(go, "DeleteButton", Word("dollacc_button_undo"), kRowButton, {115.0f, kRowY})->onClick.AddListener(on(&UI_DollAcc::OnClick_Delete));
  Button(go, "ConfirmButton", Word("dollacc_button_confirm"), kRowButton, {345.0f, kRowY})->onClick.AddListener(on(&UI_DollAcc::OnClick_Confrim));

  GameObject* categories = UiBuilder::CreateRect(go, "Categories", {1000.0f, 90.0f})->gameObject();
  categories->transform()->setLocalPosition({0.0f, 85.0f, 0.0f});
  // Paired by index with UI_DollAcc::kWords: the label at i must name the category word at i, so a
  // change of order in one list needs the same change in the other.
  const char* labels[] = {"dollacc_cat_all", "dollacc_cat_head", "dollacc_cat_body", "dollacc_cat_back"};
  for (int i = 0; i < 4; ++i) {
    constexpr Vector2 kSize{220.0f, 80.0f};
    const std::string word = UI_DollAcc::kWords[i];
    // Centres run -345, -115, 115, 345, in line with the button row above.
    engine::Button* button = Button(categories, "Category_" + word, Word(labels[i]), kSize, {-345.0f + 230.0f * static_cast<float>(i), 0.0f});
    AddMark(button->gameObject(), kSize);
    engine::Ref<GameObject> me(button->gameObject());
    button->onClick.AddListener([self, me, word]() {
      if (!self) return;
      self->Change_Category(word);
      // Tinted after Change_Category, so the tapped button ends up highlighted whatever that call
      // did to the colours. Its new mark goes off as well, since the category has now been looked
      // at.
      Tint(me.get(), true);
      if (NewIcon* mark = me ? me->GetComponentInChildren<NewIcon>(true) : nullptr) mark->IsActive(false);
    });
    screen->m_categoryButtonList.emplace_back(button->gameObject());
  }
  GameObject* tabs = UiBuilder::CreateRect(go, "Tabs", {1000.0f, 80.0f})->gameObject();
  tabs->transform()->setLocalPosition({0.0f, -10.0f, 0.0f});
  screen->m_subCategoryRoot = tabs;

  // The holder is only a temporary parent for the cell that the list is laid out from, so it must
  // not be destroyed before RecycleScrollRect::Layout has run.
  GameObject* holder = GameObject::Create("CellHolder", go, true);
  UI_DollAcc_Item* cell = UI_DollAcc_Item::Layout(holder, "Cell", {170.0f, 190.0f});
  RecycleScrollRect* list = RecycleScrollRect::Layout(go, "List", {1000.0f, 640.0f}, cell->gameObject());
  GameObject::Destroy(holder);
  list->transform()->setLocalPosition({0.0f, -390.0f, 0.0f});
  list->IsGrid = true;
  // Five cells fill the width exactly: 5 * 170 plus 4 gaps of 30 is 970, and 15 of padding on both
  // sides makes the list's 1000. A change to the cell's width, the spacing or the column count has
  // to keep that sum.
  list->Segment = 5;
  list->Padding = {15.0f, 20.0f};
  list->Spacing = {30.0f, 30.0f};
  screen->m_scrollRect = list;

  SelectScroll_DollAcc* picker = SelectScroll_DollAcc::Layout(go, "DollPicker");
  // The same centre as the doll's stage, so the picker opens in the stage's place; it stays hidden
  // until then.
  picker->transform()->setLocalPosition({0.0f, 440.0f, 0.0f});
  picker->gameObject()->SetActive(false);
  screen->m_dollSelectScroll = picker;
  screen->m_howto = Howto(go);
}

}  // namespace game
