#include "game/tutorial/Tutorial_AreaLayout.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupCalls.h"
#include "game/store/Item_Store.h"
#include "game/tutorial/Tutorial_Adventure.h"
#include "game/tutorial/Tutorial_Area.h"
#include "game/tutorial/Tutorial_DollCreate.h"
#include "game/tutorial/Tutorial_DollFix.h"
#include "game/tutorial/Tutorial_Harvest.h"
#include "game/tutorial/Tutorial_Spin.h"
#include "game/tutorial/Tutorial_TeaShop.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using AREA = HowtoScript::AREA;

namespace {

const Color kCard{1.0f, 0.98f, 0.93f, 0.97f};
const Color kInk{0.2f, 0.15f, 0.1f, 1.0f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kFrameEdge{1.0f, 0.82f, 0.25f, 1.0f};
const Color kFrameGlow{1.0f, 0.9f, 0.5f, 0.18f};
constexpr int kChatBoxes = 5;

// The chat boxes' heights by number, from the screen's middle: each walkthrough puts the box of every
// line clear of what that line's step rings.
using Places = std::array<float, kChatBoxes>;
const Places kTeaShopPlaces{40, 190, 40, -60, -200};
const Places kHarvestPlaces{440, 440, 40, -510, -510};
const Places kDollCreatePlaces{-160, -210, 0, -210, -210};
const Places kAdventurePlaces{190, 140, 40, 0, -400};
const Places kSpinPlaces{400, 400, 400, 400, 400};
const Places kDollFixPlaces{60, 60, 60, 60, 60};

GameObject* Dim(GameObject* parent, const char* name) {
  engine::Image* dim = UiBuilder::CreatePanel(parent, name, {1080.0f, 1920.0f}, kDim);
  dim->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  return dim->gameObject();
}

// A highlight frame: a soft glow inside four bright edges, sized to what it frames when shown.
GameObject* Frame(GameObject* parent, const char* name) {
  engine::Image* glow = UiBuilder::CreatePanel(parent, name, {200.0f, 200.0f}, kFrameGlow);
  glow->raycastTarget = false;
  GameObject* go = glow->gameObject();
  struct Edge {
    const char* name;
    Vector2 min, max, size;
  };
  for (const Edge& e : {Edge{"Top", {0, 1}, {1, 1}, {0, 8}}, Edge{"Bottom", {0, 0}, {1, 0}, {0, 8}},
                        Edge{"Left", {0, 0}, {0, 1}, {8, 0}}, Edge{"Right", {1, 0}, {1, 1}, {8, 0}}}) {
    engine::Image* edge = UiBuilder::CreatePanel(go, e.name, {8.0f, 8.0f}, kFrameEdge);
    edge->raycastTarget = false;
    engine::RectTransform* rt = UiBuilder::RectOf(edge);
    rt->setAnchors(e.min, e.max);
    rt->setPivot({(e.min.x + e.max.x) * 0.5f, (e.min.y + e.max.y) * 0.5f});
    rt->setSizeDelta(e.size);
    rt->setAnchoredPosition({0.0f, 0.0f});
  }
  go->SetActive(false);
  return go;
}

GameObject* Hidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// The numbered chat boxes under "Chat", each a card with its speaker's head and its line.
void ChatBoxes(GameObject* overlay, const Places& places) {
  GameObject* chat = UiBuilder::CreateRect(overlay, "Chat", {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(chat));
  for (int i = 0; i < kChatBoxes; ++i) {
    engine::Image* card = FramePicture::Create(chat, std::to_string(i + 1), "speech_frame", {560.0f, 150.0f}, kCard);
    card->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(card), {0.5f, 0.5f}, {0.0f, places[static_cast<size_t>(i)]});
    GameObject* box = card->gameObject();
    // The speaker's head stands just left of the box.
    engine::Image* head = UiBuilder::CreateImage(box, "head", Color::white(), {150.0f, 150.0f});
    head->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(head), {0.0f, 0.5f}, {-60.0f, 0.0f});
    // Inside the drawn edge, clear of the head on the left.
    engine::Text* text = UiBuilder::CreateText(box, "MiddleTextNormal", "", 36, engine::TextAnchor::MiddleCenter, {470.0f, 120.0f});
    text->color = kInk;
    text->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 0.5f}, {20.0f, 0.0f});
    box->SetActive(false);
  }
}

// The overlay: its dim, pieces (made by the caller between the dim and the chat), chat boxes, then the
// tap target over all of it and the skip button over that.
template <class Pieces>
Pieces* Overlay(GameObject* root, const char* name) {
  GameObject* go = UiBuilder::CreateRect(root, name, {1080.0f, 1920.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(go));
  auto* pieces = go->AddComponent<Pieces>();
  pieces->m_rightBox_Full = Hidden(Dim(go, "RightBox_Full"));
  return pieces;
}

// At the top right, over the row of main-screen buttons the walkthroughs never point at; the adventure
// window has its title there, so its skip stands at the foot beside the window's close button.
void Finish(GameObject* overlay, Tutorial_Area* area, void (Tutorial_Area::*step)(), const Places& places,
            bool skipAtFoot = false) {
  ChatBoxes(overlay, places);
  engine::Ref<Tutorial_Area> self(area);
  engine::Image* tap = UiBuilder::CreatePanel(overlay, "TapTarget", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.0f});
  UiBuilder::Fill(UiBuilder::RectOf(tap));
  tap->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self, step] {
    if (self) (self.get()->*step)();
  });
  engine::Button* skip = UiBuilder::CreateButton(overlay, "Skip", PopupCalls::Text("tuto_skip"), {200.0f, 90.0f});
  if (skipAtFoot) {
    UiBuilder::Place(UiBuilder::RectOf(skip), {1.0f, 0.0f}, {-110.0f, 80.0f});
  } else {
    // Below the row of the photo and options buttons and the money row, so it covers neither.
    UiBuilder::Place(UiBuilder::RectOf(skip), {1.0f, 1.0f}, {-120.0f, -265.0f});
  }
  skip->onClick.AddListener([self] {
    if (self) self->OnClick_Skip();
  });
  overlay->SetActive(false);
}

GameObject* TeaShop(GameObject* root, Tutorial_Area* area) {
  auto* p = Overlay<Tutorial_TeaShop>(root, "TutoTeaShop");
  GameObject* go = p->gameObject();
  // Everything above the shop's item popup, which stays bright beside the item shown.
  GameObject* info = Dim(go, "RightBox_Info");
  UiBuilder::Place(UiBuilder::RectOf(info), {0.5f, 1.0f}, {0.0f, 0.0f});
  UiBuilder::RectOf(info)->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  UiBuilder::RectOf(info)->setPivot({0.5f, 1.0f});
  UiBuilder::RectOf(info)->setSizeDelta({0.0f, -520.0f});
  p->m_rightBox_info = Hidden(info);
  p->m_title = Frame(go, "Title");
  p->m_navi = Frame(go, "Navi");
  p->m_note = Frame(go, "Note");
  p->m_bill = Frame(go, "Bill");
  p->m_filter = Frame(go, "Filter");
  // The shown item: a frame the size of a list tile, bound to the item it rings.
  GameObject* item = Frame(go, "Item");
  UiBuilder::RectOf(item)->setSizeDelta({236.0f, 314.0f});
  item->AddComponent<Item_Store>();
  p->m_item = item;
  ButtonPopup* buy = ButtonPopup::Layout(go, "BottonButton", {300.0f, 110.0f});
  buy->interactable = false;
  p->m_bottonButton = Hidden(buy->gameObject());
  ButtonPopup* sell = ButtonPopup::Layout(go, "GarvageButton", {150.0f, 110.0f});
  sell->Initiate("", PopupCalls::Text("system_0423"), "button_red", "");
  sell->interactable = false;
  p->m_garvageButton = Hidden(sell->gameObject());
  Finish(go, area, &Tutorial_Area::OnClick_TeaShop, kTeaShopPlaces);
  return go;
}

// An overlay whose pieces are all frames, each named on its component's field.
template <class Pieces>
using FrameList = std::initializer_list<std::pair<engine::Ref<GameObject> Pieces::*, const char*>>;

template <class Pieces>
GameObject* FramesOnly(GameObject* root, const char* name, Tutorial_Area* area, void (Tutorial_Area::*step)(),
                       const Places& places, FrameList<Pieces> frames, bool skipAtFoot = false) {
  auto* p = Overlay<Pieces>(root, name);
  GameObject* go = p->gameObject();
  for (const auto& [field, frameName] : frames) p->*field = Frame(go, frameName);
  Finish(go, area, step, places, skipAtFoot);
  return go;
}

GameObject* Spin(GameObject* root, Tutorial_Area* area) {
  auto* p = Overlay<Tutorial_Spin>(root, "TutoSpin");
  GameObject* go = p->gameObject();
  p->m_OolItems = Frame(go, "OolItems");
  p->m_Doll = Frame(go, "Doll");
  // The two slots as the spinning area draws them, each with the plus it shows while empty.
  for (auto [field, name] : {std::pair{&Tutorial_Spin::m_OolSlot, "OolSlot"}, std::pair{&Tutorial_Spin::m_threadSlot, "ThreadSlot"}}) {
    GameObject* slot = Frame(go, name);
    UiBuilder::RectOf(slot)->setSizeDelta({190.0f, 190.0f});
    engine::Text* plus = UiBuilder::CreateText(slot, "AddIcon", "+", 80, engine::TextAnchor::MiddleCenter, {120.0f, 120.0f});
    plus->color = kFrameEdge;
    plus->raycastTarget = false;
    p->*field = slot;
  }
  p->m_guide = Frame(go, "Guide");
  p->m_gauge = Frame(go, "Gauge");
  engine::Image* full = UiBuilder::CreatePanel(go, "GaugeFull", {420.0f, 60.0f}, kFrameEdge);
  full->raycastTarget = false;
  p->m_gaugeFull = Hidden(full->gameObject());
  p->m_want = Frame(go, "Want");
  p->m_specDoll = Frame(go, "SpecDoll");
  Finish(go, area, &Tutorial_Area::OnClick_Spin, kSpinPlaces);
  return go;
}

}  // namespace

Tutorial_Area* Tutorial_AreaLayout::Build(GameObject* parent) {
  GameObject* root = UiBuilder::CreateLayer(parent, "Tutorial_Area", kSortingOrder);
  auto* area = root->AddComponent<Tutorial_Area>();
  area->m_tutoTeaShop = TeaShop(root, area);
  using H = Tutorial_Harvest;
  area->m_tutoHarvest = FramesOnly<H>(root, "TutoHarvest", area, &Tutorial_Area::OnClick_Harvest, kHarvestPlaces,
                                      {{&H::m_pot, "Pot"}, {&H::m_items, "Items"}, {&H::m_wantWater, "WantWater"},
                                       {&H::m_diedTree, "DiedTree"}, {&H::m_dry, "Dry"}, {&H::m_lamp, "Lamp"}, {&H::m_reset, "Reset"}});
  using C = Tutorial_DollCreate;
  area->m_tutoCreateDoll = FramesOnly<C>(root, "TutoCreateDoll", area, &Tutorial_Area::OnClick_CreateDoll, kDollCreatePlaces,
                                         {{&C::m_doll, "Doll"}, {&C::m_paper, "Paper"}, {&C::m_items, "Items"},
                                          {&C::m_cotton, "Cotton"}, {&C::m_paperItem, "PaperItem"},
                                          {&C::m_finishCreateDoll, "FinishCreateDoll"}, {&C::m_buttonNote, "ButtonNote"}});
  using A = Tutorial_Adventure;
  area->m_tutoAdventure = FramesOnly<A>(root, "TutoAdventure", area, &Tutorial_Area::OnClick_Adventure, kAdventurePlaces,
                                        {{&A::m_adventureSlot, "AdventureSlot"}, {&A::m_dollSlot, "DollSlot"}, {&A::m_items, "Items"},
                                         {&A::m_capybara, "Capybara"}, {&A::m_dolls, "Dolls"}, {&A::m_specialDoll, "SpecialDoll"}},
                                        true);
  area->m_tutoSpin = Spin(root, area);
  using F = Tutorial_DollFix;
  area->m_tutoFixDoll = FramesOnly<F>(root, "TutoFixDoll", area, &Tutorial_Area::OnClick_FixDoll, kDollFixPlaces,
                                      {{&F::m_doll, "Doll"}, {&F::m_items, "Items"}, {&F::m_thread, "Thread"},
                                       {&F::m_cotton, "Cotton"}, {&F::m_finishFixDoll, "FinishFixDoll"}});

  // The title of step 0 over the overlay; a tap on it reaches the overlay's tap target below.
  engine::Image* banner = FramePicture::Create(root, "Title", "popup_bg", {900.0f, 320.0f}, kCard);
  banner->raycastTarget = false;
  area->m_titleText = UiBuilder::CreateText(banner->gameObject(), "TitleText", "", 60, engine::TextAnchor::MiddleCenter, {860.0f, 160.0f});
  area->m_titleText->bold = true;
  area->m_titleText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(area->m_titleText.get()), {0.5f, 0.5f}, {0.0f, 40.0f});
  engine::Text* hint = UiBuilder::CreateText(banner->gameObject(), "TapHint", PopupCalls::Text("tuto_tap"), 32,
                                             engine::TextAnchor::MiddleCenter, {860.0f, 60.0f});
  hint->color = kInk;
  // Inside the frame's inner line.
  UiBuilder::Place(UiBuilder::RectOf(hint), {0.5f, 0.0f}, {0.0f, 80.0f});
  for (engine::Text* t : banner->gameObject()->GetComponentsInChildren<engine::Text>(true)) t->raycastTarget = false;
  area->m_title = Hidden(banner->gameObject());
  root->SetActive(false);
  return area;
}

}  // namespace game
