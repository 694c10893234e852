#include "game/hall/AreaManager.h"

#include <bit>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/hall/Area.h"

namespace game {

namespace {
constexpr const char* kNames[] = {"Title",     "Doll_Spnning", "Doll_Create", "Hall_First",
                                  "Hall_Sceond", "Kitchen",    "Tea_Harvest", "Tea_Roasting"};
constexpr int kFlagCount = 8;
}  // namespace

std::string AreaManager::Name(Area_Flag flag) {
  const auto bits = static_cast<unsigned>(flag);
  const int index = bits == 0 ? kFlagCount : std::countr_zero(bits);
  return index < kFlagCount ? kNames[index] : "None";
}

Area* AreaManager::Get_Area(Area_Flag flag) const {
  const auto bits = static_cast<unsigned>(flag);
  if (bits == 0) throw std::out_of_range("AreaManager: no area for flag 0");
  const auto index = static_cast<size_t>(std::countr_zero(bits));
  if (index >= m_Area.size()) throw std::out_of_range("AreaManager: no area laid out for flag " + std::to_string(bits));
  return m_Area[index];
}

std::vector<int> AreaManager::UnlockedSlots() const {
  std::vector<int> slots;
  for (size_t i = 0; i < m_Area.size(); ++i) {
    if (m_Area[i]) slots.push_back(static_cast<int>(i));
  }
  return slots;
}

int AreaManager::Get_UseAreaIndex(Area_Flag flag) const {
  const auto bits = static_cast<unsigned>(flag);
  if (bits == 0) return -1;
  const int slot = std::countr_zero(bits);
  const std::vector<int> slots = UnlockedSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] == slot) return static_cast<int>(i);
  }
  return -1;
}

AreaManager::Area_Flag AreaManager::CurrentArea() const {
  const std::vector<int> slots = UnlockedSlots();
  if (slots.empty()) return static_cast<Area_Flag>(0);
  const int index = m_iCurrentIndex >= 0 && m_iCurrentIndex < static_cast<int>(slots.size()) ? m_iCurrentIndex : 0;
  return static_cast<Area_Flag>(1u << slots[static_cast<size_t>(index)]);
}

void AreaManager::MoveTo(int unlockedIndex) {
  const std::vector<int> slots = UnlockedSlots();
  if (slots.empty()) return;
  const int count = static_cast<int>(slots.size());
  // Only the area in view shows its screen.
  if (m_iCurrentIndex >= 0 && m_iCurrentIndex < count) {
    Area* before = m_Area[static_cast<size_t>(slots[static_cast<size_t>(m_iCurrentIndex)])];
    if (before->m_area_UI) before->m_area_UI->SetActive(false);
  }
  m_iCurrentIndex = ((unlockedIndex % count) + count) % count;
  Area* area = m_Area[static_cast<size_t>(slots[static_cast<size_t>(m_iCurrentIndex)])];
  engine::Vector3 strip = transform()->position();
  strip.x = -area->transform()->localPosition().x;
  transform()->setPosition(strip);
  if (area->m_area_UI) area->m_area_UI->SetActive(true);
  engine::Log::Info("AreaManager: area " + Name(CurrentArea()));
}

void AreaManager::ChangeNext() { MoveTo(m_iCurrentIndex + 1); }

void AreaManager::ChangeBefore() { MoveTo(m_iCurrentIndex - 1); }

void AreaManager::Change_Area(Area_Flag flag) {
  const int index = Get_UseAreaIndex(flag);
  if (index < 0) {
    engine::Log::Warning("AreaManager: area " + Name(flag) + " is not open");
    return;
  }
  MoveTo(index);
}

void AreaManager::Active_Area_UI(bool active) {
  if (CurrentArea() == static_cast<Area_Flag>(0)) return;
  Area* area = Get_Area(CurrentArea());
  if (area && area->m_area_UI) area->m_area_UI->SetActive(active);
}

}  // namespace game
