#pragma once
// The shared formulas that the core's helpers and hero formulas stand on: the
// equipment factor by rarity, the stat-upgrade table lookups, and the party's
// average attack and defence on the battle field. The interface shell's
// helpers answer with these; the battle tells them who stands on the field.
#include <functional>
#include <vector>

#include "game/core/Game_Enums.h"

class Shared_Formulas {
 public:
  // Equipment stat factor: base by rarity × 2^idx (3.7, 5.2, 8.9, 11.3, 14.8).
  static float RaritySize(Rarity r, int idx);
  // 2 to the power a_limit as a 32-bit whole number; 1 below 1, capped at 2^30.
  static int ShowListType_Two(int a_limit);

  // Stat gain of an upgrade level: column "<stat>_Volume" of the first
  // "Upgrade" row whose "LV" is at least `value`, else the last row's.
  static double Get_Value_Double(Data_Set upgrade_data, int value);
  static float Get_Value_Float(Data_Set upgrade_data, int value);

  // A hero unit on the field, as the formulas see it.
  struct Field_Hero {
    double Damage = 0;
    double MaxHp = 0;
    double defense = 0;
  };
  // The heroes on the battle field now; the battle sets it. None by default.
  static std::function<std::vector<Field_Hero>()> Field_Heroes;
  // Average attack and defence of the heroes on the field, with the coin,
  // relic and achievement bonuses; 0 with nobody on the field.
  static double Damage();
  static double Armor();

  // Recomputes the party power number (popup: also show the power popup).
  // The interface shell sets it; nothing happens until then.
  static std::function<void(bool popup)> DPS;

  static void Reset();
};
