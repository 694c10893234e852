// A handle on a node of a JSON document: tables and saves are read, changed and written through it.
// Handles share their document, so a change made through one is seen through every other.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonNode {
 public:
  // What a handle stands for. None is no node at all (a lookup on a text, number, boolean or null);
  // Absent is a member or element that is not there yet. Both compare equal to null.
  enum class Kind { None, Absent, Null, Object, Array, String, Number, Bool };

  // None.
  JsonNode() = default;
  // New documents holding one value.
  JsonNode(std::string_view text);  // NOLINT: values convert as in the game's code
  JsonNode(const std::string& text) : JsonNode(std::string_view(text)) {}  // NOLINT
  JsonNode(const char* text) : JsonNode(std::string_view(text)) {}  // NOLINT
  JsonNode(int value) : JsonNode(static_cast<int64_t>(value)) {}  // NOLINT
  JsonNode(int64_t value);  // NOLINT
  // A float is stored as the double its shortest text names, so 0.1f writes as 0.1.
  JsonNode(float value);  // NOLINT
  JsonNode(double value);  // NOLINT
  JsonNode(bool value);  // NOLINT
  static JsonNode Object();
  static JsonNode Array();
  static JsonNode Null();
  // Objects and arrays nested deeper than this make a text unreadable: no real file comes near,
  // and a document that deep would overflow the stack of whatever walks it.
  static constexpr int kMaxDepth = 512;
  // None when the text is not JSON or nests too deep. Blank text reads as the empty text value.
  static JsonNode Parse(std::string_view text);
  // Strict: blank text is an error too. On failure gives none and says why in error.
  static JsonNode ParseStrict(std::string_view text, std::string& error);

  Kind kind() const;
  bool IsNone() const { return kind() == Kind::None; }
  bool IsAbsent() const { return kind() == Kind::Absent; }
  // None, absent or the null literal: what the game's code compares with null.
  bool IsNull() const;
  bool IsObject() const { return kind() == Kind::Object; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsString() const { return kind() == Kind::String; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsBool() const { return kind() == Kind::Bool; }
  explicit operator bool() const { return !IsNull(); }

  // Member by name: absent when an object lacks it or on an array; none on anything else.
  JsonNode operator[](std::string_view key) const;
  JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JsonNode operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
  // Element of an array or member of an object by position: absent when out of range; none on
  // anything else.
  JsonNode operator[](int index) const;
  // Members of an object or elements of an array; 0 for everything else.
  int Count() const;
  bool HasKey(std::string_view key) const;
  // Member names of an object, in document order.
  std::vector<std::string> Keys() const;
  // Name of the member at a position; empty when out of range or not an object.
  std::string KeyAt(int index) const;
  // Members or elements in order.
  std::vector<JsonNode> Children() const;

  // Sets a member: replaced in its place when present, added last otherwise. On an absent handle
  // the missing objects on its path are made first. Does nothing on a text, number or boolean.
  void Set(std::string_view key, const JsonNode& value);
  // Appends to an array (made when this is absent).
  void Add(const JsonNode& value);
  // The same as Set: adding a member that exists replaces its value.
  void Add(std::string_view key, const JsonNode& value) { Set(key, value); }
  // Replaces the value this handle stands for (making it when absent).
  void Assign(const JsonNode& value);
  // Removes a member by name, or a member or element by position; answers what was removed
  // (none when nothing was).
  JsonNode Remove(std::string_view key);
  JsonNode RemoveAt(int index);

  // Conversions. Numbers and text that parses as a number give the number, everything else 0.
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  // A boolean gives itself; "True"/"False" in any case give that; other non-empty text true;
  // null and absent false.
  bool AsBool() const;
  // The value as text: a text itself, a number's decimal text, "True"/"False"; "" for absent,
  // none, objects and arrays; "null" for the null literal.
  std::string Value() const;
  // The plain text conversion: nothing for none and absent, otherwise Value().
  std::optional<std::string> AsText() const;
  // (*this)[key].Value() without making a handle for the member: a table's cells are read this way by
  // the thousand at start.
  std::string MemberValue(std::string_view key) const;

  // Compact JSON; pretty with an indent for people to read. None and absent write as "null".
  std::string ToString() const;
  std::string ToPrettyString(int indent = 2) const;
  // A document of its own holding a copy of this value.
  JsonNode Clone() const;

 private:
  struct Doc;
  struct Step {
    std::string key;
    int index = -1;  // >= 0: an array element
  };
  JsonNode(std::shared_ptr<Doc> doc, std::vector<Step> path, void* resolved, uint64_t version);
  // Both parses; detailed keeps the library's own reason in error, else a short one is given.
  static JsonNode ParseBounded(std::string_view text, bool detailed, std::string& error);
  // The value this handle stands for, or none when it is not there (absent or none).
  void* Resolve() const;
  // Makes the path exist, the last step as the given kind (Object, Array or Null), and answers the
  // value; none when a step crosses a plain value.
  void* Materialise(Kind leaf);
  // After a change to the value at self: tells other handles to look again.
  void Touched(void* self);

  std::shared_ptr<Doc> doc_;
  std::vector<Step> path_;
  mutable void* cached_ = nullptr;
  mutable uint64_t cachedVersion_ = 0;
};

}  // namespace game
