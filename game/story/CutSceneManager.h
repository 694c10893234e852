// The cut-scene player: pages of a short comic by code, laid out from the text-position tables, with the
// once-only reward of Hana's chapters; while one shows, no new customer enters the first hall.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class CutScene;
struct webtoonData;

class CutSceneManager : public Singleton<CutSceneManager> {
 public:
  static constexpr const char* kTypeName = "CutSceneManager";

  // Where one text field (or, for "Image", the picture) of a page stands.
  struct TextPosition {
    std::string m_code;
    std::string m_textCode;
    engine::Vector3 m_pos{};
    float m_fontSize = 0.0f;
    float m_alpha = 0.0f;
    std::string m_alignmentW;
    std::string m_alignmentH;
    std::string m_materialPerset;
  };

  // Builds the player's layer (hidden) under the canvas and hands it to the manager.
  static CutSceneManager* Layout(engine::GameObject* canvas);

  void Awake() override;
  // Starts the cut-scene of that code; a code without pages ends again at once.
  void Initiate_CutScene(const std::string& code);
  // The next page, or the end after the last.
  void Next();
  void End_CutScene();
  void Load_Data();
  void Load_Data_fromData(const std::string& fileName);
  bool IsShowing() const { return !m_strCode.empty(); }
  const std::string& Code() const { return m_strCode; }
  int PageIndex() const { return m_iIndex; }

  // Gives the first hall the open state its sign board sets (the given state when there is none), unless
  // the quest page of the book is showing, which keeps the hall closed.
  static void Restore_HallOpen(bool fallback);

  // The page key of a numbered page: code_01 .. code_09, then code_10 on.
  static std::string PageKey(const std::string& code, int page);

  std::map<std::string, std::vector<TextPosition>> m_stroyTextPosition;
  std::string m_strCode;
  int m_iIndex = 0;
  bool m_isFirst = false;
  std::string m_itemContext;
  engine::Ref<engine::GameObject> m_btnBack;
  engine::Ref<engine::GameObject> m_skip;
  engine::Ref<engine::GameObject> m_frame;
  engine::Ref<CutScene> m_cut;

 private:
  // The page row of that key, from the webtoon table first; null when neither holds it.
  const webtoonData* Row(const std::string& key, bool* isHana) const;
  void PayHanaReward();
  bool m_loaded = false;
};

}  // namespace game
