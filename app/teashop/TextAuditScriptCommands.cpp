/*
 * Audits the text on screen for anything a player should not read: object names, unfilled places,
 * stray Latin words and lines cut off by their box. The texts-read check walks the UI texts and
 * then the world labels, strips markup where the component uses it, and passes each string to
 * Fault. Faults are gathered with the object's path rather than stopping at the first, so one run
 * reports them all.
 */
#include "app/teashop/TextAuditScriptCommands.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLayout.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "game/core/KoreanParticle.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Latin words a Korean or Japanese screen shows as they are: marks and brand names the texts themselves use.
const char* const kKeptWords[] = {"NEW", "VIP", "SNS", "FAST", "MAX", "OFF", "Google", "Facebook", "Apple", "YouTube", "Notion", "Instagram"};

// The match is on the whole word and its case: "NEW" is kept, while "New" and "NEW_2" are
// reported.
bool Kept(const std::string& word) {
  for (const char* kept : kKeptWords) {
    if (word == kept) return true;
  }
  return false;
}

// Builds the path from the object up to its root, putting each parent in front, so that objects of
// the same name can be told apart in the report.
std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

// A wrapped text whose lines run past the bottom of its box loses them.
bool Clipped(const engine::Text* text) {
  if (text->verticalOverflow != engine::VerticalWrapMode::Truncate) return false;
  const engine::RectTransform* rect = engine::RectTransform::Of(text->transform());
  if (!rect) return false;
  const float height = rect->rect().height;
  // A margin of 5% plus 2 units absorbs small differences in measuring: a box 100 high is reported
  // once its text needs more than 107. A box without height is not judged.
  return height > 0.0f && text->preferredHeight() > height * 1.05f + 2.0f;
}

}  // namespace

// Returns the first fault found, or an empty string for a text that reads well; the order of the
// tests decides which reason is given.
std::string TextAuditScriptCommands::Fault(const std::string& shown, const std::string& objectName) {
  if (shown.empty()) return "";
  if (shown == objectName) return "its object's name";
  // Adding 2 to i, rather than subtracting from the unsigned size, keeps strings shorter than
  // three bytes out of the loop. One digit is looked for, so "{0}" is found and "{10}" is not.
  for (size_t i = 0; i + 2 < shown.size(); ++i) {
    if (shown[i] == '{' && std::isdigit(static_cast<unsigned char>(shown[i + 1])) && shown[i + 2] == '}') return "an unfilled place";
  }
  if (KoreanParticle::HasUnfilled(shown)) return "a particle left in brackets";
  // A run of three Latin letters or more (with underscores and digits inside) is English or a code.
  for (size_t i = 0; i < shown.size();) {
    // The cast matters because bytes of Korean and Japanese text can be negative as plain char,
    // which isalpha does not accept.
    if (!std::isalpha(static_cast<unsigned char>(shown[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    int letters = 0;
    // Digits and underscores extend the word but do not count as letters: "ITEM_01" has four and
    // is reported, "Lv_12" has two and passes.
    while (end < shown.size() && (std::isalnum(static_cast<unsigned char>(shown[end])) || shown[end] == '_')) {
      if (std::isalpha(static_cast<unsigned char>(shown[end]))) ++letters;
      ++end;
    }
    const std::string word = shown.substr(i, end - i);
    if (letters >= 3 && !Kept(word)) return "Latin letters \"" + word + "\"";
    i = end;
  }
  return "";
}

void TextAuditScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCheck("texts-read", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(0, 0);
    const std::string want = "every shown text in the player's words";
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    std::vector<std::string> faults;
    for (engine::Text* text : r.ShownTexts()) {
      if (!r.IsVisible(text)) continue;
      const std::string shown = text->supportRichText ? engine::TextLayout::StripMarkup(text->text) : text->text;
      if (shown.empty()) continue;
      std::string fault = Fault(shown, text->gameObject()->name());
      // Clipping is tested when the wording is fine, so each text gives at most one fault.
      if (fault.empty() && Clipped(text)) fault = "cut off by its box";
      if (!fault.empty()) faults.push_back(PathOf(text->gameObject()) + " \"" + shown + "\": " + fault);
    }
    // World labels are not among the UI texts, so they need their own walk, which skips inactive
    // objects and those about to be destroyed. They have no box to be clipped by.
    for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
      if (!go->activeInHierarchy() || go->destroyPending()) continue;
      for (engine::TextMesh* label : go->GetComponents<engine::TextMesh>()) {
        if (!label->enabled()) continue;
        const std::string shown = label->richText ? engine::TextLayout::StripMarkup(label->text) : label->text;
        const std::string fault = Fault(shown, go->name());
        if (!fault.empty()) faults.push_back(PathOf(go) + " (label) \"" + shown + "\": " + fault);
      }
    }
    if (faults.empty()) return ScriptCheckResult::Pass();
    std::string found;
    for (const std::string& f : faults) found += "\n    " + f;
    return ScriptCheckResult::Fail(want, found);
  }, "check texts-read");
}

}  // namespace game
