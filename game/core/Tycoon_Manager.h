#pragma once
// The town's economy: the live town record, the hourly output of the
// production buildings and the storage caps.
#include "game/core/Game_Enums.h"
#include "game/core/T_Data.h"

class Tycoon_Manager {
 public:
  static T_Data tycoon_Data;

  // Storage caps of yard, ranch and mine, and the castle's caps, as of the last Init.
  static int Max_WoodMaximum, Max_FoodMaximum, Max_JewelMaximum;
  static int MaxWood, MaxFood, MaxJewel;

  // Units per hour of a building at its current level (yard, ranch, mine;
  // any other building reads the first row).
  static int Output(Building build);
  // Seconds of game time per unit: 3600 / Output in whole numbers; 0 when the
  // output is outside 1..3600 (nothing is produced then).
  static int Seconds_Per_Unit(Building build);
  // The stock a producing building fills: yard wood, ranch food, mine jewels
  // (any other building: the yard's).
  static int& Stock_Of(Building build);
  // Recomputes the caps and registers the upgrades the record says are running.
  static void Init();
};
