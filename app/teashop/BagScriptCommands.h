// Scenario script commands over the bag and the doll-accessory draw:
//   bag open | bag close                  shows the bag as the more menu's bag button does / hides it as its close button does
//   bag tab CATEGORY [SUB]                taps the bag's category tab, or the sub-category tab (of the category
//                                         shown, else after that category's tab)
//   shop-buy NAME [COUNT]                 buys COUNT (1 unless told) of the item at its shop price, as the shop's
//                                         info popup buy button does: a new tea material is greeted and placed first
//   check bag-list NAME...|none           the bag lists exactly those items (variable names), in order
//   check bag-panel open|closed           the bag's info panel
//   dolldraw open | dolldraw close        shows the doll-accessory draw as the doll screens' button does / hides it
//   dolldraw category all|head|body|etc   taps that category button
//   dolldraw buy                          taps the draw button
//   check dolldraw-reel running|stopped   the reel is turning / is not
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class BagScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
