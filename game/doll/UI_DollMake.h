// The doll-making screen: the recipe of five patterns, a thread per part and cotton, the rules that
// decide when a doll can be made, what making takes and which dolls are set dolls, and the screen's
// steps from the first part button to the thread panel, with a live preview of the doll.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Button_Threat.h"
#include "game/doll/UI_Doll_AddButton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class DollMakePicker;
class UI_Doll;
class UI_DollMake_PaperEnd;
class UI_Doll_ThreatChoose;

class UI_DollMake : public engine::Cloneable<UI_DollMake> {
 public:
  // One doll in memory: its five patterns (sprite names and codes), the thread on each part, its hit
  // points, its lock and the accessories it wears. Copies share the accessory table.
  class DollInfo {
   public:
    using DecoMap = std::map<std::string, int>;

    DollInfo() : m_dollDecos(std::make_shared<DecoMap>()) {}
    // Every field but the name, which stays empty; the copy wears the very same accessory table.
    std::shared_ptr<DollInfo> Clone() const {
      auto copy = std::make_shared<DollInfo>(*this);
      copy->m_name.clear();
      return copy;
    }

    std::string m_name;
    std::string m_headImageName;
    std::string m_bodyImageName;
    std::string m_tailImageName;
    std::string m_legImageName;
    std::string m_earImageName;
    int m_headThreadCode = 0;
    int m_bodyThreadCode = 0;
    int m_tailThreadCode = 0;
    int m_legThreadCode = 0;
    int m_earThreadCode = 0;
    int m_headCode = 0;
    int m_bodyCode = 0;
    int m_tailCode = 0;
    int m_legCode = 0;
    int m_earCode = 0;
    bool m_isSpecial = false;
    int m_hp = 0;
    int m_totalDollarCost = 0;
    bool m_isLock = false;
    // Accessory slot name to the accessory's item code.
    std::shared_ptr<DecoMap> m_dollDecos;
  };

  // The placeholder pictures that stand for no body and no head chosen.
  static constexpr const char* kNoBody = "paper_body";
  static constexpr const char* kNoHead = "paper_head";
  static constexpr const char* kMakeText = "system_0111";

  // Lays the screen out when its parts are missing.
  void Awake() override;
  // The first start: an empty recipe, the main add button alone, the end hook on the pattern picker.
  void Start() override;
  // The opening steps: what left the stock while the screen was closed leaves the recipe; the HUD
  // hides and the area strip stops.
  void OnEnable() override;
  // The closing steps: the strip and the HUD come back, the pickers hide.
  void OnDisable() override;
  // The step control and the make button follow the recipe every frame; the back key closes an open
  // picker, else the screen.
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- the recipe ----
  // Empties the recipe: no patterns, no cotton, every thread -1, the use table cleared.
  void Init();
  // Stores the pattern of that code on the part; a code the catalogue lacks changes nothing.
  void Set_DollInfo(UI_Doll_AddButton::BODY_TYPE type, int itemCode);
  void Set_DollInfo(UI_Doll_AddButton::BODY_TYPE type, const ItemManager::ItemInfo& item);
  // The pattern code chosen for the part; -1 for a part outside the five.
  int Get_ThreadCode(UI_Doll_AddButton::BODY_TYPE type) const;
  // "head", "body", "leg", "tail", "ear" set that part's thread, "cotton" the cotton; then redraws.
  void Change_Color(const std::string& part, int code);
  // Thread code to the number of parts of the description sewn with it.
  void Make_ThreadDict(const DollInfo& info);
  // How many parts of the recipe use that code (the pickers take it off the stock they show).
  int Get_CurrentUseItemCount(int itemCode) const;
  // The cotton units the chosen patterns need (the sum of their notes).
  int COTTON_COUNT() const { return m_cottonCount; }

  // ---- availability, tested at each opening ----
  bool Check_ItemCanUse_Thread() const;
  bool Check_ItemCanUse_Cotton() const;
  bool Check_ItemCanUse_Paper() const;
  // Every thread whose stock no longer covers its use leaves the parts it was on, and the use table.
  void Remove_Thread();
  void CompareAndResetCode(int code);
  void Remove_Cotton();
  void Remove_Paper();

  // ---- the cotton text, the make button and making ----
  void Change_CostText();
  // The per-frame rule of the make button.
  void Chcek_DollMake();
  // The make button: a refusal toast, the mixed-material question, or making at once.
  void Click_MakeDoll();
  // Makes the doll onto the first free shelf key, takes what it used and reports it.
  void MakeDoll();

  // ---- set dolls ----
  // The set code of the recipe, or -1.
  int JudgeSetDoll() const;
  // The set code of any description, or -1 (every thread must carry the head pattern's tint).
  int JudgeSetDoll(const DollInfo& info) const;
  // The set code of a saved doll, or -1 (the threads of untinted patterns are not compared).
  static int JudgeSetDoll(const SaveManager::SaveDollInfo& doll);
  static bool IsEarHere(const std::string& species);
  static bool IsTailHere(const std::string& species);

  // ---- the screen's steps ----
  // Redraws the preview from the recipe without resetting colours.
  void Reset();
  // The main add button and every shown part add button back into their choose look.
  void Change_ButtonState_ChooseMode();
  // Once all five patterns are chosen: the part buttons hide and the thread panel shows.
  void Check_ThreatOpen();
  // The pattern picker closed.
  void ScrollEndEffect();
  // The per-frame step control: main button or part buttons by the body, the ear button by the head.
  void Change_Button();
  // Empties the slots of that category whose item left the recipe, then re-applies the part colours.
  void Refresh_ThraedSlot(Button_Threat::CATEGORY category);
  // Hides the thread picker and the pattern picker.
  void Disable_Scroll();
  void OnClick_MainButton();
  // The reset asks first; its confirm empties the recipe and closes the thread panel.
  void OnClick_Reset();
  void Click_Reset();
  void OnClick_HowTo();
  void Click_HowTo();
  // Leaves the screen (its close button).
  void OnClick_Close();

  // ---- the preview ----
  // Draws the description on the preview; the skins only when a pattern changed, the tints only where
  // a thread changed or colours are to be reset.
  void Change_Spine(const DollInfo& info, bool resetColours);
  void Change_AttachmentColor(const std::string& part, engine::Color colour);
  // A preview redraw with colours reset, and the cotton text.
  void Change_Doll(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName);
  void Change_Doll_Preview(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName);
  // Shows the thread on the part without putting it into the recipe.
  void Change_Color_preview(const std::string& part, int code);

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_resetButtonText;
  engine::Ref<engine::Text> m_categoryText;
  engine::Ref<engine::Text> m_gotoFixButtonText;
  engine::Ref<engine::GameObject> m_mainButton;
  engine::Ref<engine::GameObject> m_dollAddIconRoot;
  engine::Ref<engine::GameObject> m_threatChoose;
  engine::Ref<DollMakePicker> m_paperScroll2;
  engine::Ref<engine::GameObject> m_button;
  engine::Ref<engine::GameObject> m_dollSpine;
  engine::Ref<UI_DollMake_PaperEnd> m_endEffectComponent;
  std::shared_ptr<DollInfo> m_prevDollInfo = std::make_shared<DollInfo>();
  engine::Ref<engine::Text> m_detailContextText;

  std::shared_ptr<DollInfo> m_dollInfo = std::make_shared<DollInfo>();
  // 0 or -1: no cotton chosen.
  int m_cottonCode = 0;
  int m_cottonCount = 0;
  bool m_canMakeDoll = false;
  std::map<int, int> m_useThreadDict;
  engine::Ref<engine::Text> m_cottonCountText;
  engine::Ref<ButtonPopup> m_makeButton;

 private:
  void BackKey();
  // The opening steps of the screen: the three availability tests in order.
  void Open_Checks();
  // The recipe's five patterns chosen, as the make button asks (placeholders count as none).
  bool PatternsChosen() const;
  bool IsComplete() const;
  void Redraw();
  // The workshop screen this panel sits in.
  UI_Doll* Workshop() const;
  UI_Doll_ThreatChoose* ThreadPanel() const;
  std::vector<UI_Doll_AddButton*> AddButtons() const;
  void ShowParts(bool partsShown);
  // After the naming popup's confirm of a doll that is no set doll.
  static void After_Named(const std::string& key, int hp);
  std::optional<bool> m_shownLive;
};

}  // namespace game
