// The event mileage shop's screen: its titles by event, the nine slots, the time to the next lineup, the
// currency count, the paid resets (hearts or an ad), the event pack bubble and the package row.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonPopup;
class GetToastEffect;
class MileageShopChat;
class MileageShopItem;
class MileageShopPackageList;

class MileageShopUI : public engine::Component {
 public:
  static constexpr int m_dollar = 10000;
  static constexpr int m_heart = 1;
  // A slot widget built from the template for a key (the layout sets it).
  using SlotFactory = std::function<MileageShopItem*(engine::Transform* root)>;

  void Init_UI(const std::vector<std::string>& keys);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClick_Back();
  void OnClick_Reset_Heart();
  void OnClick_Reset_Dollar();
  void OnClick_Reset_AD();
  void Reset_AD();
  void Instantiate_Toast(const std::string& type, int amount);

  void Set_Text();
  void Set_Slots(const std::vector<std::string>& keys);
  void Button_Active();
  bool CanReset() const { return m_canReset; }
  const std::vector<engine::Ref<MileageShopItem>>& Slots() const { return m_mileageSlotList; }

  engine::Ref<engine::Text> m_title, m_subTitle, m_warningText, m_warningSubText, m_remainTimeText, m_candyCount;
  engine::Transform* m_root = nullptr;
  SlotFactory m_slotPrefab;
  engine::Ref<GetToastEffect> m_moneyEffect;
  engine::Transform* m_dollarPos = nullptr;
  engine::Transform* m_heartPos = nullptr;
  // The layout binds the heart button (drawn as the ad's) to the ad reset, keeps the dollar one hidden,
  // and adds a button that resets for one heart.
  engine::Ref<ButtonPopup> m_heartButton, m_dollorButton, m_heartResetButton;
  engine::Ref<MileageShopChat> m_packChat;
  engine::Ref<MileageShopPackageList> m_packageList;

 private:
  void Create_Slots(const std::vector<std::string>& keys);
  void Refresh_Slots(const std::vector<std::string>& keys);
  // The reset the three buttons share, then the one-second lock.
  void Do_Reset();
  void Tick();

  std::vector<engine::Ref<MileageShopItem>> m_mileageSlotList;
  bool m_canReset = true;
};

}  // namespace game
