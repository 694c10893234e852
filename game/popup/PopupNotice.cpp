/*
 * Lays out and drives one popup window that serves for won items, composed tea pictures, and dolls
 * being won, named or looked at. Layout builds every part once and leaves it hidden; each opener
 * then clears the slots, switches the window on, fills the middle slot or several, and decides
 * which of the message, gauge, name box and buttons show. LateUpdate shrinks the window to the
 * parts left showing, so openers do no sizing. Opening also prepares the later taps: the shelf key
 * for naming, the doll record for the note, and the share type with its record or item code.
 * Counts, notice rows and the favourite marker belong after the opening call, because opening
 * clears or hides them.
 */
#include "game/popup/PopupNotice.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameConstant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/KoreanParticle.h"
#include "game/core/TextFormat.h"
#include "game/popup/IPopupDollView.h"
#include "game/popup/IPopupMainScreen.h"
#include "game/popup/IPopupQuest.h"
#include "game/popup/IPopupSeason.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/popup/Popup_Notice_ItemList.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// Layout makes this many item slots and as many picture holders, paired by index. Index 1 is the
// middle, where single items, composed pictures and dolls stand.
constexpr int kSlotCount = 3;

// The window at its tallest, and where its parts stand down from its top.
constexpr float kFullHeight = 1400.0f;
// Anchored at the middle of the top edge, so offsets going down are negative.
constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr float kItemsCentre = 500.0f;
constexpr float kGaugeCentre = 740.0f;
constexpr float kMessageCentre = 870.0f;
constexpr float kListCentre = 1120.0f;
// The lowest edge of each part (the items' names, the gauge, the message, the list), and the height
// the parts standing on the window's foot take (the name box, the note and share buttons).
constexpr float kItemsFoot = 830.0f;
// The gauge is 120 tall about 740, so it ends at 740 + 60 = 800. The message box, 260 tall about
// 870, ends at 870 + 130 = 1000. A change to a centre or a size must be carried into these values
// too.
constexpr float kGaugeFoot = 800.0f;
constexpr float kMessageFoot = 1000.0f;
constexpr float kListFoot = 1240.0f;
// The name box stands 160 above the foot and is 220 tall, so its top is at 380; the value leaves
// 40 clear above it. The buttons work the same way: 80 + 110 = 190, plus 40 gives 230.
constexpr float kNameBoxStack = 420.0f;
constexpr float kButtonStack = 230.0f;
constexpr float kBottomMargin = 80.0f;

// A part whose middle stands that far down from the window's top.
void PlaceDown(engine::RectTransform* rect, float centre) {
  // The offset given is that of the rect's top edge. The slots, 420 tall with their centre at 500,
  // get 210 - 500 = -290 and so reach from 290 to 710 below the window's top. The rect must
  // already have its size.
  UiBuilder::Place(rect, kTop, {0.0f, rect->sizeDelta().y * 0.5f - centre});
}

// Takes a null object and gives null for a missing child, for parts that may be absent; the
// Require calls are for those that must exist.
GameObject* FindIn(const GameObject* go, std::string_view name) {
  engine::Transform* t = go ? go->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// A slot's name label ("Name"); the first text of a slot laid out without one.
engine::Text* FirstText(GameObject* go) {
  if (!go) return nullptr;
  if (engine::Transform* name = go->transform()->Find("Name")) {
    if (auto* text = name->gameObject()->GetComponent<engine::Text>()) return text;
  }
  // Also reached when a "Name" child exists but carries no text.
  return go->GetComponentInChildren<engine::Text>(true);
}

// A typed name must not open rich-text tags in the labels it is shown in.
std::string EscapeRich(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    // The zero-width space after each '<' keeps the label from reading a tag there, while the name
    // still looks as it was typed.
    if (c == '<') out += "\u200B";
  }
  return out;
}

}  // namespace

// The child names given here are a contract with the rest of the class, which finds the glow, the
// doll view, the plate, the slider parts and the confirm button by name at run time. Labels are
// created empty and get their words when the popup opens. The component is added first, so that
// its fields can be filled and the listeners can hold it.
PopupNotice* PopupNotice::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "PopupNotice", {920.0f, 1400.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<PopupNotice>();
  // A soft drawn glow and sparkles behind what was won, tinted warm.
  // What stands under the title is measured from the window's top, so the window can end under the
  // lowest part shown (FitWindow).
  engine::Image* halo = UiBuilder::CreateImage(go, "Effect_Halo", engine::Color{1.0f, 0.9f, 0.55f, 0.75f}, {700.0f, 700.0f});
  PlaceDown(UiBuilder::RectOf(halo), kItemsCentre);
  engine::Image* glitter = UiBuilder::CreateImage(go, "ItemGlitter", engine::Color{1.0f, 0.95f, 0.7f, 0.9f}, {500.0f, 500.0f});
  PlaceDown(UiBuilder::RectOf(glitter), kItemsCentre);
  for (engine::Image* shine : {halo, glitter}) {
    // The glow is decoration and must not catch taps meant for what lies around it.
    shine->raycastTarget = false;
    if (FramePicture::Dress(shine, shine == halo ? "glow_halo" : "glitter", shine->color)) shine->type = engine::Image::Type::Simple;
  }
  p->m_titleText = UiBuilder::CreateText(go, "Title", "", 54, engine::TextAnchor::MiddleCenter, {840.0f, 100.0f});
  p->m_titleText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -80.0f});
  // A close button ends the popup as a tap beside it does.
  engine::Button* close = CloseButton::Create(go, "Close", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  // The manager is fetched at the tap, not while laying out, since asking for it too early would
  // make a bare one.
  close->onClick.AddListener([] { PopupManager::instance()->OnClick_RightBox(); });

  GameObject* slots = UiBuilder::CreateRect(go, "Slots", {900.0f, 420.0f})->gameObject();
  PlaceDown(UiBuilder::RectOf(slots), kItemsCentre);
  for (int i = 0; i < kSlotCount; ++i) {
    // The three columns stand at x = -280, 0 and 280, so slot 1 is the centre one.
    const float x = (static_cast<float>(i) - 1.0f) * 280.0f;
    Item_UI* slot = Item_UI::Layout(slots, "Slot" + std::to_string(i), {200.0f, 200.0f});
    UiBuilder::Place(UiBuilder::RectOf(slot), {0.5f, 0.5f}, {x, 30.0f});
    // The name stands wholly under the picture and is drawn after it, so a tall picture never hides it.
    engine::Text* label = UiBuilder::CreateText(slot->gameObject(), "Name", "", 30, engine::TextAnchor::MiddleCenter, {260.0f, 60.0f});
    UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 0.0f}, {0.0f, -70.0f});
    label->raycastTarget = false;
    // Slot i and holder i are added in the same pass, so the two lists have equal length and one
    // index check covers both. The slot shows an item's icon; the holder at the same column shows
    // composed pictures or a doll.
    p->m_popupItemSlot.emplace_back(slot);

    GameObject* holder = UiBuilder::CreateRect(slots, "ItemImage" + std::to_string(i), {400.0f, 400.0f})->gameObject();
    UiBuilder::Place(UiBuilder::RectOf(holder), {0.5f, 0.5f}, {x, 0.0f});
    engine::Text* hl = UiBuilder::CreateText(holder, "Text", "", 36, engine::TextAnchor::MiddleCenter, {600.0f, 60.0f});
    UiBuilder::Place(UiBuilder::RectOf(hl), {0.5f, 0.0f}, {0.0f, -20.0f});
    UiBuilder::CreateImage(holder, "Picture", engine::Color{0.9f, 0.85f, 0.8f, 1.0f}, {300.0f, 300.0f});
    UiBuilder::CreateRect(holder, "DollSpine", {360.0f, 360.0f});
    // DrawDoll uses the middle holder alone, so the other two get no plate and it is looked up as
    // a part that may be missing.
    if (i == 1) {
      // The name's plate, under the name label below the doll, not over the doll's face.
      engine::Image* plate = UiBuilder::CreateImage(holder, "Text_Title", engine::Color{0.31f, 0.475f, 0.416f, 0.2f}, {420.0f, 70.0f});
      FramePicture::Dress(plate, "panel_card", engine::Color{0.86f, 0.93f, 0.89f, 1.0f});
      UiBuilder::Place(UiBuilder::RectOf(plate), {0.5f, 0.0f}, {0.0f, -20.0f});
    }
    holder->SetActive(false);
    p->m_itemImageRoots.emplace_back(holder);
  }
  // The template that ComposeImages copies for each sprite. It stays hidden, so its copies must be
  // switched on.
  p->m_baseImage = UiBuilder::CreateImage(slots, "BaseImage", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {200.0f, 200.0f});
  p->m_baseImage->gameObject()->SetActive(false);

  GameObject* base = UiBuilder::CreatePanel(go, "PopupBase", {820.0f, 260.0f}, engine::Color{0.95f, 0.92f, 0.88f, 1.0f})->gameObject();
  PlaceDown(UiBuilder::RectOf(base), kMessageCentre);
  p->m_popupBase = base;
  p->m_contextText = UiBuilder::CreateText(base, "Context", "", 38, engine::TextAnchor::MiddleCenter, {780.0f, 240.0f});

  GameObject* gauge = UiBuilder::CreateRect(go, "Gauge", {700.0f, 120.0f})->gameObject();
  PlaceDown(UiBuilder::RectOf(gauge), kGaugeCentre);
  engine::Image* groove = UiBuilder::CreateImage(gauge, "Slider", engine::Color{0.85f, 0.84f, 0.8f, 1.0f}, {500.0f, 36.0f});
  FramePicture::Dress(groove, "bar_bg");
  GameObject* sliderGo = groove->gameObject();
  engine::Image* fill = UiBuilder::CreateImage(sliderGo, "Fill", engine::Color{0.48f, 0.62f, 0.45f, 1.0f}, {0.0f, 36.0f});
  FramePicture::Dress(fill, "bar_fill");
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = sliderGo->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // The gauge shows a value and must not be dragged.
  slider->interactable = false;
  UiBuilder::Place(UiBuilder::RectOf(UiBuilder::CreateText(gauge, "percent", "", 32, engine::TextAnchor::MiddleRight, {140.0f, 50.0f})),
                   {1.0f, 0.5f}, {-10.0f, 0.0f});
  UiBuilder::Place(UiBuilder::RectOf(UiBuilder::CreateText(gauge, "name", "", 32, engine::TextAnchor::MiddleLeft, {200.0f, 50.0f})),
                   {0.0f, 1.0f}, {100.0f, 0.0f});
  gauge->SetActive(false);
  p->m_slider = gauge;

  GameObject* nameBox = UiBuilder::CreatePanel(go, "DollNameBox", {820.0f, 220.0f}, engine::Color{0.95f, 0.92f, 0.88f, 1.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(nameBox), {0.5f, 0.0f}, {0.0f, 160.0f});
  // The field and its confirm side by side, clear of each other and of the box's edges.
  GameObject* field = UiBuilder::CreatePanel(nameBox, "InputField", {500.0f, 100.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f})->gameObject();
  // In the 820 wide box the field takes 40 to 540 and the confirm 560 to 780, which leaves a gap
  // of 20 between them.
  UiBuilder::Place(UiBuilder::RectOf(field), {0.0f, 0.5f}, {40.0f, 0.0f});
  engine::Text* placeholder = UiBuilder::CreateText(field, "Placeholder", "", 34, engine::TextAnchor::MiddleLeft, {460.0f, 90.0f});
  placeholder->color = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Text* typed = UiBuilder::CreateText(field, "Text", "", 34, engine::TextAnchor::MiddleLeft, {460.0f, 90.0f});
  // While typing, the name is shown exactly as entered, with no tags read; EscapeRich does the
  // same service for the label under the doll.
  typed->supportRichText = false;
  auto* input = field->AddComponent<engine::InputField>();
  input->textComponent = typed;
  input->placeholder = placeholder;
  input->setCharacterLimit(10);
  p->m_dollNameField = input;
  // This ref is the placeholder, not the typed text: DrawDoll writes the naming hint into it.
  p->m_nameInputText = placeholder;
  ButtonPopup* confirm = ButtonPopup::Layout(nameBox, "ButtonInput", {220.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(confirm), {1.0f, 0.5f}, {-40.0f, 0.0f});
  confirm->Initiate("", "", "button_green", "");
  nameBox->SetActive(false);
  p->m_dollNameBox = nameBox;
  // Each edit stores the text and arms the confirm, so a tap on the confirm does nothing until
  // something has been typed.
  input->onValueChanged.AddListener([p](const std::string& t) {
    p->InputName(t);
    p->Can_ConfirmName();
  });
  confirm->onClick.AddListener([p] { p->OnClick_Input(); });

  ButtonPopup* note = ButtonPopup::Layout(go, "NoteButton", {320.0f, 110.0f});
  // At -180 and 180 the two 320 wide buttons stand 40 apart. Each keeps its own side when the
  // other is hidden.
  UiBuilder::Place(UiBuilder::RectOf(note), {0.5f, 0.0f}, {-180.0f, 80.0f});
  note->Initiate("", "", "button_normal", "");
  note->onClick.AddListener([p] { p->OnClick_NoteButton(); });
  p->m_noteButton = note->gameObject();
  p->m_noteButtonText = note->m_text;
  ButtonPopup* share = ButtonPopup::Layout(go, "ShareButton", {320.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(share), {0.5f, 0.0f}, {180.0f, 80.0f});
  share->Initiate("", "", "button_green", "");
  share->onClick.AddListener([p] { p->OnClick_Share(); });
  p->m_shareButton = share->gameObject();
  p->m_shareButtonText = share->m_text;
  note->gameObject()->SetActive(false);
  share->gameObject()->SetActive(false);

  p->m_noticeList = Popup_Notice_ItemList::Layout(go);
  PlaceDown(UiBuilder::RectOf(p->m_noticeList.get()), kListCentre);
  // LayoutPart returns this popup without hiding it, so it has to switch itself off here. OnEnable
  // then runs at the first opening.
  go->SetActive(false);
  return p;
}

// Button labels are read at each opening, when the text table is there to ask. The list and the
// favourite marker are put away here, so a caller has to set them after the popup is switched on
// or they are lost.
void PopupNotice::OnEnable() {
  if (m_shareButtonText) m_shareButtonText->text = PopupCalls::Text("toast_0062");
  if (m_noteButtonText) m_noteButtonText->text = PopupCalls::Text("toast_0063");
  if (m_noticeList) m_noticeList->Disable_This();
  // IFavoriteMarker is a bare interface with no route to its object, hence the cast across to
  // Component. The search includes hidden children.
  if (auto* marker = dynamic_cast<engine::Component*>(gameObject()->GetComponentInChildren<IFavoriteMarker>(true))) {
    marker->gameObject()->SetActive(false);
  }
}

// Refitting each frame lets any method switch parts on or off in any order without asking for a
// new size.
void PopupNotice::LateUpdate() { FitWindow(); }

// The height is the lowest edge among the shown parts plus the room for what stands on the foot. A
// picture with a share button gives 830 + 230 = 1060, and a message with buttons gives 1000 + 230
// = 1230. A message with the name box would need 1420 and is held to 1400.
void PopupNotice::FitWindow() {
  auto shown = [](const engine::Ref<GameObject>& go) { return go && go->activeSelf(); };
  float foot = kItemsFoot;
  if (shown(m_slider)) foot = std::max(foot, kGaugeFoot);
  if (shown(m_popupBase)) foot = std::max(foot, kMessageFoot);
  if (m_noticeList && m_noticeList->gameObject()->activeSelf()) foot = std::max(foot, kListFoot);
  float stack = kBottomMargin;
  // The name box reaches higher than the buttons, so its room is enough when both are counted.
  if (shown(m_dollNameBox)) stack = kNameBoxStack;
  else if (shown(m_noteButton) || shown(m_shareButton)) stack = kButtonStack;
  const float height = std::min(kFullHeight, foot + stack);
  engine::RectTransform* rect = UiBuilder::RectOf(gameObject());
  // The width is kept, and the size is written only when the height differs, so a settled window
  // is not resized every frame.
  if (rect->sizeDelta().y != height) rect->setSizeDelta({rect->sizeDelta().x, height});
}

// If the popup has no marker, func is dropped without being called, so a caller must not depend on
// it to carry on. The same holds for the overload taking a string code.
void PopupNotice::Active_Marker(int itemCode, IFavoriteMarker::End_Func func) {
  if (IFavoriteMarker* marker = gameObject()->GetComponentInChildren<IFavoriteMarker>(true)) marker->Set_Active(itemCode, std::move(func));
}

void PopupNotice::Active_Marker(const std::string& code, IFavoriteMarker::End_Func func) {
  if (IFavoriteMarker* marker = gameObject()->GetComponentInChildren<IFavoriteMarker>(true)) marker->Set_Active(code, std::move(func));
}

// An item without info gives an empty label, not an error. The season pass takes its name from the
// current season instead of the item table.
std::string PopupNotice::ItemLabel(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return "";
  if (info->m_strVariableName == "SeasonPass") return IPopupSeason::Get().Get_SeasonName();
  return info->m_strKorName;
}

// Puts the content, bold and coloured, in place of the first pair of braces and whatever they
// enclose; later pairs stay as they are. With an opening brace but no closing one, the content
// goes in front of the whole text. A text without a brace returns unchanged and skips the particle
// step.
std::string PopupNotice::MakeContext(const std::string& text, const std::string& content) {
  if (text.find('{') == std::string::npos) return text;
  const std::string head = "<color=#F98062><b>" + content + "</b></color>";
  const size_t open = text.find('{');
  const size_t close = text.find('}', open);
  // The words around the place stay, and a particle after it follows the name put there.
  return KoreanParticle::Resolve(close == std::string::npos ? head + text : text.substr(0, open) + head + text.substr(close + 1));
}

void PopupNotice::ShowGlow(bool on) {
  if (GameObject* halo = FindIn(gameObject(), "Effect_Halo")) halo->SetActive(on);
  if (GameObject* glitter = FindIn(gameObject(), "ItemGlitter")) glitter->SetActive(on);
}

// Common start of the display openers, which show a picture without title or message. The share
// button is left alone here because each of those openers switches it on itself, and the note
// button only when the doll is not viewed from the note.
void PopupNotice::OpenPictureOnly() {
  ShowGlow(false);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  m_popupBase->SetActive(false);
  m_dollNameBox->SetActive(false);
  m_titleText->gameObject()->SetActive(false);
  m_noteButton->SetActive(false);
}

// Leaves every slot and holder hidden, so it must run before anything is filled in, and whatever a
// caller needs has to be switched on again afterwards.
void PopupNotice::ResetSlots() {
  for (auto& slot : m_popupItemSlot) {
    if (!slot) continue;
    slot->gameObject()->SetActive(false);
    // A count belongs to the popup that wrote it.
    if (slot->m_textCount) slot->m_textCount->text.clear();
  }
  for (auto& holder : m_itemImageRoots) {
    if (!holder) continue;
    // The search can return an image on the holder itself, which is handled separately below. The
    // pictures inside are switched off one by one, so they stay hidden when the holder is next
    // shown for something else.
    for (engine::Image* image : holder->GetComponentsInChildren<engine::Image>(true))
      if (image->gameObject() != holder.get()) image->gameObject()->SetActive(false);
    holder->SetActive(false);
    // The doll view is created without an Image, so the loop above does not reach it.
    if (GameObject* view = FindIn(holder, "DollSpine")) view->SetActive(false);
  }
}

// An empty text hides the whole box and leaves the old words in it, so the box must be shown
// through here or together with a new text.
void PopupNotice::SetMessage(const std::string& text) {
  if (text.empty()) {
    m_popupBase->SetActive(false);
    return;
  }
  m_popupBase->SetActive(true);
  m_contextText->text = text;
}

void PopupNotice::SetTitle(const std::string& title) {
  m_titleText->gameObject()->SetActive(!title.empty());
  if (!title.empty()) m_titleText->text = title;
}

// Shows one item in the middle slot at one and a half times its size. An item without info leaves
// all slots hidden, which is also how an empty item list ends up.
void PopupNotice::SingleItem(int itemCode) {
  ResetSlots();
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) return;
  Item_UI* slot = m_popupItemSlot[1].get();
  slot->gameObject()->SetActive(true);
  m_baseImage->gameObject()->SetActive(false);
  slot->Initialize(itemCode);
  slot->transform()->setLocalScale({1.5f, 1.5f, 1.5f});
  if (engine::Text* label = FirstText(slot->gameObject())) label->text = ItemLabel(itemCode);
}

// Shows an item in the slot of its place in the list. With three slots, a fourth item (index 3) is
// logged and left out.
void PopupNotice::MultiItem(int itemCode, int index) {
  if (index < 0 || index >= static_cast<int>(m_popupItemSlot.size())) {
    engine::Log::Warning("PopupNotice: no slot " + std::to_string(index) + " for item " + std::to_string(itemCode));
    return;
  }
  Item_UI* slot = m_popupItemSlot[index].get();
  if (!ItemManager::instance()->Get_ItemInfo(itemCode)) {
    slot->gameObject()->SetActive(false);
    return;
  }
  slot->gameObject()->SetActive(true);
  // The holder shares the column with the slot, so a picture left in it would stand over the icon.
  m_itemImageRoots[index]->SetActive(false);
  m_baseImage->gameObject()->SetActive(false);
  slot->Initialize(itemCode);
  // The slot may be the middle one, last enlarged by SingleItem.
  slot->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::Text* label = FirstText(slot->gameObject())) label->text = ItemLabel(itemCode);
}

// The context fills the places in the text through TextFormat, and only when both are present. The
// popup is switched on before the slots are filled, and the type comes last because it settles
// which foot parts show.
void PopupNotice::SetGettingPopup(const std::string& title, const std::string& textCode, const std::vector<int>& itemCodes,
                                  POPUP_TYPE type, const std::string& context) {
  ResetSlots();
  ShowGlow(true);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  std::string text = PopupCalls::Text(textCode);
  if (!text.empty() && !context.empty()) text = TextFormat::Format(text, {context});
  SetMessage(text);
  for (auto& slot : m_popupItemSlot) slot->gameObject()->SetActive(false);
  SetTitle(title);
  // An empty list is passed on as item 0.
  if (itemCodes.size() < 2) {
    SingleItem(itemCodes.empty() ? 0 : itemCodes[0]);
  } else {
    // A code below 1 keeps its place free: the list 5, 0, 7 fills slots 0 and 2 and leaves the
    // middle empty.
    for (size_t i = 0; i < itemCodes.size(); ++i)
      if (itemCodes[i] >= 1) MultiItem(itemCodes[i], static_cast<int>(i));
  }
  Set_Type(type);
}

// Here the place in the text takes the item's own label, highlighted by MakeContext.
void PopupNotice::SetGettingPopup(const std::string& title, const std::string& textCode, int itemCode, POPUP_TYPE type,
                                  const std::string& /*context*/) {
  ResetSlots();
  ShowGlow(true);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  SetMessage(MakeContext(PopupCalls::Text(textCode), ItemLabel(itemCode)));
  for (auto& slot : m_popupItemSlot) slot->gameObject()->SetActive(false);
  SetTitle(title);
  SingleItem(itemCode);
  Set_Type(type);
}

void PopupNotice::SetGettingPopup(const std::string& title, const std::string& textCode, int itemCode, POPUP_TYPE type,
                                  const std::vector<std::string>& imageNames) {
  ResetSlots();
  ShowGlow(true);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  const std::string text = PopupCalls::Text(textCode);
  SetMessage(text);
  // SetMessage has already decided from the raw text whether the box shows. The final words
  // replace it here, and an item code below 1 leaves the box standing with no words.
  if (!text.empty()) m_contextText->text = itemCode < 1 ? "" : MakeContext(text, ItemLabel(itemCode));
  SetTitle(title);
  ComposedPicture(itemCode, imageNames, 1);
  // Kept for OnClick_Share, which needs it once Set_Type has turned the share button on for a tea.
  m_itemCode_ForShare = itemCode;
  Set_Type(type);
}

// Builds the item's picture from several sprites in one holder. ResetSlots has to come before the
// holder is switched on, since it hides all of them. The index is not checked, so it must name an
// existing slot; the callers here pass 1.
void PopupNotice::ComposedPicture(int itemCode, const std::vector<std::string>& names, int slotIndex) {
  m_baseImage->gameObject()->SetActive(false);
  ResetSlots();
  GameObject* holder = m_itemImageRoots[slotIndex].get();
  holder->SetActive(true);
  ComposeImages(holder, names, true);
  engine::Text* label = holder->RequireComponentIn<engine::Text>("Text");
  // The new copies were added after the label and would be drawn over it.
  label->transform()->SetAsLastSibling();
  const std::string itemName = itemCode < 1 ? std::string() : ItemLabel(itemCode);
  label->text = itemName;
  if (engine::Text* slotLabel = FirstText(m_popupItemSlot[slotIndex]->gameObject())) slotLabel->text = itemName;
}

// Replaces the pictures composed in a slot holder by copies of the base image, one per sprite name;
// centred copies at scale 1 when the slot's own layout is to be reset.
void PopupNotice::ComposeImages(GameObject* holder, const std::vector<std::string>& names, bool centred) {
  // Only copies from an earlier call are removed; the holder's own picture and plate carry other
  // names and stay.
  for (engine::Image* image : holder->GetComponentsInChildren<engine::Image>(true))
    if (image->gameObject()->name() == "Composed") GameObject::Destroy(image->gameObject());
  for (const std::string& name : names) {
    // Each copy goes in after the last, so the order of the names is the drawing order, with later
    // sprites on top.
    GameObject* copy = GameObject::Instantiate(m_baseImage->gameObject(), holder->transform());
    copy->setName("Composed");
    auto* image = copy->GetComponent<engine::Image>();
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, name);
    // The size comes from the sprite, so the sprite has to be set first.
    image->SetNativeSize();
    if (centred) {
      copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
      UiBuilder::RectOf(copy)->setAnchoredPosition({0.0f, 0.0f});
      image->setEnabled(true);
    }
    copy->SetActive(true);
  }
}

// Changes one slot and leaves its neighbours as they are, so several calls can build up a row
// after the popup is opened. The icon slot in that column is hidden to make room. An index outside
// the holders is ignored.
void PopupNotice::SetItemSlot(int itemCode, int slotIndex, const std::vector<std::string>& imageNames) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(m_itemImageRoots.size())) return;
  m_popupItemSlot[slotIndex]->gameObject()->SetActive(false);
  GameObject* holder = m_itemImageRoots[slotIndex].get();
  holder->SetActive(true);
  if (GameObject* view = FindIn(holder, "DollSpine")) view->SetActive(false);
  ComposeImages(holder, imageNames, false);
  holder->RequireComponentIn<engine::Text>("Text")->text = ItemLabel(itemCode);
}

void PopupNotice::Set_Type(POPUP_TYPE type) {
  switch (type) {
    case POPUP_TYPE::DOLL:
      m_dollNameBox->SetActive(true);
      m_noteButton->SetActive(false);
      break;
    // The share tap for a tea also needs m_itemCode_ForShare, which the opener with image names
    // sets just before it calls this.
    case POPUP_TYPE::TEA:
      m_dollNameBox->SetActive(false);
      m_noteButton->SetActive(false);
      m_shareButton->SetActive(true);
      m_shareType = "Tea";
      break;
    case POPUP_TYPE::ADVENTURE:
    case POPUP_TYPE::NORMAL:
      m_dollNameBox->SetActive(false);
      m_noteButton->SetActive(false);
      m_shareButton->SetActive(false);
      break;
  }
}

GameObject* PopupNotice::DollView() const { return m_itemImageRoots[1]->transform()->Require("DollSpine").gameObject(); }

// Clears the window and readies the middle holder for a doll; DrawDollFrom draws the doll
// afterwards. An empty name means the doll is still to be named, so both the label and its plate
// are hidden.
void PopupNotice::DrawDoll(const std::string& name) {
  // Clearing must not notify. OnClick_Input passes m_dollName by reference as the name, and a
  // change event would empty it through InputName in the middle of that call.
  m_dollNameField->SetTextWithoutNotify("");
  const std::string hint = PopupCalls::Text("toast_0060");
  m_nameInputText->text = hint;
  m_baseImage->gameObject()->SetActive(false);
  ResetSlots();
  GameObject* holder = m_itemImageRoots[1].get();
  holder->SetActive(true);
  // ResetSlots has just hidden the view, so this has to follow it.
  DollView()->SetActive(true);
  holder->RequireComponentIn<engine::Image>("Picture")->setEnabled(false);
  engine::Text* label = holder->RequireComponentIn<engine::Text>("Text");
  if (GameObject* title = FindIn(holder, "Text_Title")) {
    // A doll still to be named has no name to carry.
    title->SetActive(!name.empty());
    label->transform()->SetAsLastSibling();
    label->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    label->text = EscapeRich(name);
  }
  label->gameObject()->SetActive(!name.empty());
}

void PopupNotice::DrawDollFrom(const SaveManager::SaveDollInfo& info, const std::string& name) {
  DrawDoll(name);
  IPopupDollView::Get().Set_Doll_withSpine(info, DollView());
}

void PopupNotice::DrawDollFrom(const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                               const std::string& name) {
  DrawDoll(name);
  m_dollImageNames = parts;
  m_dollColorCodes = colors;
  IPopupDollView::Get().Set_Doll_withSpine(parts, colors, DollView());
}

// A doll is shared either from its saved record or by its item code, so setting one clears the
// other. If nothing is saved under the key, both are empty and the share tap does nothing.
void PopupNotice::ShareSavedDoll(const std::string& key) {
  m_shareType = "Doll";
  m_dollInfo_ForShare = SaveManager::instance()->Get_SaveDollInfo(key);
  m_dollItemCode_ForShare = 0;
}

// Settles everything around a doll already drawn: message, title, name box, buttons and the tap
// beside the window. A doll without a name returns early with that outside tap turned off, so the
// note button is not offered for it.
void PopupNotice::DollCommon(const std::string& key, const std::string& title, const std::string& name, bool isSpecial,
                             bool openBase, bool inputBox) {
  if (openBase) {
    m_popupBase->SetActive(true);
    m_shareButton->SetActive(true);
    ShareSavedDoll(key);
    m_contextText->text = PopupCalls::Text(isSpecial ? "system_0053" : "system_0064");
  } else {
    m_popupBase->SetActive(false);
  }
  SetTitle(title);
  m_noteButton->SetActive(false);
  m_dollNameBox->SetActive(inputBox);
  // The confirm's label is looked up when the box opens: the layout is built before the texts are read.
  if (inputBox)
    m_dollNameBox->RequireComponentIn<ButtonPopup>("ButtonInput")->Initiate(PopupCalls::Text("system_doll_name_ok"), "", "button_green", "");
  // This has the last word over the earlier switch: the share button gives way whenever the name
  // box is open.
  m_shareButton->SetActive(!inputBox);
  if (name.empty()) {
    PopupCalls::TurnOffButton_RightBox();
    return;
  }
  PopupCalls::TurnOnButton_RightBox();
  // Raised by OnClick_Input around its reopening call, so a doll that has just been named can go
  // straight into the note.
  if (m_turnOnNoteButton) {
    m_noteButton->SetActive(true);
    m_shareButton->SetActive(true);
    ShareSavedDoll(key);
  }
}

void PopupNotice::SetGettingPopup_Doll(const std::string& key, const std::string& title, const SaveManager::SaveDollInfo& info,
                                       const std::string& name, bool isSpecial, bool openBase, bool inputBox) {
  ShowGlow(true);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  // OnClick_Input saves the typed name under this key, so it must be set whenever the name box can
  // open.
  m_shelfKey = key;
  DrawDollFrom(info, name);
  DollCommon(key, title, name, isSpecial, openBase, inputBox);
}

void PopupNotice::SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::vector<std::string>& parts,
                                       const std::vector<std::string>& colors, const std::string& name, bool isSpecial,
                                       bool openBase, bool inputBox) {
  ShowGlow(true);
  gameObject()->SetActive(true);
  m_slider->SetActive(false);
  m_shelfKey = key;
  DrawDollFrom(parts, colors, name);
  DollCommon(key, title, name, isSpecial, openBase, inputBox);
}

// Opens the doll as the shorter overload does, then puts its own message in place of the standard
// one. The outside tap is turned back on even for a doll without a name, for which DollCommon had
// turned it off.
void PopupNotice::SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                                       const std::vector<std::string>& parts, const std::vector<std::string>& colors,
                                       const std::string& name, bool isSpecial, bool openBase, bool inputBox) {
  SetGettingPopup_Doll(key, title, parts, colors, name, isSpecial, openBase, inputBox);
  if (!contextCode.empty()) m_contextText->text = PopupCalls::Text(contextCode);
  PopupCalls::TurnOnButton_RightBox();
}

void PopupNotice::SetGettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                                       const SaveManager::SaveDollInfo& info, const std::string& name, bool isSpecial,
                                       bool openBase, bool inputBox) {
  SetGettingPopup_Doll(key, title, info, name, isSpecial, openBase, inputBox);
  if (!contextCode.empty()) m_contextText->text = PopupCalls::Text(contextCode);
  PopupCalls::TurnOnButton_RightBox();
}

// A negative value means the doll has no gauge, as with the copies kept in the note, which are
// saved with -1. A value of 73 fills 0.73 of the bar and reads 73%. At 14 or below a toast is
// shown as well; at 15 it is not.
void PopupNotice::Gauge(int hp) {
  if (hp < 0) return;
  m_slider->SetActive(true);
  m_slider->RequireComponentIn<engine::Slider>("Slider")->setValue(static_cast<float>(hp) * 0.01f);
  m_slider->RequireComponentIn<engine::Text>("percent")->text = std::to_string(hp) + "%";
  m_slider->RequireComponentIn<engine::Text>("name")->text = PopupCalls::Text("system_0173");
  if (hp <= 14) PopupCalls::Toast("system_0319");
}

void PopupNotice::SetGettingPopup_DisplayDoll(const std::string& key, const SaveManager::SaveDollInfo& info, bool fromNote) {
  OpenPictureOnly();
  // A copy of its own, so the note button can still record this doll after the caller's record is
  // gone.
  m_dollInfoTmp = std::make_shared<SaveManager::SaveDollInfo>(info);
  DrawDollFrom(info, info.m_strDollName);
  m_shareButton->SetActive(true);
  ShareSavedDoll(key);
  Gauge(info.m_hp);
  if (!fromNote) m_noteButton->SetActive(true);
}

void PopupNotice::SetGettingPopup_DisplayDoll_noHP(const std::string& key, const std::string& titleCode,
                                                   const SaveManager::SaveDollInfo& info, bool fromNote) {
  SetGettingPopup_DisplayDoll(key, info, fromNote);
  // The call above hid the glow and the title and showed the gauge, so these steps have to come
  // after it.
  ShowGlow(true);
  m_slider->SetActive(false);
  m_titleText->gameObject()->SetActive(true);
  m_titleText->text = PopupCalls::Text(titleCode);
}

// Shows a doll known by its item and not by a saved record: the name comes from the item, there is
// no gauge, and sharing goes by item code.
void PopupNotice::SetGettingPopup_DisplayDoll(int dollItemCode, const std::vector<std::string>& parts,
                                              const std::vector<std::string>& colors, bool fromNote) {
  OpenPictureOnly();
  DrawDollFrom(parts, colors, ItemLabel(dollItemCode));
  m_shareType = "Doll";
  m_dollItemCode_ForShare = dollItemCode;
  m_dollInfo_ForShare.reset();
  m_shareButton->SetActive(true);
  if (!fromNote) m_noteButton->SetActive(true);
}

void PopupNotice::SetGettingPopup_DisplayTea(int itemCode, const std::vector<std::string>& imageNames) {
  OpenPictureOnly();
  ComposedPicture(itemCode, imageNames, 1);
  m_itemCode_ForShare = itemCode;
  m_shareType = "Tea";
  m_shareButton->SetActive(true);
}

// A count below 1 gives an empty text, which hides the count label. Dollar amounts are kept in
// hundredths, so 250 is formatted as 2.5.
std::string PopupNotice::CountText(int itemCode, int count) {
  if (count < 1) return "";
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info && info->m_strVariableName == "Dollar") return TextFormat::N2(static_cast<float>(count) / 100.0f);
  return TextFormat::Count(count);
}

// Call this after the items are set, because ResetSlots wipes the counts and hidden slots are
// skipped. One count goes to slot 1, as SingleItem does; two counts go to slots 0 and 1, as
// MultiItem does.
void PopupNotice::Set_Counts(const std::vector<int>& counts) {
  // One item stands in the middle slot; several take the slots from the first in their order.
  const bool single = counts.size() == 1;
  for (size_t i = 0; i < counts.size(); ++i) {
    const size_t index = single ? 1 : i;
    if (index >= m_popupItemSlot.size()) break;
    Item_UI* slot = m_popupItemSlot[index].get();
    if (!slot || !slot->gameObject()->activeSelf() || !slot->m_textCount) continue;
    const std::string text = CountText(slot->m_itemInfo ? slot->m_itemInfo->m_iItemCode : 0, counts[i]);
    slot->m_textCount->gameObject()->SetActive(!text.empty());
    slot->Show_Count(text);
  }
}

void PopupNotice::Set_NoticeItems(const std::vector<NoticeItemInfo>& rows) {
  if (m_noticeList) m_noticeList->Set_NoticeItems(rows);
}

// The number of note slots: 15 to begin with, one more for each single extension owned and
// m_packMyDollCount more for each pack. Two singles and no pack give 17.
int PopupNotice::Get_MaxCount() {
  ItemManager* items = ItemManager::instance();
  auto owned = [items](const char* name) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(std::string(name));
    return info ? info->m_iItemCount : 0;
  };
  return owned("item_MyDoll") + owned("pack_MyDoll") * GameConstant::m_packMyDollCount + 15;
}

void PopupNotice::InputName(const std::string& text) { m_dollName = text; }
void PopupNotice::Can_ConfirmName() { m_canConfirm = true; }

// Saves the typed name on the shelf doll, then reopens the popup as a finished doll with the note
// button on offer. A missing record ends it early, with the name and the key kept.
void PopupNotice::OnClick_Input() {
  if (m_dollName.empty() || !m_canConfirm) return;
  PopupCalls::SetCantTurnOff(false);
  SaveManager* save = SaveManager::instance();
  auto before = save->Get_SaveDollInfo(m_shelfKey);
  if (!before) {
    engine::Log::Warning("PopupNotice: no doll saved under " + m_shelfKey);
    return;
  }
  // Copied before saving, so the later steps do not depend on the stored record, which the save
  // replaces. It still holds the old name, which is why the new one is passed beside it.
  const SaveManager::SaveDollInfo record = *before;
  save->Save_DollInfo(m_shelfKey, m_dollName, record.m_iPartsCodes, record.m_iThreadCodes, record.m_hp, false);
  // Read again so that the note button records the doll under its new name.
  m_dollInfoTmp = save->Get_SaveDollInfo(m_shelfKey);
  m_turnOnNoteButton = true;
  SetGettingPopup_Doll(m_shelfKey, "", record, m_dollName, false, true, false);
  IPopupSeason::Get().Get_Star_forPopup(1);
  engine::Log::Info("PopupNotice: doll " + m_shelfKey + " named");
  m_canConfirm = false;
  m_turnOnNoteButton = false;
  // The reopening call sets m_shelfKey again, so it is cleared only after that, and the callback
  // gets this copy.
  const std::string key = m_shelfKey;
  m_shelfKey.clear();
  m_dollName.clear();
  // The callback is taken out before it runs, so it fires once and may itself set a new one for
  // the next doll.
  if (auto named = std::exchange(m_onDollNamed, nullptr)) named(key, record.m_hp);
}

// Copies the shown doll into the first free note slot, counting up from Note_0. When no slot is
// free, the popups are closed and a dialog offers to open the note.
void PopupNotice::OnClick_NoteButton() {
  if (!m_dollInfoTmp) return;
  SaveManager* save = SaveManager::instance();
  for (int i = 0; i < Get_MaxCount(); ++i) {
    const std::string key = "Note_" + std::to_string(i);
    auto slot = save->Get_SaveDollInfo(key);
    // A slot is free when nothing is saved there or its first part code is 0.
    if (slot && slot->m_iPartsCodes[0] != 0) continue;
    const SaveManager::SaveDollInfo doll = *m_dollInfoTmp;
    // The note copy gets -1 in place of the doll's own value, so Gauge leaves the bar hidden when
    // the copy is displayed.
    save->Save_DollInfo(key, doll.m_strDollName, doll.m_iPartsCodes, doll.m_iThreadCodes, -1, false, &doll.m_decoCodes);
    Increase_DollNoteCount();
    if (s_onDollRecorded) s_onDollRecorded();
    PopupCalls::GettingPopup_Doll(doll.m_strSlotKey, PopupCalls::Text("toast_0061"), "toast_0186", doll, doll.m_strDollName,
                                  false, true, false);
    // Switched off after the reopening, so the same doll is not recorded again by a second tap.
    m_noteButton->SetActive(false);
    engine::Log::Info("PopupNotice: doll recorded in " + key);
    return;
  }
  // Everything is closed first; in the other order the new dialog would be closed along with the
  // rest.
  PopupCalls::CloseAll();
  PopupCalls::SimplePopup("simplepopup77", [this] { GoToNote(); }, nullptr, "Icon");
}

void PopupNotice::Increase_DollNoteCount() {
  // The note quests count one more recorded doll; the quest manager clears them at their goal.
  for (const char* code : {"MQuest_0022", "NQuest_0010", "NQuest_0011"})
    if (IPopupQuest::Get().IsCurrentQuest(code)) engine::Log::Info(std::string("PopupNotice: note count for ") + code);
}

void PopupNotice::GoToNote() {
  IPopupMainScreen::Get().Show_NoteUI();
  SoundManager::instance()->Play_Audio("sfx_button1");
}

void PopupNotice::OnClick_Share() {
  // A saved record is preferred over an item code. With no type set, or nothing kept to share, the
  // tap has no effect.
  if (m_shareType == "Doll") {
    if (m_dollInfo_ForShare) PopupCalls::Photo_Doll(*m_dollInfo_ForShare);
    else if (m_dollItemCode_ForShare > 0) PopupCalls::Photo_Doll(m_dollItemCode_ForShare);
  } else if (m_shareType == "Tea" && m_itemCode_ForShare > 0) {
    PopupCalls::Photo_Tea(m_itemCode_ForShare);
  }
}

}  // namespace game
