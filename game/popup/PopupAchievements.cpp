/*
 * Builds the achievements screen in code, from the family counts the caller hands in. Open first
 * sums the families for the total line, then lays out one row per family downwards and a close
 * button at the bottom of the frame. The counts are read once, so a later change shows only when
 * Open runs again. The component sits on the canvas root, which lets Close take the whole screen
 * down.
 */
#include "game/popup/PopupAchievements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {
// Step from one row to the next; a row is 8 less, 50 high, which leaves the gap.
constexpr float kRow = 58.0f;
}  // namespace

PopupAchievements* PopupAchievements::Open(const std::vector<Family>& families) {
  // Looked up before the new root is made, because both carry the same name and a later search
  // could find the new one.
  if (GameObject* old = GameObject::Find("AchievementsPopup")) GameObject::Destroy(old);
  GameObject* root = engine::Canvas::CreateRoot("AchievementsPopup", 900);
  engine::Image* dim = UiBuilder::CreatePanel(root, "Dim", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  auto* p = root->AddComponent<PopupAchievements>();
  GameObject* frame = UiBuilder::CreatePanel(dim->gameObject(), "Frame", {940.0f, 1560.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f})
                          ->gameObject();
  int unlocked = 0;
  int total = 0;
  for (const Family& f : families) {
    // Families of 2/5 and 3/3 give 5 of 8 in the total line.
    unlocked += f.unlocked;
    total += f.total;
  }
  engine::Text* title = UiBuilder::CreateText(frame, "Title", PopupCalls::Text("achieve_title"), 52, engine::TextAnchor::MiddleCenter,
                                              {860.0f, 90.0f});
  title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -70.0f});
  engine::Text* sum = UiBuilder::CreateText(
      frame, "Total", TextFormat::Format(PopupCalls::Text("achieve_total"), {int64_t{unlocked}, int64_t{total}}), 34,
      engine::TextAnchor::MiddleCenter, {860.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(sum), {0.5f, 1.0f}, {0.0f, -140.0f});
  // Offset from the frame's top edge. The first row sits at -200, the second at -258, the
  // twentieth at -1302. Nothing scrolls, so the frame's height of 1560 limits how many families
  // fit.
  float y = -200.0f;
  for (const Family& f : families) {
    // A complete family gets the greenish panel: 3 of 3 does, 2 of 3 does not, and 0 of 0 counts
    // as complete too.
    GameObject* row = UiBuilder::CreatePanel(frame, "Row_" + f.textCode, {860.0f, kRow - 8.0f},
                                             f.unlocked == f.total ? engine::Color{0.86f, 0.95f, 0.84f, 1.0f}
                                                                   : engine::Color{0.95f, 0.93f, 0.90f, 1.0f})
                          ->gameObject();
    UiBuilder::Place(UiBuilder::RectOf(row), {0.5f, 1.0f}, {0.0f, y});
    engine::Text* name = UiBuilder::CreateText(row, "Name", PopupCalls::Text(f.textCode), 32, engine::TextAnchor::MiddleLeft,
                                               {600.0f, kRow - 8.0f});
    UiBuilder::Place(UiBuilder::RectOf(name), {0.0f, 0.5f}, {40.0f, 0.0f});
    engine::Text* count = UiBuilder::CreateText(row, "Count", std::to_string(f.unlocked) + " / " + std::to_string(f.total), 32,
                                                engine::TextAnchor::MiddleRight, {200.0f, kRow - 8.0f});
    UiBuilder::Place(UiBuilder::RectOf(count), {1.0f, 0.5f}, {-40.0f, 0.0f});
    y -= kRow;
  }
  ButtonPopup* close = ButtonPopup::Layout(frame, "BtnClose", {360.0f, 120.0f});
  close->m_text->text = PopupCalls::Text("system_0135");
  close->Change_ButtonType("button_green");
  UiBuilder::Place(UiBuilder::RectOf(close), {0.5f, 0.0f}, {0.0f, 70.0f});
  // The raw pointer holds because the button lives below the root that carries p, and both go
  // together.
  close->onClick.AddListener([p] { p->Close(); });
  engine::Recorder::Record("PopupAchievements", "Open", std::to_string(unlocked) + "/" + std::to_string(total));
  return p;
}

// Destroys the root with everything on it, so the pointer Open returned must not be kept past
// this.
void PopupAchievements::Close() { GameObject::Destroy(gameObject()); }

}  // namespace game
