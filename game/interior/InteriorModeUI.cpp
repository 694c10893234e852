/*
 * Builds the decorating screen and steers entering and leaving the edit mode. Layout creates
 * everything once and hands the shops, the buy list and the reset button to the objects that work
 * with them; Start ties the keep and leave buttons. Open switches the manager's mode on before
 * showing the panel, and Close undoes this in a fixed order. The mode itself lives in
 * InteriorManager, which is asked through MODE() before it is switched, so the screen keeps no
 * flag of its own.
 */
#include "game/interior/InteriorModeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/interior/ButtonBack_InteriorDeco.h"
#include "game/interior/InteriorBuyList.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/InteriorShop_Wall.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorShopController.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;
using Type = InteriorManager::InteriorType;

namespace {

constexpr int kSortingOrder = 23;

engine::GameObject* Button(engine::GameObject* parent, const char* name, const char* textCode, const char* style, float x) {
  // Narrow enough for the shops' three switch buttons to the left on the same row.
  ButtonPopup* button = ButtonPopup::Layout(parent, name, {180.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {0.5f, 0.0f}, {x, 150.0f});
  // Set before the label's first styling, which keeps this size as the label's own.
  if (button->m_text) button->m_text->fontSize = 38;
  button->Initiate(PopupManager::instance()->GetOutputContext(textCode), "", style, "");
  return button->gameObject();
}

}  // namespace

// Needs PopupManager and StoreManager to exist already, as both are used without a check. The
// order matters too: the buttons come before the shops that receive the reset button, and the
// shops before the store is pointed at them.
InteriorModeUI* InteriorModeUI::Layout(engine::GameObject* registry) {
  engine::GameObject* layer = UiBuilder::CreateLayer(registry, "UI_Interior", kSortingOrder);
  auto* screen = layer->AddComponent<InteriorModeUI>();
  engine::RectTransform* panel = UiBuilder::CreateRect(layer, "Panel", {1080.0f, 1920.0f});
  UiBuilder::Fill(panel);
  screen->m_panel = panel->gameObject();
  // On a ribbon at the top left, where the hall's menu stands outside the mode: above the money and
  // clear of the room's window, name plate and hanging plant, in either language.
  engine::Image* ribbon = UiBuilder::CreateImage(panel->gameObject(), "TitleRibbon", engine::Resources::GetSprite("UI", "panel_title"), {560.0f, 100.0f});
  ribbon->type = engine::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(ribbon), {0.0f, 1.0f}, {20.0f, -24.0f});
  engine::Text* title = UiBuilder::CreateText(ribbon->gameObject(), "Title", PopupManager::instance()->GetOutputContext("system_0482"), 46,
                                              engine::TextAnchor::MiddleCenter, {400.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 0.5f}, {0.0f, 4.0f});
  title->color = engine::Color::white();
  title->bold = true;
  title->raycastTarget = false;
  engine::Image* line = UiBuilder::CreateImage(panel->gameObject(), "MiddleLine", engine::Color{1.0f, 1.0f, 1.0f, 0.6f}, {1080.0f, 6.0f});
  FramePicture::Dress(line, "line_soft", line->color);
  UiBuilder::Place(UiBuilder::RectOf(line), {0.5f, 0.5f}, {0.0f, 0.0f});
  line->raycastTarget = false;
  screen->m_middleLine = line->gameObject();
  // To the right: the shops' switch buttons stand at the left of the same row.
  screen->m_btnReset = Button(panel->gameObject(), "Reset", "system_0110", "button_normal", 45.0f);
  screen->m_btnLeave = Button(panel->gameObject(), "Leave", "button_0017", "button_normal", 235.0f);
  screen->m_btnKeep = Button(panel->gameObject(), "Keep", "system_0481", "button_green", 425.0f);
  // Holds taps off the hall while the mode switches.
  engine::Image* veil = UiBuilder::CreateImage(layer, "Veil", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(veil));
  screen->m_veil = veil->gameObject();
  veil->gameObject()->SetActive(false);
  screen->m_shops = InteriorShopController::Layout(panel->gameObject(), nullptr);
  screen->m_buyList = InteriorBuyList::Layout(layer);
  // The shops and the buy list are built separately, under the panel and under the layer, so the
  // link between them has to be made by hand.
  screen->m_shops->m_buyList = screen->m_buyList;
  if (auto* heights = screen->m_shops->m_itemShopPanel ? screen->m_shops->m_itemShopPanel->GetComponent<InteriorShop_Wall>() : nullptr)
    heights->m_resetButton = screen->m_btnReset;
  // The back key asks whether to stop decorating.
  panel->gameObject()->AddComponent<ButtonBack_InteriorDeco>();
  // The store reaches the shops and the deco shop's info panel.
  StoreManager* store = StoreManager::instance();
  store->m_interiorShopController = screen->m_shops;
  if (screen->m_shops->m_interiorTableShop && screen->m_shops->m_interiorTableShop->m_info)
    store->m_interiorStorePopup = screen->m_shops->m_interiorTableShop->m_info->gameObject();
  // Just the panel is switched off. This component sits on the layer above it, so hiding the panel
  // does not deactivate the screen object itself.
  screen->m_panel->SetActive(false);
  return screen;
}

void InteriorModeUI::Start() {
  engine::Ref<InteriorModeUI> self(this);
  // Ties one button to one member function and skips an object that is null or has no Button. The
  // listener copies the reference and the function pointer, because it lives on after Start has
  // returned.
  auto bind = [&self](engine::GameObject* go, void (InteriorModeUI::*action)()) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) {
      button->onClick.AddListener([self, action] {
        if (self) (self.get()->*action)();
      });
    }
  };
  bind(m_btnKeep.get(), &InteriorModeUI::OnClick_Keep);
  bind(m_btnLeave.get(), &InteriorModeUI::OnClick_Leave);
}

void InteriorModeUI::Open() {
  InteriorManager* manager = InteriorManager::instance();
  // Skipped while the mode is on, so opening again does not restart it; the panel and the shop are
  // shown in either case.
  if (!manager->MODE()) manager->Set_InteriorMode(true);
  if (m_panel) m_panel->SetActive(true);
  if (m_shops) m_shops->Open_InteriorShop();
}

void InteriorModeUI::OnClick_Keep() {
  // A tap while the mode is off is dropped, so the buy list cannot be opened from here outside
  // decorating.
  if (!InteriorManager::instance()->MODE()) return;
  if (m_buyList) m_buyList->OnClick_Open();
}

// The tap itself changes nothing; leaving happens in Close, run from the popup's callback. The
// callback checks its reference because the popup may be answered after this screen is gone.
void InteriorModeUI::OnClick_Leave() {
  engine::Ref<InteriorModeUI> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup12", [self] { if (self) self->Close(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

void InteriorModeUI::Close() {
  InteriorManager* manager = InteriorManager::instance();
  if (m_shops) m_shops->Close();
  // These three types are the ones with both a current and an origin design in the manager. They
  // are cancelled whether or not the mode is on, and before it is switched off.
  for (Type type : {Type::Wall, Type::Table, Type::Coaster}) manager->Cancle_InteriorDeco(type);
  if (manager->MODE()) manager->Set_InteriorMode(false);
  if (m_panel) m_panel->SetActive(false);
}

}  // namespace game
