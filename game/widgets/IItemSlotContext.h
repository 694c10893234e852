// What an item slot asks of the screens around it: which feature's screen holds it, and the season in force.
#pragma once
#include <string>

namespace engine {
class Component;
}

namespace game {

class IItemSlotContext {
 public:
  virtual ~IItemSlotContext() = default;
  // The slot lies inside an item popup: its slots stay tappable and a tap names the item.
  virtual bool InItemPopup(const engine::Component& slot) const = 0;
  // The slot lies inside the spinning wheel's screen, whose slots outside a picker stay tappable.
  virtual bool InSpinningWheel(const engine::Component& slot) const = 0;
  // The slot lies inside a store item button, which takes the tap itself.
  virtual bool InStoreButton(const engine::Component& slot) const = 0;
  // The season pass's current season code, which names the pass's picture ("" when none).
  virtual std::string SeasonCode() const = 0;

  // The composition root registers the implementation at start (it must outlive every use);
  // nullptr takes it back.
  static void Set(IItemSlotContext* context);
  // The registered one, else a neutral one: no screen holds the slot, and no season.
  static IItemSlotContext& Get();
};

}  // namespace game
