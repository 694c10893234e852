/*
 * Builds the re-release panel and fills it from the package currently on sale. Layout creates the
 * parts once, with the sale button still unlabelled; Init_Display can then be called repeatedly
 * and asks the re-release data afresh each time. The two buttons hand over to that same data
 * object, one for the schedule and one for the sale, which also hides the popup around the panel.
 */
#include "game/events/Popup_DailyCheck_Season.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/data/OutputManager.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/DailyCheckReproduct.h"
#include "game/events/EventLayout.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::Color;
using engine::UiBuilder;

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
}  // namespace

Popup_DailyCheck_Season* Popup_DailyCheck_Season::Layout(engine::GameObject* parent) {
  engine::Image* bg = UiBuilder::CreateImage(parent, "SeasonPanel", Color{0.93f, 0.89f, 0.97f, 1.0f}, {900.0f, 300.0f});
  FramePicture::Dress(bg, "panel_card", bg->color);
  engine::GameObject* go = bg->gameObject();
  auto* panel = go->AddComponent<Popup_DailyCheck_Season>();
  panel->m_backGround = bg;
  panel->m_icon = UiBuilder::CreateImage(go, "Icon", Color::white(), {180.0f, 180.0f});
  // The picture is decoration; it must not catch taps.
  panel->m_icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(panel->m_icon.get()), {0.0f, 1.0f}, {30.0f, -30.0f});
  panel->m_nameText = EventLayout::Label(go, "Name", 32, {640.0f, 50.0f}, {0.0f, 1.0f}, {240.0f, -30.0f}, engine::TextAnchor::MiddleLeft);
  panel->m_dateEventText = EventLayout::Label(go, "DateEvent", 26, {640.0f, 40.0f}, {0.0f, 1.0f}, {240.0f, -85.0f}, engine::TextAnchor::MiddleLeft);
  panel->m_dateText = EventLayout::Label(go, "Date", 28, {640.0f, 40.0f}, {0.0f, 1.0f}, {240.0f, -125.0f}, engine::TextAnchor::MiddleLeft);
  panel->m_warningText = EventLayout::Label(go, "Warning", 22, {880.0f, 36.0f}, {0.5f, 0.0f}, {0.0f, 14.0f});
  engine::RectTransform* buttons = UiBuilder::CreateRect(go, "Buttons", {600.0f, 80.0f});
  UiBuilder::Place(buttons, {0.0f, 0.0f}, {250.0f, 60.0f});
  panel->m_buttons = buttons->gameObject();
  // The two buttons are 270 wide and centred 145 either side of the middle, which leaves a gap of
  // 20 between them.
  engine::Button* info = UiBuilder::CreateButton(buttons->gameObject(), "EventInfo", Text("system_0454"), {270.0f, 72.0f});
  UiBuilder::Place(UiBuilder::RectOf(info), {0.5f, 0.5f}, {-145.0f, 0.0f});
  // The listeners keep a plain pointer, so they rely on the panel living as long as its buttons,
  // which sit below it in the object tree.
  info->onClick.AddListener([panel] { panel->OnClick_EventInfo(); });
  engine::Button* go2 = UiBuilder::CreateButton(buttons->gameObject(), "GoToEvent", "", {270.0f, 72.0f});
  UiBuilder::Place(UiBuilder::RectOf(go2), {0.5f, 0.5f}, {145.0f, 0.0f});
  // Finds the label the button was created with, even if inactive; Init_Display writes its text.
  panel->m_gotoSeeButtonText = go2->gameObject()->GetComponentInChildren<engine::Text>(true);
  go2->onClick.AddListener([panel] { panel->OnClick_GoToEvent(); });
  return panel;
}

// Cuts the digits by position and drops the century: 20300415 gives "30.04.15". A number of fewer
// than 8 digits, such as 0, gives an empty string.
std::string Popup_DailyCheck_Season::NumberToDate(int date) {
  const std::string d = std::to_string(date);
  if (d.size() < 8) return "";
  return d.substr(2, 2) + "." + d.substr(4, 2) + "." + d.substr(6, 2);
}

// Safe to repeat on a visible panel because it overwrites texts and pictures and creates nothing.
void Popup_DailyCheck_Season::Init_Display() {
  DailyCheckReproduct::Package p;
  const bool onSale = DailyCheckManager::instance()->Reproduct()->Current(p);
  // With nothing on sale the panel keeps its texts; its buttons would lead nowhere.
  if (m_buttons) m_buttons->SetActive(onSale);
  if (m_icon) m_icon->gameObject()->SetActive(onSale);
  // Leaves early with just the name and warning texts written, since p describes no package to
  // show; the date texts and background keep what they had.
  if (!onSale) {
    if (m_nameText) m_nameText->text = Text("dailycheck_sale_wait");
    if (m_warningText) m_warningText->text = Text("system_0451");
    return;
  }
  // Takes what follows the last underscore: "a_b_kitty" gives "kitty". Without an underscore rfind
  // returns npos, and npos + 1 wraps to 0, so the whole code is used.
  const std::string last = p.code.substr(p.code.rfind('_') + 1);
  ResourceManager* res = ResourceManager::instance();
  // Banner names are "Adventure_" plus that ending, except that kitty needs a capital K.
  if (m_backGround) m_backGround->sprite = res->Get_Sprite(ResourceManager::ATLAS::Banner, last == "kitty" ? "Adventure_Kitty" : "Adventure_" + last);
  if (m_icon) m_icon->sprite = res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + p.code);
  // This one key is looked up with a lower-case g; other keys go through unchanged.
  const std::string key = p.nameKey == "name_SP_Greenhouse" ? "name_SP_greenhouse" : p.nameKey;
  const std::string name = OutputManager::instance()->Get_VoteOutput(key);
  // A result equal to its key is treated as a missing text, so the player sees the waiting line
  // instead of a raw key.
  if (m_nameText) m_nameText->text = name == key ? Text("dailycheck_sale_wait") : name;
  if (m_warningText) m_warningText->text = Text("system_0451");
  if (m_gotoSeeButtonText) m_gotoSeeButtonText->text = Text("system_0460");
  if (m_dateEventText) m_dateEventText->text = Text("system_0454");
  // A first day of 0 means no window to show and clears the line.
  if (m_dateText) m_dateText->text = p.firstDay > 0 ? NumberToDate(p.firstDay) + "~" + NumberToDate(p.lastDay) : "";
}

void Popup_DailyCheck_Season::OnClick_EventInfo() { DailyCheckManager::instance()->Reproduct()->Open_ReproductList(); }

// Opens the sale first, then deactivates the popup rather than closing it. A panel with no
// grandparent deactivates its direct parent, and one with no parent hides nothing.
void Popup_DailyCheck_Season::OnClick_GoToEvent() {
  DailyCheckManager::instance()->Reproduct()->Open_Reproduct();
  if (engine::Transform* parent = transform()->parent()) {
    // The panel sits on the popup's card; the popup is the card's parent.
    engine::Transform* popup = parent->parent() ? parent->parent() : parent;
    popup->gameObject()->SetActive(false);
  }
}

}  // namespace game
