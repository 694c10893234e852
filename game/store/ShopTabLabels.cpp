/*
 * Turns a tab key into the words on the tab in two steps: a code lookup that depends on the kind
 * of tab, then a text lookup by that code. Both kinds share one constant table, since the same key
 * can need different words as a category and as a sub-category. An empty code carries "not
 * translated" from the first step to the second, which then shows the key.
 */
#include "game/store/ShopTabLabels.h"

#include "game/popup/PopupManager.h"

namespace game {

namespace {

// A null code differs from a missing row only in that the other kind of tab may still be
// translated: "daily" has no category code but gives "system_0651" as a sub-category.
struct Entry {
  const char* key;
  const char* category;     // nullptr: a category tab shows the key itself
  const char* subCategory;  // nullptr: a sub-category tab shows the key itself
};

// Three keys once showed fixed Korean words; they go through the text tables like the rest so that a
// Japanese player reads them in Japanese. The "label_shoptab_" keys name the shop tables' own words.
constexpr Entry kLabels[] = {
    {"all", "system_0136", "system_0136"},
    {"currency", "system_0070", "system_0070"},
    {"package", "system_0068", "system_0068"},
    {"SeasonPass", "system_0067", "system_0652"},
    {"Item", "system_0069", "system_0069"},
    {"heart", "system_0510", "system_0510"},
    {"dollar", "system_0509", "system_0509"},
    {"buff", "label_shoptab_buff", "label_shoptab_buff"},
    {"ad", "system_0139", "system_0653"},
    {"daily", nullptr, "system_0651"},
    {"rec", nullptr, "system_0650"},
    {"SET", nullptr, "system_0480"},
    {"hall", nullptr, "system_0654"},
    {"tea_mat", "system_0080", "system_0080"},
    {"cup", "system_0086", "system_0086"},
    {"tea", "system_0083", "system_0083"},
    {"flowertea", "system_0084", "system_0084"},
    {"fruittea", "system_0084", "system_0084"},
    {"nontea", "system_0085", "system_0085"},
    {"etc", "system_0085", "system_0085"},
    {"add", "label_shoptab_add", "label_shoptab_add"},
    {"dilution", "label_shoptab_dilution", "label_shoptab_dilution"},
    {"harvest", "system_0081", "system_0081"},
    {"seed", "system_0091", "system_0091"},
    {"pot", "system_0092", "system_0092"},
    {"dirt", "system_0093", "system_0093"},
    {"doll", "system_0082", "system_0082"},
    {"paper", "system_0090", "system_0090"},
    {"thread", "system_0088", "system_0088"},
    {"cotton", "system_0089", "system_0089"},
    {"ool", "system_0179", "system_0179"},
    {"head", nullptr, "system_0371"},
    {"ear", nullptr, "system_0372"},
    {"body", nullptr, "system_0373"},
    {"leg", nullptr, "system_0374"},
    {"tail", nullptr, "system_0375"},
    {"back", nullptr, "system_0376"},
    {"c_tea", nullptr, "system_0098"},
    {"c_doll", nullptr, "system_0099"},
    {"c_harvest", nullptr, "system_0405"},
    {"c_etc", nullptr, "system_0376"},
    {"wall", "system_0071", "system_0071"},
    {"funiture", "system_0072", "system_0072"},
    {"deco", "system_0073", "system_0073"},
    {"walldeco", "system_0074", "system_0074"},
    {"wall_funiture", "system_0075", "system_0075"},
    {"ceiling", "system_0076", "system_0076"},
    {"letter", "system_0137", nullptr},
    {"pack", "system_0138", nullptr},
    // The shop tables' own tab words.
    {"Item2", "label_shoptab_Item2", "label_shoptab_Item2"},
    {"c_shelf", nullptr, "label_shoptab_c_shelf"},
    {"c_machine", nullptr, "label_shoptab_c_machine"},
    {"c_hall", nullptr, "label_shoptab_c_hall"},
    {"c_expand", nullptr, "label_shoptab_c_expand"},
    {"starter", nullptr, "label_shoptab_starter"},
    {"offer", nullptr, "label_shoptab_offer"},
    {"season", nullptr, "label_shoptab_season"},
    {"water", nullptr, "label_shoptab_water"},
    {"machine", nullptr, "label_shoptab_machine"},
    {"item", nullptr, "label_shoptab_item"},
};

// A linear search where the first match wins, so a second row with the same key would never be
// reached. Case counts: "Item" and "item" are separate rows. The result points into the constant
// table and stays valid.
const Entry* Find(const std::string& key) {
  for (const Entry& e : kLabels)
    if (key == e.key) return &e;
  return nullptr;
}

}  // namespace

// The null test must come before the conversion, because a std::string cannot be built from a null
// pointer. "ad" gives "system_0139" here but "system_0653" as a sub-category.
std::string ShopTabLabels::CategoryCode(const std::string& key) {
  const Entry* e = Find(key);
  return e && e->category ? e->category : std::string();
}

// "letter" has a category code only, so here it yields an empty string, the same as an unknown
// key.
std::string ShopTabLabels::SubCategoryCode(const std::string& key) {
  const Entry* e = Find(key);
  return e && e->subCategory ? e->subCategory : std::string();
}

// The caller passes the code because only it knows which kind of tab it labels. With an empty code
// the PopupManager is not asked: Label("", "daily") is "daily".
std::string ShopTabLabels::Label(const std::string& code, const std::string& key) {
  return code.empty() ? key : PopupManager::instance()->GetOutputContext(code);
}

}  // namespace game
