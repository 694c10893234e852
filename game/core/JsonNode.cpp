/*
 * Reads, changes and writes JSON documents through handles that share one document. A handle holds
 * a path of names and positions from the root, and a raw pointer to the value it last found, which
 * counts only while the document's version is unchanged. Lookups extend the path without altering
 * the document. A write first makes the missing part of the path, then changes the value and
 * raises the version, so other handles walk their paths again. Objects are an ordered hashed map
 * given to nlohmann::json as its object type. Parsing bounds the nesting, and compact writing goes
 * through a text buffer.
 */
#include "game/core/JsonNode.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>
#include <vector>

#include "game/core/JsonTextOut.h"
#include "game/core/TextUtil.h"

namespace game {

namespace {

// Member names hashed and compared as views, so a lookup by name copies nothing.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};
// The map offers lookups by a type other than its key only when the equality type carries
// is_transparent. The hash must also agree between a std::string and a view of the same
// characters, which holds here because both pass through the string_view overload.
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

// The object of a document: members kept in the order they were added (the order files are
// written in) with hashed lookup, so building an object of n members costs n, not n squared. The
// members sit in one vector, so a position is reached at once. This adapts the hashed ordered map
// to what the document type asks of its object type: a comparator type, and iterators through
// which a member's value can be changed (the map's own give it read-only).
template <class Key, class T, class Compare, class Allocator>
class OrderedObject {
  using Pair = std::pair<Key, T>;
  using PairAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<Pair>;
  using Map = tsl::ordered_map<Key, T, NameHash, NameEqual, PairAllocator, std::vector<Pair, PairAllocator>>;

  template <bool Const>
  class Iter {
    using Base = std::conditional_t<Const, typename Map::const_iterator, typename Map::iterator>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Pair;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Pair&, Pair&>;
    using pointer = std::conditional_t<Const, const Pair*, Pair*>;

    Iter() = default;
    explicit Iter(Base it) : it_(it) {}
    // Converts one way only, from the changing iterator to the read-only one. The condition
    // removes this constructor from Iter<false>, so a const iterator cannot turn back into one
    // that writes.
    template <bool C = Const, std::enable_if_t<C, int> = 0>
    Iter(const Iter<false>& other) : it_(other.base()) {}  // NOLINT: as a container's iterators convert

    // The vector holds its pairs as non-const; the map only hands them out read-only. The
    // document never renames a member through this, so the index stays right.
    reference operator*() const { return const_cast<reference>(*it_); }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iter& operator++() { ++it_; return *this; }
    Iter& operator--() { --it_; return *this; }
    Iter operator++(int) { Iter old = *this; ++it_; return old; }
    Iter operator--(int) { Iter old = *this; --it_; return old; }
    Iter& operator+=(difference_type n) { it_ += n; return *this; }
    Iter& operator-=(difference_type n) { it_ -= n; return *this; }
    friend Iter operator+(Iter a, difference_type n) { return a += n; }
    friend Iter operator-(Iter a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) { return a.it_ - b.it_; }
    friend bool operator==(const Iter& a, const Iter& b) { return a.it_ == b.it_; }
    // Ordering comes from the distance between the two positions, so both iterators must belong to
    // the same map.
    friend auto operator<=>(const Iter& a, const Iter& b) { return (a.it_ - b.it_) <=> 0; }
    Base base() const { return it_; }

   private:
    Base it_{};
  };

 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = Pair;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using key_compare = Compare;
  using allocator_type = Allocator;
  using reference = Pair&;
  using const_reference = const Pair&;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedObject() = default;
  template <class InputIt>
  OrderedObject(InputIt first, InputIt last) {
    // Goes through insert, so a name repeated in the range keeps its first value: (a,1),(a,2)
    // leaves a as 1.
    insert(first, last);
  }

  iterator begin() { return iterator(map_.begin()); }
  iterator end() { return iterator(map_.end()); }
  const_iterator begin() const { return const_iterator(map_.cbegin()); }
  const_iterator end() const { return const_iterator(map_.cend()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  bool empty() const { return map_.empty(); }
  size_type size() const { return map_.size(); }
  size_type max_size() const { return map_.max_size(); }
  void clear() { map_.clear(); }

  template <class K>
  iterator find(const K& key) { return iterator(map_.find(key)); }
  template <class K>
  const_iterator find(const K& key) const { return const_iterator(map_.find(key)); }
  template <class K>
  size_type count(const K& key) const { return map_.count(key); }

  // A missing name is added at the end with a null value; a present one keeps its place. Adding
  // may make the vector grow and move every member, so a reference taken earlier must not be used
  // after it.
  T& operator[](const Key& key) { return map_[key]; }
  T& operator[](Key&& key) { return map_[std::move(key)]; }
  template <class... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    auto [it, added] = map_.emplace(std::forward<Args>(args)...);
    return {iterator(it), added};
  }
  template <class InputIt>
  void insert(InputIt first, InputIt last) {
    // Names already present are left as they are, since emplace does not overwrite.
    for (; first != last; ++first) map_.emplace(first->first, first->second);
  }

  // Erasing keeps the order of the members after it (the map's unordered erase would not).
  iterator erase(const_iterator pos) { return iterator(map_.erase(pos.base())); }
  iterator erase(iterator pos) { return iterator(map_.erase(pos.base())); }
  iterator erase(const_iterator first, const_iterator last) { return iterator(map_.erase(first.base(), last.base())); }
  template <class K>
  size_type erase(const K& key) { return map_.erase(key); }

  // The map compares its members in sequence, so order counts: {"a":1,"b":2} and {"b":2,"a":1} are
  // not equal.
  friend bool operator==(const OrderedObject& a, const OrderedObject& b) { return a.map_ == b.map_; }
  friend bool operator<(const OrderedObject& a, const OrderedObject& b) { return a.map_ < b.map_; }

 private:
  Map map_;
};

}  // namespace

using ojson = nlohmann::basic_json<OrderedObject>;
using Members = ojson::object_t;

// Owned jointly by the handles on it through their shared_ptr, so the raw pointers they cache
// cannot outlive the document itself. A change inside the document can still move or destroy a
// value, which is what the version guards against.
struct JsonNode::Doc {
  ojson root;
  // Bumped by every change, so handles know when their cached place may have moved.
  uint64_t version = 1;
  // How long the whole document's compact text was when last written: the next one is about as
  // long, so its buffer is made that size at once rather than grown through a dozen copies. Only
  // a hint, but written from a const call, so atomic should two threads write one document.
  std::atomic<size_t> compactSize = 0;
};

namespace {

// The value must already be known to be an object: get_ptr answers null for any other type, and
// that null would be dereferenced here.
Members& Obj(ojson& j) { return *j.get_ptr<Members*>(); }

// The member at a position of an object: its iterators are random access, unlike the document's.
Members::iterator MemberAt(ojson& j, int index) { return Obj(j).begin() + index; }

// Absent means the walk stopped at a container that lacks the step, or at a step that leads
// nowhere. None means it stopped at a text, number, boolean or null, which has no members or
// elements.
enum class Walk { Found, Absent, None };

// A step no write can make: an index before the start, or past the end of an object.
constexpr int kNowhere = -2;

// The value is set only with Found and is null otherwise. It points into the document and is good
// until the next change that moves it.
struct WalkResult {
  Walk walk;
  ojson* value;
};

// Follows the path from the root and stops at the first step that fails. With {"a":[10,20]}, the
// path a, 1 is Found at 20; a, 5 is Absent; a, 1, x is None because 20 holds nothing. Being a
// template lets it take the private Step type of JsonNode, which a free function could not name.
template <class StepT>
WalkResult WalkPath(ojson& root, const std::vector<StepT>& path) {
  ojson* cur = &root;
  for (const StepT& step : path) {
    // Tested before the sign of the index, because kNowhere is negative too and would otherwise be
    // taken for a step by name with an empty key.
    if (step.index == kNowhere) return {Walk::Absent, nullptr};
    if (step.index >= 0) {
      if (cur->is_array()) {
        if (static_cast<size_t>(step.index) >= cur->size()) return {Walk::Absent, nullptr};
        cur = &(*cur)[static_cast<size_t>(step.index)];
      } else if (cur->is_object()) {
        // Objects are never stepped into by position here: a lookup by position on an object
        // records the member's name instead.
        return {Walk::Absent, nullptr};
      } else {
        return {Walk::None, nullptr};
      }
    } else {
      if (cur->is_object()) {
        auto it = Obj(*cur).find(step.key);
        if (it == Obj(*cur).end()) return {Walk::Absent, nullptr};
        cur = &it->second;
      } else if (cur->is_array()) {
        return {Walk::Absent, nullptr};
      } else {
        return {Walk::None, nullptr};
      }
    }
  }
  return {Walk::Found, cur};
}

// Handles keep values as void* because the header does not name the library's type. The pointer
// must not be null, so callers test what Resolve or Materialise gave them first.
ojson& J(void* p) { return *static_cast<ojson*>(p); }

// The result is a view into the argument's characters, so it lives no longer than they do.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Numeric text as the runtime's invariant float parse takes it: blanks around, a sign, digits with
// one point, an exponent. No thousands separators, no hex, no infinities.
std::optional<double> ParseNumber(std::string_view text) {
  std::string_view s = Trim(text);
  // from_chars accepts a leading minus but no plus, so the plus is dropped by hand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    // Without this filter from_chars would also accept words such as "inf" and "nan".
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  }
  double v = 0.0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "1.2.3" stops after 1.2 and so gives nothing. A number out of
  // a double's range gives nothing as well.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A fraction, an exponent or a value past 64 bits gives nothing here, which lets AsLong try the
  // text as a floating-point number instead.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string ShortestText(double v) {
  char buf[64];
  // Gives the shortest text that reads back as the same double, in plain or exponent form,
  // whichever is shorter: 3.0 becomes "3", but 100000.0 becomes "1e+05".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

// Drops the fraction towards zero, so 3.9 gives 3 and -3.9 gives -3. Casting a NaN or a double
// outside the 64-bit range is undefined, so those are settled first. The bound of 9.2e18 lies a
// little inside the real limit of about 9.223e18, and values from there on give the limit itself.
int64_t Truncate(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

int ClampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Answers a deep copy, never a reference, so callers may change the document the value came from.
// A handle with nothing behind it gives the null literal, so setting a member from an absent
// handle stores null.
ojson ValueOf(void* resolved) { return resolved ? J(resolved) : ojson(nullptr); }

// Bytes that are not valid UTF-8 are written as the replacement character; with the library's
// default handler, dump would throw on them.
std::string LibraryCompact(const ojson& j) { return j.dump(-1, ' ', false, ojson::error_handler_t::replace); }

void PutText(JsonTextOut& out, const std::string& text) {
  // PutQuoted takes back what it had written when it meets malformed UTF-8, so the library's
  // version is put in its place and not after a half-written text.
  if (!out.PutQuoted(text)) out.Put(LibraryCompact(ojson(text)));
}

// Compact JSON byte for byte as the library writes it, which goes a character at a time through
// every text and made writing a large save cost more than encrypting it. Floating-point numbers
// are left to the library, whose shortest form this need not copy.
void PutCompact(JsonTextOut& out, const ojson& j) {
  switch (j.type()) {
    case ojson::value_t::object: {
      out.Put('{');
      bool first = true;
      for (const auto& [name, value] : *j.get_ptr<const Members*>()) {
        if (!first) out.Put(',');
        first = false;
        PutText(out, name);
        out.Put(':');
        PutCompact(out, value);
      }
      out.Put('}');
      return;
    }
    case ojson::value_t::array: {
      out.Put('[');
      bool first = true;
      for (const ojson& element : *j.get_ptr<const ojson::array_t*>()) {
        if (!first) out.Put(',');
        first = false;
        PutCompact(out, element);
      }
      out.Put(']');
      return;
    }
    case ojson::value_t::string: PutText(out, *j.get_ptr<const std::string*>()); return;
    case ojson::value_t::boolean: out.Put(*j.get_ptr<const bool*>() ? std::string_view("true") : "false"); return;
    case ojson::value_t::null: out.Put(std::string_view("null")); return;
    case ojson::value_t::number_integer: out.PutInteger(*j.get_ptr<const int64_t*>()); return;
    case ojson::value_t::number_unsigned: out.PutInteger(*j.get_ptr<const uint64_t*>()); return;
    // Floating-point numbers arrive here, along with value types that have no case above.
    default: out.Put(LibraryCompact(j)); return;
  }
}

// The library's document builder, refusing nesting past the bound: the parse itself keeps no
// stack, but copying, comparing and writing a document walk it recursively, and a crafted file
// nested tens of thousands deep would overflow the stack there. One count per object or array.
class BoundedDomReader : public nlohmann::detail::json_sax_dom_parser<ojson> {
  using Base = nlohmann::detail::json_sax_dom_parser<ojson>;

 public:
  // The library's parser is a template over its reader, so the methods below are called by hiding
  // those of the base, not by overriding. That works only while sax_parse is given a pointer of
  // this type.
  BoundedDomReader(ojson& root, bool exceptions) : Base(root, exceptions) {}
  // The depth is counted before the base builds anything. A false answer makes the parser stop at
  // once, so the refused level is never added.
  bool start_object(std::size_t len) { return Deeper() && Base::start_object(len); }
  bool start_array(std::size_t len) { return Deeper() && Base::start_array(len); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  bool TooDeep() const { return tooDeep_; }

 private:
  bool Deeper() {
    // Exactly kMaxDepth levels pass: the 512th nested array is built and the 513th is refused.
    // Siblings do not add up, because each end takes its level off again.
    if (++depth_ <= JsonNode::kMaxDepth) return true;
    tooDeep_ = true;
    return false;
  }
  int depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

// ---- construction -------------------------------------------------------------------------------

JsonNode::JsonNode(std::shared_ptr<Doc> doc, std::vector<Step> path, void* resolved, uint64_t version)
    : doc_(std::move(doc)), path_(std::move(path)), cached_(resolved), cachedVersion_(version) {}

// As in the other value constructors, the path stays empty, so the handle stands for the root of a
// document of its own. The cache starts empty and the first Resolve fills it.
JsonNode::JsonNode(std::string_view text) : doc_(std::make_shared<Doc>()) { doc_->root = std::string(text); }
JsonNode::JsonNode(int64_t value) : doc_(std::make_shared<Doc>()) { doc_->root = value; }
JsonNode::JsonNode(float value) : doc_(std::make_shared<Doc>()) {
  // The float's own shortest text, read back as a double: what the game wrote is what it reads.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // Widening is kept only as the fallback: it would turn 0.1f into 0.10000000149011612, while the
  // text "0.1" read back gives the double 0.1.
  double d = static_cast<double>(value);
  if (ec == std::errc()) std::from_chars(buf, end, d);
  doc_->root = d;
}
JsonNode::JsonNode(double value) : doc_(std::make_shared<Doc>()) { doc_->root = value; }
JsonNode::JsonNode(bool value) : doc_(std::make_shared<Doc>()) { doc_->root = value; }

JsonNode JsonNode::Object() {
  JsonNode n;
  n.doc_ = std::make_shared<Doc>();
  n.doc_->root = ojson::object();
  return n;
}

JsonNode JsonNode::Array() {
  JsonNode n;
  n.doc_ = std::make_shared<Doc>();
  n.doc_->root = ojson::array();
  return n;
}

JsonNode JsonNode::Null() {
  JsonNode n;
  n.doc_ = std::make_shared<Doc>();
  n.doc_->root = nullptr;
  return n;
}

JsonNode JsonNode::Parse(std::string_view text) {
  // Handled before parsing, because the library reports blank text as an error. ParseStrict skips
  // this test, and so fails on it.
  if (Trim(text).empty()) return JsonNode(std::string_view{});
  std::string error;
  return ParseBounded(text, false, error);
}

JsonNode JsonNode::ParseStrict(std::string_view text, std::string& error) { return ParseBounded(text, true, error); }

JsonNode JsonNode::ParseBounded(std::string_view text, bool detailed, std::string& error) {
  JsonNode n;
  n.doc_ = std::make_shared<Doc>();
  // The detailed flag decides whether the library throws its error, with its reason, or only
  // answers false.
  BoundedDomReader reader(n.doc_->root, detailed);
  try {
    const bool read = ojson::sax_parse(text.begin(), text.end(), &reader);
    // Asked before the general failure, since a refused level also makes sax_parse answer false
    // and would otherwise be reported as "not JSON".
    if (reader.TooDeep()) {
      error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return {};
    }
    if (!read || reader.is_errored()) {
      error = "not JSON";
      return {};
    }
  } catch (const ojson::exception& ex) {
    error = ex.what();
    return {};
  }
  error.clear();
  return n;
}

// ---- resolution ---------------------------------------------------------------------------------

void* JsonNode::Resolve() const {
  // Only a handle that stands for None has no document, so the methods below may read doc_ once
  // Resolve has answered a value.
  if (!doc_) return nullptr;
  // The pointer may be followed only after the versions match, as an older one may lead to a value
  // that has moved or gone. A handle that found nothing has a null cache and walks again on each
  // call, so it notices a member added later.
  if (cached_ && cachedVersion_ == doc_->version) return cached_;
  WalkResult r = WalkPath(doc_->root, path_);
  cached_ = r.walk == Walk::Found ? r.value : nullptr;
  cachedVersion_ = doc_->version;
  return cached_;
}

// Walks like WalkPath but fills the gaps. On {} the path a, 0 first adds "a" as an empty array,
// then appends an element of the leaf kind. Values already on the path are kept whatever their
// kind, so callers must check the type of the result.
void* JsonNode::Materialise(Kind leaf) {
  if (!doc_) return nullptr;
  if (void* p = Resolve()) return p;
  ojson* cur = &doc_->root;
  bool changed = false;
  for (size_t i = 0; i < path_.size(); ++i) {
    const Step& step = path_[i];
    if (step.index == kNowhere) return nullptr;
    const bool last = i + 1 == path_.size();
    ojson fresh;
    if (last) {
      fresh = leaf == Kind::Object ? ojson::object() : leaf == Kind::Array ? ojson::array() : ojson(nullptr);
    } else {
      // A container made on the way must suit the step after it: an array when that step is a
      // position, an object when it is a name.
      fresh = path_[i + 1].index >= 0 ? ojson::array() : ojson::object();
    }
    if (step.index >= 0) {
      if (!cur->is_array()) return nullptr;
      if (static_cast<size_t>(step.index) >= cur->size()) {
        // An element past the end is made as the next one, as appending does.
        cur->push_back(std::move(fresh));
        // The step is rewritten to the place the element really got: index 5 on an array of two
        // becomes 2. Otherwise this handle would look for element 5 again and append another one
        // on its next write.
        path_[i].index = static_cast<int>(cur->size() - 1);
        cur = &cur->back();
        changed = true;
      } else {
        cur = &(*cur)[static_cast<size_t>(step.index)];
      }
    } else {
      if (!cur->is_object()) return nullptr;
      Members& members = Obj(*cur);
      auto it = members.find(step.key);
      if (it == members.end()) {
        cur = &members.emplace(step.key, std::move(fresh)).first->second;
        changed = true;
      } else {
        cur = &it->second;
      }
    }
  }
  // Adding a member or element may have moved its siblings, so the pointers cached by other
  // handles must stop counting.
  if (changed) ++doc_->version;
  cached_ = cur;
  cachedVersion_ = doc_->version;
  return cur;
}

// Call it after a change inside the value at self, never after one that could move self, because
// self is cached again under the new version.
void JsonNode::Touched(void* self) {
  // Only what this value holds changed, so its own place still stands.
  ++doc_->version;
  cached_ = self;
  cachedVersion_ = doc_->version;
}

JsonNode::Kind JsonNode::kind() const {
  if (!doc_) return Kind::None;
  if (void* p = Resolve()) {
    const ojson& j = J(p);
    switch (j.type()) {
      case ojson::value_t::object: return Kind::Object;
      case ojson::value_t::array: return Kind::Array;
      case ojson::value_t::string: return Kind::String;
      case ojson::value_t::boolean: return Kind::Bool;
      case ojson::value_t::number_integer:
      case ojson::value_t::number_unsigned:
      case ojson::value_t::number_float: return Kind::Number;
      default: return Kind::Null;
    }
  }
  // Resolve answers null both for a missing value and for a path that runs into a plain value, so
  // the path is walked once more to tell them apart.
  return WalkPath(doc_->root, path_).walk == Walk::None ? Kind::None : Kind::Absent;
}

bool JsonNode::IsNull() const {
  Kind k = kind();
  return k == Kind::None || k == Kind::Absent || k == Kind::Null;
}

// ---- lookups ------------------------------------------------------------------------------------

JsonNode JsonNode::operator[](std::string_view key) const {
  const Kind k = kind();
  // Absent is let through so that lookups can be chained: on an empty object, node["a"]["b"] gives
  // an absent handle with both steps, and a later Set on it makes them.
  if (k != Kind::Object && k != Kind::Array && k != Kind::Absent) return {};
  std::vector<Step> path;
  path.reserve(path_.size() + 1);  // a copy alone would be full, and the step would move it again
  path.assign(path_.begin(), path_.end());
  path.push_back(Step{std::string(key), -1});
  void* found = nullptr;
  if (k == Kind::Object) {
    // Kind::Object means Resolve has just found a value, so its answer is not null here.
    Members& members = Obj(J(Resolve()));
    auto it = members.find(key);
    if (it != members.end()) found = &it->second;
  }
  // The pointer goes with the version it was found under, which spares the new handle its first
  // walk. When nothing was found the path alone is kept.
  return JsonNode(doc_, std::move(path), found, doc_->version);
}

JsonNode JsonNode::operator[](int index) const {
  const Kind k = kind();
  if (k != Kind::Object && k != Kind::Array && k != Kind::Absent) return {};
  std::vector<Step> path;
  path.reserve(path_.size() + 1);
  path.assign(path_.begin(), path_.end());
  void* found = nullptr;
  if (k == Kind::Object) {
    ojson& obj = J(Resolve());
    if (index >= 0 && static_cast<size_t>(index) < obj.size()) {
      auto it = MemberAt(obj, index);
      // The member's name is recorded and not its position, so the handle still finds the same
      // member after an earlier one is removed.
      path.push_back(Step{it->first, -1});
      found = &it->second;
    } else {
      // There is no name to make a member under, so this handle stays absent and writes through it
      // do nothing.
      path.push_back(Step{{}, kNowhere});
    }
  } else if (index < 0) {
    path.push_back(Step{{}, kNowhere});
  } else {
    // An index past the end is kept as it is: the handle is absent now, but a write through it
    // appends an element.
    path.push_back(Step{{}, index});
    if (k == Kind::Array) {
      ojson& arr = J(Resolve());
      if (static_cast<size_t>(index) < arr.size()) found = &arr[static_cast<size_t>(index)];
    }
  }
  return JsonNode(doc_, std::move(path), found, doc_->version);
}

int JsonNode::Count() const {
  void* p = Resolve();
  if (!p) return 0;
  const ojson& j = J(p);
  return (j.is_object() || j.is_array()) ? static_cast<int>(j.size()) : 0;
}

bool JsonNode::HasKey(std::string_view key) const {
  void* p = Resolve();
  return p && J(p).is_object() && Obj(J(p)).count(key) != 0;
}

std::vector<std::string> JsonNode::Keys() const {
  std::vector<std::string> keys;
  void* p = Resolve();
  if (!p || !J(p).is_object()) return keys;
  const Members& members = Obj(J(p));
  keys.reserve(members.size());
  for (const auto& [name, value] : members) keys.push_back(name);
  return keys;
}

std::string JsonNode::KeyAt(int index) const {
  void* p = Resolve();
  if (!p || !J(p).is_object() || index < 0 || static_cast<size_t>(index) >= J(p).size()) return {};
  return MemberAt(J(p), index)->first;
}

std::vector<JsonNode> JsonNode::Children() const {
  std::vector<JsonNode> out;
  const int n = Count();
  out.reserve(static_cast<size_t>(n));
  // Each child is a full handle with its own path, so it can be written through and outlives the
  // vector.
  for (int i = 0; i < n; ++i) out.push_back((*this)[i]);
  return out;
}

// ---- changes ------------------------------------------------------------------------------------

void JsonNode::Set(std::string_view key, const JsonNode& value) {
  // Copied before anything is made, because value may lie in this same document and Materialise
  // can move it. It also lets a node be set as a member of itself, as the copy shows its state
  // before the change.
  ojson copy = ValueOf(value.Resolve());
  void* p = Materialise(Kind::Object);
  // A handle on an array, a text or a number arrives here with a value that is not an object, and
  // is left unchanged.
  if (!p || !J(p).is_object()) return;
  Members& members = Obj(J(p));
  auto it = members.find(key);
  if (it != members.end()) {
    it->second = std::move(copy);
  } else {
    members.emplace(std::string(key), std::move(copy));
  }
  Touched(p);
}

void JsonNode::Add(const JsonNode& value) {
  ojson copy = ValueOf(value.Resolve());
  void* p = Materialise(Kind::Array);
  if (!p || !J(p).is_array()) return;
  J(p).push_back(std::move(copy));
  Touched(p);
}

void JsonNode::Assign(const JsonNode& value) {
  // The copy is what makes node.Assign(node["a"]) work: the source is part of the value about to
  // be replaced.
  ojson copy = ValueOf(value.Resolve());
  void* p = Materialise(Kind::Null);
  if (!p) return;
  J(p) = std::move(copy);
  Touched(p);
}

JsonNode JsonNode::Remove(std::string_view key) {
  void* p = Resolve();
  if (!p || !J(p).is_object()) return {};
  Members& members = Obj(J(p));
  auto it = members.find(key);
  if (it == members.end()) return {};
  // The removed value moves into a new document, so later changes to it do not reach this one. It
  // must be moved out before the erase destroys it.
  JsonNode removed = JsonNode::Null();
  removed.doc_->root = std::move(it->second);
  members.erase(it);  // keeps the order of the rest, unlike an unordered erase
  Touched(p);
  return removed;
}

JsonNode JsonNode::RemoveAt(int index) {
  void* p = Resolve();
  if (!p || index < 0) return {};
  ojson& j = J(p);
  if ((!j.is_object() && !j.is_array()) || static_cast<size_t>(index) >= j.size()) return {};
  JsonNode removed = JsonNode::Null();
  if (j.is_array()) {
    removed.doc_->root = std::move(j[static_cast<size_t>(index)]);
    j.erase(static_cast<size_t>(index));
  } else {
    auto it = MemberAt(j, index);
    removed.doc_->root = std::move(it->second);
    // Members after the erased one move up a place, so pointers cached to them are stale until the
    // version rises below.
    Obj(j).erase(it);
  }
  Touched(p);
  return removed;
}

// ---- conversions --------------------------------------------------------------------------------

double JsonNode::AsDouble() const {
  void* p = Resolve();
  if (!p) return 0.0;
  const ojson& j = J(p);
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return ParseNumber(j.get_ref<const std::string&>()).value_or(0.0);
  return 0.0;
}

int64_t JsonNode::AsLong() const {
  void* p = Resolve();
  if (!p) return 0;
  const ojson& j = J(p);
  // True for unsigned numbers as well as signed ones, so only floating-point numbers go on to the
  // next test.
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) return Truncate(j.get<double>());
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // Tried first because a double holds whole numbers exactly only up to 2^53: "9007199254740993"
    // keeps its last digit this way. "12.7" is no integer and falls through to give 12, and a text
    // of twenty nines gives the 64-bit maximum.
    if (auto v = ParseInteger(s)) return *v;
    return Truncate(ParseNumber(s).value_or(0.0));
  }
  return 0;
}

// Limits the value instead of wrapping it: 3000000000 gives 2147483647.
int JsonNode::AsInt() const { return ClampInt(AsLong()); }

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

bool JsonNode::AsBool() const {
  void* p = Resolve();
  if (p && J(p).is_boolean()) return J(p).get<bool>();
  if (p && J(p).is_null()) return false;
  // Other values are judged by their text. The number 0 has the text "0" and so gives true, while
  // objects, arrays and missing values have empty text and give false.
  const std::string text = Value();
  const std::string lower = TextUtil::ToLower(std::string(Trim(text)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  // Tests the text before trimming, so a string of blanks alone counts as true.
  return !text.empty();
}

namespace {
// Shared by Value and MemberValue, so a cell read either way has the same text.
std::string TextOf(const ojson& j) {
  switch (j.type()) {
    case ojson::value_t::string: return j.get<std::string>();
    case ojson::value_t::boolean: return TextUtil::FlagText(j.get<bool>());
    case ojson::value_t::number_integer: return std::to_string(j.get<int64_t>());
    case ojson::value_t::number_unsigned: return std::to_string(j.get<uint64_t>());
    case ojson::value_t::number_float: return ShortestText(j.get<double>());
    case ojson::value_t::null: return "null";
    default: return {};
  }
}
}  // namespace

std::string JsonNode::Value() const {
  void* p = Resolve();
  return p ? TextOf(J(p)) : std::string();
}

std::string JsonNode::MemberValue(std::string_view key) const {
  void* p = Resolve();
  if (!p || !J(p).is_object()) return {};
  const Members& members = Obj(J(p));
  auto it = members.find(key);
  return it == members.end() ? std::string() : TextOf(it->second);
}

std::optional<std::string> JsonNode::AsText() const {
  const Kind k = kind();
  if (k == Kind::None || k == Kind::Absent) return std::nullopt;
  return Value();
}

std::string JsonNode::ToString() const {
  void* p = Resolve();
  if (!p) return "null";
  // Only the whole document uses the size hint; a small part would otherwise overwrite it with a
  // length of no use to the next full write.
  const bool whole = path_.empty();
  const size_t last = whole ? doc_->compactSize.load(std::memory_order_relaxed) : 0;
  // Leaves a sixteenth of room for growth: after a text of 1600 bytes the buffer starts at 1700.
  // The first write starts from 0.
  JsonTextOut out(last + last / 16);
  PutCompact(out, J(p));
  if (whole) doc_->compactSize.store(out.size(), std::memory_order_relaxed);
  return out.Take();
}

std::string JsonNode::ToPrettyString(int indent) const {
  void* p = Resolve();
  if (!p) return "null";
  return J(p).dump(indent, ' ', false, ojson::error_handler_t::replace);
}

JsonNode JsonNode::Clone() const {
  void* p = Resolve();
  if (!p) return {};
  JsonNode copy = JsonNode::Null();
  copy.doc_->root = J(p);
  return copy;
}

}  // namespace game
