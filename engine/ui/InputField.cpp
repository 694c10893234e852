/*
 * Holds the edited text as UTF-8 and feeds it from the frame's typed input while the field has
 * focus. Update splits the input into characters and hands them to TakeInput, which edits through
 * SetText without notifying; Update then raises one change event and, on a submit, lets EndEdit
 * raise the closing ones. After construction text_ changes in SetText alone, so the character
 * limit and the label follow each edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Bytes of the UTF-8 sequence a lead byte starts.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A stray continuation byte or an invalid lead counts as one byte, so the split still moves
  // forward.
  return 1;
}

std::vector<std::string> SplitCharacters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    // A sequence cut off at the end of the string yields just the bytes that are there.
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so a two-byte letter counts once.
size_t CountCharacters(const std::string& s) {
  size_t count = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The text cut to at most limit characters, never inside a character.
std::string Truncate(const std::string& s, int limit) {
  if (limit <= 0) return s;
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // This is the lead byte of the first character too many, so the last kept character has all
      // its bytes. With limit 1, a two-byte letter followed by "a" is cut at index 2.
      if (count == static_cast<size_t>(limit)) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}

void EraseLastCharacter(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

}  // namespace

// Listeners, focus and the focus frame are not copied: a clone starts unfocused and with empty
// events.
InputField::InputField(const InputField& o)
    : Cloneable<InputField, Selectable>(o),
      textComponent(o.textComponent),
      placeholder(o.placeholder),
      contentType(o.contentType),
      lineType(o.lineType),
      readOnly(o.readOnly),
      text_(o.text_),
      characterLimit_(o.characterLimit_) {}

void InputField::SetText(const std::string& value, bool notify) {
  std::string next = Truncate(value, characterLimit_);
  // Compared after the cut, so typing past the limit or setting the same text raises nothing.
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit;
  // Passing text_ itself works because Truncate builds a separate string before text_ is assigned.
  SetText(text_, true);
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent.get()) {
    t->text = contentType == ContentType::Password ? std::string(CountCharacters(text_), '*') : text_;
  }
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
  focused_ = true;
  focusFrame_ = Time::frameCount();
  Select();
}

void InputField::DeactivateInputField() {
  if (focused_) EndEdit(false);
}

void InputField::EndEdit(bool submitted) {
  // Focus goes first, so a listener that calls DeactivateInputField does not end the edit twice.
  // The copy gives both events the same value even if the first listener changes the text.
  focused_ = false;
  std::string value = text_;
  onEndEdit.Invoke(value);
  if (submitted) onSubmit.Invoke(value);
}

void InputField::Start() {
  Selectable::Start();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  textComponent = map.Map(textComponent.get());
  placeholder = map.Map(placeholder.get());
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != 0) return;
  // A press on the field itself must not count as the press elsewhere that ends the edit.
  focusFrame_ = Time::frameCount();
  ActivateInputField();
}

bool InputField::Accepts(const std::string& ch) const {
  unsigned char lead = static_cast<unsigned char>(ch[0]);
  if (lead < 0x20 && ch != "\n") return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Alphanumeric:
      return ch.size() == 1 && std::isalnum(lead);
    case ContentType::IntegerNumber:
      // Characters are appended at the end, so a minus can lead only while the text is empty.
      return IsDigit(ch) || (ch == "-" && text_.empty());
    case ContentType::DecimalNumber:
      return IsDigit(ch) || (ch == "-" && text_.empty()) || (ch == "." && text_.find('.') == std::string::npos);
  }
  return false;
}

// A refused character also answers true: it is used up without an edit, and false is kept for
// submit.
bool InputField::TakeInput(const std::string& ch) {
  if (ch == "\b") {
    std::string next = text_;
    EraseLastCharacter(next);
    SetText(next, false);
    return true;
  }
  if (ch == "\n" || ch == "\r") {
    // SingleLine and MultiLineSubmit both treat Enter as a submit.
    if (lineType != LineType::MultiLineNewline) return false;
    if (characterLimit_ <= 0 || CountCharacters(text_) < static_cast<size_t>(characterLimit_)) SetText(text_ + "\n", false);
    return true;
  }
  if (!Accepts(ch)) return true;
  if (characterLimit_ > 0 && CountCharacters(text_) >= static_cast<size_t>(characterLimit_)) return true;
  SetText(text_ + ch, false);
  return true;
}

void InputField::Update() {
  if (!focused_) return;
  // A read-only field ignores typing, Enter included, but still loses focus to a press elsewhere.
  if (!readOnly) {
    // One change event for what a frame brought (an input method commits whole words at once).
    std::string before = text_;
    bool submitted = false;
    for (const std::string& ch : SplitCharacters(Input::inputString())) {
      if (!TakeInput(ch)) {
        submitted = true;
        // Whatever was typed after the submit in the same frame is dropped.
        break;
      }
    }
    // A character typed and erased within one frame leaves the text equal and raises nothing. The
    // change event comes before the end events.
    if (text_ != before) onValueChanged.Invoke(text_);
    if (submitted) {
      EndEdit(true);
      return;
    }
  }
  if (Input::GetMouseButtonDown(0) && focusFrame_ != Time::frameCount()) DeactivateInputField();
}

}  // namespace engine
