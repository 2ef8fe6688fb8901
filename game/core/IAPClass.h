/*
 * Holds package counters, purchase flags and offer countdowns as plain public members, and names
 * each of them once for a visitor. The class passes itself to the Saved_Fields base as template
 * argument, and the base reaches back into the private Visit. Save_Layout uses that route in both
 * directions: one visitor writes the members to JSON, another fills them from a save under the
 * same names. Offer_Countdowns returns pointers into the object itself, so they are good only
 * while that object lives.
 */
#pragma once
// Packages and timed offers: what has been granted, how often, and the
// seconds left of each timed offer (below 0 while the offer does not run).
//
// ForEachField(visitor) calls visitor(name, field) in declaration order.
#include <array>

#include "game/core/Saved_Fields.h"

class IAPClass : public Saved_Fields<IAPClass> {
 public:
  // The initial values matter for loading: a member the save lacks is not touched by the reader
  // and keeps what it has here.
  int BuyIAP = 0;
  int Gem01 = 0;
  int Gem02 = 0;
  int Gem03 = 0;
  int Gem04 = 0;
  int Gem05 = 0;
  int Gem06 = 0;
  int Crystal01 = 0;
  int Crystal02 = 0;
  int Crystal03 = 0;
  int Crystal04 = 0;
  int Crystal05 = 0;
  int Crystal06 = 0;
  bool beginner_p = false;
  bool character_p = false;
  bool relic_p = false;
  bool t_beginner = false;
  bool legendary_e_p = false;
  bool ads = false;
  bool xspeed = false;
  int daily_dungeon = 0;
  int daily_tycoon = 0;
  int daily_buff = 0;
  int weekly_tycoon = 0;
  int month_p = 0;
  double h_stage10 = 0;
  double h_stage30 = 0;
  double beginner_legendary = 0;
  double castle5 = 0;
  double castle10 = 0;
  bool HuntingPass = false;
  bool StagePass = false;
  bool CastlePass = false;
  bool GetStage10 = false;
  bool GetStage30 = false;
  bool GetLegendary = false;
  bool GetCastle5 = false;
  bool GetCastle10 = false;
  bool MainPASS = false;

  // The five timed-offer countdowns (seconds left, below 0 while no offer runs).
  std::array<double*, 5> Offer_Countdowns() { return {&h_stage10, &h_stage30, &beginner_legendary, &castle5, &castle10}; }

 private:
  friend class Saved_Fields<IAPClass>;
  // Self can be const when saving and non-const when loading, so one list serves both directions.
  template <class Self, class Visitor>
  static void Visit(Self& s, Visitor& v) {
    // The string is the member's name in the save. Changing it makes the reader miss values stored
    // under the old name, and a field left out of this list is neither saved nor loaded.
    v("BuyIAP", s.BuyIAP);
    v("Gem01", s.Gem01);
    v("Gem02", s.Gem02);
    v("Gem03", s.Gem03);
    v("Gem04", s.Gem04);
    v("Gem05", s.Gem05);
    v("Gem06", s.Gem06);
    v("Crystal01", s.Crystal01);
    v("Crystal02", s.Crystal02);
    v("Crystal03", s.Crystal03);
    v("Crystal04", s.Crystal04);
    v("Crystal05", s.Crystal05);
    v("Crystal06", s.Crystal06);
    v("beginner_p", s.beginner_p);
    v("character_p", s.character_p);
    v("relic_p", s.relic_p);
    v("t_beginner", s.t_beginner);
    v("legendary_e_p", s.legendary_e_p);
    v("ads", s.ads);
    v("xspeed", s.xspeed);
    v("daily_dungeon", s.daily_dungeon);
    v("daily_tycoon", s.daily_tycoon);
    v("daily_buff", s.daily_buff);
    v("weekly_tycoon", s.weekly_tycoon);
    v("month_p", s.month_p);
    // These five names are repeated in Save_Layout's Whole_Second_Fields and have to match it.
    v("h_stage10", s.h_stage10);
    v("h_stage30", s.h_stage30);
    v("beginner_legendary", s.beginner_legendary);
    v("castle5", s.castle5);
    v("castle10", s.castle10);
    v("HuntingPass", s.HuntingPass);
    v("StagePass", s.StagePass);
    v("CastlePass", s.CastlePass);
    v("GetStage10", s.GetStage10);
    v("GetStage30", s.GetStage30);
    v("GetLegendary", s.GetLegendary);
    v("GetCastle5", s.GetCastle5);
    v("GetCastle10", s.GetCastle10);
    v("MainPASS", s.MainPASS);
  }
};
