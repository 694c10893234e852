/*
 * Decides, without touching a widget, what the recipe slots show for a tea or a catalogue doll.
 * Teas come out as Slot records: FoundTea lays out materials and categories, and HintTea builds on
 * its result so that both views share the same places. Dolls come out as names, colours and codes
 * read from the ItemManager catalogue. Nothing is kept between calls, so the caller draws each
 * result itself.
 */
#include "game/story/ItemPopupSlots.h"

#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"

namespace game {

namespace {

using Widget = ItemPopupSlots::Slot::Widget;

std::string FirstTint(const ItemManager::ItemInfo* info) {
  if (!info || !info->m_colTint || info->m_colTint->empty()) return {};
  return info->m_colTint->front();
}

}  // namespace

std::vector<ItemPopupSlots::Slot> ItemPopupSlots::FoundTea(const ItemPopupUI::RecipeData* recipe) {
  std::vector<Slot> slots(kTeaSlots);
  if (!recipe) return slots;
  size_t c = 0;
  for (int j = 0; j < kTeaSlots; ++j) {
    Slot& slot = slots[static_cast<size_t>(j)];
    const int material = j < static_cast<int>(recipe->m_matCode.size()) ? recipe->m_matCode[static_cast<size_t>(j)] : 0;
    if (material >= 1) {
      slot = {true, Widget::Item, material, {}};
      continue;
    }
    if (c >= 3 || c >= recipe->m_matCategory.size()) continue;
    const std::string& category = recipe->m_matCategory[c];
    // The cursor c stays on an empty category, so the later places without a material are hidden
    // too: materials {7, 0, 0, 0, 0} with categories {"milk", "", ""} give an item, a category and
    // three hidden frames.
    if (category.empty()) {
      slot.frameShown = false;
      continue;
    }
    slot = {true, Widget::Category, 0, category};
    ++c;
  }
  return slots;
}

std::vector<ItemPopupSlots::Slot> ItemPopupSlots::HintTea(const ItemPopupUI::RecipeData* recipe, bool isTea,
                                                          const std::function<bool(int itemCode)>& learnt) {
  std::vector<Slot> slots(kSlots);
  if (!isTea) {
    for (Slot& slot : slots) slot.frameShown = true;
    return slots;
  }
  for (int j = 0; j < kTeaSlots; ++j) slots[static_cast<size_t>(j)].frameShown = true;
  if (!recipe) return slots;
  // The same places as the found view; only the materials not learnt are hidden in shadow.
  const std::vector<Slot> found = FoundTea(recipe);
  for (int j = 0; j < kTeaSlots; ++j) {
    Slot& slot = slots[static_cast<size_t>(j)];
    slot = found[static_cast<size_t>(j)];
    // This tests whether the optional holds a value, not what the value is: an undecided frame
    // becomes shown, while one set to false stays hidden.
    if (!slot.frameShown) slot.frameShown = true;
    if (slot.widget == Widget::Item) slot.dim = !(learnt && learnt(slot.itemCode));
  }
  return slots;
}

std::string ItemPopupSlots::Species(const std::string& variableName) {
  const size_t cut = variableName.rfind('_');
  return cut == std::string::npos ? variableName : variableName.substr(cut + 1);
}

std::optional<ItemPopupSlots::DollLook> ItemPopupSlots::CatalogueDoll(int dollCode) {
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* doll = dollCode >= 1 ? items->Get_ItemInfo(dollCode) : nullptr;
  if (!doll) return std::nullopt;
  const std::string species = Species(doll->m_strVariableName);
  // Looked up ahead of the loop because the tail comes first and may have to borrow this colour
  // before the head is reached.
  const std::string headColour = FirstTint(items->Get_ItemInfo("paper_head_" + species));
  DollLook look;
  for (const char* part : {"tail", "leg", "body", "head", "ear"}) {
    std::string name = std::string("paper_") + part + "_" + species;
    std::string colour;
    if (const ItemManager::ItemInfo* pattern = items->Get_ItemInfo(name)) {
      colour = FirstTint(pattern);
    } else if (std::string(part) == "tail" || std::string(part) == "ear") {
      // The generic pattern stands in, in the head's colour.
      name = std::string("paper_") + part + "_0";
      colour = headColour;
    }
    const ItemManager::ItemInfo* shown = items->Get_ItemInfo(name);
    look.names.push_back(name);
    look.colours.push_back(colour);
    look.patternCodes.push_back(shown ? shown->m_iItemCode : 0);
  }
  const std::vector<int> threads = items->Get_ItemCodes_By_SubCategory("thread", false);
  for (const std::string& colour : look.colours) {
    int match = 0;
    for (int thread : threads) {
      const std::string tint = FirstTint(items->Get_ItemInfo(thread));
      // Case is ignored and an empty colour matches nothing, so an untinted thread is not paired
      // with an untinted pattern.
      if (!colour.empty() && TextUtil::ToLower(tint) == TextUtil::ToLower(colour)) match = thread;
    }
    look.threadCodes.push_back(match);
  }
  return look;
}

}  // namespace game
