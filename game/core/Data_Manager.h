#pragma once
// The live saved state and the item holders built from the tables: the player
// record, the package record, relics, equipment and achievements with their
// bonus sums, the mailbox, the stage gauge and the summon levels, and the
// texts and prices of the coin stat upgrades.
#include <map>
#include <string>
#include <vector>

#include "game/core/ArchievementClass.h"
#include "game/core/Data.h"
#include "game/core/Equipmenet_Data.h"
#include "game/core/Game_Enums.h"
#include "game/core/Holder.h"
#include "game/core/IAPClass.h"
#include "game/core/PostData.h"
#include "game/core/Relic_Data.h"

class Data_Manager {
 public:
  IAPClass IAP_Class;

  static Data data;
  static int MaxGage;
  static int Gage_Count;
  static Holder<Relic_Data> Relics_Holder;
  static std::map<Level_State, float> Relics_Counting;
  static Holder<ArchievementClass> Archievement_Holder;
  static Holder<Equipmenet_Data> Equipment_Holder;
  static bool SaveMode;
  static int RelicLevel;
  static int EquipmentLevel;
  static std::vector<PostData> Data_Post;
  // Equipment by rarity, weapons first, in table order; they point into Equipment_Holder.
  static std::vector<Equipmenet_Data*> Common, UnCommon, Rare, Hero, Legendary;
  static std::vector<Equipmenet_Data*> W_Legendary, A_Legendary;
  // Relics by rarity, in table order; they point into Relics_Holder.
  static std::vector<Relic_Data*> R_Common, R_UnCommon, R_Rare, R_Hero, R_Legendary;

  // Builds the relic, equipment and achievement holders and the relic sums.
  void Init();
  void SetRelic();
  void R_ListCounting(Relic_Data* relic);
  void SetEquipments();
  void ListCounting(Equipmenet_Data* item, bool Armor);
  void Set_Archievement();

  // Achievement bonuses by stat: the ten stats always present, the "Hero"
  // achievements adding Value × Level to the stat their reward names.
  static std::map<Data_Set, double> Get_Archievement();
  // Weapon or armour bonus in percent: the equipped item in full, every other
  // owned item of that kind at one fifth.
  static float EquipmentATKPercentage(const std::string& kind);
  // Rebuilds Relics_Counting from every relic row, owned or not.
  static void Relics_Damage_Counting();
  // Relics_Counting[state], 0 when the stat has no entry.
  static float Relic_Percent(Level_State state);

  void LevelRelic();
  void LevelEquipment();
  // The stage gauge as a fraction; 0 while no gauge size is set.
  static float Now_Gage();

  static int idx(Data_Set stat);
  static double coin(Data_Set stat);
  static std::string idx_string(Data_Set stat, bool Next);

  // A relic's bonus at a level: v + v × (Level / 10), the division whole.
  static float Relic_Value(float v, int level);

  static void Reset();
};
