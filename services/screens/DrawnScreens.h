#pragma once
// The drawn service screens, for runs in a window.
#include "services/ServiceSet.h"

namespace engine {
class World;
}

namespace services {

// Sets the drawn login, ad and store-confirmation screens in `options`.
void UseDrawnScreens(LocalServiceOptions& options, engine::World& world);

}  // namespace services
