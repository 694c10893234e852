/*
 * Lays out the options window and its how-to view and hands the pieces to the components that run
 * them. Build makes the window's layer switched off and leaves its contents to FirstShowLayout,
 * while the how-to view is made at once. On the first showing Contents makes the frame, tabs and
 * pages, and its helpers store the texts, buttons and sliders in fields of UI_Option and of
 * smaller components such as MailControler. Taps come back through listeners that hold a Ref to
 * the component they call and test it first. HowToView has to run before Contents, because the
 * back button is given m_HowTo.
 */
#include "game/mainscreen/UI_OptionLayout.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Constant.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/mainscreen/ButtonBackOption.h"
#include "game/mainscreen/ButtonPopup_Language.h"
#include "game/mainscreen/MailControler.h"
#include "game/mainscreen/UI_LanguageOption.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_Option_BGM.h"
#include "game/mainscreen/UI_Option_PushAlam.h"
#include "game/popup/PopupHowto.h"
#include "game/store/ButtonCategory.h"
#include "game/testmode/Review.h"
#include "game/testmode/Version.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FirstShowLayout.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// Over the main screen (22) and the shop screens (25), under the money (40) and the popups (50).
constexpr int kSortingOrder = 30;
// Anchors are fractions of the parent, with y 1 at its top. Offsets from kTop therefore go down as
// y gets more negative, and offsets from kRight go inwards as x does.
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kLeft{0.0f, 0.5f};
const Vector2 kRight{1.0f, 0.5f};
const Color kCream{1.0f, 0.97f, 0.92f, 1.0f};
// Text colour given by Label and by the typed text of Field; a caller wanting another sets it
// afterwards, as the version line does.
const Color kInk{0.196f, 0.25f, 0.231f, 1.0f};

// Makes a text that starts empty, because its words depend on the language and are filled in later
// through the field or list that keeps the returned Ref. It takes no raycasts, so a label lying
// over something that can be tapped does not swallow the tap.
engine::Ref<engine::Text> Label(GameObject* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
                                TextAnchor align = TextAnchor::MiddleLeft) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", fontSize, align, size);
  text->color = kInk;
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, at);
  return engine::Ref<engine::Text>(text);
}

// Gives a button the normal look but no words and no action. The caller keeps m_text or the button
// itself so that it can be labelled, and binds the tap. For another look Initiate is simply called
// again, as the survey and send buttons do with "button_green".
ButtonPopup* Styled(GameObject* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
  ButtonPopup* button = ButtonPopup::Layout(parent, name, size);
  UiBuilder::Place(UiBuilder::RectOf(button), anchor, at);
  button->Initiate("", "", "button_normal", "");
  return button;
}

// Binds a tap to a UI_Option method that takes no arguments. The listener outlives this call, so
// it captures the Ref and the method pointer by value; if the Ref is empty when the tap comes,
// nothing happens.
template <class F>
void OnTap(engine::Button* button, UI_Option* option, F action) {
  engine::Ref<UI_Option> ref(option);
  button->onClick.AddListener([ref, action] {
    if (ref) (ref.get()->*action)();
  });
}

// An arrow on its disc: the drawn round arrow button, else a glyph (a symbol, not a word, so it needs no
// text table) on the plain disc.
void Glyph(engine::Image* disc, bool right) {
  // Dress tells whether the drawn picture was put on. If it was, the image is shown whole and in
  // proportion, and the early return keeps the glyph from being drawn on top of an arrow that is
  // already in the picture.
  if (FramePicture::Dress(disc, right ? "btn_arrow_right" : "btn_arrow_left")) {
    disc->type = engine::Image::Type::Simple;
    disc->preserveAspect = true;
    return;
  }
  engine::Text* glyph = UiBuilder::CreateText(disc->gameObject(), "Glyph", right ? "\u25B6" : "\u25C0", 40,
                                              TextAnchor::MiddleCenter, {80.0f, 80.0f});
  glyph->color = Constant::g_colRealWhite;
  glyph->raycastTarget = false;
}

// A round arrow button, yellow with its glyph.
engine::Button* ArrowButton(GameObject* parent, const char* name, float size, Vector2 anchor, Vector2 at, bool right) {
  // The plain disc is what remains visible under the glyph when there is no drawn arrow, so it
  // gets its colour before Glyph decides between the two.
  engine::Image* arrow = UiBuilder::CreateImage(parent, name, UiBuilder::PlainDisc(), {size, size});
  arrow->color = Constant::g_colYellow;
  UiBuilder::Place(UiBuilder::RectOf(arrow), anchor, at);
  Glyph(arrow, right);
  auto* button = arrow->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = arrow;
  return button;
}

// The distance is given as a positive number downwards: 280 becomes an offset of -280 from the
// parent's top. The page is left switched on, and Contents hides the ones that should not show
// first.
GameObject* Page(GameObject* parent, const char* name, float top) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, {940.0f, 1400.0f});
  UiBuilder::Place(rt, kTop, {0.0f, -top});
  return rt->gameObject();
}

// A volume row: its name, a slider 0..max with a handle, and the number.
engine::Slider* VolumeRow(GameObject* page, const char* name, float y, engine::Ref<engine::Text>& nameText,
                          engine::Ref<engine::Text>& valueText) {
  // The row writes its two labels straight into the caller's fields through the reference
  // parameters, so the caller only has to store the returned slider. As in Page, y counts
  // downwards.
  GameObject* row = UiBuilder::CreateRect(page, name, {900.0f, 100.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(row), kTop, {0.0f, -y});
  nameText = Label(row, "Name", kLeft, {20.0f, 0.0f}, {220.0f, 80.0f}, 38);
  engine::RectTransform* bar = UiBuilder::CreateRect(row, "Slider", {460.0f, 36.0f});
  UiBuilder::Place(bar, kLeft, {250.0f, 0.0f});
  // The drawn bar and its fill, whose round ends stay round as it grows, and a round knob.
  engine::Image* groove = UiBuilder::CreateImage(bar->gameObject(), "Background", Color{0.83f, 0.8f, 0.74f, 1.0f}, {460.0f, 36.0f});
  FramePicture::Dress(groove, "bar_bg");
  UiBuilder::Fill(UiBuilder::RectOf(groove));
  engine::RectTransform* area = UiBuilder::CreateRect(bar->gameObject(), "FillArea", {460.0f, 36.0f});
  // The fill starts with no width. Once it is handed to setFillRect the slider sizes it from the
  // value, so a width set here would not last.
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", Constant::g_colGreen, {0.0f, 36.0f});
  FramePicture::Dress(fill, "bar_fill");
  // With the fill out of the raycast, a press on the filled part falls through to the groove
  // behind it.
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  engine::RectTransform* slide = UiBuilder::CreateRect(bar->gameObject(), "HandleSlideArea", {460.0f, 36.0f});
  engine::Image* handle = UiBuilder::CreateImage(slide->gameObject(), "Handle", UiBuilder::PlainDisc(), {64.0f, 64.0f});
  handle->color = Constant::g_colMain;
  if (FramePicture::Dress(handle, "slider_knob")) {
    handle->type = engine::Image::Type::Simple;
    // The slider stretches the knob's box to the bar's height; the knob stays round in it.
    handle->preserveAspect = true;
  }
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  slider->setHandleRect(UiBuilder::RectOf(handle));
  // Volumes move in whole steps. Neither the upper limit nor the starting value is set here, so
  // this row alone does not fix the range.
  slider->setWholeNumbers(true);
  valueText = Label(row, "Value", kRight, {-20.0f, 0.0f}, {140.0f, 80.0f}, 38, TextAnchor::MiddleCenter);
  return slider;
}

// A notification row: its name and the switch with its "OnOff" text.
void PushRow(GameObject* page, const char* name, float y, UI_Option_PushAlam::TYPE type, engine::Ref<engine::Text>& nameText) {
  GameObject* row = UiBuilder::CreateRect(page, name, {900.0f, 100.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(row), kTop, {0.0f, -y});
  nameText = Label(row, "Name", kLeft, {20.0f, 0.0f}, {600.0f, 80.0f}, 38);
  // A green rim round the switch, which turns white when on and half clear when off.
  // Both on the drawn card, so the switch has round corners; the rim keeps its green.
  engine::Image* rim = UiBuilder::CreateImage(row, "SwitchRim", Constant::g_colMain, {212.0f, 96.0f});
  FramePicture::Dress(rim, "panel_card", Constant::g_colMain);
  rim->raycastTarget = false;
  // The rim is 12 wider than the switch (212 against 200) and its offset is 6 smaller (14 against
  // 20), which leaves 6 showing on both sides; the heights, 96 and 84, leave the same 6 above and
  // below. Change the sizes and offsets together or the rim goes uneven.
  UiBuilder::Place(UiBuilder::RectOf(rim), kRight, {-14.0f, 0.0f});
  engine::Image* body = UiBuilder::CreateImage(row, "Switch", engine::Color::white(), {200.0f, 84.0f});
  FramePicture::Dress(body, "panel_card");
  UiBuilder::Place(UiBuilder::RectOf(body), kRight, {-20.0f, 0.0f});
  engine::Text* onOff = UiBuilder::CreateText(body->gameObject(), "OnOff", "", 38, TextAnchor::MiddleCenter, {200.0f, 84.0f});
  onOff->color = Constant::g_colMain;
  onOff->raycastTarget = false;
  auto* toggle = body->gameObject()->AddComponent<UI_Option_PushAlam>();
  // The same component serves both rows, and this type is all that tells the push switch from the
  // night one.
  toggle->m_type = type;
  auto* tap = body->gameObject()->AddComponent<engine::Button>();
  tap->targetGraphic = body;
  engine::Ref<UI_Option_PushAlam> ref(toggle);
  tap->onClick.AddListener([ref] { if (ref) ref->OnClick_Alam(); });
}

// The music chooser: the arrows either side of the music's name.
void MusicRow(GameObject* page, float y) {
  // Builds the row around a UI_Option_BGM, which owns the title, the clips and the arrows. The
  // taps go to that chooser and not to UI_Option, so OnTap does not fit here and the listeners are
  // written out.
  GameObject* row = UiBuilder::CreateRect(page, "Music", {900.0f, 100.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(row), kTop, {0.0f, -y});
  auto* chooser = row->AddComponent<UI_Option_BGM>();
  chooser->m_titleText = Label(row, "Name", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 80.0f}, 38, TextAnchor::MiddleCenter);
  // The order fixes the index of each clip: "bgm_main" is 0 and "bgm_carol" is 1.
  for (const char* clip : {"bgm_main", "bgm_carol"}) chooser->m_bgmClip.push_back(engine::Audio::GetClip(clip));
  engine::Ref<UI_Option_BGM> ref(chooser);
  const struct {
    const char* name;
    float x;
    void (UI_Option_BGM::*action)();
  } arrows[] = {{"Left", 130.0f, &UI_Option_BGM::OnClick_Left}, {"Right", 686.0f, &UI_Option_BGM::OnClick_Right}};
  for (const auto& a : arrows) {
    engine::Image* arrow = UiBuilder::CreateImage(row, a.name, UiBuilder::PlainDisc(), {84.0f, 84.0f});
    arrow->color = Constant::g_colMain;
    // The arrows stand equally far from the ends of the 900-wide row: 130 on the left, and 900 -
    // 686 - 84 = 130 on the right. The 420-wide name in the middle covers 240 to 660, so it stays
    // clear of both.
    UiBuilder::Place(UiBuilder::RectOf(arrow), kLeft, {a.x, 0.0f});
    // The direction is read from the bound method, so the picture cannot disagree with what the
    // tap does.
    Glyph(arrow, a.action == &UI_Option_BGM::OnClick_Right);
    auto* tap = arrow->gameObject()->AddComponent<engine::Button>();
    tap->targetGraphic = arrow;
    // Copied out of the table because the listener is called long after this function's local
    // array is gone; capturing the loop's reference would leave it dangling.
    const auto action = a.action;
    tap->onClick.AddListener([ref, action] { if (ref) (ref.get()->*action)(); });
    // Filled in table order, so the left arrow is at 0 and the right one at 1.
    chooser->m_buttons.emplace_back(arrow->gameObject());
  }
}

// Makes one tab button. A tap goes from the button to ButtonCategory::ClickCategoryButton, and the
// page change is given to the tab as its owner callback instead of being bound to the button. The
// tab starts unselected, and UI_Option keeps the returned Ref to switch the selection.
engine::Ref<ButtonCategory> Tab(GameObject* parent, const char* name, float x, UI_Option* option, void (UI_Option::*action)()) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {290.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), kTop, {x, -200.0f});
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = Constant::g_colLightGrey;
  auto* tab = button->gameObject()->AddComponent<ButtonCategory>();
  // The selected tab is filled behind its label, which turns light, so the page shown is told.
  engine::Transform* label = button->transform()->Find("Text");
  // The label that CreateButton made is found by its child name, "Text". If there is no such child
  // the tab keeps a null label.
  tab->m_categoryNameText = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  engine::Image* select = UiBuilder::CreateImage(button->gameObject(), "Select", engine::Resources::GetSprite("UI", "tab_on"), {290.0f, 100.0f});
  select->type = engine::Image::Type::Sliced;
  select->color = Constant::g_colMain;
  select->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(select));
  // The fill is created after the label, so it would be drawn over it. Moving it to the front of
  // the children puts it behind the text.
  select->transform()->SetAsFirstSibling();
  select->gameObject()->SetActive(false);
  tab->m_select = select->gameObject();
  engine::Ref<UI_Option> ref(option);
  // The string handed to the callback is ignored, since each tab carries its own action and has no
  // need to be told apart by name.
  tab->SetOwner([ref, action](const std::string&) { if (ref) (ref.get()->*action)(); });
  engine::Ref<ButtonCategory> tabRef(tab);
  button->onClick.AddListener([tabRef] { if (tabRef) tabRef->ClickCategoryButton(); });
  return tabRef;
}

// Fills the game page from top to bottom at fixed offsets, so a row that is added or made taller
// means moving the ones below it. The volume rows come first because their listeners are attached
// through the slider fields that those calls set.
void GamePage(GameObject* page, UI_Option* option) {
  option->m_BGMSlider = VolumeRow(page, "Bgm", 60.0f, option->m_BGMnameText, option->m_BGMSoundText);
  option->m_SFXSlider = VolumeRow(page, "Sfx", 170.0f, option->m_SFXnameText, option->m_SFXSoundText);
  engine::Ref<UI_Option> ref(option);
  // The new value is dropped: OnValueChange_BGM and OnValueChange_SFX take no argument, so they
  // have to get the value from elsewhere, such as the slider field.
  option->m_BGMSlider->onValueChanged.AddListener([ref](float) { if (ref) ref->OnValueChange_BGM(); });
  option->m_SFXSlider->onValueChanged.AddListener([ref](float) { if (ref) ref->OnValueChange_SFX(); });
  MusicRow(page, 280.0f);
  PushRow(page, "Push", 400.0f, UI_Option_PushAlam::TYPE::Push, option->m_pushText);
  PushRow(page, "Night", 510.0f, UI_Option_PushAlam::TYPE::Night, option->m_nightPushText);

  // Two of these sit side by side at x -225 and 225, covering -435 to -15 and 15 to 435. That is
  // 870 across with a gap of 30, the same width as the single buttons above and below.
  const Vector2 wide{420.0f, 120.0f};
  // The notice button carries an icon beside its label: it takes the whole row.
  option->m_noticeButton = Styled(page, "Notice", kTop, {0.0f, -660.0f}, {870.0f, 120.0f});
  OnTap(option->m_noticeButton.get(), option, &UI_Option::OnClick_Notice);
  ButtonPopup* howTo = Styled(page, "HowTo", kTop, {-225.0f, -800.0f}, wide);
  option->m_howToButtonText = howTo->m_text;
  // OnClick_HowTo has two overloads, so the cast is needed to pick the one without a name; without
  // it the compiler cannot deduce the method type for OnTap.
  OnTap(howTo, option, static_cast<void (UI_Option::*)()>(&UI_Option::OnClick_HowTo));
  ButtonPopup* center = Styled(page, "Center", kTop, {225.0f, -800.0f}, wide);
  option->m_centerButtonText = center->m_text;
  OnTap(center, option, &UI_Option::OnClick_CS);
  ButtonPopup* quit = Styled(page, "Quit", kTop, {0.0f, -940.0f}, {870.0f, 120.0f});
  option->m_gameEndButtonText = quit->m_text;
  OnTap(quit, option, &UI_Option::OnClick_GameOver);

  // The link buttons in one row; the language decides which show, and the row closes up around them.
  engine::RectTransform* links = UiBuilder::CreateRect(page, "Links", {900.0f, 100.0f});
  UiBuilder::Place(links, kTop, {0.0f, -1090.0f});
  auto* row = links->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 16.0f;
  row->childAlignment = TextAnchor::MiddleCenter;
  // The group only places the buttons and leaves them at their own 205 by 90. Four of them take 4
  // * 205 + 3 * 16 = 868 of the 900 available, while a fifth would bring it to 1089, so four at
  // once is the most that fits the row.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  const struct {
    const char* name;
    const char* label;
    void (UI_Option::*action)();
  } sns[] = {{"Youtube", "label_sns_youtube", &UI_Option::OnClick_Youtube},
             {"Twitter", "label_sns_twitter", &UI_Option::OnClick_Twitter},
             {"Facebook", "label_sns_facebook", &UI_Option::OnClick_FB},
             {"Notion", "label_sns_notion", &UI_Option::OnClick_Notion},
             {"Instagram", "label_sns_instagram", &UI_Option::OnClick_Instar},
             {"Community", "label_sns_dc", &UI_Option::OnClick_DC}};
  // The place in the table becomes the index in m_snsButtons, from 0 for Youtube to 5 for
  // Community, so reordering the table changes which link an index means. A new link needs the
  // table, this count and the array in UI_Option to grow together.
  for (size_t i = 0; i < 6; ++i) {
    engine::Button* b = UiBuilder::CreateButton(links->gameObject(), sns[i].name, "", {205.0f, 90.0f});
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->color = Constant::g_colLightGrey;
    // The text is used without a test, so this counts on CreateButton having made one even though
    // the label passed to it is empty.
    auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true);
    text->fontSize = 30;
    // These labels have no field of their own in UI_Option. Pairing the text with its code in
    // m_otherLabels is what gets it its words.
    option->m_otherLabels.emplace_back(engine::Ref<engine::Text>(text), sns[i].label);
    OnTap(b, option, sns[i].action);
    option->m_snsButtons[i] = b->gameObject();
  }
  option->m_copyrightText = Label(page, "Copyright", kTop, {0.0f, -1210.0f}, {900.0f, 50.0f}, 28, TextAnchor::MiddleCenter);
  engine::Ref<engine::Text> version = Label(page, "Version", kTop, {0.0f, -1260.0f}, {900.0f, 50.0f}, 26, TextAnchor::MiddleCenter);
  version->color = Constant::g_colGrey;
  // The version line is kept neither in a field nor in m_otherLabels, so the filling of the labels
  // passes it by; the Version component sits on the same object to serve it.
  version->gameObject()->AddComponent<Version>();
}

// Lays out the logins, the cloud button and the account removal. The two login buttons get no
// action here: UI_Option binds them itself when it starts, and a tap bound here as well would run
// beside that one.
void AccountPage(GameObject* page, UI_Option* option) {
  option->m_accountPageTitleText = Label(page, "Title", kTop, {0.0f, -60.0f}, {900.0f, 80.0f}, 42, TextAnchor::MiddleCenter);
  const Vector2 size{720.0f, 130.0f};
  option->m_GoogleLogin = Styled(page, "Google", kTop, {0.0f, -200.0f}, size);
  // Created with no sprite, as a placeholder kept in m_logoGoogle for the picture to be set on
  // later.
  option->m_logoGoogle = UiBuilder::CreateImage(option->m_GoogleLogin->gameObject(), "Logo", engine::SpritePtr{}, {70.0f, 70.0f});
  option->m_logoGoogle->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(option->m_logoGoogle.get()), kLeft, {55.0f, 0.0f});
  option->m_FacebookLogin = Styled(page, "Facebook", kTop, {0.0f, -360.0f}, size);
  ButtonPopup* cloud = Styled(page, "Cloud", kTop, {0.0f, -520.0f}, size);
  option->m_otherLabels.emplace_back(cloud->m_text, "label_option_cloud");
  OnTap(cloud, option, &UI_Option::OnClick_CloudSave);
  option->m_removeTitle = Label(page, "RemoveTitle", kTop, {0.0f, -720.0f}, {900.0f, 80.0f}, 38, TextAnchor::MiddleCenter);
  option->m_removeButton = Styled(page, "Remove", kTop, {0.0f, -840.0f}, {520.0f, 120.0f});
  OnTap(option->m_removeButton.get(), option, &UI_Option::OnClick_RemoveAccount);
}

// Needs no UI_Option: the page carries its own UI_LanguageOption, which gets the two titles, the
// column and a button to use as a template. The column itself is left empty.
void LanguagePage(GameObject* page) {
  auto* languages = page->AddComponent<UI_LanguageOption>();
  languages->m_title = Label(page, "Title", kTop, {0.0f, -60.0f}, {900.0f, 80.0f}, 42, TextAnchor::MiddleCenter);
  languages->m_subTitle = Label(page, "SubTitle", kTop, {0.0f, -170.0f}, {860.0f, 120.0f}, 32, TextAnchor::MiddleCenter);
  engine::RectTransform* root = UiBuilder::CreateRect(page, "Buttons", {720.0f, 400.0f});
  UiBuilder::Place(root, kTop, {0.0f, -330.0f});
  auto* column = root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 30.0f;
  column->childAlignment = TextAnchor::UpperCenter;
  // Buttons in the column keep the size they come with. At 130 tall with a spacing of 30, each one
  // starts 160 below the one before it.
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  languages->m_languageRoot = root->gameObject();
  // The template hangs on the page and not in the column, and it is switched off, so it neither
  // shows nor takes up a place among the language buttons. A copy made from it has to be switched
  // on if it comes out inactive.
  ButtonPopup* templ = ButtonPopup::Layout(page, "LanguageButton", {640.0f, 130.0f});
  templ->gameObject()->AddComponent<ButtonPopup_Language>();
  templ->gameObject()->SetActive(false);
  languages->m_languageButton = templ->gameObject();
}

// Lays out the customer-service page, whose words all go through m_otherLabels. Mind the names:
// m_bugReport holds this page and m_reportForm the form over it, so the report button calls
// OnClick_ReportForm while the close button calls OnClick_BugReport.
void ServicePage(GameObject* page, UI_Option* option) {
  engine::Ref<engine::Text> title = Label(page, "Title", kTop, {0.0f, -60.0f}, {900.0f, 80.0f}, 42, TextAnchor::MiddleCenter);
  option->m_otherLabels.emplace_back(title, "label_option_center");
  engine::Ref<engine::Text> text = Label(page, "Text", kTop, {0.0f, -260.0f}, {860.0f, 260.0f}, 34, TextAnchor::MiddleCenter);
  option->m_otherLabels.emplace_back(text, "label_option_cs_text");
  ButtonPopup* buyList = Styled(page, "BuyList", kTop, {0.0f, -500.0f}, {560.0f, 120.0f});
  option->m_otherLabels.emplace_back(buyList->m_text, "label_option_buylist");
  OnTap(buyList, option, &UI_Option::OnClick_BuyList);
  ButtonPopup* report = Styled(page, "Report", kTop, {0.0f, -660.0f}, {560.0f, 120.0f});
  option->m_otherLabels.emplace_back(report->m_text, "label_option_bugreport");
  OnTap(report, option, &UI_Option::OnClick_ReportForm);
  ButtonPopup* close = Styled(page, "Close", kTop, {0.0f, -820.0f}, {560.0f, 120.0f});
  option->m_otherLabels.emplace_back(close->m_text, "label_option_close");
  OnTap(close, option, &UI_Option::OnClick_BugReport);

  // The survey prompt, until the player has opened the survey once.
  GameObject* survey = UiBuilder::CreateRect(page, "Survey", {900.0f, 260.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(survey), kTop, {0.0f, -1030.0f});
  engine::Ref<engine::Text> ask = Label(survey, "Text", kTop, {0.0f, -40.0f}, {860.0f, 80.0f}, 32, TextAnchor::MiddleCenter);
  option->m_otherLabels.emplace_back(ask, "label_review_text");
  ButtonPopup* answer = Styled(survey, "Button", kTop, {0.0f, -170.0f}, {560.0f, 120.0f});
  answer->Initiate("", "", "button_green", "");
  option->m_otherLabels.emplace_back(answer->m_text, "label_review_button");
  survey->AddComponent<Review>();
  // The prompt is hidden only when the stored text is exactly "True"; any other value leaves it
  // showing. This is read once, when the contents are laid out, so a later change to the setting
  // does not hide the prompt through this line.
  if (SaveManager::instance()->Get_GeneralInfo("ReviewClick") == "True") survey->SetActive(false);
}

// A white box taking typed text, its hint shown while empty.
engine::InputField* Field(GameObject* parent, const char* name, Vector2 at, Vector2 size, bool multiLine, engine::Text** hint) {
  GameObject* box = UiBuilder::CreatePanel(parent, name, size, Color{1.0f, 1.0f, 1.0f, 1.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(box), kTop, at);
  const TextAnchor align = multiLine ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
  // Leaves a margin of 20 at each side and 10 above and below: a box of 880 by 90 gives a text
  // area of 840 by 70.
  const Vector2 inner{size.x - 40.0f, size.y - 20.0f};
  engine::Text* placeholder = UiBuilder::CreateText(box, "Placeholder", "", 32, align, inner);
  placeholder->color = Color{0.55f, 0.55f, 0.55f, 1.0f};
  engine::Text* typed = UiBuilder::CreateText(box, "Text", "", 32, align, inner);
  typed->color = kInk;
  // Without this, typed text that happens to look like formatting tags would be styled instead of
  // shown as the player wrote it.
  typed->supportRichText = false;
  auto* input = box->AddComponent<engine::InputField>();
  input->textComponent = typed;
  input->placeholder = placeholder;
  input->lineType = multiLine ? engine::InputField::LineType::MultiLineNewline : engine::InputField::LineType::SingleLine;
  *hint = placeholder;
  return input;
}

// The bug-report form filling the customer-service page, hidden: labels, the three inputs, the version,
// the send and back buttons, and the blocker shown while a mail goes.
MailControler* ReportForm(GameObject* page) {
  engine::Image* card = UiBuilder::CreateImage(page, "BugReport", kCream, {1000.0f, 1440.0f});
  FramePicture::Dress(card, "panel_card", kCream);
  UiBuilder::Fill(UiBuilder::RectOf(card));
  GameObject* go = card->gameObject();
  // Switched off before the component is added, so the form is not showing while its fields are
  // still empty. It is meant to be opened only after this function has filled them.
  go->SetActive(false);
  auto* form = go->AddComponent<MailControler>();
  form->m_titleText = Label(go, "Title", kTop, {0.0f, -60.0f}, {760.0f, 80.0f}, 42, TextAnchor::MiddleCenter);
  form->m_titleText->bold = true;
  // A back arrow at the form's left: the window's own close button stands at the right just above it.
  engine::Button* back = ArrowButton(go, "BtnBack", 90.0f, {0.0f, 1.0f}, {70.0f, -60.0f}, false);
  form->m_btnBack = back;
  engine::Ref<MailControler> ref(form);
  back->onClick.AddListener([ref] { if (ref) ref->OnClick_Back(); });

  engine::Text* hint = nullptr;
  form->m_deviceText = Label(go, "DeviceLabel", kTop, {0.0f, -170.0f}, {880.0f, 60.0f}, 34);
  form->m_inputDevice = Field(go, "InputDevice", {0.0f, -240.0f}, {880.0f, 90.0f}, false, &hint);
  form->m_inputDevice->setCharacterLimit(60);
  // The one hint variable is reused by all three inputs, so it has to be copied into its field
  // before the next call to Field overwrites it.
  form->m_deviceInText = hint;
  form->m_mailText = Label(go, "MailLabel", kTop, {0.0f, -350.0f}, {880.0f, 60.0f}, 34);
  form->m_inputMail = Field(go, "InputMail", {0.0f, -420.0f}, {880.0f, 90.0f}, false, &hint);
  form->m_inputMail->setCharacterLimit(100);
  form->m_mailInText = hint;
  form->m_currentVersionText = Label(go, "VersionLabel", kTop, {-220.0f, -530.0f}, {440.0f, 60.0f}, 34);
  // The version's label and its value are each 440 wide, centred 220 to either side of the middle,
  // so together they span the same 880 as the inputs.
  form->m_textVersion = Label(go, "Version", kTop, {220.0f, -530.0f}, {440.0f, 60.0f}, 34, TextAnchor::MiddleRight);
  form->m_contextText = Label(go, "ContextLabel", kTop, {0.0f, -610.0f}, {880.0f, 100.0f}, 32);
  form->m_inputContext = Field(go, "InputContext", {0.0f, -720.0f}, {880.0f, 380.0f}, true, &hint);
  form->m_inputContext->setCharacterLimit(2000);
  // The context box starts 720 down and is 380 tall, so it ends at 1100 and the warning follows 15
  // below it.
  form->m_warnText = Label(go, "Warn", kTop, {0.0f, -1115.0f}, {880.0f, 80.0f}, 28, TextAnchor::MiddleCenter);
  ButtonPopup* send = Styled(go, "Send", kTop, {0.0f, -1220.0f}, {520.0f, 120.0f});
  send->Initiate("", "", "button_green", "");
  // Unlike the back arrow, the send button gets no action here; the form receives the button
  // itself and has charge of it.
  form->m_button = send;

  // Over the whole form while a mail goes: nothing under it takes a tap.
  engine::Image* block = UiBuilder::CreatePanel(go, "Block", {1000.0f, 1440.0f}, Color{0.0f, 0.0f, 0.0f, 0.35f});
  // Has to stay the last child of the form: later children lie over earlier ones, and anything
  // added after it would still take taps while a mail is being sent.
  UiBuilder::Fill(UiBuilder::RectOf(block));
  block->raycastTarget = true;
  block->gameObject()->SetActive(false);
  form->m_block = block->gameObject();
  return form;
}

// The how-to view over the window: a tap on the page goes on, the arrows go back and forth.
void HowToView(GameObject* registry, UI_Option* option) {
  // A layer of its own: the game-information popup opens it without the window.
  GameObject* layer = UiBuilder::CreateLayer(registry, "OptionHowTo", kSortingOrder + 2);
  // The layer's order of 30 + 2 = 32 puts the view over the window but still under the money at 40
  // and the popups at 50.
  PopupHowto* view = PopupHowto::Layout(layer);
  GameObject* go = view->gameObject();
  if (auto* tap = go->GetComponent<engine::Button>()) {
    // Clears whatever the shared layout bound to the page, so that a tap runs OnClick_HowToImage
    // and nothing else.
    tap->onClick.RemoveAllListeners();
    OnTap(tap, option, &UI_Option::OnClick_HowToImage);
  }
  // The layout's own close button is turned off here, which leaves the page tap and the two arrows
  // as the controls of this view.
  if (engine::Transform* close = go->transform()->Find("Close")) close->gameObject()->SetActive(false);
  const struct {
    const char* name;
    Vector2 anchor;
    float x;
    void (UI_Option::*action)();
  } arrows[] = {{"Left", {0.0f, 0.0f}, 110.0f, &UI_Option::OnClick_left}, {"Right", {1.0f, 0.0f}, -110.0f, &UI_Option::OnClick_right}};
  for (const auto& a : arrows)
    OnTap(ArrowButton(go, a.name, 110.0f, a.anchor, {a.x, 120.0f}, a.action == &UI_Option::OnClick_right), option, a.action);
  // Keeps the view itself, not the layer that holds it. This is set while the window's contents do
  // not exist yet, and Contents reads it later.
  option->m_HowTo = go;
  // Valid indexes run from 0 for "Howto_TeaMake" to 5 for "Howto_ItemRe".
  option->m_howtoList = {"Howto_TeaMake", "Howto_Harvest", "Howto_DollMake", "Howto_DollNote", "Howto_Interior", "Howto_ItemRe"};
}


// The window's contents: the frame with its title, back button, tabbed pages and the customer-service pages.
void Contents(UI_Option* option) {
  // Runs once the window is first shown. The order of creation is the order of drawing: the dimmed
  // backdrop, the frame, the tabbed pages, then the mailbox and customer-service pages over them.
  GameObject* window = option->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreatePanel(window, "Dim", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.55f})));
  engine::Image* frameImage = UiBuilder::CreateImage(window, "Frame", kCream, {1000.0f, 1620.0f});
  FramePicture::Dress(frameImage, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(frameImage), {0.5f, 0.5f}, {0.0f, -40.0f});
  GameObject* frame = frameImage->gameObject();

  option->m_titleText = Label(frame, "Title", kTop, {0.0f, -80.0f}, {700.0f, 100.0f}, 56, TextAnchor::MiddleCenter);
  option->m_titleText->bold = true;
  engine::Button* backButton = CloseButton::Create(frame, "BtnBack", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(backButton), {1.0f, 1.0f}, {-75.0f, -75.0f});
  // Closing goes through this component and not straight to UI_Option. It is kept in a local
  // because its m_optionUI is set at the end.
  auto* back = backButton->gameObject()->AddComponent<ButtonBackOption>();
  engine::Ref<ButtonBackOption> backRef(back);
  backButton->onClick.AddListener([backRef] { if (backRef) backRef->OnClick(); });

  engine::RectTransform* tabsRect = UiBuilder::CreateRect(frame, "Tabs", {1000.0f, 1620.0f});
  UiBuilder::Fill(tabsRect);
  GameObject* tabs = tabsRect->gameObject();
  option->m_gameOptionButton = Tab(tabs, "TabGame", -310.0f, option, &UI_Option::OnClick_GoToGameOption);
  option->m_accountOptionButton = Tab(tabs, "TabAccount", 0.0f, option, &UI_Option::OnClick_GoToAccountOption);
  option->m_languageOptionButton = Tab(tabs, "TabLanguage", 310.0f, option, &UI_Option::OnClick_GoToLanguageOption);
  option->m_gameOption = Page(tabs, "GamePage", 280.0f);
  GamePage(option->m_gameOption.get(), option);
  // Must remain a direct child of Tabs, because UI_Option finds the tab container as the parent of
  // the account page. Wrapping the page in another object would make that lookup return the
  // wrapper.
  option->m_accountOption = Page(tabs, "AccountPage", 280.0f);
  AccountPage(option->m_accountOption.get(), option);
  option->m_languageOption = Page(tabs, "LanguagePage", 280.0f);
  LanguagePage(option->m_languageOption.get());
  // Hangs on the frame beside Tabs, so the tab container can be hidden without hiding this page.
  // It starts at 180, not 280, as it also takes up the strip where the tabs are. Nothing is put on
  // it here.
  option->m_postOption = Page(frame, "PostPage", 180.0f);
  // The customer-service page lies over the tabbed pages, which stay open beneath it.
  // A card inside the frame's drawn edge, so the edge still shows round it.
  engine::Image* service = UiBuilder::CreateImage(frame, "ServicePage", kCream, {920.0f, 1400.0f});
  FramePicture::Dress(service, "panel_card", kCream);
  UiBuilder::Place(UiBuilder::RectOf(service), kTop, {0.0f, -180.0f});
  option->m_bugReport = service->gameObject();
  ServicePage(option->m_bugReport.get(), option);
  // The bug-report form lies over the customer-service page that opens it, and closes with it.
  option->m_reportForm = ReportForm(option->m_bugReport.get());
  // The game page is left out on purpose, so it is the one page still open after the layout. The
  // report form needs no entry either: it was made switched off and lies inside the
  // customer-service page.
  for (auto* page : {&option->m_accountOption, &option->m_languageOption, &option->m_postOption, &option->m_bugReport}) (*page)->SetActive(false);
  // Needs the how-to view to exist already. It does, because Build calls HowToView itself while
  // this function waits for the first showing.
  back->m_optionUI = option->m_HowTo;
}

}  // namespace

// Returns the window's UI_Option while most of its fields are still empty: until the first showing
// only m_HowTo and m_howtoList are set here. With a null main the window is still built, but
// nothing on the main screen is tied to it.
UI_Option* UI_OptionLayout::Build(GameObject* registry, UI_Main* main) {
  GameObject* window = UiBuilder::CreateLayer(registry, "UI_Option", kSortingOrder);
  // Built while off, so the window's first showing comes when the player opens it; its contents are laid
  // out then (everything that reaches the window before asks for what it holds only once it shows).
  window->SetActive(false);
  auto* contents = window->AddComponent<FirstShowLayout>();
  auto* option = window->AddComponent<UI_Option>();
  window->AddComponent<engine::AudioSource>();
  window->AddComponent<SoundResource>();
  // Hands over the function without calling it. Code that uses the sliders, labels or pages has to
  // come after the window has been shown once.
  contents->LayOutWith(option, &Contents);

  // The how-to view stands at start: the game-information popup opens it without the window.
  HowToView(registry, option);

  if (main) {
    // Set even when the main screen has no option button, so the window can still be reached
    // through main.
    main->m_optionUI = window;
    if (main->m_btnOption) {
      // A second, separate UI_Main_Option: the window's UI_Option derives from the same class, but
      // this one sits on the main screen's button and is given only the window to open. The slider
      // fields filled by GamePage belong to the other object.
      auto* opener = main->m_btnOption->AddComponent<UI_Main_Option>();
      opener->m_optionGameObject = window;
      engine::Ref<UI_Main_Option> ref(opener);
      if (auto* button = main->m_btnOption->GetComponent<engine::Button>()) button->onClick.AddListener([ref] { if (ref) ref->OnClick(); });
    }
  }
  return option;
}

}  // namespace game
