/*
 * Drives coroutines from start to end, one resume at a time. Start takes over the frame and runs
 * it to its first suspension, where the awaitable's await_suspend writes the wait into the
 * promise; ResumeDue later checks the waits with WaitOver and resumes the routines that are due.
 * Finished entries stay in entries_, marked, until ResumeDue compacts the list, so indexes and
 * Entry pointers hold while routines start or stop one another. The scheduler owns the coroutine
 * frames and destroys them on finish, on stop or in its own destructor.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    if (!e->finished && e->handle) e->handle.destroy();
  }
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) const {
  for (const auto& e : entries_) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->handle = routine.Release();
  entry->owner = owner;
  if (owner) entry->ownerAnchor = owner->anchor();
  // Set before the first resume, because the awaitables read the clock and the parent id from the
  // promise.
  entry->handle.promise().scheduler = this;
  entry->handle.promise().id = entry->id;
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  Resume(*raw);
  return raw->finished ? 0 : raw->id;
}

RoutineId RoutineScheduler::StartChild(Routine routine, RoutineId parent) {
  const Entry* p = FindEntry(parent);
  RoutineId id = Start(std::move(routine), p ? p->owner : nullptr);
  // An id of 0 means the child finished at once; ids start at 1, so nothing is found.
  if (Entry* child = FindEntry(id)) child->parent = parent;
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  Entry* e = FindEntry(id);
  if (!e || e->finished) return;
  // A frame must not be destroyed while its code is running; Resume does it once the routine
  // suspends.
  if (e->running) {
    e->stopRequested = true;
  } else {
    e->handle.destroy();
    e->handle = {};
    e->finished = true;
  }
  // A routine's children are part of its work.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->parent == id && !entries_[i]->finished) Stop(entries_[i]->id);
  }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->owner == owner && !entries_[i]->finished) Stop(entries_[i]->id);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  const Entry* e = FindEntry(id);
  return e && !e->finished;
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::Resume(Entry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.handle.done()) {
    if (auto err = e.handle.promise().error) {
      // The owner may have died while the routine ran, so its name is read only while the anchor
      // lives.
      std::string where = e.owner && !e.ownerAnchor.expired() ? e.owner->DebugName() : std::string("<gone>");
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& ex) {
        Debug::LogError("routine failed in " + where + ": " + ex.what());
      } catch (...) {
        Debug::LogError("routine failed in " + where);
      }
    }
    e.handle.destroy();
    e.handle = {};
    e.finished = true;
  } else if (e.stopRequested) {
    e.handle.destroy();
    e.handle = {};
    e.finished = true;
  } else {
    e.suspendedFrame = clock_.frameCount;
  }
}

bool RoutineScheduler::WaitOver(const Entry& e) const {
  const RoutineWait& w = e.handle.promise().wait;
  // Tested before the frame check, so a parent goes on as soon as its finished child is noticed.
  if (w.kind == RoutineWait::Kind::Child) return !IsRunning(w.child);
  // A routine suspended in frame 7 is not due again before frame 8.
  if (e.suspendedFrame >= clock_.frameCount) return false;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return clock_.time >= w.until;
    case RoutineWait::Kind::RealTime: return clock_.unscaledTime >= w.until;
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    case RoutineWait::Kind::Child: break;
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  ++resumeDepth_;
  // Routines started during this pass lie beyond count and wait for the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    if (e.owner && e.ownerAnchor.expired()) {
      Stop(e.id);
      continue;
    }
    if (WaitOver(e)) Resume(e);
  }
  // Only the outermost pass may shrink the list; an inner one would shift the indexes of the
  // outer.
  if (--resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                 entries_.end());
}

// ---- awaitables --------------------------------------------------------------

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
  auto& p = h.promise();
  // With game time at 10.0, a wait of 1.5 ends on the first frame at or past 11.5.
  p.wait = RoutineWait{RoutineWait::Kind::GameTime, p.scheduler->clock().time + seconds, {}, 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
  auto& p = h.promise();
  p.wait = RoutineWait{RoutineWait::Kind::RealTime, p.scheduler->clock().unscaledTime + seconds, {}, 0};
}

void NextFrame::await_suspend(Routine::CoHandle h) const {
  h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, {}, 0};
}

bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
  auto& p = parent.promise();
  RoutineId id = p.scheduler->StartChild(std::move(child), p.id);
  if (id == 0) return false;  // finished at once: carry on without waiting
  p.wait = RoutineWait{RoutineWait::Kind::Child, 0, {}, id};
  return true;
}

}  // namespace engine
