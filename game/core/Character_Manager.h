#pragma once
// The hero roster and the hero stat formulas.
//
// Roster: one record per row of the hero table in Character_Holder, the
// rarity lists, the heroes on the battle field and the fallen ones, the eight
// party slots and the damage each slot has dealt.
// Formulas: stats by level, maximum hit points, the damage of one attack, of a
// skill, and the damage figure of the hero panel; every bonus system of the
// game meets here.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/core/Character_Data.h"
#include "game/core/Game_Enums.h"
#include "game/core/Holder.h"
#include "game/core/Table_Row.h"

class Character;  // a battle unit

class Character_Manager {
 public:
  // ---- roster ----
  static Data_Table Data;
  static Holder<Character_Data> Character_Holder;
  static std::map<std::string, engine::Handle<Character>> Get_Holder;
  static std::map<std::string, engine::Handle<Character>> Death_unit;
  // The heroes of each rarity, in table order; they point into Character_Holder.
  static std::vector<Character_Data*> Common, UnCommon, Rare, Hero, Legendary;
  static std::array<std::string, 8> Equipment_Character;
  static std::array<double, 8> CharacterDPS;
  static double T_ATK, T_SP, T_HP;

  // Reloads a hero unit's stats from its record; the battle sets it.
  static std::function<void(const std::string& key)> Unit_Reload;

  void Init(const Data_Table& data);
  void SetData();
  void ListCounting(Character_Data* record);

  std::array<std::string, 8> Get_Character() const { return Equipment_Character; }
  void Set_Character(const std::string& name);
  void Disable_Character(const std::string& name);
  void Change_Character(int location, const std::string& name);
  std::string Return_Speech(const std::string& name) const;
  static std::string ColorInfo(Level_State state);
  static std::string typeCounting(const std::string& name);
  void SetCharacter_DPS(int slot, double amount);
  double AllDPS() const;

  // ---- stat formulas ----
  static double RarityCounting(Rarity rarity);
  static double CountingCheck(const std::string& id);
  static void TraningCheck();
  void LevelCheck(int refresh);
  double RealHp(const std::string& key) const;
  double realDamage(const std::string& key) const;
  double SkillDamage(const std::string& key) const;
  double realCharacterInfo(const std::string& key) const;

  // The sanctuary effects by stat, read up to the first empty slot.
  static std::map<Data_Set, float> Sanctuary_Sums();
  // The relic-set bonus of a hero kind ("ATK" or "SP") in percent.
  static double Relic_Set_Sum(const std::string& kind);

  static void Reset();
};
