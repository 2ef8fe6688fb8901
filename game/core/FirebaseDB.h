#pragma once
// The player's cloud save and load, and the analytics event wrappers.
//
// Save writes the seven children of "Users/<account id>" in one go (see
// Save_Layout). Saves are held back until the account id is known and the
// player's stored state has been loaded, so a fresh default state can never
// be written over a stored one; the one exception is the first save of a new
// player, which creates the node.
//
// LoadALL reads the node once per login. Its answer arrives on the main
// thread; every record is complete before ZaziRor_Manager::GetDataSuccess is
// set. A failed load can be tried again (RetryLoad), one load at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Lifetime.h"
#include "game/core/Game_Enums.h"
#include "game/core/PostData.h"

namespace services {
struct ReadResult;
}

class FirebaseDB {
 public:
  FirebaseDB();

  // The database's start-up check; when it reports the database available the
  // analytics event "login" is sent with no parameters.
  void Init();
  // Writes the whole state; `state` does not narrow what is written. With
  // `New` the live Data and T_Data are replaced by fresh records first.
  void Save(DB_State state, bool New);
  void LoadALL(const std::string& id);
  // Starts the load again after a failure, when logged in, not yet loaded and
  // no load is running. The title scene calls it on a touch.
  void RetryLoad();
  bool Load_In_Flight() const { return loadInFlight_; }
  // Saves that reached the database, and saves held back (counts, for tests and logs).
  int Saves_Written() const { return savesWritten_; }
  int Saves_Held_Back() const { return savesHeld_; }

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);

  // Mail entries as "Title|Explane|POSTSTATE|account" by position.
  static std::map<std::string, std::string> savePost(const std::vector<PostData>& posts);

  // The "Character" child as it was last loaded.
  nlohmann::ordered_json Character_data = nlohmann::ordered_json::object();
  // The whole node as it was loaded; every save is built on top of it.
  nlohmann::ordered_json Loaded_Node = nlohmann::ordered_json::object();
  std::map<std::string, nlohmann::ordered_json> Relic_data;

 private:
  void On_Loaded(const std::string& id, const services::ReadResult& result);
  void Apply_Node(const services::ReadResult& result);

  // Expires with this manager, so answers never reach a replaced one.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool loadInFlight_ = false;
  int savesWritten_ = 0;
  int savesHeld_ = 0;
};
