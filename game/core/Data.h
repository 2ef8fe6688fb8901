/*
 * Holds one player's progress as plain public values and offers a single walk over them that
 * reading and writing code can share. Both ForEachField overloads hand the record to the private
 * Visit, so the field list exists once and the two directions cannot drift apart in names or
 * order. Adding a field takes three steps that belong together: the member with its starting
 * value, its line in Visit, and FieldCount.
 */
#pragma once
// The player's saved progress: stage, currencies, upgrade counts and prices,
// counters, options and timers. A new record holds a new player's values.
//
// ForEachField(visitor) calls visitor(name, field) for all 97 fields in the
// order the save writes them; the save and the load walk the record with it.
#include <array>
#include <string>

// Default member values make Data() a complete fresh record; Data_Manager::Reset relies on that by
// assigning one.
class Data {
 public:
  int Stage = 0;
  double Coin = 0;
  int Gem = 0;
  int Gem02 = 0;
  // Upgrade counts by stat. Data_Manager::idx returns them, and idx_string passes them on to work
  // out the next step.
  int ATK_idx = 0;
  int SP_idx = 0;
  int AT_Speed_idx = 0;
  int HP_idx = 0;
  int Defense_idx = 0;
  int Critical_Percentage_idx = 0;
  int Critical_Damage_idx = 0;
  // Current upgrade prices by stat, returned by Data_Manager::coin.
  double ATK_Coin = 10;
  double SP_Coin = 10;
  double AT_Speed_Coin = 50;
  double HP_Coin = 15;
  double Defense_Coin = 15;
  double Critical_Percentage_Coin = 15;
  double Critical_Damage_Coin = 10;
  // Flat bonus that the hero formulas multiply by the rarity factor: the starting 5 is worth 5 *
  // 4.0 = 20 to a Legendary hero.
  double Plus_ATK = 5;
  double Plus_SP = 5;
  double Plus_HP = 100;
  double Plus_Defense = 5;
  double Plus_Critical_Damage = 10;
  // Kept in single precision, like the step that idx_string adds to it; shown with two decimals.
  float Plus_AT_Speed = 1.0f;
  float Plus_Critical_Percentage = 5.0f;
  bool Get_CameraShake = true;
  std::string ExitTime = "";
  std::string ReturnTime;  // never set by the game; saved as ""
  int Quest_Count = 0;
  int Event_asset_Amount = 0;
  int RedCrystalAmount = 0;
  int Dungeon01ClearLevel = 0;
  int Dungeon02ClearLevel = 0;
  int Dungeon03ClearLevel = 0;
  int Dungeon01Key = 2;
  int Dungeon02Key = 2;
  int Dungeon03Key = 2;
  int DungeonLevel = 0;
  int Dungeon01ADS = 1;
  int Dungeon02ADS = 1;
  int Dungeon03ADS = 1;
  int Gacha_Hero = 0;
  // Data_Manager::LevelRelic compares this count with the summon table's thresholds to find
  // RelicLevel; Gacha_Equipment does the same for EquipmentLevel.
  int Gacha_Relic = 0;
  int Gacha_Equipment = 0;
  int Hero_Count = 0;
  int Relic_Count = 0;
  int Equipment_Count = 0;
  int TutorialCount = -1;
  int HERO_FRAME_COUNT = 3;
  bool GetTime = false;
  bool Death = false;
  int FirstDeath = 0;
  int Gacha_Hero_Real = 0;
  int Launch = 0;
  int Night = 0;
  int Review = 0;
  int Rewarded = 0;
  int ADSHero = 2;
  int ADSRelic = 2;
  int ADSEquipment = 2;
  int ADSGem = 2;
  int ADSTycoon = 2;
  int ADSTycoonFee = 2;
  int GachaFortune = 2;
  int ADSGachaFortune = 2;
  int CardGame = 2;
  int GoblinHunterGame = 2;
  // Key of the worn item as SetEquipments builds it, row number then kind, such as 3Weapon.
  // EquipmentATKPercentage counts the item with this key in full.
  std::string EquipmentWeapon = "";
  std::string EquipmentArmor = "";
  // Five relic ids joined by underscores, with -1 for an open slot. Relic_Set_Sum splits the text
  // and looks each id up.
  std::string EquipmentRelic = "-1_-1_-1_-1_-1";
  int WeekendData = 0;
  bool GetWeekendReward = false;
  bool AttentionADS = false;
  int HuntingMonster = 0;
  // The length is part of the field's type, so a visitor has to accept arrays of 30, 10 and 16
  // flags as well as 11 integers.
  std::array<bool, 30> DefaultHuntingPassCount{};
  std::array<bool, 10> DefaultStagePassCount{};
  std::array<bool, 10> DefaultCastlePassCount{};
  std::array<bool, 30> HuntingPassCount{};
  std::array<bool, 10> StagePassCount{};
  std::array<bool, 10> CastlePassCount{};
  int ReserectionADSCount = 2;
  int ADS_COUNT = 0;
  bool SavingBoolean = false;
  std::string EquipmentSantuary = "-1_-1_-1_-1_-1";
  std::string SantuaryRarity = "F_F_F_F_F";
  // Five stat-value entries separated by '|'. Sanctuary_Sums stops at the first null, so filled
  // entries have to stand before the empty ones.
  std::string SantuaryEffect = "null-0|null-0|null-0|null-0|null-0";
  int SanctuaryADS = 1;
  int DailyTycoon01 = 1;
  int DailyTycoon02 = 1;
  int DailyTycoon03 = 1;
  int DailyTycoon04 = 1;
  int DailyTycoon05 = 1;
  int DailyTycoon06 = 1;
  int PassLevel = 0;
  int PassCount = 0;
  std::array<int, 11> DailyQuestCount{};
  // Longer than DailyQuestCount, 16 entries against 11, so an index valid here can be out of range
  // there.
  std::array<bool, 16> DailyQuestClear{};

  // Kept by hand; nothing in this class compares it with the number of calls in Visit.
  static constexpr int FieldCount = 97;

  // The visitor is passed on as an lvalue, so one object sees the fields in turn and can keep
  // state between them, even if the caller gave a temporary.
  template <class Visitor>
  void ForEachField(Visitor&& v) { Visit(*this, v); }
  // Hands out const references, so a visitor that only reads can walk a constant record.
  template <class Visitor>
  void ForEachField(Visitor&& v) const { Visit(*this, v); }

 private:
  // Self becomes Data or const Data, which lets one body serve both overloads.
  template <class Self, class Visitor>
  static void Visit(Self& s, Visitor& v) {
    // The quoted name is what the visitor receives. It is separate from the member's name, so
    // renaming a member does not by itself change it.
    v("Stage", s.Stage);
    v("Coin", s.Coin);
    v("Gem", s.Gem);
    v("Gem02", s.Gem02);
    v("ATK_idx", s.ATK_idx);
    v("SP_idx", s.SP_idx);
    v("AT_Speed_idx", s.AT_Speed_idx);
    v("HP_idx", s.HP_idx);
    v("Defense_idx", s.Defense_idx);
    v("Critical_Percentage_idx", s.Critical_Percentage_idx);
    v("Critical_Damage_idx", s.Critical_Damage_idx);
    v("ATK_Coin", s.ATK_Coin);
    v("SP_Coin", s.SP_Coin);
    v("AT_Speed_Coin", s.AT_Speed_Coin);
    v("HP_Coin", s.HP_Coin);
    v("Defense_Coin", s.Defense_Coin);
    v("Critical_Percentage_Coin", s.Critical_Percentage_Coin);
    v("Critical_Damage_Coin", s.Critical_Damage_Coin);
    v("Plus_ATK", s.Plus_ATK);
    v("Plus_SP", s.Plus_SP);
    v("Plus_HP", s.Plus_HP);
    v("Plus_Defense", s.Plus_Defense);
    v("Plus_Critical_Damage", s.Plus_Critical_Damage);
    v("Plus_AT_Speed", s.Plus_AT_Speed);
    v("Plus_Critical_Percentage", s.Plus_Critical_Percentage);
    v("Get_CameraShake", s.Get_CameraShake);
    v("ExitTime", s.ExitTime);
    v("ReturnTime", s.ReturnTime);
    v("Quest_Count", s.Quest_Count);
    v("Event_asset_Amount", s.Event_asset_Amount);
    v("RedCrystalAmount", s.RedCrystalAmount);
    v("Dungeon01ClearLevel", s.Dungeon01ClearLevel);
    v("Dungeon02ClearLevel", s.Dungeon02ClearLevel);
    v("Dungeon03ClearLevel", s.Dungeon03ClearLevel);
    v("Dungeon01Key", s.Dungeon01Key);
    v("Dungeon02Key", s.Dungeon02Key);
    v("Dungeon03Key", s.Dungeon03Key);
    v("DungeonLevel", s.DungeonLevel);
    v("Dungeon01ADS", s.Dungeon01ADS);
    v("Dungeon02ADS", s.Dungeon02ADS);
    v("Dungeon03ADS", s.Dungeon03ADS);
    v("Gacha_Hero", s.Gacha_Hero);
    v("Gacha_Relic", s.Gacha_Relic);
    v("Gacha_Equipment", s.Gacha_Equipment);
    v("Hero_Count", s.Hero_Count);
    v("Relic_Count", s.Relic_Count);
    v("Equipment_Count", s.Equipment_Count);
    v("TutorialCount", s.TutorialCount);
    v("HERO_FRAME_COUNT", s.HERO_FRAME_COUNT);
    v("GetTime", s.GetTime);
    v("Death", s.Death);
    v("FirstDeath", s.FirstDeath);
    v("Gacha_Hero_Real", s.Gacha_Hero_Real);
    v("Launch", s.Launch);
    v("Night", s.Night);
    v("Review", s.Review);
    v("Rewarded", s.Rewarded);
    v("ADSHero", s.ADSHero);
    v("ADSRelic", s.ADSRelic);
    v("ADSEquipment", s.ADSEquipment);
    v("ADSGem", s.ADSGem);
    v("ADSTycoon", s.ADSTycoon);
    v("ADSTycoonFee", s.ADSTycoonFee);
    v("GachaFortune", s.GachaFortune);
    v("ADSGachaFortune", s.ADSGachaFortune);
    v("CardGame", s.CardGame);
    v("GoblinHunterGame", s.GoblinHunterGame);
    v("EquipmentWeapon", s.EquipmentWeapon);
    v("EquipmentArmor", s.EquipmentArmor);
    v("EquipmentRelic", s.EquipmentRelic);
    v("WeekendData", s.WeekendData);
    v("GetWeekendReward", s.GetWeekendReward);
    v("AttentionADS", s.AttentionADS);
    v("HuntingMonster", s.HuntingMonster);
    v("DefaultHuntingPassCount", s.DefaultHuntingPassCount);
    v("DefaultStagePassCount", s.DefaultStagePassCount);
    v("DefaultCastlePassCount", s.DefaultCastlePassCount);
    v("HuntingPassCount", s.HuntingPassCount);
    v("StagePassCount", s.StagePassCount);
    v("CastlePassCount", s.CastlePassCount);
    v("ReserectionADSCount", s.ReserectionADSCount);
    v("ADS_COUNT", s.ADS_COUNT);
    v("SavingBoolean", s.SavingBoolean);
    v("EquipmentSantuary", s.EquipmentSantuary);
    v("SantuaryRarity", s.SantuaryRarity);
    v("SantuaryEffect", s.SantuaryEffect);
    v("SanctuaryADS", s.SanctuaryADS);
    v("DailyTycoon01", s.DailyTycoon01);
    v("DailyTycoon02", s.DailyTycoon02);
    v("DailyTycoon03", s.DailyTycoon03);
    v("DailyTycoon04", s.DailyTycoon04);
    v("DailyTycoon05", s.DailyTycoon05);
    v("DailyTycoon06", s.DailyTycoon06);
    v("PassLevel", s.PassLevel);
    v("PassCount", s.PassCount);
    v("DailyQuestCount", s.DailyQuestCount);
    v("DailyQuestClear", s.DailyQuestClear);
  }
};
