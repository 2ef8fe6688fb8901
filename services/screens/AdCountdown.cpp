/*
 * Turns a duration into a fixed end time and compares it with unscaled time on each update,
 * switching once from countdown text to close button.
 */
#include "services/screens/AdCountdown.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace services {

void AdCountdown::Begin(double seconds, engine::Handle<engine::Text> countdown,
                        engine::Handle<engine::GameObject> close) {
  endTime_ = engine::Time::unscaledTime() + (std::isnan(seconds) ? 0.0 : seconds);
  countdown_ = std::move(countdown);
  close_ = std::move(close);
  finished_ = false;
  // Applied at once so the close button's state is right before the first Update.
  Refresh();
}

void AdCountdown::Update() { Refresh(); }

void AdCountdown::Refresh() {
  if (finished_) return;
  const double left = endTime_ - engine::Time::unscaledTime();
  if (left > 0) {
    // Rounded up, so 4.2 seconds left reads 5 and 0 is never shown.
    if (engine::Text* text = countdown_.Get()) text->text = engine::FormatDouble(std::ceil(left));
    if (engine::GameObject* close = close_.Get()) close->SetActive(false);
    return;
  }
  finished_ = true;
  if (engine::Text* text = countdown_.Get()) text->gameObject().SetActive(false);
  if (engine::GameObject* close = close_.Get()) close->SetActive(true);
}

}  // namespace services
