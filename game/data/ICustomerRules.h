// What the data tables ask of the hall and the book: the customers' entry rules, whether a
// customer may be seen, and which story chapters are open.
#pragma once
#include <string>

#include "game/core/HookSlot.h"

namespace game {

class ICustomerRules {
 public:
  virtual ~ICustomerRules() = default;
  // Reads the customers' entry table; false when it cannot be read.
  virtual bool LoadEntryRules() = 0;
  // Whether the customer may show in the book's customer list.
  virtual bool CanView(const std::string& customer) = 0;
  // Whether the customer's story chapter is open.
  virtual bool ChapterOpen(const std::string& customer, const std::string& chapter) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(ICustomerRules* impl) { HookSlot<ICustomerRules>::Set(impl); }
  // The registered one, else a neutral one: no table read, no customer seen, no chapter open.
  static ICustomerRules& Get();
};

}  // namespace game
