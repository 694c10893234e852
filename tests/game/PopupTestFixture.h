// The shipped tables in a resource folder, a "Main"-like canvas with the popup manager laid out in
// it, the screen registry's main screen, and frame steps of 1/60 s.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/popup/SimplePopupController.h"
#include "tests/game/DataBaseTestFixture.h"

namespace popup_test {

class PopupFixture : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    PutTables(tables_test::ShippedTables());
  }
  // Tables may be replaced before this; it builds the manager as the scene does.
  game::PopupManager* Build() {
    engine::GameObject* registry = engine::GameObject::Create(game::UIManager::kTypeName);
    main_ = engine::GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    main_->m_main_Money = engine::GameObject::Create("UI_Main_Money", main_->gameObject())->AddComponent<game::UI_Main_Money>();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    popups_ = game::PopupManager::Layout(canvas);
    registry->AddComponent<game::UIManager>();
    return popups_;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  void PressBack() {
    engine::Input::Enqueue({engine::InputEvent::Kind::BackKey});
    Step();
  }
  game::SimplePopupController* Stack() { return popups_->Controller(); }
  size_t Open() { return Stack()->m_simplePopupQueue.size(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  bool MoneyShown() { return main_->Money()->gameObject()->activeSelf(); }

  game::PopupManager* popups_ = nullptr;
  game::UI_Main* main_ = nullptr;
};

}  // namespace popup_test
