#pragma once
// The town's economy. Holds the live town record; the town's rules build on it.
#include "game/core/T_Data.h"

class Tycoon_Manager {
 public:
  static T_Data tycoon_Data;
};
