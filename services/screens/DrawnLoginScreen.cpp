/*
 * Builds the login panel and gives each button a ready-made answer: a login type for the offered
 * ones, nullopt for closing. A dismissal also answers nullopt, so the caller handles both the same
 * way. Listeners reach the screen through a handle and do nothing if it no longer resolves.
 */
#include "services/screens/DrawnLoginScreen.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "services/PlatformAccount.h"
#include "services/screens/ServiceScreen.h"

namespace services {

void DrawnLoginScreen::Show(const LoginScreenInfo& info, std::function<void(std::optional<LoginType>)> onAnswer) {
  // Held by shared pointer so that every button and the dismiss answer refer to one callback;
  // answering turns a choice into the argument-free function that Answer takes.
  auto answer = std::make_shared<std::function<void(std::optional<LoginType>)>>(std::move(onAnswer));
  auto answering = [answer](std::optional<LoginType> choice) {
    return [answer, choice] {
      if (*answer) (*answer)(choice);
    };
  };

  ServiceScreen* screen = CreateServiceScreen(world_, "Login");
  screen->SetDismissAnswer([answering] { return answering(std::nullopt); });
  engine::Transform* panel = &screen->transform();
  auto handle = engine::Handle<ServiceScreen>::Of(screen);

  if (info.showLogo) {
    engine::Text* title = engine::CreateText("Title", panel, "Idle RPG", 110, {900, 160}, {0, 420});
    title->color = engine::Color::White();
  }
  engine::Text* heading = engine::CreateText("Heading", panel, "Sign in", 56, {900, 90}, {0, 220});
  heading->color = engine::Color{0.85f, 0.85f, 0.85f, 1};

  // None is no way to sign in, and a type offered twice gets one button.
  std::vector<LoginType> offered;
  for (LoginType type : info.loginTypes) {
    // The search through the types already kept preserves the order of first appearance: Google,
    // None, Google leaves a single Google.
    if (type != LoginType::None && std::find(offered.begin(), offered.end(), type) == offered.end()) {
      offered.push_back(type);
    }
  }
  // Buttons are 130 high and step down by 170, leaving a gap of 40: the first three sit at 60,
  // -110 and -280.
  float y = 60;
  for (LoginType type : offered) {
    engine::Button* button = engine::CreateButton(LoginTypeName(type), panel, {}, LoginTypeName(type), {640, 130}, {0, y});
    button->onClick.AddListener([handle, done = answering(type)] {
      if (ServiceScreen* s = handle.Get()) s->Answer(done);
    });
    y -= 170;
  }

  engine::Button* close = engine::CreateButton("Close", panel, {}, "Close", {220, 110}, {400, 850});
  close->onClick.AddListener([handle, done = answering(std::nullopt)] {
    if (ServiceScreen* s = handle.Get()) s->Answer(done);
  });
}

}  // namespace services
