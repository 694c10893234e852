// A set of ids kept under one general save key, joined by "/": what a once-only grant (a store purchase,
// a gift-box mail) records in the same commit as its goods, so a repeat after a kill is recognised.
#pragma once
#include <string>
#include <vector>

namespace game {

class IdLedger {
 public:
  explicit IdLedger(std::string key) : m_key(std::move(key)) {}

  // The ids of a saved "/"-joined text, empty parts left out.
  static std::vector<std::string> Parse(const std::string& saved);
  static std::string Join(const std::vector<std::string>& ids);

  std::vector<std::string> Ids() const;
  bool Holds(const std::string& id) const;
  // Records the id once; call it in the commit that holds the grant.
  void Add(const std::string& id) const;
  void Forget(const std::string& id) const;
  // Forgets every id not in kept.
  void Keep_Only(const std::vector<std::string>& kept) const;
  void Save(const std::vector<std::string>& ids) const;

 private:
  std::string m_key;
};

}  // namespace game
