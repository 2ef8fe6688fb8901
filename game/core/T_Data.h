#pragma once
// The town's saved state: castle and building stocks, building levels,
// speed-up items, upgrade timers and buff timers. A new record is a new town.
//
// ForEachField(visitor) calls visitor(name, field) for every saved field in
// declaration order; `Upgrading` is rebuilt by the town and never saved.
#include <array>
#include <map>

#include "game/core/Game_Enums.h"
#include "game/core/Saved_Fields.h"

class T_Data : public Saved_Fields<T_Data> {
 public:
  int Wood = 0;
  int Food = 0;
  int Jewel = 0;
  int S_Wood = 200;
  int S_Food = 200;
  int S_Jewel = 200;
  int Level = 0;
  int TrainingLevel = -1;
  int YardLevel = 0;
  int RanchLevel = 0;
  int MineLevel = 0;
  int GuardianLevel = 0;
  int RelicParentLevel = 0;
  int Faster_10 = 0;
  int Faster_30 = 0;
  int Faster_60 = 0;
  int Faster_180 = 0;
  int Faster_300 = 0;
  // Countdowns in seconds by buff number: 0 raises damage, 3 is the speed buff.
  std::array<double, 6> Buff{};
  std::array<float, 6> Timer_List{};
  std::array<bool, 6> Upgrade_Count{};
  std::map<Building, int> Upgrading;

 private:
  friend class Saved_Fields<T_Data>;
  template <class Self, class Visitor>
  static void Visit(Self& s, Visitor& v) {
    v("Wood", s.Wood);
    v("Food", s.Food);
    v("Jewel", s.Jewel);
    v("S_Wood", s.S_Wood);
    v("S_Food", s.S_Food);
    v("S_Jewel", s.S_Jewel);
    v("Level", s.Level);
    v("TrainingLevel", s.TrainingLevel);
    v("YardLevel", s.YardLevel);
    v("RanchLevel", s.RanchLevel);
    v("MineLevel", s.MineLevel);
    v("GuardianLevel", s.GuardianLevel);
    v("RelicParentLevel", s.RelicParentLevel);
    v("Faster_10", s.Faster_10);
    v("Faster_30", s.Faster_30);
    v("Faster_60", s.Faster_60);
    v("Faster_180", s.Faster_180);
    v("Faster_300", s.Faster_300);
    v("Buff", s.Buff);
    v("Timer_List", s.Timer_List);
    v("Upgrade_Count", s.Upgrade_Count);
  }
};
