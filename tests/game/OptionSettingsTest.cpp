// The settings the options window keeps in the save (notification switches, volumes, the language
// choice) and the item editor's gate.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PopupFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/LanguageManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/mainscreen/ButtonPopup_Language.h"
#include "game/mainscreen/UI_DemoOption.h"
#include "game/mainscreen/UI_Main_Option.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_Option_PushAlam.h"
#include "game/mainscreen/UI_Option_BGM.h"
#include "game/core/GameManager.h"
#include "game/interior/InteriorManager.h"
#include "game/season/MileageShopManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/testmode/UI_Item_Editor.h"

namespace {

using engine::GameObject;
using engine::UiBuilder;
using game::SaveManager;
using game::UI_Option_PushAlam;

// Base of the editor, how-to and music fixtures further down. The canvas, popups, items and Frame
// used in these tests are not declared here, so they come from PopupFixture.
class OptionSettingsTest : public PopupFixture {
 protected:
  // Asks the SaveManager singleton on every call, so a check sees what the tested code has just
  // written and not a copy kept by the test.
  std::string General(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }

  // Activating the object makes the switch read its saved value, so a caller must save the value
  // under test before calling this. The child has to be named OnOff, because Shown looks it up by
  // that name.
  UI_Option_PushAlam* Toggle(UI_Option_PushAlam::TYPE type) {
    engine::Image* body = UiBuilder::CreateImage(canvas, "Switch", engine::Color::white(), {200.0f, 80.0f});
    UiBuilder::CreateText(body->gameObject(), "OnOff", "", 30);
    // Made hidden and then shown, as the window shows it: the showing reads the saved state.
    body->gameObject()->SetActive(false);
    // Added while the object is inactive, so that m_type is already set when the activation reads
    // the save. On an active object the switch could read the key of its default type.
    auto* toggle = body->gameObject()->AddComponent<UI_Option_PushAlam>();
    toggle->m_type = type;
    body->gameObject()->SetActive(true);
    return toggle;
  }
  // Has no null check, so it works only on a switch that has an OnOff child with a Text, as Toggle
  // builds it.
  static std::string Shown(UI_Option_PushAlam* toggle) {
    return toggle->transform()->Find("OnOff")->gameObject()->GetComponent<engine::Text>()->text;
  }
};

// Each row goes through save, build, check, tap and check. With "yes" saved, the switch shows OFF,
// and the tap writes "True" and shows ON; the odd text is replaced, not kept.
TEST_F(OptionSettingsTest, NotificationSwitchReadsAndFlipsItsSavedValue) {
  struct Case {
    const char* saved;
    const char* shownBefore;
    const char* savedAfter;
    const char* shownAfter;
  };
  // A key never written (or holding anything but "True") reads off; the first tap on a never-written
  // key turns it on, as does a tap on anything that is not "True".
  const Case cases[] = {
      {"", "OFF", "True", "ON"},
      {"True", "ON", "False", "OFF"},
      {"False", "OFF", "True", "ON"},
      {"yes", "OFF", "True", "ON"},
  };
  // Both types run the same table, each against the key Name gives for it. A switch that wrote to
  // the other type's key would leave this one unchanged and fail the check after the tap.
  for (const auto type : {UI_Option_PushAlam::TYPE::Push, UI_Option_PushAlam::TYPE::Night}) {
    const std::string key = UI_Option_PushAlam::Name(type);
    for (const Case& c : cases) {
      SCOPED_TRACE(key + " saved \"" + c.saved + "\"");
      // Has to come before Toggle, which reads the save as it shows the switch.
      SaveManager::instance()->Save_GeneralInfo(key, c.saved);
      UI_Option_PushAlam* toggle = Toggle(type);
      EXPECT_EQ(Shown(toggle), c.shownBefore);
      toggle->OnClick_Alam();
      EXPECT_EQ(General(key), c.savedAfter);
      EXPECT_EQ(Shown(toggle), c.shownAfter);
      // The body's opacity repeats the state: full when on, half when off.
      EXPECT_FLOAT_EQ(toggle->GetComponent<engine::Image>()->color.a, std::string(c.shownAfter) == "ON" ? 1.0f : 0.5f);
      // No frame runs inside the loop, so the switch is removed at once. Otherwise the eight
      // passes (two types, four rows) would leave eight switches under one canvas.
      GameObject::DestroyImmediate(toggle->gameObject());
    }
  }
}

// Volumes are kept as fractions and shown as hundredths: a stored 0.5 puts the slider at 50, and a
// slider at 80 is stored as 0.8.
TEST_F(OptionSettingsTest, VolumeSlidersSaveTheirHundredthsAndColourTheirNumbers) {
  auto* option = canvas->AddComponent<game::UI_Main_Option>();
  // Leaves the slider's range alone, so the maximum of 100 checked below is not something the test
  // has set.
  auto slider = [&](const char* name) {
    engine::RectTransform* rt = UiBuilder::CreateRect(canvas, name, {400.0f, 40.0f});
    auto* s = rt->gameObject()->AddComponent<engine::Slider>();
    s->setWholeNumbers(true);
    return s;
  };
  option->m_SFXSlider = slider("Sfx");
  option->m_BGMSlider = slider("Bgm");
  option->m_SFXSoundText = UiBuilder::CreateText(canvas, "SfxValue", "");
  option->m_BGMSoundText = UiBuilder::CreateText(canvas, "BgmValue", "");
  // Set before Init_Sliders, which fills the sliders from these values. The two differ so that a
  // mix-up between effects and music would show.
  game::SoundManager::instance()->Set_Sound_Volume(game::SoundManager::eType::SFX, 0.5f);
  game::SoundManager::instance()->Set_Sound_Volume(game::SoundManager::eType::BGM, 0.25f);
  option->Init_Sliders();
  EXPECT_FLOAT_EQ(option->m_SFXSlider->value(), 50.0f);
  EXPECT_FLOAT_EQ(option->m_BGMSlider->value(), 25.0f);
  EXPECT_FLOAT_EQ(option->m_SFXSlider->maxValue(), 100.0f);
  EXPECT_EQ(option->m_SFXSoundText->text, "50");

  option->m_SFXSlider->setValue(0.0f);
  // The test binds no listener to the slider, so it calls the handler itself after changing the
  // value.
  option->OnValueChange_SFX();
  EXPECT_EQ(General("SfxVolume"), "0");
  EXPECT_EQ(option->m_SFXSoundText->text, "0");
  // The colour of the number depends on the value: grey at 0, gold at 80 further down.
  EXPECT_EQ(option->m_SFXSoundText->color, game::Constant::g_colGrey);

  option->m_BGMSlider->setValue(80.0f);
  option->OnValueChange_BGM();
  // 80 is divided by 100 and written in its short form, without trailing zeros. The next check
  // shows that the sound manager's own volume changes along with the save.
  EXPECT_EQ(General("BgmVolume"), "0.8");
  EXPECT_FLOAT_EQ(game::SoundManager::instance()->m_fBgmVolume, 0.8f);
  EXPECT_EQ(option->m_BGMSoundText->text, "80");
  EXPECT_EQ(option->m_BGMSoundText->color, game::Constant::g_colGold);
  // The other slider's saved volume is left as it was.
  EXPECT_EQ(General("SfxVolume"), "0");
}

TEST_F(OptionSettingsTest, LanguageButtonsNameTheirLanguageAndTheChoiceIsSavedByName) {
  using L = game::LanguageManager::Language;
  // The code for cht lies far from those for kor and jp, so a label cannot be worked out as one
  // base number plus the language's position.
  EXPECT_EQ(game::ButtonPopup_Language::LabelCode(L::kor, false), "system_0433");
  EXPECT_EQ(game::ButtonPopup_Language::LabelCode(L::jp, true), "system_0436");
  EXPECT_EQ(game::ButtonPopup_Language::LabelCode(L::cht, true), "system_9009");
  // A value without a label gives an empty code, not a fallback language.
  EXPECT_EQ(game::ButtonPopup_Language::LabelCode(L::end, false), "");

  auto* button = canvas->AddComponent<game::ButtonPopup_Language>();
  button->m_language = L::jp;
  button->Change_Language();
  // The enumerator's name is saved, not its number, so a stored choice does not shift when the
  // enumerators are reordered.
  EXPECT_EQ(General("Language"), "jp");
  EXPECT_EQ(game::LanguageManager::instance()->m_currentLanguage, L::jp);
  // The restart goes through the loading scene to the splash.
  EXPECT_EQ(game::LoadingManager::strNextScene, "Splash");
}

// Needs no fixture: SNS_Shown is called without an object and takes the language as a plain int.
TEST(OptionLinks, EachLanguageShowsItsOwnLinkButtons) {
  using L = game::LanguageManager::Language;
  // The array stands in parentheses because the macro would otherwise split its arguments at the
  // commas inside the braces. Each position is one button, so kor shows buttons 0, 1, 2 and 5,
  // while eng shows 3 and 4 and shares none with kor.
  EXPECT_EQ(game::UI_Option::SNS_Shown(static_cast<int>(L::kor)), (std::array<bool, 6>{true, true, true, false, false, true}));
  EXPECT_EQ(game::UI_Option::SNS_Shown(static_cast<int>(L::jp)), (std::array<bool, 6>{true, true, false, false, false, false}));
  EXPECT_EQ(game::UI_Option::SNS_Shown(static_cast<int>(L::eng)), (std::array<bool, 6>{false, false, false, true, true, false}));
}

TEST(ItemEditorGate, OnlyTheSetPhraseOpensAndCountsAreWholeNumbers) {
  using game::UI_Item_Editor;
  // Without a phrase set nothing opens the editor, not even an empty entry.
  EXPECT_FALSE(UI_Item_Editor::Pass_Matches("", ""));
  EXPECT_FALSE(UI_Item_Editor::Pass_Matches("anything", ""));
  EXPECT_TRUE(UI_Item_Editor::Pass_Matches("tea leaves", "tea leaves"));
  // The comparison is exact: a capital letter here, or a trailing space in the next line, is
  // enough to refuse the entry.
  EXPECT_FALSE(UI_Item_Editor::Pass_Matches("Tea leaves", "tea leaves"));
  EXPECT_FALSE(UI_Item_Editor::Pass_Matches("tea leaves ", "tea leaves"));

  // The whole text must be the number, with a minus as the only sign taken, so "5x", " 5" and "+5"
  // are refused. 99999999999 is refused because it does not fit a 32-bit int, whose largest value
  // is 2147483647. An empty optional means unreadable, which keeps it apart from a typed "0".
  const struct {
    const char* text;
    std::optional<int> count;
  } counts[] = {{"5", 5}, {"-5", -5}, {"0", 0}, {"five", std::nullopt}, {"5x", std::nullopt}, {"", std::nullopt},
                {" 5", std::nullopt}, {"+5", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& c : counts) EXPECT_EQ(UI_Item_Editor::Parse_Count(c.text), c.count) << c.text;
}

// Builds the editor with its phrase page, edit page and three entry fields, and leaves it shown
// with a phrase set.
class ItemEditorTest : public OptionSettingsTest {
 protected:
  void SetUp() override {
    OptionSettingsTest::SetUp();
    engine::Image* panel = UiBuilder::CreateImage(canvas, "Editor", engine::Color::white(), {800.0f, 700.0f});
    editor = panel->gameObject()->AddComponent<game::UI_Item_Editor>();
    editor->m_textNotice = UiBuilder::CreateText(panel->gameObject(), "Notice", "");
    editor->m_passMode = UiBuilder::CreateRect(panel->gameObject(), "PassMode", {800.0f, 300.0f})->gameObject();
    editor->m_editMode = UiBuilder::CreateRect(panel->gameObject(), "EditMode", {800.0f, 300.0f})->gameObject();
    // Field hangs the inputs on the canvas and not on the panel, so hiding the panel or one of its
    // pages does not hide them.
    editor->m_textPass = Field("Pass");
    editor->m_textItem = Field("Item");
    editor->m_textCount = Field("Count");
    Frame();
    // The first frame hid the editor, as it hides itself in the game; a test shows it again.
    panel->gameObject()->SetActive(true);
    // An empty phrase matches nothing, so without this line CheckPass could not open the edit
    // page.
    editor->strPass = "tea leaves";
  }
  engine::InputField* Field(const char* name) {
    return UiBuilder::CreateRect(canvas, name, {400.0f, 80.0f})->gameObject()->AddComponent<engine::InputField>();
  }
  // Check_Edit takes no arguments and reads both fields from the editor, so they are filled before
  // the call.
  void Edit(const std::string& item, const std::string& count) {
    editor->m_textItem->setText(item);
    editor->m_textCount->setText(count);
    editor->Check_Edit();
  }
  game::UI_Item_Editor* editor = nullptr;
};

TEST_F(ItemEditorTest, TheEditPageOpensOnlyForThePhrase) {
  // SetUp has just shown the editor, so this holds only because the edit page itself is hidden.
  EXPECT_FALSE(editor->gameObject()->activeSelf() && editor->m_editMode->activeSelf());
  // The beginning of the phrase is not enough. A wrong entry is also silent: the notice stays
  // empty and no toast appears.
  editor->m_textPass->setText("tea");
  editor->CheckPass();
  EXPECT_TRUE(editor->m_passMode->activeSelf());
  EXPECT_FALSE(editor->m_editMode->activeSelf());
  EXPECT_EQ(editor->m_textNotice->text, "");
  EXPECT_TRUE(popups->m_toasts.empty());

  editor->m_textPass->setText("tea leaves");
  editor->CheckPass();
  EXPECT_FALSE(editor->m_passMode->activeSelf());
  EXPECT_TRUE(editor->m_editMode->activeSelf());
  EXPECT_EQ(editor->m_textNotice->text, popups->GetOutputContext("Input Item variable name and count"));
}

TEST_F(ItemEditorTest, AddsTheTypedCountAndRefusesWhatItCannotRead) {
  // Read from the running game, so the checks count from whatever the save starts with.
  const int before = items->Get_ItemInfo("Heart")->m_iItemCount;
  // A negative count is added with its sign, so "-5" lowers the stock by five and still reports
  // success.
  Edit("Heart", "-5");
  EXPECT_EQ(items->Get_ItemInfo("Heart")->m_iItemCount, before - 5);
  EXPECT_EQ(popups->m_toasts.back(), popups->GetOutputContext("Success Add Item"));

  Edit("Heart", "five");
  EXPECT_EQ(items->Get_ItemInfo("Heart")->m_iItemCount, before - 5);
  EXPECT_EQ(popups->m_toasts.back(), popups->GetOutputContext("Fail Add Item"));

  // The last toast already carries the failure text from the attempt above, so comparing the text
  // alone would pass without a new toast. The size proves that one was added.
  const size_t toasts = popups->m_toasts.size();
  Edit("No_Such_Item", "3");
  EXPECT_EQ(popups->m_toasts.size(), toasts + 1);
  EXPECT_EQ(popups->m_toasts.back(), popups->GetOutputContext("Fail Add Item"));
  // The texts come from the text table in the player's language.
  EXPECT_NE(popups->GetOutputContext("Fail Add Item"), "Fail Add Item");
}

}  // namespace

namespace {

// Gives the how-to window three pages, indices 0 to 2, and starts it hidden so that opening it can
// be seen.
class DemoHowToTest : public OptionSettingsTest {
 protected:
  void SetUp() override {
    OptionSettingsTest::SetUp();
    demo = canvas->AddComponent<game::UI_DemoOption>();
    demo->m_HowTo = UiBuilder::CreateRect(canvas, "HowTo", {1080.0f, 1920.0f})->gameObject();
    demo->m_HowTo->SetActive(false);
    demo->m_howtoList = {"TeaMake", "Harvest", "DollMake"};
  }
  game::UI_DemoOption* demo = nullptr;
};

TEST_F(DemoHowToTest, TheFirstTapShowsTheFirstPageAgainAndThePastTheLastCloses) {
  demo->OnClick_HowTo();
  EXPECT_TRUE(demo->m_HowTo->activeSelf());
  EXPECT_EQ(demo->m_index, 0);
  // The left arrow on the first page and the right arrow on the last do nothing.
  demo->OnClick_left();
  EXPECT_EQ(demo->m_index, 0);
  // Tapping the image moves the index to 1, 2 and 3. With three pages, 3 is already past the last
  // entry, yet the window is still open there; the fourth tap closes it.
  for (int expected : {1, 2, 3}) {
    demo->OnClick_HowToImage();
    EXPECT_EQ(demo->m_index, expected);
    EXPECT_TRUE(demo->m_HowTo->activeSelf());
  }
  demo->OnClick_HowToImage();
  EXPECT_FALSE(demo->m_HowTo->activeSelf());

  // The index stood at 3 when the window closed. Two steps to the right now give 2, so reopening
  // has set it back to 0.
  demo->OnClick_HowTo();
  demo->OnClick_right();
  demo->OnClick_right();
  EXPECT_EQ(demo->m_index, 2);
  // The arrow stops at 2, the last valid index, unlike a tap on the image, which goes on to 3 and
  // then closes.
  demo->OnClick_right();
  EXPECT_EQ(demo->m_index, 2);
}

}  // namespace

namespace {

using game::MileageShopManager;
using game::UI_Option_BGM;

// The clips GetClip can find by name in these tests. bgm_main and bgm_carol are offered by the
// choosers, while bgm_title stands for music that was started elsewhere.
constexpr const char* kMusic = R"({"clips":{
  "bgm_main":{"freq":262,"length":8,"kind":"bgm"}, "bgm_carol":{"freq":294,"length":8,"kind":"bgm"},
  "bgm_title":{"freq":330,"length":8,"kind":"bgm"}, "sfx_none":{"freq":440,"length":0.05,"volume":0},
  "sfx_button2":{"freq":880,"length":0.1}}})";

// The game's music player on the game manager's object, and a chooser made hidden and then shown.
class MusicChooserTest : public OptionSettingsTest {
 protected:
  void SetUp() override {
    OptionSettingsTest::SetUp();
    engine::Audio::LoadClipsFromText(kMusic);
    music = game::GameManager::instance()->gameObject()->AddComponent<engine::AudioSource>();
    // Keeps the source from starting by itself before a test has chosen its clip.
    music->setPlayOnAwake(false);
    // The chooser is never handed this source. Listing it here makes it the sound manager's music
    // player, and Playing reads the same source to see what the chooser did.
    game::SoundManager::instance()->m_soundBgm.emplace_back(music);
  }
  // The activation at the end is when the chooser picks its index, shows or hides its arrows and
  // may change the music. The playing clip, the list and the buttons must be in place before it,
  // and a test must set the mileage type before calling this.
  UI_Option_BGM* Chooser(std::initializer_list<const char*> clips, const char* playing) {
    music->setClip(engine::Audio::GetClip(playing));
    GameObject* go = UiBuilder::CreateRect(canvas, "Music", {900.0f, 100.0f})->gameObject();
    go->SetActive(false);
    auto* chooser = go->AddComponent<UI_Option_BGM>();
    chooser->m_titleText = UiBuilder::CreateText(go, "Name", "");
    for (const char* clip : clips) chooser->m_bgmClip.push_back(engine::Audio::GetClip(clip));
    chooser->m_buttons = {UiBuilder::CreateRect(go, "Left", {80.0f, 80.0f})->gameObject(),
                          UiBuilder::CreateRect(go, "Right", {80.0f, 80.0f})->gameObject()};
    go->SetActive(true);
    return chooser;
  }
  // Names the clip the source holds, whether or not it is sounding, and gives an empty string when
  // there is none.
  std::string Playing() const { return music->clip() ? music->clip()->name() : ""; }
  engine::AudioSource* music = nullptr;
};

TEST_F(MusicChooserTest, TheCarolIsChosenOnlyWhileTheChristmasEventRuns) {
  MileageShopManager* mileage = MileageShopManager::instance();
  mileage->m_type = MileageShopManager::MileageShop_Type::CHRISTMAS;
  mileage->m_isEvent = false;
  UI_Option_BGM* chooser = Chooser({"bgm_main", "bgm_carol"}, "bgm_main");
  // The arrows show in the Christmas season whether or not the event runs.
  EXPECT_TRUE(chooser->m_buttons[0]->activeSelf());
  EXPECT_EQ(chooser->m_titleText->text, popups->GetOutputContext("system_0181"));
  // From index 0 the next clip is the carol, which is refused while no event runs. The index, the
  // music and the save all stay as they were.
  chooser->OnClick_Right();
  EXPECT_EQ(chooser->m_currentIndex, 0);
  EXPECT_EQ(Playing(), "bgm_main");
  EXPECT_EQ(General("SP_2412SelectBGM"), "");

  mileage->m_isEvent = true;
  // The same tap as before; only the event flag has changed, so the flag alone decides.
  chooser->OnClick_Right();
  EXPECT_EQ(chooser->m_currentIndex, 1);
  EXPECT_EQ(Playing(), "bgm_carol");
  EXPECT_EQ(General("SP_2412SelectBGM"), "bgm_carol");
  EXPECT_EQ(chooser->m_titleText->text, popups->GetOutputContext("system_0182"));
  chooser->OnClick_Left();
  EXPECT_EQ(Playing(), "bgm_main");
  EXPECT_EQ(General("SP_2412SelectBGM"), "bgm_main");
}

TEST_F(MusicChooserTest, OutsideChristmasTheArrowsHideAndAnyOtherMusicGivesWayToTheFirstClip) {
  MileageShopManager::instance()->m_type = MileageShopManager::MileageShop_Type::SUMMER;
  // bgm_title is not in the list, so no index matches it and the chooser starts at 0 and plays
  // bgm_main.
  UI_Option_BGM* chooser = Chooser({"bgm_main", "bgm_carol"}, "bgm_title");
  EXPECT_FALSE(chooser->m_buttons[1]->activeSelf());
  EXPECT_EQ(chooser->m_currentIndex, 0);
  EXPECT_EQ(Playing(), "bgm_main");
  // Taking over is no choice of the player's.
  EXPECT_EQ(General("SP_2412SelectBGM"), "");
}

TEST_F(MusicChooserTest, WithOneClipBothArrowsChooseItAgain) {
  UI_Option_BGM* chooser = Chooser({"bgm_main"}, "bgm_main");
  // With a single clip the step leads back to index 0, and the choice is saved although nothing
  // else changes.
  chooser->OnClick_Right();
  EXPECT_EQ(General("SP_2412SelectBGM"), "bgm_main");
  // Emptied so that the value found after the left tap can only come from that tap.
  game::SaveManager::instance()->Save_GeneralInfo("SP_2412SelectBGM", "");
  chooser->OnClick_Left();
  EXPECT_EQ(General("SP_2412SelectBGM"), "bgm_main");
  EXPECT_EQ(chooser->m_currentIndex, 0);
}

}  // namespace

namespace {

TEST_F(OptionSettingsTest, TheOptionButtonOpensTheWindowExceptWhileDecorating) {
  // Gets no sliders or number texts here, so opening the window must not depend on them.
  auto* opener = canvas->AddComponent<game::UI_Main_Option>();
  GameObject* window = UiBuilder::CreateRect(canvas, "Window", {100.0f, 100.0f})->gameObject();
  window->SetActive(false);
  opener->m_optionGameObject = window;
  // The flag sits on a shared manager and blocks the click without any message to check; the same
  // click works once it is cleared.
  game::InteriorManager::instance()->m_isInteriorMode = true;
  opener->OnClick();
  EXPECT_FALSE(window->activeSelf());
  game::InteriorManager::instance()->m_isInteriorMode = false;
  opener->OnClick();
  EXPECT_TRUE(window->activeSelf());
}

}  // namespace
