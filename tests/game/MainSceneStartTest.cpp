#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "app/teashop/GameScenes.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/UI_Hall.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "tests/game/ManagerTestFixture.h"

using engine::GameObject;
using Flag = game::AreaManager::Area_Flag;

namespace {

// The real "Main" scene, loaded straight on an empty data folder; the frame that builds it is the
// first one drawn.
class MainSceneStartTest : public manager_test::ManagerTestFixture {
 protected:
  MainSceneStartTest() : ManagerTestFixture("mainstart") {}
  void Launch() {
    engine::Application::setSystemLanguage(engine::SystemLanguage::Korean);
    game::RegisterScenes(engine_->scenes());
    engine_->scenes().RequestLoad("Main");
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // The graphic drawn last, over everything else.
  static engine::Graphic* Topmost() {
    std::vector<engine::Graphic*> drawn = engine::Canvas::GraphicsInDrawOrder();
    return drawn.empty() ? nullptr : drawn.back();
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(MainSceneStartTest, TheFirstFrameIsCoveredUntilTheScreensHaveStarted) {
  Launch();
  game::UIManager* ui = game::UIManager::instance();
  // Before the screens' first Start the kitchen's screen still stands laid out: the veil is on top.
  engine::Graphic* top = Topmost();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->gameObject()->transform()->root()->gameObject()->name(), "FirstFrameVeil");
  auto* money = GameObject::Find("UIManager/UI_Main_Money")->GetComponent<game::UI_Main_Money>();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->m_textDollar->text, game::UI_Main_Money::DollarText(game::ItemManager::instance()->Dollar()));
  EXPECT_FALSE(money->m_textHeart->text.empty());

  Step();
  EXPECT_EQ(GameObject::Find("FirstFrameVeil"), nullptr);
  EXPECT_FALSE(Shown(ui->UI_KITCHEN()));
  EXPECT_FALSE(Shown(ui->UI_HALL()));
  EXPECT_EQ(game::AreaManager::instance()->CurrentArea(), Flag::Title);
}

}  // namespace
