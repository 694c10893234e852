// The customers' rules as the data tables see them: CustomerEnterController's entry table and
// views, StoryManager's open chapters.
#pragma once
#include "game/data/ICustomerRules.h"

namespace game {

class DataCustomerRules : public ICustomerRules {
 public:
  bool LoadEntryRules() override;
  bool CanView(const std::string& customer) override;
  bool ChapterOpen(const std::string& customer, const std::string& chapter) override;
};

}  // namespace game
