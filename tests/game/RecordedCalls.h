// Reads what the stand-ins recorded, split into the arguments each call was given.
#pragma once
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Recorder.h"

namespace recorded {

// The details of the source's calls of that name, oldest first.
inline std::vector<std::string> Details(std::string_view source, std::string_view call) {
  return engine::Recorder::Get().Details(source, call);
}

// The arguments of a detail, "6 \"a b\" false" → {"6", "a b", "false"}.
inline std::vector<std::string> Args(const std::string& detail) {
  std::vector<std::string> out;
  std::istringstream in(detail);
  for (std::string word; in >> std::quoted(word);) out.push_back(word);
  return out;
}

// The argument at index as a number; -1 when the detail has fewer.
inline int IntArg(const std::string& detail, size_t index) {
  const std::vector<std::string> args = Args(detail);
  return index < args.size() ? std::stoi(args[index]) : -1;
}

// Each of the source's calls as "call detail", oldest first, whatever its name.
inline std::vector<std::string> CallsOf(std::string_view source) {
  std::vector<std::string> out;
  for (const auto& e : engine::Recorder::Get().Calls(source)) out.push_back(e.detail.empty() ? e.call : e.call + " " + e.detail);
  return out;
}

// The first argument (the event quest's need, the shop's item...) of each of the source's calls.
inline std::vector<std::string> FirstArgs(std::string_view source) {
  std::vector<std::string> out;
  for (const auto& e : engine::Recorder::Get().Calls(source)) {
    const std::vector<std::string> args = Args(e.detail);
    out.push_back(args.empty() ? std::string() : args[0]);
  }
  return out;
}

// The first argument of each such call read as the enum it was recorded from.
template <typename Enum>
std::vector<Enum> Enums(std::string_view source, std::string_view call) {
  std::vector<Enum> out;
  for (const std::string& d : Details(source, call)) out.push_back(static_cast<Enum>(IntArg(d, 0)));
  return out;
}

// The shop screen the store was last asked to open, "type/category/sub-category", as the calls that
// open a shop and change its category left it.
inline std::string OpenedShop() {
  std::string shop;
  for (const auto& e : engine::Recorder::Get().Calls("StoreManager")) {
    const std::string type = shop.substr(0, shop.find('/'));
    if (e.call == "Open_Shop") shop = e.detail;
    if (e.call == "ChangeCategory") shop = type + "/" + e.detail;
    if (e.call == "ChangeSubCategory") {
      const std::vector<std::string> args = Args(e.detail);
      shop = type + "/" + args.at(0) + "/" + args.at(1);
    }
  }
  return shop;
}

}  // namespace recorded
