// One wall section of a hall: the wallpaper built from square cells and laid out in its pattern, the
// wall's tint, the colours of the section's tables and the picture of its coasters, and the faded
// look of tables and coasters while the hall is being decorated.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hall_Coster;

class Interior_WallParent : public engine::Cloneable<Interior_WallParent> {
 public:
  // A section under a hall area, with its gradation overlay; the seats' tables and coasters it
  // colours are bound by the caller.
  static Interior_WallParent* Layout(engine::GameObject* hall, const std::string& name);
  // The three parts and the lower line of a seat's table, made under its object.
  void Add_Table(engine::GameObject* table);
  // The coaster's picture, made under the seat's coaster.
  void Add_Coaster(Hall_Coster* coaster);

  void Create_Wall(int cellSize, engine::GameObject* cellTemplate);
  void Change_Wall(int itemCode);
  void Change_Table(int itemCode);
  void Change_Coaster(int itemCode);
  void Set_Interior_Mode(bool on);
  void Coaster_Enable(bool on);
  void Initialize(int index, int wallCode, int cellSize, engine::GameObject* cellTemplate);

  // The scale of wallpaper cell (row, column) of section parity p for a pattern.
  static engine::Vector3 CellScale(const std::string& pattern, int row, int column, int parity);

  int m_iIndex = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_wallList;
  int m_iCountX = 0;
  int m_iCountY = 0;
  static constexpr int m_iCosterCount = 2;
  static constexpr int m_iTableCount = 3;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_coasters = std::vector<engine::Ref<engine::SpriteRenderer>>(m_iCosterCount);
  std::vector<engine::Ref<Hall_Coster>> m_coasterSeats = std::vector<engine::Ref<Hall_Coster>>(m_iCosterCount);
  std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteUpperTables = std::vector<engine::Ref<engine::SpriteRenderer>>(m_iTableCount);
  std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteMiddleTables = std::vector<engine::Ref<engine::SpriteRenderer>>(m_iTableCount);
  std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteDownTables = std::vector<engine::Ref<engine::SpriteRenderer>>(m_iTableCount);
  std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteDownLines = std::vector<engine::Ref<engine::SpriteRenderer>>(m_iTableCount);
  engine::Ref<engine::SpriteRenderer> m_spriteWallGradation;

 private:
  int m_tables = 0;
  int m_coasterCount = 0;
};

}  // namespace game
