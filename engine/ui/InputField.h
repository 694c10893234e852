// A one-line (or multi-line) text box: takes focus on a press, takes typed text while focused, and
// ends the edit on submit or a press elsewhere.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Cloneable<InputField, Selectable> {
 public:
  enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, Password };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  InputField() = default;
  InputField(const InputField& o);

  // Shows the text; the field writes into it.
  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;

  // Raised on every change of the text, by typing or by setText.
  Event<std::string> onValueChanged;
  // Raised when the edit ends: submit, a press elsewhere, or DeactivateInputField.
  Event<std::string> onEndEdit;
  // Raised when the edit ends by submit (Enter).
  Event<std::string> onSubmit;

  const std::string& text() const { return text_; }
  // Cuts the text to the character limit; raises onValueChanged when it changed.
  void setText(const std::string& value) { SetText(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
  // The most characters (not bytes) the text may hold; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;
  void OnPointerDown(PointerEventData& eventData) override;

  // Writes the text (masked for passwords) into the text component and shows or hides the placeholder.
  void UpdateLabel();

 private:
  void SetText(const std::string& value, bool notify);
  // Takes one typed key or character without raising events; answers false for a submit.
  bool TakeInput(const std::string& ch);
  bool Accepts(const std::string& ch) const;
  void EndEdit(bool submitted);

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  int64_t focusFrame_ = -1;
};

}  // namespace engine
