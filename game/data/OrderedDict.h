// A dictionary from text keys that keeps its entries in the order they were added, as the tables'
// listings need; stored values keep their address for as long as the dictionary lives.
#pragma once
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class V>
class OrderedDict {
 public:
  using Entry = std::pair<std::string, V>;

  bool ContainsKey(const std::string& key) const { return index_.count(key) != 0; }
  // The stored value, or null.
  V* Find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Adds the entry when the key is new; a key already stored keeps its value. Gives the stored
  // value and whether it was added.
  std::pair<V*, bool> TryAdd(const std::string& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) return {&entries_[it->second].second, false};
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return {&entries_.back().second, true};
  }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace game
