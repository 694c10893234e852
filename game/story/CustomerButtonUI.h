// One customer of the book's customer page: portrait, name, short description and story progress;
// a tap opens the customer's profile.
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/story/CustomerInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CustomerButtonUI : public engine::Cloneable<CustomerButtonUI, engine::Button> {
 public:
  static constexpr float kHeight = 150.0f;

  // The button template (hidden) under the parent.
  static CustomerButtonUI* Layout(engine::GameObject* parent, const std::string& name, float width);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;

  void SetCutomerInfo(const CustomerInfo& info, bool isFounded);
  // Opens the profile on this customer, when found.
  void OnClick();
  bool IsCustomerRight(const std::string& customerName) const { return m_info.m_customerCode == customerName; }

  engine::Ref<engine::Image> m_customerImage;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_detailText;
  engine::Ref<engine::Image> m_gaugeImage;
  engine::Ref<engine::Text> m_gazeText;
  CustomerInfo m_info;
  bool m_isFounded = false;
  // Set by the list: shows its profile popup on a record.
  std::function<void(const CustomerInfo&)> m_onOpen;
};

}  // namespace game
