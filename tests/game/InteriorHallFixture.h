// The hall's item layer without the rest of the scene, with the five default items of a new game: the
// interior manager bound to it and its grid made.
#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/interior/InteriorManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace interior_test {

class InteriorHallFixture : public manager_test::ManagerTestFixture {
 protected:
  explicit InteriorHallFixture(std::string name) : ManagerTestFixture(std::move(name)) {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    layer_ = engine::GameObject::Create("InteriorLayer");
    manager_ = game::InteriorManager::instance();
    manager_->Attach(nullptr, layer_, {}, nullptr);
    manager_->Create_Grid();
  }

  engine::GameObject* layer_ = nullptr;
  game::InteriorManager* manager_ = nullptr;
};

}  // namespace interior_test
