#pragma once
// Runs the world's routines. Entries resume in start order; a routine that is
// stopped while it runs is destroyed as soon as it suspends.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

struct Clock;
class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine, runs it to its first wait; returns 0 if it finished at once.
  RoutineId Start(Routine routine, Component* owner);
  void Stop(RoutineId id);
  void StopOwnedBy(const Component* owner);
  bool IsRunning(RoutineId id) const;
  size_t RunningCount() const;

  // Resumes every routine whose wait is over (once per frame).
  void ResumeDue();

  // For the awaitables.
  const Clock& clock() const { return clock_; }
  RoutineId StartChild(Routine routine, RoutineId parent);

 private:
  struct Entry {
    RoutineId id;
    Routine::CoHandle handle;
    Component* owner;
    std::weak_ptr<Anchor> ownerAnchor;
    int64_t suspendedFrame = 0;
    RoutineId parent = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  Entry* FindEntry(RoutineId id);
  const Entry* FindEntry(RoutineId id) const;
  // Resumes one entry; returns false once it has finished or was stopped.
  void Resume(Entry& e);
  bool WaitOver(const Entry& e) const;
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace engine
