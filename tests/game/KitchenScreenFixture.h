// The kitchen of KitchenFixture with its screen started on the shop, simple-popup and output
// tables, and a popup manager laid out on a canvas so that popups open and their buttons can be pressed.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/kitchen/UI_Kitchen_Refrigerator.h"
#include "game/popup/PopupSimple.h"
#include "game/tutorial/Tutorial.h"
#include "game/widgets/ButtonShelf.h"
#include "tests/game/KitchenFixture.h"

class KitchenScreenFixture : public KitchenFixture {
 protected:
  void SetUp() override {
    KitchenFixture::SetUp();
    for (const char* t : {"JsonShopData_CurrencyShop.json", "JsonShopData_Materior.json", "JsonSimplePopupData.json",
                          "JsonOutput_kor.json", "JsonItemPopup.json"})
      Put(t, ReadAll(Tables() / t));
    Start();
  }
  // Quits and starts again on the same data folder, as the scene builds the kitchen and its screen.
  void Start() {
    Restart();
    Step(2);
  }
  // The tutorial screen, hidden, and a popup manager laid out on a canvas.
  void AddScreens(engine::GameObject* registry) override {
    registry_ = registry;
    tutorial_ = engine::GameObject::Create("Tutorial", registry);
    tutorial_->AddComponent<game::Tutorial>();
    tutorial_->SetActive(false);
    popups_ = game::PopupManager::Layout(engine::Canvas::CreateRoot("Canvas"));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  void Own(const std::string& name, int count) { Info(name)->m_iItemCount = count; }
  // The cloned tab of that number (shelf n: n; refrigerator k: 5 + k).
  game::ButtonShelf* Tab(int number) {
    for (auto& b : screen_->m_shelfList)
      if (b && b->m_index == number) return b;
    return nullptr;
  }
  game::PopupSimple* Popup() { return popups_->Get_CurrentSimplePopup(); }
  game::UI_Kitchen_Refrigerator* Dispenser() { return screen_->m_refrigerator; }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

  engine::GameObject* registry_ = nullptr;
  engine::GameObject* tutorial_ = nullptr;
  game::PopupManager* popups_ = nullptr;
};
