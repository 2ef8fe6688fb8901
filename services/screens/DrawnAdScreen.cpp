/*
 * Builds the ad panel from a label, a countdown and a close button, and routes both ways of ending
 * it, the button and a dismissal, to the caller's callback along with whether the ad was watched
 * to its end.
 */
#include "services/screens/DrawnAdScreen.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "services/screens/AdCountdown.h"
#include "services/screens/ServiceScreen.h"

namespace services {

void DrawnAdScreen::Show(double seconds, std::function<void(bool watchedToEnd)> onClosed) {
  // Shared because the dismiss answer and the button listener each need the same callback;
  // answering binds the result to it and tolerates an empty one.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
  auto answering = [answer](bool watchedToEnd) {
    return [answer, watchedToEnd] {
      if (*answer) (*answer)(watchedToEnd);
    };
  };

  ServiceScreen* screen = CreateServiceScreen(world_, "Ad");
  engine::Transform* panel = &screen->transform();
  auto* countdown = panel->gameObject().AddComponent<AdCountdown>();
  auto countdownHandle = engine::Handle<AdCountdown>::Of(countdown);
  // Replaced by a newer ad: watched to its end only if the countdown had run out.
  screen->SetDismissAnswer([countdownHandle, answering] {
    const AdCountdown* c = countdownHandle.Get();
    return answering(c && c->finished());
  });

  engine::Text* label = engine::CreateText("Label", panel, "Ad", 160, {900, 220}, {0, 300});
  label->color = engine::Color::White();
  engine::Text* left = engine::CreateText("Countdown", panel, "", 120, {400, 160}, {0, 0});
  left->color = engine::Color{1, 0.85f, 0.3f, 1};
  engine::Button* close = engine::CreateButton("Close", panel, {}, "Close", {220, 110}, {400, 850});
  auto handle = engine::Handle<ServiceScreen>::Of(screen);
  // The answer can be a fixed true because AdCountdown keeps this button inactive until the time
  // is up.
  close->onClick.AddListener([handle, done = answering(true)] {
    if (ServiceScreen* s = handle.Get()) s->Answer(done);
  });

  // Comes last because it needs both widgets; with time left it hides the close button
  // immediately.
  countdown->Begin(seconds, engine::Handle<engine::Text>::Of(left), close->gameObject().handle());
}

}  // namespace services
