// The runner event's three tables (map sets, hurdle mixes by score, score steps) and its pictures.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace game {

class JsonNode;

class MiniGameDatabase : public engine::Component {
 public:
  static constexpr int m_groundHuddleMax = 5;
  static constexpr int m_flyHuddleMax = 2;
  // The atlas that holds the runner's sprites.
  static constexpr const char* kAtlas = "MiniGame";

  struct MapData {
    std::string m_backGround;
    std::vector<std::string> m_groundHuddle;
    std::vector<std::string> m_flyHuddle;
  };
  struct HuddleData {
    int m_noHuddleRate = 0;
    std::vector<int> m_groundHuddleRate;
    std::vector<int> m_flyHuddleRate;
  };
  struct StepData {
    std::string m_package;
    int m_needScore = 0;
    std::string m_buttonOutput;
    std::vector<std::pair<std::string, int>> m_getItemList;
  };

  // Tables in the order their rows were read.
  template <class K, class V>
  using Ordered = std::vector<std::pair<K, V>>;

  // Reads the three tables once: map, hurdle, step.
  void Init_Database();
  void Set_MapDatabase(const JsonNode& root);
  void Set_HuddleDatabase(const JsonNode& root);
  void Set_StepData(const JsonNode& root);

  // The texture of that name among m_textures, "" for none.
  std::string Get_Texture(const std::string& name) const;
  // The atlas sprite; a miss gives the fallback (and a log line) unless isNullCheck asks for none.
  engine::SpritePtr Get_Sprite(const std::string& name, bool isNullCheck) const;

  const Ordered<std::string, MapData>& MapDataDict() const { return m_mapDataDict; }
  const Ordered<int, HuddleData>& HuddleDataDict() const { return m_huddleDict; }
  const Ordered<int, StepData>& StepDict() const { return m_stepDict; }
  // The row of that key, or null.
  const HuddleData* Huddle(int score) const;
  const StepData* Step(int step) const;
  bool IsInit() const { return m_isInit; }

  engine::SpritePtr m_spriteNone;
  std::vector<std::string> m_textures;

 private:
  Ordered<std::string, MapData> m_mapDataDict;
  Ordered<int, HuddleData> m_huddleDict;
  Ordered<int, StepData> m_stepDict;
  bool m_isInit = false;
};

}  // namespace game
