/*
 * Builds and restyles one section of the hall wall. Initialize stores the section index, tiles the
 * wall with clones of a cell and paints them with a wallpaper; later Change_ calls swap sprites
 * and tints in place, and leave the look as it was when the code has no item. Tables and coasters
 * enter through Add_Table and Add_Coaster, which fill fixed slots that the later calls walk,
 * skipping empty ones. Tinting and fading share the renderers' colours, so table tints keep the
 * alpha and fades keep the tint.
 */
#include "game/interior/Interior_WallParent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"

namespace game {

namespace {

// Pixels, at 100 to a world unit: the section spans 10.8 by 19.2 units around its origin, from
// -5.4 to 5.4 across and from 9.6 down to -9.6.
constexpr float kWallWidth = 1080.0f;
constexpr float kWallHeight = 1920.0f;

engine::SpriteRenderer* Part(engine::GameObject* parent, const char* name, const char* sprite, engine::Vector3 at, int order) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, sprite);
  renderer->showLabel = false;
  renderer->sortingOrder = order;
  return renderer;
}

void Alpha(engine::SpriteRenderer* renderer, float alpha) {
  if (renderer) renderer->color.a = alpha;
}

// "#" + one tint; unchanged when the tint is missing.
void Tint(engine::SpriteRenderer* renderer, const std::vector<std::string>& tints, size_t i) {
  if (!renderer || i >= tints.size() || tints[i].empty()) return;
  // Assigning the converted colour would overwrite the alpha too, and a table tinted during
  // decorating would lose its fade.
  const float alpha = renderer->color.a;
  renderer->color = Constant::Convert_HexToColor(tints[i]);
  renderer->color.a = alpha;
}

}  // namespace

Interior_WallParent* Interior_WallParent::Layout(engine::GameObject* hall, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name, hall);
  auto* section = go->AddComponent<Interior_WallParent>();
  engine::GameObject* overlay = engine::GameObject::Create("Gradation", go);
  overlay->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
  overlay->transform()->setLocalScale({kWallWidth / 100.0f, kWallHeight / 100.0f, 1.0f});
  auto* gradation = overlay->AddComponent<engine::SpriteRenderer>();
  gradation->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, "wall_gradation");
  gradation->showLabel = false;
  gradation->sortingOrder = -97;
  // Hidden until Change_Wall meets a wallpaper with a tint.
  overlay->SetActive(false);
  section->m_spriteWallGradation = gradation;
  return section;
}

void Interior_WallParent::Add_Table(engine::GameObject* table) {
  // A fourth table is dropped before any part is made. The four parts share slot j, so one index
  // reaches a whole table.
  if (m_tables >= m_iTableCount || !table) return;
  const size_t j = static_cast<size_t>(m_tables++);
  m_spriteMiddleTables[j] = Part(table, "Middle", "table_middle", {0.0f, 0.0f, 0.0f}, 10);
  m_spriteUpperTables[j] = Part(table, "Upper", "table_upper", {0.0f, 0.62f, 0.0f}, 11);
  m_spriteDownTables[j] = Part(table, "Down", "table_down", {0.0f, -0.62f, 0.0f}, 11);
  m_spriteDownLines[j] = Part(table, "DownLine", "table_downline", {0.0f, -0.8f, 0.0f}, 12);
}

void Interior_WallParent::Add_Coaster(Hall_Coster* coaster) {
  if (m_coasterCount >= m_iCosterCount || !coaster) return;
  // Plate and seat take the same slot, which lets Set_Interior_Mode fade both with one index.
  const size_t j = static_cast<size_t>(m_coasterCount++);
  m_coasterSeats[j] = coaster;
  m_coasters[j] = Part(coaster->gameObject(), "Plate", "coaster_1", {0.0f, -0.1f, 0.0f}, 20);
}

void Interior_WallParent::Create_Wall(int s, engine::GameObject* cellTemplate) {
  if (!cellTemplate || s <= 0) return;
  // Rounded up so the cells cover the wall: a size of 200 gives 6 columns and 10 rows, the surplus
  // hanging over the right and bottom edges.
  m_iCountX = static_cast<int>(std::ceil(kWallWidth / static_cast<float>(s)));
  m_iCountY = static_cast<int>(std::ceil(kWallHeight / static_cast<float>(s)));
  const float size = static_cast<float>(s);
  for (int r = 0; r < m_iCountY; ++r) {
    for (int c = 0; c < m_iCountX; ++c) {
      engine::GameObject* cell = engine::GameObject::Instantiate(cellTemplate, transform());
      cell->SetActive(true);
      cell->setName("Cell" + std::to_string(r) + "_" + std::to_string(c));
      // Centre of the cell, counted from the top left corner: at size 200, cell (0, 0) lands at x
      // 1.0 - 5.4 = -4.4 and y 9.6 - 1.0 = 8.6.
      const float x = (size / 2.0f + static_cast<float>(c) * size) * 0.01f - 5.4f;
      const float y = 9.6f - (size / 2.0f + static_cast<float>(r) * size) * 0.01f;
      cell->transform()->setLocalPosition({x, y, 0.0f});
      // The row by row order matters, as Change_Wall reads row and column back from the index; a
      // cell without a renderer still takes its place as null.
      m_wallList.emplace_back(cell->GetComponent<engine::SpriteRenderer>());
    }
  }
}

// A scale of -1 mirrors the cell. In a check of parity 0, cell (0, 1) is flipped vertically and
// (0, 0) is not; parity 1 swaps them. Only check and mirrorstripe look at the parity.
engine::Vector3 Interior_WallParent::CellScale(const std::string& pattern, int r, int c, int p) {
  const bool oddCell = (c + r) % 2 == 1;
  const bool oddColumn = c % 2 == 1;
  const bool oddRow = r % 2 == 1;
  if (pattern == "check") return {1.0f, (oddCell != (p == 1)) ? -1.0f : 1.0f, 1.0f};
  if (pattern == "stripe") return {1.0f, oddRow ? -1.0f : 1.0f, 1.0f};
  if (pattern == "pinstripe") return {1.0f, oddColumn ? -1.0f : 1.0f, 1.0f};
  if (pattern == "mirrorstripe") return {(oddColumn != (p == 1)) ? -1.0f : 1.0f, 1.0f, 1.0f};
  // Cell (0, 1) mirrors both ways, (1, 0) just vertically, (1, 1) just sideways.
  if (pattern == "dualmirror") return {oddColumn ? -1.0f : 1.0f, (oddColumn != oddRow) ? -1.0f : 1.0f, 1.0f};
  return {1.0f, 1.0f, 1.0f};
}

void Interior_WallParent::Change_Wall(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  const int p = m_iIndex % 2;
  engine::SpritePtr sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, info->m_strMainSpriteName);
  for (size_t k = 0; k < m_wallList.size(); ++k) {
    engine::SpriteRenderer* cell = m_wallList[k].get();
    if (!cell || m_iCountX <= 0) continue;
    const int r = static_cast<int>(k) / m_iCountX;
    const int c = static_cast<int>(k) - r * m_iCountX;
    cell->sprite = sprite;
    cell->transform()->setLocalScale(CellScale(info->m_strSubInfo, r, c, p));
  }
  const std::vector<std::string> tints = info->m_colTint.value_or(std::vector<std::string>{});
  if (!m_spriteWallGradation) return;
  // An untinted wallpaper must switch the overlay off, or the previous one's tint would stay.
  const bool tinted = !tints.empty() && !tints[0].empty();
  m_spriteWallGradation->gameObject()->SetActive(tinted);
  if (tinted) m_spriteWallGradation->color = Constant::Convert_HexToColor(tints[0]);
}

void Interior_WallParent::Change_Table(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  const std::vector<std::string> tints = info->m_colTint.value_or(std::vector<std::string>{});
  for (size_t j = 0; j < static_cast<size_t>(m_iTableCount); ++j) {
    if (!m_spriteUpperTables[j] || !m_spriteDownTables[j]) continue;
    Tint(m_spriteUpperTables[j].get(), tints, 0);
    Tint(m_spriteMiddleTables[j].get(), tints, 1);
    Tint(m_spriteDownTables[j].get(), tints, 2);
  }
}

void Interior_WallParent::Change_Coaster(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  for (auto& coaster : m_coasters) {
    if (coaster) coaster->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior, info->m_strMainSpriteName);
  }
}

void Interior_WallParent::Set_Interior_Mode(bool on) {
  const float alpha = on ? 0.2f : 1.0f;
  for (size_t j = 0; j < static_cast<size_t>(m_iTableCount); ++j) {
    if (!m_spriteUpperTables[j] || !m_spriteDownTables[j]) continue;
    Alpha(m_spriteUpperTables[j].get(), alpha);
    Alpha(m_spriteMiddleTables[j].get(), alpha);
    Alpha(m_spriteDownTables[j].get(), alpha);
    Alpha(m_spriteDownLines[j].get(), alpha);
  }
  for (size_t j = 0; j < m_coasters.size(); ++j) {
    if (!m_coasters[j]) continue;
    Alpha(m_coasters[j].get(), alpha);
    // The seat goes fully clear while its plate stays faintly visible at 0.2.
    if (m_coasterSeats[j]) m_coasterSeats[j]->SetAlpha_Seat(on ? 0.0f : 1.0f);
  }
}

void Interior_WallParent::Coaster_Enable(bool on) {
  for (auto& seat : m_coasterSeats) {
    if (seat) seat->Enable_Drink(on);
  }
}

void Interior_WallParent::Initialize(int index, int wallCode, int cellSize, engine::GameObject* cellTemplate) {
  // The index comes first because Change_Wall takes the parity from it, and the cells come before
  // the painting because it walks m_wallList.
  m_iIndex = index;
  Create_Wall(cellSize, cellTemplate);
  Change_Wall(wallCode);
}

}  // namespace game
