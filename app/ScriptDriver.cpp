/*
 * Plays a parsed input script against a running world. RunScriptFile reads and parses the whole
 * file before the first step runs, RunScript hands the steps in order to one Player, and the first
 * step that returns a message ends the run. Player turns a step into queued input events and then
 * asks the host for frames, since the world takes in input only as it advances. Paths are looked
 * up again at each step, so objects made or moved by earlier steps are found where they are now.
 */
#include "app/ScriptDriver.h"

#include <cmath>
#include <ostream>

#include "app/FrameHost.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/view/Camera.h"

namespace app {
namespace {

struct Failure {
  std::string message;
};

// Tries the text as a full path first and falls back to a search by name, so a script can use
// either form.
engine::GameObject* FindObject(engine::World& w, const std::string& path) {
  if (auto* o = w.FindByPath(path)) return o;
  return w.Find(path);
}

// Writes a line break as \n so that a failure message stays on one line; other characters, quotes
// included, pass unchanged.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string PointText(engine::Vec2 p) {
  return "(" + engine::FormatDouble(p.x) + ", " + engine::FormatDouble(p.y) + ")";
}

class Player {
 public:
  Player(FrameHost& host, std::ostream& log) : host_(host), log_(log) {}

  // Empty on success, else what went wrong.
  std::string Run(const ScriptStep& s) {
    switch (s.kind) {
      case StepKind::Tap: {
        engine::Vec2 p;
        if (auto e = Resolve(s.from, p); !e.empty()) return e;
        // Must come before the press, which may change what lies under the point. It only writes
        // to the log, and the tap goes ahead either way.
        NoteCover(s.from, p);
        engine::InputQueue::PointerDown(p);
        // Press and release go into separate frames, so the game sees the pointer held down for
        // one frame before it is let go.
        if (!Frames(1)) return Closed();
        engine::InputQueue::PointerUp(p);
        return Frames(1) ? "" : Closed();
      }
      case StepKind::Drag: {
        engine::Vec2 a, b;
        if (auto e = Resolve(s.from, a); !e.empty()) return e;
        // Both ends are fixed before the press, so a target that moves during the drag is not
        // followed.
        if (auto e = Resolve(s.to, b); !e.empty()) return e;
        // The drag's seconds become a number of moves: 0.5 s at a step of 1/60 gives 30. At least
        // two are made, however short the drag. The press and the release add a frame each.
        int moves = std::max(2, static_cast<int>(std::lround(s.amount / host_.step())));
        engine::InputQueue::PointerDown(a);
        if (!Frames(1)) return Closed();
        for (int k = 1; k <= moves; ++k) {
          // t reaches exactly 1 on the last move, so the pointer is already at b when it is
          // released.
          float t = static_cast<float>(k) / static_cast<float>(moves);
          engine::InputQueue::PointerMove(a + (b - a) * t);
          if (!Frames(1)) return Closed();
        }
        engine::InputQueue::PointerUp(b);
        return Frames(1) ? "" : Closed();
      }
      case StepKind::Back:
        engine::InputQueue::Push({engine::InputEventType::KeyDown, {}, {}, engine::KeyCode::Escape});
        if (!Frames(1)) return Closed();
        engine::InputQueue::Push({engine::InputEventType::KeyUp, {}, {}, engine::KeyCode::Escape});
        return Frames(1) ? "" : Closed();
      case StepKind::Wheel: {
        engine::Vec2 p;
        if (auto e = Resolve(s.from, p); !e.empty()) return e;
        engine::InputQueue::Wheel(static_cast<float>(s.amount), p);
        return Frames(1) ? "" : Closed();
      }
      case StepKind::WaitGame:
      case StepKind::WaitReal:
        return Wait(s.amount, s.kind == StepKind::WaitReal);
      case StepKind::Frames:
        return Frames(static_cast<int64_t>(s.amount)) ? "" : Closed();
      case StepKind::Screenshot: {
        std::string e = host_.Screenshot(s.text);
        if (e.empty()) log_ << "screenshot: " << s.text << "\n";
        return e.empty() ? "" : "screenshot failed: " + e;
      }
      case StepKind::ExpectText:
        return ExpectText(s.from.path, s.text);
    }
    return {};
  }

 private:
  bool Frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      if (!host_.Frame()) return false;
    }
    return true;
  }
  static std::string Closed() { return "the window was closed"; }

  // Runs frames until the chosen clock has moved on by the given seconds. Game time follows the
  // time scale and real time does not, so a paused game ends a game-time wait with the message
  // below.
  std::string Wait(double seconds, bool real) {
    engine::World& w = host_.world();
    const double start = real ? w.clock().unscaledTime : w.clock().time;
    // Enough frames for the wait at the slowest sensible speed; a stopped clock fails.
    const int64_t limit = static_cast<int64_t>(std::ceil(seconds / host_.step())) * 20 + 20;
    for (int64_t i = 0;; ++i) {
      double now = real ? w.clock().unscaledTime : w.clock().time;
      // Tested before a frame is run, so a wait of 0 runs none. The small margin keeps rounding in
      // the summed steps from costing an extra frame.
      if (now - start >= seconds - 1e-6) return {};
      if (i >= limit) {
        return "game time did not advance " + engine::FormatDouble(seconds) + " s (time scale " +
               engine::FormatDouble(w.clock().timeScale) + ")";
      }
      if (!host_.Frame()) return Closed();
    }
  }

  // Turns a target into a screen point and returns a message when it cannot; out is set only on
  // success. A target given as a point is used as it stands, with no check that anything is there.
  std::string Resolve(const ScriptTarget& t, engine::Vec2& out) {
    if (t.point) {
      out = *t.point;
      return {};
    }
    engine::World& w = host_.world();
    // The layout is brought up to date first; otherwise the corners read below could be from
    // before the last change.
    engine::PrepareUi(w);
    engine::GameObject* o = FindObject(w, t.path);
    if (!o) return "no object at '" + t.path + "'";
    if (!o->activeInHierarchy()) return "'" + t.path + "' is not active";
    if (auto* rt = engine::RectTransform::Of(*o)) {
      auto c = rt->GetWorldCorners();
      // Corners 0 and 2 are opposite each other, so half their sum is the centre: (100, 200) and
      // (300, 260) give (200, 230).
      out = ((c[0] + c[2]) * 0.5f).xy();
      return {};
    }
    // An object without a RectTransform lives in the world, so its position is projected through
    // the main camera.
    if (auto* cam = engine::Camera::main()) {
      out = cam->WorldToScreenPoint(o->transform().position()).xy();
      return {};
    }
    return "'" + t.path + "' is not on a canvas and no camera shows the world";
  }

  // A tap on a covered object does nothing in the game either; say so, to save a puzzled hour.
  void NoteCover(const ScriptTarget& t, engine::Vec2 p) {
    if (t.path.empty()) return;
    engine::GameObject* target = FindObject(host_.world(), t.path);
    engine::GameObject* top = engine::EventSystem::RaycastTop(p);
    if (!target || !engine::RectTransform::Of(*target)) return;
    // Climbs from the object that was hit towards the root. Meeting the target on the way means
    // the hit was on the target or on something inside it, such as a button's label, and no note
    // is needed.
    for (engine::GameObject* o = top; o; o = o->parentObject()) {
      if (o == target) return;
    }
    log_ << "note: the tap on '" << t.path << "' at " << PointText(p) << " lands on "
         << (top ? "'" + top->Path() + "'" : std::string("nothing")) << "\n";
  }

  std::string ExpectText(const std::string& path, const std::string& expected) {
    engine::GameObject* o = FindObject(host_.world(), path);
    if (!o) return "no object at '" + path + "'";
    // A player cannot read a hidden text, so neither does the check.
    if (!o->activeInHierarchy()) return "'" + path + "' is not shown";
    engine::Text* text = o->GetComponent<engine::Text>();
    // The object's own text comes first, then one below it, so a path may name the widget that
    // holds the label.
    if (!text) text = o->GetComponentInChildren<engine::Text>(false);
    if (!text) return "'" + path + "' has no text";
    // The whole string has to match, including case, spaces and line breaks.
    if (text->text != expected) {
      return "expected the text of '" + path + "' to be " + Quote(expected) + ", found " + Quote(text->text);
    }
    return {};
  }

  FrameHost& host_;
  std::ostream& log_;
};

}  // namespace

ScriptResult RunScript(const std::vector<ScriptStep>& steps, FrameHost& host, const std::string& name,
                       std::ostream& log) {
  Player player(host, log);
  for (const auto& s : steps) {
    std::string e = player.Run(s);
    if (!e.empty()) {
      // The message reads file, line, step, reason, as in "demo.txt:12: tap Shop: no object at
      // 'Shop'".
      return {kScriptFailed, s.line, name + ":" + std::to_string(s.line) + ": " + s.source + ": " + e};
    }
  }
  return {};
}

ScriptResult RunScriptFile(const std::string& file, FrameHost& host, std::ostream& log) {
  auto text = engine::ReadWholeFile(file);
  if (!text) return {kScriptMalformed, 0, file + ": cannot read the script"};
  auto parsed = ParseScript(*text);
  if (auto* err = std::get_if<ScriptParseError>(&parsed)) {
    return {kScriptMalformed, err->line, file + ":" + std::to_string(err->line) + ": " + err->message};
  }
  return RunScript(std::get<std::vector<ScriptStep>>(parsed), host, file, log);
}

}  // namespace app
