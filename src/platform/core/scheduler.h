// Keeps the waiting routines of one world and resumes each when its time has come.
#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <tuple>
#include <vector>

#include "platform/core/routine.h"

namespace morvane {

class Behaviour;

class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
 public:
  RunningRoutine(Behaviour& owner, Routine routine);

  void Resume();
  void Stop();
  bool IsStopped() const { return _stopped; }
  // Notes where to go on, and gives the owner whose world does the waiting.
  Behaviour& SuspendAt(Routine::Frame frame);

 private:
  Behaviour& _owner;
  Routine _routine;
  Routine::Frame _next;
  bool _stopped = false;
};

class Scheduler {
 public:
  void WaitFor(double seconds, std::weak_ptr<RunningRoutine> routine);
  void WaitForEndOfFrame(std::weak_ptr<RunningRoutine> routine) { _endOfFrame.push_back(std::move(routine)); }

  void BeginFrame(double now);
  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  struct Wait {
    double deadline;
    uint64_t order;
    std::weak_ptr<RunningRoutine> routine;

    bool operator>(const Wait& other) const {
      return std::tie(deadline, order) > std::tie(other.deadline, other.order);
    }
  };

  std::priority_queue<Wait, std::vector<Wait>, std::greater<>> _waits;
  std::vector<std::weak_ptr<RunningRoutine>> _endOfFrame;
  double _now = 0;
  uint64_t _nextOrder = 0;
  uint64_t _firstOrderOfFrame = 0;
};

}  // namespace morvane
