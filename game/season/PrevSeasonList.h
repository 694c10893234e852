// The seasons before the current one, from the season vote table, each selling its all-in-one package
// while the shop still sells it. Past rewards are not claimed here.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PrevSeasonSlot;

class PrevSeasonList : public engine::Component {
 public:
  struct Season {
    std::string variableCode, sessonCode, image, titleCode, colour;
  };
  static PrevSeasonList* Layout(engine::GameObject* parent);

  // Loads the earlier seasons once: the season rows before the current code's (every one when the
  // table lacks it).
  void Init(const std::string& currentCode);
  void Enable_PrevSeasonList();
  void Disable_PrevSeasonList();
  // The season just before the current one (empty when there is none).
  const Season& PrevSeasonData() const { return m_prevSeasonData; }

  // The season rows before the current code's that have an all-in-one package in the item catalogue:
  // the table also names seasons (of the interior list) that never sold one.
  static std::vector<Season> Seasons(const std::string& currentCode);
  // "package_all_" and the part of the season code after its last "_".
  static std::string Get_PackageName(const std::string& seasonCode);
  // Whether the currency shop sells the package today, by its row's note.
  static bool Judge_CanDisplay_Currency(const std::string& itemName);
  // The note's rule on today's dates: the device's date for one day, the Korean date for a window.
  static bool NoteAllows(const std::string& note, int localToday, int koreanToday);

  std::vector<Season> m_seasons;
  std::vector<engine::Ref<PrevSeasonSlot>> m_slotList;
  engine::Ref<engine::GameObject> m_root;
  engine::Ref<engine::Text> m_smallTitle;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_warning;

 private:
  void Init_List();
  void Set_ListSlot(const Season& season);
  Season m_prevSeasonData;
  bool m_loaded = false;
};

}  // namespace game
