/*
 * Lays out a grid of styled buttons with two more below it, all reporting to one status line. Each
 * tap listener writes its own "Tapped: ..." text there, so a script can read back which button was
 * hit. The last button also changes its own style on every tap.
 */
#include "tests/gallery/WidgetTestScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;

void BuildWidgetTestScene() {
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  UiBuilder::Fill(UiBuilder::RectOf(UiBuilder::CreatePanel(canvas, "Background", {1080.0f, 1920.0f}, Color{0.93f, 0.9f, 0.86f, 1.0f})));

  engine::Text* title = UiBuilder::CreateText(canvas, "Title", "Widgets", 64, engine::TextAnchor::MiddleCenter, {900.0f, 120.0f});
  title->color = Constant::g_colMain;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -120.0f});
  engine::Text* status = UiBuilder::CreateText(canvas, "Status", "Tapped: none", 40, engine::TextAnchor::MiddleCenter, {900.0f, 80.0f});
  status->color = Constant::g_colBalck;
  UiBuilder::Place(UiBuilder::RectOf(status), {0.5f, 1.0f}, {0.0f, -230.0f});

  // One button per style, two columns; each label names its style so a script can tap it by text.
  const std::vector<std::pair<std::string, std::string>> styles = {
      {"button_normal", "Normal"},  {"button_green", "Green"},         {"button_yellow", "Yellow"},
      {"button_green_shop", "Shop"}, {"button_red", "Red"},            {"button_normalred", "NormalRed"},
      {"button_null", "Null"},      {"button_grey", "Grey"}};
  GameObject* grid = UiBuilder::CreateRect(canvas, "Buttons", {1000.0f, 1100.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(grid), {0.5f, 0.5f}, {0.0f, 40.0f});
  // Columns come from i % 2 and rows from i / 2 in whole numbers: i = 5 lands at x 230, y 420 - 2
  // * 210 = 0. Eight styles fill four rows down to y -210, which leaves -420 and -600 for the two
  // buttons after the loop.
  for (size_t i = 0; i < styles.size(); ++i) {
    const auto& [type, label] = styles[i];
    ButtonPopup* button = ButtonPopup::Layout(grid, "Btn_" + label, {420.0f, 140.0f});
    float x = (i % 2 == 0) ? -230.0f : 230.0f;
    float y = 420.0f - static_cast<float>(i / 2) * 210.0f;
    UiBuilder::Place(UiBuilder::RectOf(button), {0.5f, 0.5f}, {x, y});
    // Two styles carry an icon; the others pass an empty name.
    std::string icon = (type == "button_yellow") ? "icon_time" : (type == "button_green_shop" ? "icon_cash" : "");
    button->Initiate(label, type, type, icon);
    // Copied for the lambda, because "styles" is gone by the time a tap arrives.
    std::string tappedType = type;
    button->onClick.AddListener([status, tappedType] { status->text = "Tapped: " + tappedType; });
  }

  // The explicit-colour form, as the login choice uses it.
  ButtonPopup* login = ButtonPopup::Layout(grid, "Btn_Login", {420.0f, 140.0f});
  UiBuilder::Place(UiBuilder::RectOf(login), {0.5f, 0.5f}, {0.0f, -420.0f});
  login->Initiate("Login", "colours", Constant::g_colGreen, Constant::g_colMain);
  login->onClick.AddListener([status] { status->text = "Tapped: colours"; });

  // Change_ButtonType on tap: the shop button turns grey, then back to red.
  ButtonPopup* changer = ButtonPopup::Layout(grid, "Btn_Change", {420.0f, 140.0f});
  UiBuilder::Place(UiBuilder::RectOf(changer), {0.5f, 0.5f}, {0.0f, -600.0f});
  changer->Initiate("Change", "grey / red", "button_red", "");
  changer->onClick.AddListener([changer, status] {
    // The small text is the toggle's state. It starts as "grey / red", which is not "now grey", so
    // the first tap takes the button_yellow branch and the next one goes back to button_red.
    // Changing either wording means changing this test too.
    bool toGrey = changer->m_smallText->text != "now grey";
    changer->Change_ButtonType(toGrey ? "button_yellow" : "button_red");
    changer->m_smallText->text = toGrey ? "now grey" : "now red";
    status->text = toGrey ? "Tapped: changed grey" : "Tapped: changed red";
  });
}

}  // namespace game
