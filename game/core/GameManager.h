#pragma once
// A scene component kept from the game's early days; it does nothing.
#include "engine/Component.h"

class GameManager : public engine::Component {};
