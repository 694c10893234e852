// Decides whether five patterns and their threads make a set doll, and answers with its set code.
#pragma once
#include <array>
#include <string>

namespace game {

class DollMakeSetJudge {
 public:
  // The generic patterns several species share.
  static constexpr const char* kGenericEar = "paper_ear_0";
  static constexpr const char* kGenericTail = "paper_tail_0";
  static constexpr const char* kPermanent = "_permanent";

  // The five patterns in the order head, body, tail, ear, leg, by variable name, and the thread on
  // each in the same order.
  struct Parts {
    std::array<std::string, 5> patterns;
    std::array<int, 5> threads{};
  };

  // A pattern name without a trailing "_permanent".
  static std::string BaseName(const std::string& variableName);
  // The last "_" field of a pattern name once "_permanent" is dropped: paper_head_14_permanent gives 14.
  static std::string SpeciesCode(const std::string& variableName);
  // Species whose own ear is the generic ear, and whose own tail is the generic tail.
  static bool IsEarHere(const std::string& species);
  static bool IsTailHere(const std::string& species);

  // The item code of "Doll_" + species when the five patterns are of the head's species and the threads
  // carry the head pattern's tint; -1 otherwise. skipUntinted leaves out the threads of parts whose
  // pattern has no tint (the judgement of a saved doll); at making every thread counts.
  static int Judge(const Parts& parts, bool skipUntinted);

 private:
  // The generic ear or tail standing for the species' own, and a name the catalogue lacks read as the
  // species' head, so it shares the head's tint.
  static std::string Normalise(const std::string& name, const std::string& species);
  static std::string FirstTint(const std::string& variableName);
  static std::string FirstTint(int itemCode);
};

}  // namespace game
