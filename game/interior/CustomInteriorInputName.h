// The name input of a saved interior set: a new set's name (saved once the buy list has finished) or
// a set's new name; a name is taken when it is not empty, fits 8 UTF-16 units and is not used yet.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace game {

class ButtonPopup;
class Item_Interior;
class SaveCustomInteriorController;

class CustomInteriorInputName : public engine::Cloneable<CustomInteriorInputName> {
 public:
  using SetName_Func = std::function<void(const std::string&)>;
  // Set names take at most this many bytes of UTF-16.
  static constexpr size_t kMaxNameBytes = 16;

  // The hidden panel under parent, lifted to the middle of the screen.
  static CustomInteriorInputName* Layout(engine::GameObject* parent, float lift);
  // The UTF-16 bytes of a UTF-8 text: two per code unit, four for a character beyond the basic plane.
  static size_t Utf16Bytes(const std::string& text);
  static bool Fits(const std::string& name) { return !name.empty() && Utf16Bytes(name) <= kMaxNameBytes; }

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the buttons the layout made (after it set them).
  void Start() override;
  void Update() override;

  void Active_InputField(SetName_Func rename);
  void OnValueChange(const std::string& text);
  void OnClick_Confirm();
  void OnClick_Close();
  // The buy list's end for a new set: the owned placed items, then those it hands back.
  void Save(std::vector<Item_Interior*> items);
  bool IsOpen() const;

  SaveCustomInteriorController* m_saveController = nullptr;
  SetName_Func m_setNewName;
  engine::Ref<engine::InputField> m_inputField;
  engine::Ref<ButtonPopup> m_confirmButton;
  engine::Ref<engine::GameObject> m_closeButton;
  std::string m_name;
};

}  // namespace game
