// The doll workshop's repair screen: a worn special doll or a Repair item chosen, the special thread
// and cotton its wear asks for, and the repair that brings it to full hit points or sews a new doll.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class SelectScroll_DollFix;

class UI_DollFix : public engine::Cloneable<UI_DollFix> {
 public:
  // Lays the screen out when its parts are missing.
  void Awake() override;
  // The main screen's money and buttons hidden, the choice emptied, the labels filled.
  void OnEnable() override;
  // The area strip swipes again, the main screen's buttons return, every picker is hidden.
  void OnDisable() override;
  // The back key closes the open doll picker, else the screen.
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Nothing chosen: no thread, no cotton, the placeholders in the need texts, the picture hidden.
  void Reset();
  void Set_Button(bool active);
  // Active once a thread is chosen and a cotton too when the repair needs any.
  void Check_Button();
  void Change_CostText() { Check_Button(); }
  // A thread becomes the thread choice, anything else the cotton choice.
  void Set_ItemCodes(const ItemManager::ItemInfo& item);
  // The need for a doll of these hit points; outside 0 to 99 the need stays as it was.
  void Set_ThreadCount(int hp);
  // Shows the chosen doll (by its key) or Repair item (by its code) with its wear and its need.
  void Init_DollFixUI(const std::string& key, int durability, int maximum);
  void Init_DollFixUI(int itemCode, int durability, int maximum);
  // The repair button: repairs the chosen doll or sews the Repair item's doll, then takes the materials.
  void OnClick_DollFix();
  // The result popup for a repaired or new doll.
  void Popup(const SaveManager::SaveDollInfo& info);
  // The go-to-making button and the close button.
  void OnClick_GotoCreate();
  void OnClick_Close();
  // Dresses one part of the image-built doll; the layout may bind these.
  void Change_Part(const std::string& part, const std::string& imageName, const std::string& colourCode);
  void Clear_DollImages();

  bool IsHere() const { return m_isHere; }
  const std::string& Get_Code() const { return m_code; }
  int Get_ThreadCount() const { return m_threadCount; }
  int Get_CottonCount() const { return m_cottonCount; }
  int Get_ThreadCode() const { return m_threadCode; }
  int Get_CottonCode() const { return m_cottonCode; }
  int Get_ItemCode() const { return m_itemCode; }

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_durabilityText;
  // The bar's fill, sized to the durability share of its full width.
  engine::Ref<engine::Image> m_durabilityGauge;
  engine::Ref<engine::GameObject> m_threadChoose;
  engine::Ref<engine::GameObject> m_doll;
  std::string m_code;
  int m_itemCode = 0;
  bool m_isHere = false;
  engine::Ref<engine::Text> m_dollarText;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<engine::Text> m_threadCountText;
  engine::Ref<engine::Text> m_cottonCountText;
  engine::Ref<engine::Text> m_resetButtonText;
  engine::Ref<engine::Text> m_categoryText;
  engine::Ref<engine::Text> m_gotoCreateButtonText;
  engine::Ref<ButtonPopup> m_fixButton;
  int m_threadCount = 0;
  int m_cottonCount = 0;
  int m_threadCode = 0;
  int m_cottonCode = 0;
  int m_cost = 0;
  engine::Ref<engine::GameObject> m_dollSpine;
  std::vector<engine::Ref<SelectScroll_DollFix>> m_selectDollScrolls;

 private:
  void Init_Doll(const std::string& key);
  void Init_Doll(int itemCode);
  // The bar and the durability text; the thread-choice area's picker hidden; the choice emptied.
  void Show_Choice(int durability, int maximum);
  // After a repair: the workshop shelf, the shelf screen and the doll quests catch up.
  static void After_Repair();
  bool m_scrollsFound = false;
};

}  // namespace game
