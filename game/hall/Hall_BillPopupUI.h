// The bill popup of the hall screen: a tea order told in the customer's own lines with hint steps,
// or a doll order with a button that sells the ordered shelf doll at once; either can be rejected
// for a fee. Also the sale price of a normal doll and the set-doll test.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Area_Hall;
class BillPopup_Tea;
class ButtonPopup;
class Hall_Customer;

class Hall_BillPopupUI : public engine::Component {
 public:
  // One recipe row as the popup keeps it.
  struct RecipeData {
    int m_itemCode = 0;
    int m_mustOrder = 0;
    std::array<int, 5> m_matCode{};
    std::array<std::string, 3> m_matCategory;
  };

  // The set-up: the hall and the recipe rows. Runs once.
  void Initialize();

  void InitBillPopup_Tea(const std::string& customerName, int seat, int lineNumber, const std::string& teaName);
  // Re-opens n hint steps when the popup holds at least n lines.
  void Open_BillTea(int count);
  // One hint step.
  void OpenChatBox();
  void InitBillPopup_Doll(const std::string& customerName, int seat, const std::string& dollKey, const std::string& dollName,
                          const std::shared_ptr<SaveManager::SaveDollInfo>& snapshot, bool isSame);
  // Raises the seat's saved hint count.
  void Save_OpenCount();
  void OnClick_Reject();
  void OnClick_SellDoll();
  void OnClick_Empty();
  void Set_Button(bool isDoll, bool isAnimal);

  // The price in Dollar hundredths of the doll saved under the key (0 when none is saved there).
  static int Calculate_DollPrice(const std::string& slotKey);
  static int Calculate_DollPrice(const SaveManager::SaveDollInfo& doll);
  // The set code of a saved doll, or -1: the workshop's judgement of saved dolls.
  static int JudgeSetDoll(const SaveManager::SaveDollInfo& doll);
  std::string Make_Hint(const std::string& teaName);
  // The name followed by what comes after the line's first "}".
  static std::string MakeContext(const std::string& line, const std::string& name);
  static bool IsAnimal(const std::string& customerName);
  void InitHeadImage(const std::string& customerName);
  void Load_JsonData();
  engine::GameObject* InitChatBox(engine::GameObject* templ, const std::string& text);
  void ClearChatBox();
  // The last line in the hint box's colour, widened and in bold white.
  void ChangeLastChatBox(engine::Color color);

  engine::Ref<Area_Hall> m_Hall;
  engine::Ref<engine::GameObject> m_chatRoot;
  engine::Ref<engine::GameObject> m_chatX;
  engine::Ref<engine::Image> m_chatHint;
  engine::Ref<engine::Image> m_customerHeadImage;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<ButtonPopup> m_rejectButton;
  engine::Ref<engine::GameObject> m_doll;
  engine::Ref<BillPopup_Tea> m_itemSlot;
  float m_fontSize = 60.0f;
  std::vector<engine::Ref<engine::GameObject>> m_chatBoxList;
  int m_index = 0;
  std::string m_dollKey;
  bool m_isDoll = false;
  bool m_isInit = false;
  std::map<int, RecipeData> m_recipeDic;

 private:
  // Shown and pushed on the popup stack.
  void Show();
  Hall_Customer* Customer() const;
  int Fee() const { return m_isDoll ? 2000 : 1000; }
};

}  // namespace game
