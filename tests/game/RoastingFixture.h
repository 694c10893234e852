// The kitchen screen fixture with the roasting screen in the registry, the roasting area on the strip
// over it and the first hall beside it, on the shipped post-process, shop, popup and text tables.
#pragma once
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/kitchen/Button_RoastingAdd.h"
#include "game/kitchen/RoastingGuage.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/kitchen/UI_Roasting_Machine.h"
#include "game/kitchen/UI_Roasting_SetCount.h"
#include "tests/game/KitchenScreenFixture.h"
#include "tests/game/ManagerTestFixture.h"

class RoastingFixture : public KitchenScreenFixture {
 protected:
  using Flag = game::AreaManager::Area_Flag;

  void SetUp() override {
    KitchenScreenFixture::SetUp();
    // Every shipped table as the build encrypted it: the data manager loads them in a chain, and the
    // post-process rows come late in it.
    const std::filesystem::path built = manager_test::BuiltResources() + "/Json";
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("Json", 0) == 0 && entry.path().extension() == ".json")
        std::filesystem::copy_file(entry.path(), root_ / "resources" / "Json" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Start();
    BuildRoasting();
  }
  void AddScreens(engine::GameObject* registry) override {
    KitchenScreenFixture::AddScreens(registry);
    roasting_ = engine::GameObject::Create("UI_Roasting", registry)->AddComponent<game::UI_Roasting>();
  }
  // The first hall and the roasting area on the strip, the roasting screen shown as its panel.
  void BuildRoasting() {
    game::AreaManager* areas = game::AreaManager::instance();
    hall_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    area_ = engine::GameObject::Create("Tea_Roasting")->AddComponent<game::Area_Roasting>();
    area_->m_area_UI = roasting_->gameObject();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_First))] = hall_;
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Tea_Roasting))] = area_;
    area_->Initiate_Area(Flag::Tea_Roasting);
    roasting_->m_area = area_;
    Step(2);
  }
  // Quits and starts again on the same data folder, the roast restored from the save.
  void Relaunch() {
    Start();
    BuildRoasting();
  }
  // The raw item in the basket with that count chosen.
  void Choose(const std::string& raw, int count) {
    roasting_->m_itemAddButton->Select_Threat(Code(raw));
    for (int i = 1; i < count; ++i) roasting_->m_setCountText->Set_Count_Increase();
    ASSERT_EQ(roasting_->m_setCountText->Get_Count(), count);
  }
  // Runs the roast to its end on the shown screen.
  void Finish() {
    area_->Forced_Complete();
    Step(3);
  }
  void OwnMachine(int endurance) {
    Own("machine_roast", 1);
    game::ItemManager::instance()->Change_Enduarance_Max(Code("machine_roast"), endurance);
    roasting_->m_machine->Set_Switch(true);
    roasting_->Init_State();
  }
  int Endurance() { return Info("machine_roast")->m_iEnduarance; }
  int Count(const std::string& name) { return Info(name)->m_iItemCount; }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  int Logged(const std::string& part) {
    int n = 0;
    for (const std::string& line : engine::Log::Recent())
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }

  game::UI_Roasting* roasting_ = nullptr;
  game::Area_Roasting* area_ = nullptr;
  game::Area_Hall* hall_ = nullptr;
};
