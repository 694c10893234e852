// Runs the routines of every component: resumes each one when what it waits for has come.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine and runs it until its first wait. Answers a handle even when it ended at once.
  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  void Stop(uint64_t id);
  void StopByName(const Component* owner, const std::string& name);
  void StopAll(const Component* owner);
  void Clear();

  // The frame's resume points.
  void ResumeNormal();
  void ResumeFixed();
  void ResumeEndOfFrame();

  bool IsRunning(uint64_t id) const;
  size_t count() const;

 private:
  struct Entry {
    uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    std::string name;
    bool finished = false;
  };
  // Resumes one routine; answers whether it is still suspended.
  bool Step(Entry& e);
  void Arm(Entry& e);
  bool Ready(const Entry& e, RoutineWait::Kind phase) const;
  void Resume(RoutineWait::Kind phase);
  void Sweep();
  Entry* FindEntry(uint64_t id);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // >0 while resuming, so removal waits for the sweep
};

}  // namespace engine
