#pragma once
// The text form of the player's cloud node "Users/<id>" and its seven
// children, written whole by every save and read back by the load:
//   "User_Info"    the Data record, one member per field, in field order
//   "Character"    hero name -> "Count/Level", and "Equipment": the party, "/" after each slot
//   "Relic"        relic key + "String" -> "Count/Level"
//   "Tycoon"       the town record as texts, "/"-joined arrays, the training slots
//   "Archievement" achievement key -> level
//   "IAP"          the IAPClass record, formed like "User_Info"
//   "Equipment"    item key + "String" -> "Count/Level"
//
// Reading is forgiving where the node is not: a missing or malformed member
// keeps the value the record already has (a fresh record's default), lists
// shorter than expected fill what they can, and a party slot naming no hero
// is left empty.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/DataSnapshot.h"
#include "services/NodeStore.h"

class Data;
class IAPClass;
class T_Data;

class Save_Layout {
 public:
  // The seven children in save order, built from the live records on top of
  // `loaded`, the node as the load found it: a member no live record writes
  // (a hero, relic or item whose table row is missing this run, a training
  // slot past the table's end) is carried over, not deleted.
  static std::vector<services::ChildWrite> Build_Children(const nlohmann::ordered_json& loaded);

  static nlohmann::ordered_json User_Info(const Data& data);
  static nlohmann::ordered_json Character(const nlohmann::ordered_json& loaded = {});
  static nlohmann::ordered_json Relic(const nlohmann::ordered_json& loaded = {});
  static nlohmann::ordered_json Tycoon(const T_Data& town, const nlohmann::ordered_json& loaded = {});
  static nlohmann::ordered_json Archievement(const nlohmann::ordered_json& loaded = {});
  static nlohmann::ordered_json IAP(const IAPClass& iap);
  static nlohmann::ordered_json Equipment(const nlohmann::ordered_json& loaded = {});

  // Readers: each fills what the child holds into the given record or the
  // live holders, leaving everything else as it is.
  static void Read_User_Info(const services::DataSnapshot& child, Data& data);
  static void Read_IAP(const services::DataSnapshot& child, IAPClass& iap);
  static void Read_Character(const services::DataSnapshot& child);
  static void Read_Tycoon(const services::DataSnapshot& child, T_Data& town);
  static void Read_Relic(const services::DataSnapshot& child);
  static void Read_Equipment(const services::DataSnapshot& child);
  static void Read_Archievement(const services::DataSnapshot& child);

  // "3/12" -> {3, 12}; false (and nothing set) unless both parts are whole numbers.
  static bool Parse_Count_Level(const std::string& text, int& count, int& level);
};
