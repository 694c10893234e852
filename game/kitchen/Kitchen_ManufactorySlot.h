// One material layer of the cup being filled: its picture pours in over 0.8 seconds, then shows the
// material's name.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Kitchen_ManufactorySlot : public engine::Cloneable<Kitchen_ManufactorySlot> {
 public:
  static constexpr float m_fMataterialAdd = 59.0f;
  static constexpr const char* m_strWaterAudioName = "sfx_dripping";
  static constexpr const char* m_strTeaAudioName = "sfx_crunch";

  void OnEnable() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The material's layer: its picture, or with none a plain band in tint.
  bool Set_Menu(int itemCode, engine::SpritePtr picture, engine::Color tint = engine::Color::white());
  bool Set_Height(float height);
  void Reset_Slot();

  engine::SpritePtr Get_Sprite() const;
  std::optional<int> ITEMCODE() const { return m_iItemCode; }
  // The material's sub-info; empty without a material.
  std::string SUBCATEGORY() const;
  bool CAN_SET() const { return m_canSet; }

  engine::Ref<engine::Image> m_imgMaterial;
  std::optional<int> m_iItemCode;
  bool m_canSet = false;
  float m_fMatHeight = m_fMataterialAdd;
  // Its own object's rectangle, taken on first showing.
  engine::RectTransform* m_rectTrans = nullptr;
  engine::Ref<engine::Text> m_text;
  float m_fFillUpTime = 0.8f;
  float m_fFillUpTick = 0.1f;

 private:
  void SetPictureHeight(float h);
  void ShowName();
  bool m_isPouring = false;
};

}  // namespace game
