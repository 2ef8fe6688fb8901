#include "game/core/Tycoon_Manager.h"

T_Data Tycoon_Manager::tycoon_Data;
