// The runner's scrolling scene and hurdle spawner: back and ground pictures that scroll with the run's
// speed, and hurdles drawn from the current table row at a shrinking interval.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
}  // namespace engine

namespace game {

class Game_MiniGame;
class ObjectPooling;

class Game_MiniGameMap : public engine::Component {
 public:
  static constexpr float kMinTerm = 0.8f;
  // How far the ground's texture moves per layout unit of speed and second.
  static constexpr float kScrollRate = 0.00105f;

  // What one draw r (0 to 99) spawns from a row: nothing, or a ground (fly false) or flying kind n.
  struct Draw {
    bool spawn = false;
    bool fly = false;
    int n = 0;
  };
  static Draw Choose(int noHuddleRate, const int* groundRates, int groundCount, const int* flyRates, int flyCount, int r);
  // The interval after one speed-up of amount (at least 0.8 s).
  static float Shrunk(float term, float amount);

  void Init(Game_MiniGame* parent);
  void Set_Ground(const std::string& code);
  void Move_Map();
  void Update() override;
  void Create_Obstacle();
  void Create_Obstacle_Down(const std::string& picture);
  void Create_Obstacle_Up(const std::string& picture);
  void Clear_PoolObject();
  void Start_CreateMap();
  void Stop_CreateMap();
  void Reset_TermTime();
  void Set_Term(float amount);

  bool IsStart() const { return m_isStart; }
  float Term() const { return m_createTerm_script; }
  const std::string& SetCode() const { return m_setCode; }

  engine::Ref<Game_MiniGame> m_game;
  engine::Ref<ObjectPooling> m_objectPool;
  engine::Ref<engine::GameObject> m_parent;
  engine::Ref<engine::GameObject> m_obstacle;
  engine::Ref<engine::GameObject> m_upPos;
  float m_createTerm = 1.5f;
  float m_createTerm_script = 1.5f;
  float m_currentCreateTime = 0.0f;
  bool m_isInit = false;
  engine::Ref<engine::RawImage> m_back;
  engine::Ref<engine::RawImage> m_ground;
  engine::Ref<engine::Image> m_front;
  bool m_isStart = false;
  std::string m_setCode = "Set_1";

 private:
  void Place(engine::GameObject* marker, const std::string& picture);
  // The pictures' repeating marks follow their texture offsets.
  static void Scroll_Marks(engine::RawImage* picture);
};

}  // namespace game
