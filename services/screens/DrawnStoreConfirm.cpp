/*
 * Builds the purchase dialog from engine widgets on a service screen and turns its outcome into
 * one call of the caller's callback. Show makes the panel first, then the labels and the two
 * buttons under it. Both buttons and the dismissal by a newer dialog go through
 * ServiceScreen::Answer, which lets only the first of them count and posts the callback to the
 * main queue.
 */
#include "services/screens/DrawnStoreConfirm.h"

#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "services/screens/ServiceScreen.h"

namespace services {

std::string PriceText(double price, const std::string& currencyCode) {
  // Infinity equals its own floor, so the finite check keeps it out of the whole case. 1200 is
  // whole and gets no decimals, 4.99 gets two.
  const bool whole = std::isfinite(price) && price == std::floor(price);
  std::string text = engine::FormatFixed(price, whole ? 0 : 2);
  if (!currencyCode.empty()) text += " " + currencyCode;
  return text;
}

void DrawnStoreConfirm::Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
  // Both buttons and the dismissal hold their own closure, so they share the one callback through
  // this pointer.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
  auto answering = [answer](bool confirmed) {
    return [answer, confirmed] {
      // Calling an empty std::function throws, so a caller may pass none.
      if (*answer) (*answer)(confirmed);
    };
  };

  ServiceScreen* screen = CreateServiceScreen(world_, "StoreConfirm");
  screen->SetDismissAnswer([answering] { return answering(false); });
  engine::Transform* panel = &screen->transform();
  // The click listeners look the screen up through this handle and do nothing when it yields null.
  auto handle = engine::Handle<ServiceScreen>::Of(screen);

  engine::Image* box = engine::CreateImage("Box", panel, {}, {900, 620}, {0, 20}, engine::Color{0.16f, 0.17f, 0.22f, 1});
  box->raycastTarget = false;
  engine::Text* heading = engine::CreateText("Heading", panel, "Confirm purchase", 52, {820, 80}, {0, 260});
  heading->color = engine::Color{0.8f, 0.8f, 0.8f, 1};
  engine::Text* title = engine::CreateText("Title", panel, product.title.empty() ? product.id : product.title, 64,
                                           {820, 160}, {0, 140});
  title->color = engine::Color::White();
  engine::Text* price = engine::CreateText("Price", panel, PriceText(product.price, product.currencyCode), 60,
                                           {820, 90}, {0, 10});
  price->color = engine::Color{1, 0.85f, 0.3f, 1};

  engine::Button* buy = engine::CreateButton("Buy", panel, {}, "Buy", {340, 120}, {-200, -170});
  buy->onClick.AddListener([handle, done = answering(true)] {
    if (ServiceScreen* s = handle.Get()) s->Answer(done);
  });
  engine::Button* cancel = engine::CreateButton("Cancel", panel, {}, "Cancel", {340, 120}, {200, -170});
  cancel->onClick.AddListener([handle, done = answering(false)] {
    if (ServiceScreen* s = handle.Get()) s->Answer(done);
  });
}

}  // namespace services
