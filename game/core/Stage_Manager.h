#pragma once
// Stage progression. The root manager creates it at start and hands it the
// stage table; the battle's stage rules build on it.
#include "game/core/Table_Row.h"

class Stage_Manager {
 public:
  Data_Table Data;  // the stage table ("Enemy"), set when the assets are present
};
