#include "game/core/SaveTemplate.h"

#include <array>

#include "game/core/SaveManager.h"

namespace game {

namespace {

using Shape = SaveTemplate::Shape;

// Every section the save code reads or writes in the main file, under the names it uses.
constexpr std::array<SaveTemplate::Section, 5> kSections = {{
    {SaveManager::m_strGeneralKey, Shape::Object, true},
    {SaveManager::m_strInventoryKey, Shape::Object, true},
    {SaveManager::m_strKitchenDisplayKey, Shape::Object, true},
    {SaveManager::m_strBookCode, Shape::Object, true},
    {SaveManager::m_strBookCode_Favorite, Shape::Object, false},
}};

const SaveTemplate::Section* Find(std::string_view name) {
  for (const SaveTemplate::Section& s : kSections) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

JsonNode Empty(Shape shape) { return shape == Shape::Array ? JsonNode::Array() : JsonNode::Object(); }

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// What the save gets for the member when it lacks it or cannot use its own: the template's when the
// game can read it, else an empty one for a section the template should have held, else none.
JsonNode Source(std::string_view name, const JsonNode& tmpl) {
  const Shape expected = SaveTemplate::Expected(name);
  const JsonNode t = tmpl[name];
  if (!t.IsAbsent() && !t.IsNone() && (expected == Shape::None || SaveTemplate::ShapeOf(t) == expected)) {
    return t.Clone();
  }
  const SaveTemplate::Section* s = Find(name);
  return s && s->inTemplate ? Empty(s->shape) : JsonNode();
}

}  // namespace

std::span<const SaveTemplate::Section> SaveTemplate::Sections() { return kSections; }

SaveTemplate::Shape SaveTemplate::Expected(std::string_view name) {
  const Section* s = Find(name);
  return s ? s->shape : Shape::None;
}

SaveTemplate::Shape SaveTemplate::ShapeOf(const JsonNode& node) {
  switch (node.kind()) {
    case JsonNode::Kind::None:
    case JsonNode::Kind::Absent: return Shape::None;
    case JsonNode::Kind::Object: return Shape::Object;
    case JsonNode::Kind::Array: return Shape::Array;
    default: return Shape::Value;
  }
}

std::string_view SaveTemplate::ShapeName(Shape shape) {
  switch (shape) {
    case Shape::Object: return "an object";
    case Shape::Array: return "an array";
    case Shape::Value: return "a value";
    case Shape::None: break;
  }
  return "nothing";
}

std::vector<std::string> SaveTemplate::Check(const JsonNode& tmpl) {
  if (!tmpl.IsObject()) return {"the save template is not a JSON object"};
  std::vector<std::string> faults;
  for (const Section& s : kSections) {
    const Shape shape = ShapeOf(tmpl[s.name]);
    if (shape == Shape::None && !s.inTemplate) continue;
    if (shape == Shape::None) {
      faults.push_back("lacks the section " + Quoted(s.name) + " (" + std::string(ShapeName(s.shape)) + ")");
    } else if (shape != s.shape) {
      faults.push_back("member " + Quoted(s.name) + " is " + std::string(ShapeName(shape)) + "; the game reads it as " +
                       std::string(ShapeName(s.shape)));
    }
  }
  for (const std::string& key : tmpl.Keys()) {
    if (!Find(key)) faults.push_back("member " + Quoted(key) + " is no section the game reads");
  }
  return faults;
}

SaveTemplate::Repair SaveTemplate::Fill(JsonNode& save, const JsonNode& tmpl) {
  Repair r;
  std::vector<std::string> names = tmpl.IsObject() ? tmpl.Keys() : std::vector<std::string>{};
  for (const Section& s : kSections) {
    if (!tmpl.HasKey(s.name)) names.emplace_back(s.name);
  }
  // Only the top level: a section the save has is kept whole, since what its members hold is the
  // player's and the readers take a member it lacks as empty.
  for (const std::string& name : names) {
    const Shape expected = Expected(name);
    const Shape mine = ShapeOf(save[name]);
    const Shape theirs = ShapeOf(tmpl[name]);
    const bool templateSound = theirs != Shape::None && (expected == Shape::None || theirs == expected);
    if (mine == Shape::None) {
      JsonNode source = Source(name, tmpl);
      if (source.IsNone()) continue;
      save.Set(name, source);
      r.notes.push_back("lacked " + Quoted(name) +
                        (templateSound            ? "; put back from the template"
                         : theirs == Shape::None ? "; made empty, since the template lacks it"
                                                 : "; made empty, since the template's is " + std::string(ShapeName(theirs))));
      r.changed = true;
    } else if (expected != Shape::None && mine != expected) {
      // Writes below a section of the wrong shape would land at the root, where nothing reads them.
      JsonNode source = Source(name, tmpl);
      if (source.IsNone()) {
        save.Remove(name);
      } else {
        save.Set(name, source);
      }
      r.notes.push_back("member " + Quoted(name) + " is " + std::string(ShapeName(mine)) + ", not " +
                        std::string(ShapeName(expected)) + "; " +
                        (source.IsNone() ? "removed" : templateSound ? "put back from the template" : "made empty"));
      r.changed = r.replaced = true;
    } else if (theirs != Shape::None && theirs != mine) {
      r.notes.push_back("member " + Quoted(name) + " is " + std::string(ShapeName(mine)) + " but the template's is " +
                        std::string(ShapeName(theirs)) + "; the save's is kept");
    }
  }
  return r;
}

}  // namespace game
