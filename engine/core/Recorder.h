// What the stand-ins and the local platform services were asked, in order, in one list that tests
// and scenario scripts read the same way whichever stand-in took the call.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Recorder {
 public:
  struct Entry {
    std::string source;  // the stand-in, by its class name ("TutorialManager")
    std::string call;    // what was asked ("Start_Tutorial")
    std::string detail;  // its arguments as text, "" when it has none
  };

  // The running engine's recorder (it starts empty with each engine); without an engine, one for the process.
  static Recorder& Get();
  // Shorthand for Get().Add(...).
  static void Record(std::string_view source, std::string_view call, std::string_view detail = {});
  // A call's arguments as one detail text, separated by single spaces ("3 1 true"); an empty or spaced
  // argument is written in double quotes.
  static std::string Join(std::initializer_list<std::string_view> parts);
  // A flag argument as a detail writes it.
  static std::string_view Flag(bool on) { return on ? "true" : "false"; }

  void Add(std::string_view source, std::string_view call, std::string_view detail = {});
  const std::vector<Entry>& All() const { return entries_; }
  // Every call to that source, or only those of that name, oldest first.
  std::vector<Entry> Calls(std::string_view source, std::string_view call = {}) const;
  // The details of the calls of that name, oldest first.
  std::vector<std::string> Details(std::string_view source, std::string_view call) const;
  int Count(std::string_view source, std::string_view call = {}) const;
  // The detail of the most recent such call, "" when there was none.
  std::string Last(std::string_view source, std::string_view call) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
