/*
 * Judges a doll by reducing its pattern names to one species and its threads to one tint. The
 * head, at index 0, sets both: the other names are first rewritten in terms of its species and
 * only then compared. The answer is a catalogue lookup of the set's name, so agreeing parts still
 * need an entry there.
 */
#include "game/doll/DollMakeSetJudge.h"

#include <algorithm>

#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"

namespace game {

namespace {

// Species are compared as whole texts and not as numbers, so "014" would not match "14".
constexpr std::array<const char*, 15> kEarHere = {"14", "18", "19", "59", "61", "62", "65", "71",
                                                  "73", "90", "92", "96", "97", "106", "125"};
constexpr std::array<const char*, 2> kTailHere = {"17", "57"};

template <size_t N>
bool Listed(const std::array<const char*, N>& list, const std::string& species) {
  return std::any_of(list.begin(), list.end(), [&](const char* s) { return species == s; });
}

// "paper_tail_57" gives "57"; a name without "_" comes back whole.
std::string LastField(const std::string& name) {
  const size_t cut = name.rfind('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string FirstTintOf(const ItemManager::ItemInfo* item) {
  if (!item || !item->m_colTint || item->m_colTint->empty()) return {};
  // Lower case on both sides lets "FFAA00" and "ffaa00" count as the same tint.
  return TextUtil::ToLower(item->m_colTint->front());
}

}  // namespace

std::string DollMakeSetJudge::BaseName(const std::string& variableName) {
  const std::string suffix = kPermanent;
  if (variableName.size() >= suffix.size() && TextUtil::Contains(variableName, suffix))
    return variableName.substr(0, variableName.size() - suffix.size());
  return variableName;
}

std::string DollMakeSetJudge::SpeciesCode(const std::string& variableName) { return LastField(BaseName(variableName)); }

bool DollMakeSetJudge::IsEarHere(const std::string& species) { return Listed(kEarHere, species); }
bool DollMakeSetJudge::IsTailHere(const std::string& species) { return Listed(kTailHere, species); }

std::string DollMakeSetJudge::Normalise(const std::string& name, const std::string& species) {
  std::string normal = name;
  // For species 14, "paper_ear_0" becomes "paper_ear_14", and "paper_head_14" if the catalogue
  // lacks that. The catalogue test comes last so that it also covers the names made here.
  if (name == kGenericEar && IsEarHere(species)) normal = "paper_ear_" + species;
  else if (name == kGenericTail && IsTailHere(species)) normal = "paper_tail_" + species;
  if (!ItemManager::instance()->Get_ItemInfo(normal)) normal = "paper_head_" + species;
  return normal;
}

std::string DollMakeSetJudge::FirstTint(const std::string& variableName) {
  return FirstTintOf(ItemManager::instance()->Get_ItemInfo(variableName));
}

std::string DollMakeSetJudge::FirstTint(int itemCode) {
  return itemCode > 0 ? FirstTintOf(ItemManager::instance()->Get_ItemInfo(itemCode)) : std::string();
}

int DollMakeSetJudge::Judge(const Parts& parts, bool skipUntinted) {
  std::array<std::string, 5> names;
  for (size_t i = 0; i < names.size(); ++i) {
    // A part without a pattern or a thread makes no set, whatever the rest agrees on.
    if (parts.patterns[i].empty() || parts.threads[i] <= 0) return -1;
    names[i] = BaseName(parts.patterns[i]);
  }
  const std::string species = LastField(names[0]);
  for (std::string& name : names) name = Normalise(name, species);
  // Comparing neighbours is enough: if each name matches the one before it, all five match the
  // head.
  for (size_t i = 1; i < names.size(); ++i) {
    if (LastField(names[i - 1]) != LastField(names[i])) return -1;
  }
  // May be empty; a thread that is compared must then have no tint either.
  const std::string headTint = FirstTint(names[0]);
  for (size_t i = 0; i < names.size(); ++i) {
    // An unknown thread ends the judgement even on a part the next line would leave out.
    if (!ItemManager::instance()->Get_ItemInfo(parts.threads[i])) return -1;
    if (skipUntinted && FirstTint(names[i]).empty()) continue;
    if (FirstTint(parts.threads[i]) != headTint) return -1;
  }
  ItemManager::ItemInfo* set = ItemManager::instance()->Get_ItemInfo("Doll_" + species);
  return set ? set->m_iItemCode : -1;
}

}  // namespace game
