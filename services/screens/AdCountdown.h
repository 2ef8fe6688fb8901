#pragma once
// The ad screen's countdown: shows the whole seconds left of unscaled time
// and swaps the countdown for the close button once they have run out.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

class AdCountdown : public engine::Component {
 public:
  // Counts `seconds` from now; NaN or less than zero counts as already over.
  void Begin(double seconds, engine::Handle<engine::Text> countdown, engine::Handle<engine::GameObject> close);
  bool finished() const { return finished_; }

 protected:
  void Update() override;

 private:
  void Refresh();

  double endTime_ = 0;
  engine::Handle<engine::Text> countdown_;
  engine::Handle<engine::GameObject> close_;
  bool finished_ = false;
};

}  // namespace services
