// A fresh engine with the store's managers, items of the test's own made at will, and the store's
// tables emptied so each test lays out the rows it needs.
#pragma once
#include <memory>
#include <string>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/store/StoreManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace store_test {

class StoreFixture : public manager_test::ManagerTestFixture {
 protected:
  StoreFixture() : ManagerTestFixture("store") {}

  void SetUp() override {
    ManagerTestFixture::SetUp();
    SetClock("20250105093000");
    game::SaveManager::instance();
    game::TimeManager::instance();
    items_ = game::ItemManager::instance();
    store_ = game::StoreManager::instance();
  }

  // The device's UTC clock, from "yyyyMMddHHmmss".
  void SetClock(const std::string& utc) {
    engine_->clock().Set(*game::TextFormat::ParseDate(utc, game::TimeManager::kTimeTextFormat));
  }

  // An item of the catalogue made for the test (the code must be free).
  game::ItemManager::ItemInfo* Item(int code, const std::string& name, int count = 0, int max = 0) {
    auto info = std::make_unique<game::ItemManager::ItemInfo>();
    info->m_iItemCode = code;
    info->m_strVariableName = name;
    info->m_iItemCount = count;
    info->m_iItemMaxCount = max;
    game::ItemManager::ItemInfo* raw = info.get();
    items_->m_itemList.push_back(std::move(info));
    items_->m_itemDict[code] = raw;
    items_->m_itemKeyDict[name] = code;
    return raw;
  }
  game::ItemManager::ItemInfo* Info(const std::string& name) { return items_->Get_ItemInfo(name); }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  void SetGeneral(const std::string& key, const std::string& value) {
    game::SaveManager::instance()->Save_GeneralInfo(key, value);
  }

  game::ItemManager* items_ = nullptr;
  game::StoreManager* store_ = nullptr;
};

}  // namespace store_test
