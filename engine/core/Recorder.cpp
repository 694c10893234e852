/*
 * Keeps calls in arrival order, each as source, call name and argument text, and answers queries
 * by scanning the list. The static Record looks up the current recorder each time. The filtered
 * queries return copies, so later recording does not disturb their results.
 */
#include "engine/core/Recorder.h"

#include "engine/core/Engine.h"

namespace engine {

// Entries recorded while no engine exists stay in the process-wide recorder and are not carried
// into an engine's own.
Recorder& Recorder::Get() {
  if (Engine* e = Engine::TryGet()) return e->Service<Recorder>();
  static Recorder processWide;
  return processWide;
}

void Recorder::Record(std::string_view source, std::string_view call, std::string_view detail) {
  Get().Add(source, call, detail);
}

// The parts 3, an empty string and a b come out as 3 "" "a b".
std::string Recorder::Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (std::string_view part : parts) {
    if (!first) out += ' ';
    first = false;
    // Quoted as a script writes it, so an empty or spaced argument keeps its place.
    if (part.empty() || part.find(' ') != std::string_view::npos) {
      out += '"';
      out += part;
      out += '"';
    } else {
      out += part;
    }
  }
  return out;
}

void Recorder::Add(std::string_view source, std::string_view call, std::string_view detail) {
  entries_.push_back({std::string(source), std::string(call), std::string(detail)});
}

std::vector<Recorder::Entry> Recorder::Calls(std::string_view source, std::string_view call) const {
  std::vector<Entry> out;
  for (const Entry& e : entries_) {
    if (e.source == source && (call.empty() || e.call == call)) out.push_back(e);
  }
  return out;
}

// Here an empty call is no wildcard, unlike in Calls and Count: it matches only entries whose call
// is empty.
std::vector<std::string> Recorder::Details(std::string_view source, std::string_view call) const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    if (e.source == source && e.call == call) out.push_back(e.detail);
  }
  return out;
}

int Recorder::Count(std::string_view source, std::string_view call) const {
  int n = 0;
  for (const Entry& e : entries_) {
    if (e.source == source && (call.empty() || e.call == call)) ++n;
  }
  return n;
}

std::string Recorder::Last(std::string_view source, std::string_view call) const {
  // Scanning from the back meets the newest match first.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->source == source && it->call == call) return it->detail;
  }
  return {};
}

}  // namespace engine
