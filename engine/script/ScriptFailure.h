// A scenario line that went wrong: a check that did not hold (what was expected, what was found) or a
// line the runner cannot run (unknown command, bad arguments, a time-out).
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class ScriptFailure : public std::runtime_error {
 public:
  // A line that cannot run.
  explicit ScriptFailure(const std::string& error) : std::runtime_error(error) {}
  // A check that did not hold.
  ScriptFailure(std::string expected, std::string found)
      : std::runtime_error("check failed"), isCheck_(true), expected_(std::move(expected)), found_(std::move(found)) {}

  bool isCheck() const { return isCheck_; }
  const std::string& expected() const { return expected_; }
  const std::string& found() const { return found_; }

 private:
  bool isCheck_ = false;
  std::string expected_;
  std::string found_;
};

}  // namespace engine
