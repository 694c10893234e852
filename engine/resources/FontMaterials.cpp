/*
 * Looks presets up by name in a table kept as an engine service. The first lookup parses
 * fonts.json into it; later ones only search the map.
 */
#include "engine/resources/FontMaterials.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct FontMaterialTable {
  bool loaded = false;
  std::map<std::string, FontMaterial, std::less<>> presets;
};

FontMaterialTable& Table() { return Engine::Get().Service<FontMaterialTable>(); }

int Parse(FontMaterialTable& table, std::string_view text) {
  try {
    auto root = nlohmann::ordered_json::parse(text);
    // The presets may sit under "materials" or be the root object itself.
    const auto& list = root.contains("materials") ? root["materials"] : root;
    int count = 0;
    for (const auto& [name, j] : list.items()) {
      FontMaterial m;
      m.name = name;
      // A string FromHex cannot read keeps the default colour; a value of the wrong JSON type
      // throws and ends the parse.
      if (j.contains("colour")) m.color = Color::FromHex(j["colour"].get<std::string>()).value_or(m.color);
      if (j.contains("outline")) m.outline = j["outline"].get<bool>();
      if (j.contains("outlineColour"))
        m.outlineColor = Color::FromHex(j["outlineColour"].get<std::string>()).value_or(m.outlineColor);
      if (j.contains("outlineWidth")) m.outlineWidth = j["outlineWidth"].get<float>();
      if (j.contains("bold")) m.bold = j["bold"].get<bool>();
      // Stored one by one, so presets ahead of a bad entry stay usable although Parse returns -1.
      table.presets[name] = m;
      ++count;
    }
    return count;
  } catch (const std::exception& ex) {
    Log::Error(std::string("Resources: fonts.json unreadable: ") + ex.what());
    return -1;
  }
}

}  // namespace

std::optional<FontMaterial> FontMaterials::Get(std::string_view name) {
  FontMaterialTable& table = Table();
  if (!table.loaded) {
    // Set before loading, so a missing or broken file is not tried again on every lookup.
    table.loaded = true;
    if (auto text = Resources::LoadText("fonts.json")) Parse(table, *text);
  }
  auto it = table.presets.find(name);
  if (it == table.presets.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
