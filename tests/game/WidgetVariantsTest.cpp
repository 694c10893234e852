#include <string>
#include <vector>

#include "engine/ui/Scrollbar.h"
#include "game/core/SaveManager.h"
#include "game/doll/SelectScroll_Doll.h"
#include "game/doll/SelectScroll_Spin.h"
#include "game/doll/UI_DollMake.h"
#include "game/garden/UI_Adventure.h"
#include "game/kitchen/SelectScroll_Roasting.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/widgets/SelectScroll_DollAcc.h"
#include "game/widgets/SelectScroll_DollFix.h"
#include "game/widgets/SelectScroll_SpinnDoll.h"
#include "game/widgets/UI_ScrollAddIcon.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/WidgetSlotsFixture.h"

using game::SelectScroll;

namespace {

// Three owned items and a recorder of every value a picker reports.
class VariantTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    for (const char* name : {"Dirt1", "Dirt2", "Pot_S_1"}) {
      codes.push_back(Code(name));
      items->Add_Item(codes.back(), 1);
    }
  }
  SelectScroll::Func Record() {
    return [this](int c) { got.push_back(c); };
  }
  // A tap at the picker's own position: a tap on its current slot.
  void TapCentre(SelectScroll* picker) {
    engine::Vector3 p = picker->transform()->position();
    Tap({p.x, p.y});
  }

  std::vector<int> codes;
  std::vector<int> got;
};

// Every item variant reports -1 when it is hidden without a choice, and the ones that keep the
// picker open after a tap on the current slot report its code, then -1 when the screen hides it.
TEST_F(VariantTest, ItemVariantsReportTheCodeThenMinusOne) {
  struct Case {
    const char* name;
    std::function<SelectScroll*()> open;
    bool confirms;
  };
  const Case cases[] = {
      {"Roasting", [&] { auto* p = game::SelectScroll_Roasting::Layout(canvas, "Roasting"); p->Initialize(codes, Record()); return p; }, true},
      {"SpinnDoll", [&] { auto* p = game::SelectScroll_SpinnDoll::Layout(canvas, "SpinnDoll"); p->Initialize(codes, Record(), game::UI_Doll_AddButton::BODY_TYPE::body, 0); return p; }, true},
      {"Spin", [&] { auto* p = game::SelectScroll_Spin::Layout(canvas, "Spin"); p->Initialize(codes, Record(), std::string("thread")); return p; }, true},
      {"DollFix", [&] { auto* p = game::SelectScroll_DollFix::Layout(canvas, "DollFix"); p->Initialize(codes, Record(), game::UI_Doll_AddButton::BODY_TYPE::body, codes[1]); return p; }, false},
      {"Doll", [&] { auto* p = game::SelectScroll_Doll::Layout(canvas, "Doll"); p->Initialize(codes, Record(), game::UI_Doll_AddButton::BODY_TYPE::ear, 0); return p; }, false},
  };
  for (const Case& c : cases) {
    got.clear();
    SelectScroll* picker = c.open();
    Frame(30);
    ASSERT_TRUE(picker->gameObject()->activeSelf()) << c.name;
    EXPECT_TRUE(got.empty()) << c.name;
    TapCentre(picker);
    Frame();
    if (c.confirms) {
      EXPECT_EQ(got, (std::vector<int>{codes[0]})) << c.name;
      EXPECT_TRUE(picker->gameObject()->activeSelf()) << c.name;
    }
    picker->gameObject()->SetActive(false);
    EXPECT_EQ(got.back(), -1) << c.name;
    if (c.confirms) {
      EXPECT_EQ(got, (std::vector<int>{codes[0], -1})) << c.name;
    }
    engine::GameObject::Destroy(picker->gameObject());
    Frame();
  }
}

// The spinning picker lists owned items only, then the thread shop's add slot.
TEST_F(VariantTest, SpinListsOwnedItemsThenTheThreadShop) {
  auto* picker = game::SelectScroll_Spin::Layout(canvas, "Spin");
  std::vector<int> list = codes;
  list.push_back(Code("Dirt4"));  // not owned
  picker->Initialize(list, Record(), std::string("thread"));
  Frame();
  ASSERT_EQ(picker->SlotCount(), 4);
  auto* add = picker->m_itemObjectList.back()->GetComponent<game::UI_ScrollAddIcon>();
  ASSERT_TRUE(add);
  EXPECT_EQ(add->m_subCategory, "thread");
  // Souls with none owned: no row, the picker hides (and says -1).
  got.clear();
  picker->Initialize({Code("Dirt4")}, Record(), std::string("Soul"));
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  EXPECT_EQ(got, (std::vector<int>{-1}));
}

// The roasting picker's tap also puts the roasting count back to 1.
TEST_F(VariantTest, RoastingTapResetsTheCount) {
  engine::GameObject* screen = engine::GameObject::Create("Roast", canvas, true);
  auto* roasting = screen->AddComponent<game::UI_Roasting>();
  roasting->m_count = 4;
  auto* picker = game::SelectScroll_Roasting::Layout(screen, "Roasting");
  picker->Initialize(codes, Record());
  Frame(30);
  TapCentre(picker);
  EXPECT_EQ(got, (std::vector<int>{codes[0]}));
  EXPECT_EQ(roasting->m_count, 1);
}

// Paper patterns: an unowned current pattern is previewed on the doll-making screen; a tap on the
// current one previews it and ends the choosing, closing the picker.
TEST_F(VariantTest, DollPickerPreviewsAndClosesOnTap) {
  engine::GameObject* screen = engine::GameObject::Create("DollMake", canvas, true);
  auto* make = screen->AddComponent<game::UI_DollMake>();
  auto* picker = game::SelectScroll_Doll::Layout(screen, "Doll");
  int unowned = Code("Dirt4");
  picker->Initialize({codes[0], unowned}, Record(), game::UI_Doll_AddButton::BODY_TYPE::leg, unowned);
  EXPECT_EQ(picker->m_currentIndex, 1);
  Frame(30);
  // What the preview drew last: the leg of the pattern the picker shows.
  auto previewedLeg = [make] { return make->m_prevDollInfo->m_legImageName; };
  const std::string unownedSprite = game::ItemManager::instance()->Get_ItemInfo(unowned)->m_strMainSpriteName;
  EXPECT_EQ(previewedLeg(), unownedSprite);
  picker->ChangeCenter(0);
  Frame(2);
  EXPECT_EQ(previewedLeg(), unownedSprite);  // an owned pattern is not previewed while current
  picker->Func_MouseUp();
  // The tap previews it and ends the choosing: the preview is the recipe's again, which has no leg.
  EXPECT_EQ(previewedLeg(), "");
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  EXPECT_EQ(got, (std::vector<int>{-1}));
}

// Saved dolls for a doll seat: the seated ones are skipped; a tap gives the key, hiding the empty key.
TEST_F(VariantTest, SpinDollFillReportsTheKeyThenTheEmptyKey) {
  game::SaveManager* save = game::SaveManager::instance();
  int part = Code("Dirt1");
  for (const char* key : {"Doll_1", "Doll_2", "Doll_3"}) save->Save_DollInfo(key, key, {part, part, part, part, part}, {}, 50, false);
  engine::GameObject* screen = engine::GameObject::Create("Adventure", canvas, true);
  screen->AddComponent<game::UI_Adventure>()->m_seat1 = "Doll_1";
  auto* picker = game::SelectScroll_Spin::Layout(screen, "Spin", true);
  std::vector<std::string> keys;
  picker->Initialize({"Doll_1", "Doll_2", "Missing", "Doll_3"}, screen, [&](const std::string& k) { keys.push_back(k); });
  Frame(30);
  EXPECT_EQ(picker->SlotCount(), 2);
  EXPECT_EQ(picker->GetSelectDollCode(), "Doll_2");
  picker->Func_MouseUp();
  EXPECT_TRUE(picker->gameObject()->activeSelf());
  picker->gameObject()->SetActive(false);
  EXPECT_EQ(keys, (std::vector<std::string>{"Doll_2", ""}));
}

// The accessory and repair pickers list saved dolls only; a repair fill adds the doll items after them.
TEST_F(VariantTest, DollListsSkipKeysWithoutASavedDoll) {
  int part = Code("Dirt1");
  game::SaveManager::instance()->Save_DollInfo("Doll_1", "A", {part, part, part, part, part}, {}, 10, false);
  auto* acc = game::SelectScroll_DollAcc::Layout(canvas, "Acc");
  acc->Initialize({"Missing", "Doll_1"});
  EXPECT_EQ(acc->SlotCount(), 1);
  auto* fix = game::SelectScroll_DollFix::Layout(canvas, "Fix");
  fix->Initialize(std::vector<std::string>{"Doll_1", "Missing"}, {codes[0], codes[1]});
  EXPECT_EQ(fix->SlotCount(), 3);
  EXPECT_EQ(fix->GetSelectDollCode(), "Doll_1");
}

}  // namespace
