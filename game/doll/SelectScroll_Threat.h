// The older thread list under the thread panel: the threads left beyond the recipe's use, with all,
// basic and special filters and an add item to the shop; it scrolls freely, and its centre goes on the
// panel's current slot.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class UI_DollMake;
class UI_Doll_ThreatChoose;

class SelectScroll_Threat : public engine::Cloneable<SelectScroll_Threat, SelectScroll> {
 public:
  static constexpr int kPaddingSize = 865;

  // The strip with a thread item template and an add item template ("AddButton").
  static SelectScroll_Threat* Layout(engine::GameObject* parent, const std::string& name);
  // The row's side padding on a screen of that size, for a design width of 1080 at a height of 1920.
  static int PaddingFor(float screenWidth, float screenHeight, int paddingSize = kPaddingSize);
  // The scroll value of each of n objects: i / (n - 1); one object sits at 0.
  static std::vector<float> Positions(int n);

  void RemapReferences(const engine::CloneMap& map) override;

  // Fills with the codes that have something left beyond the recipe's use, then the add item, and
  // moves to the given code (the first when it is not listed).
  void Initialize(const std::vector<int>& codes, Func func, int itemCode, bool fromFilter);
  void OnClick_All();
  void OnClick_Basic() { Change_SubInfo("normal"); }
  void OnClick_Special() { Change_SubInfo("special"); }
  void Change_SubInfo(const std::string& subInfo);
  void Init_AddButton();
  // Puts the scroll bar on the current index's position, once the frame's layout has settled.
  void SetValue();
  void Change_Color_preview(int code);
  void Change_Color(int code);
  void Change_ButtonState_Null();
  void OnScrollValueChange();

  void Func_First() override { Apply(0, false); }
  void Func_Center(int i) override { Apply(i, false); }
  void Func_CenterSound() override;
  void Func_MouseUp() override;
  void Func_MouseDown() override {}

  engine::Ref<engine::GameObject> m_addButton;

 protected:
  void OnCreate() override;
  // The list scrolls freely: no snapping, no centre hooks from the frame.
  void OnFrame() override {}

 private:
  UI_DollMake* Screen() const;
  UI_Doll_ThreatChoose* Panel() const;
  // The centre rule for the object at index i (0 past the end); a release also toasts a short cotton.
  void Apply(int i, bool released);
};

}  // namespace game
