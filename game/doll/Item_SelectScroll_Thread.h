// A thread or cotton in the thread panel's picker: shows what is left beyond the recipe's use and,
// centred, goes straight into the recipe on the panel's current slot.
#pragma once
#include "game/widgets/Item_SelectScroll.h"

namespace game {

class UI_Doll_ThreatChoose;

class Item_SelectScroll_Thread : public engine::Cloneable<Item_SelectScroll_Thread, Item_SelectScroll> {
 public:
  static constexpr const char* m_strLine = "line_thread";
  static constexpr const char* m_strSpecialLine = "line_special_thread";

  void RemapReferences(const engine::CloneMap& map) override;

  using Item_SelectScroll::Initialize;
  bool Initialize(int itemCode, SelectScroll_Parent* picker) override;
  // The held count less the recipe's use.
  void Refresh() override;
  void Selected() override;

  engine::Ref<UI_Doll_ThreatChoose> m_threadChoose;
  bool m_isInitComponent = false;
};

}  // namespace game
