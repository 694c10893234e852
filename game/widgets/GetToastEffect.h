// The money-gain toast: a sign, an amount and an icon beside a counter, gone after 3 seconds.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GetToastEffect : public engine::Cloneable<GetToastEffect> {
 public:
  // A toast template under parent: "Icon", "Sign" and "Amount" in a row on a light "Plate".
  static GetToastEffect* Layout(engine::GameObject* parent, const std::string& name = "Toast");

  // A shown copy of the template (a fresh toast when there is none) under parent, at a screen point,
  // or below the toasts still showing there; at most rows deep, past which the older toasts there go.
  static GetToastEffect* Instantiate_At(const GetToastEffect* templ, engine::GameObject* parent,
                                        const engine::Vector3& screenPoint, int rows = kMaxRows);

  void RemapReferences(const engine::CloneMap& map) override;
  // Deactivating the toast (its screen closing) destroys it at once.
  void OnDisable() override;
  // A toast filled while its screen was hidden never ran its time: shown later it would stand for good,
  // so it goes as its screen shows.
  void OnEnable() override;

  // Fills the toast for a currency or event item: "Dollar" in hundredths with two decimals, the event
  // items as whole numbers (only when above 0), anything else as the premium currency.
  void Init_Toast(const std::string& _type, int _amount);
  // The icon-less form: a count with its sign.
  void Init_Toast_Count(int _amount);

  engine::Ref<engine::Image> m_plate;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_signText;
  engine::Ref<engine::Text> m_amountText;

 private:
  static constexpr float kHeight = 80.0f;
  static constexpr int kMaxRows = 8;
  static constexpr float kPlateMinWidth = 200.0f;
  static constexpr float kPlatePadding = 26.0f;

  // The point, moved a row down past every other shown toast of the parent that covers it.
  static engine::Vector3 FreePlace(const GetToastEffect* toast, engine::Vector3 at, int rows);
  // Stretches the plate to end just past the amount's words.
  void Fit_Plate();
  void StartTimer();
  bool m_filledWhileHidden = false;
  engine::Routine DestroyLater();
};

}  // namespace game
