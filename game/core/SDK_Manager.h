#pragma once
// A scene component kept for the platform kits; it does nothing.
#include "engine/Component.h"

class SDK_Manager : public engine::Component {};
