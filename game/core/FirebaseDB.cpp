/*
 * Moves the player's state between the live managers and the cloud node. LoadALL starts a read,
 * On_Loaded sorts its outcome, and Apply_Node fills the records or, when the node has no value,
 * Save creates it. Either success sets ZaziRor_Manager::GetDataSuccess, the flag that lets
 * ordinary saves through. Loaded_Node links the two directions: a load stores the raw node there,
 * and later saves build on it.
 */
#include "game/core/FirebaseDB.h"

#include "engine/Log.h"
#include "game/core/Adjust_Manager.h"
#include "game/core/Base_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Platform.h"
#include "game/core/Save_Layout.h"
#include "game/core/Time_Manager.h"
#include "game/core/Tycoon_Manager.h"
#include "game/core/ZaziRor_Manager.h"
#include "services/Analytics.h"
#include "services/CloudDatabase.h"
#include "services/CloudPath.h"

FirebaseDB::FirebaseDB() = default;

void FirebaseDB::Init() {
  auto* db = Platform::Get().database;
  if (!db) {
    engine::Debug::LogWarning("no cloud database; the game runs without saving");
    return;
  }
  db->CheckAvailability(life_, [this](const services::AvailabilityResult& r) {
    if (r.available) {
      LogEvent("login");
    } else {
      engine::Debug::LogError("cloud database not available: " + r.error);
    }
  });
}

void FirebaseDB::Save(DB_State state, bool New) {
  (void)state;  // every save writes the whole node
  if (New) {
    Data_Manager::data = Data();
    Tycoon_Manager::tycoon_Data = T_Data();
    // Dropped too, so nothing from an earlier node is merged into the new player's first save.
    Loaded_Node = nlohmann::ordered_json::object();
  }
  Base_Manager::GetTimeCheck();

  const std::string& id = Base_Manager::s_Zaziror->ID;
  auto* db = Platform::Get().database;
  // A new player's first save must pass this gate, since it is the one that sets GetDataSuccess
  // when there is no node to load.
  if (!New && !ZaziRor_Manager::GetDataSuccess) {
    ++savesHeld_;
    return;  // the stored state has not been loaded yet: writing now would replace it with defaults
  }
  std::string error;
  auto node = services::UserNodePath(id, &error);
  // Returning here also leaves GetDataSuccess unset for a new player, so later ordinary saves stay
  // held back.
  if (!node) {
    ++savesHeld_;
    engine::Debug::LogError("save skipped: " + error);
    return;
  }
  if (db) {
    db->WriteChildren(*node, Save_Layout::Build_Children(Loaded_Node), life_, [](const services::WriteResult& r) {
      if (!r.ok) engine::Debug::LogError("save failed: " + r.error);
    });
    // Counted once handed over, whatever the callback reports.
    ++savesWritten_;
  }
  if (New) {
    Tycoon_Manager::Init();
    ZaziRor_Manager::GetDataSuccess = true;
  }
  Base_Manager::s_Adjust->Event_Catch(Adjust_Manager::Setting_Token("attribution_token_save"));
  engine::Debug::Log("Save");
}

void FirebaseDB::LoadALL(const std::string& id) {
  engine::Debug::Log("load of the player's state for " + id);
  auto* db = Platform::Get().database;
  if (!db) {
    engine::Debug::LogError("no cloud database to load the player's state from");
    return;
  }
  std::string error;
  auto node = services::UserNodePath(id, &error);
  if (!node) {
    engine::Debug::LogError("cannot load the player's state: " + error);
    return;
  }
  if (loadInFlight_) return;
  // Set before Read, because On_Loaded clears it: set afterwards, it would stay true for good if
  // the answer came during the call.
  loadInFlight_ = true;
  db->Read(*node, life_, [this, id](const services::ReadResult& r) { On_Loaded(id, r); });
}

void FirebaseDB::RetryLoad() {
  if (!ZaziRor_Manager::GetLoginSuccess || ZaziRor_Manager::GetDataSuccess || loadInFlight_) return;
  LoadALL(Base_Manager::s_Zaziror->ID);
}

void FirebaseDB::On_Loaded(const std::string& id, const services::ReadResult& result) {
  // Cleared before the outcome is looked at, so a cancelled or faulted load can be started again
  // by RetryLoad.
  loadInFlight_ = false;
  switch (result.outcome) {
    // A failed read does not tell whether a node exists, so it must not end in the new-player
    // branch, which would write defaults over a stored state.
    case services::ReadOutcome::Cancelled:
      engine::Debug::LogError("Firebase Cancled");
      return;
    case services::ReadOutcome::Faulted:
      engine::Debug::LogError("Firebase Faulted!");
      if (!result.error.empty()) engine::Debug::LogError(result.error);
      return;
    case services::ReadOutcome::NoValue:
      Save(DB_State::ALL, true);
      return;
    case services::ReadOutcome::Value:
      break;
  }
  Apply_Node(result);
  engine::Debug::Log(id + "User Info Save");
}

void FirebaseDB::Apply_Node(const services::ReadResult& result) {
  const services::DataSnapshot& node = result.snapshot;
  Loaded_Node = node.Value().is_object() ? node.Value() : nlohmann::ordered_json::object();

  // Filled apart and then assigned, so no value of the previous live record carries over.
  Data data;
  Save_Layout::Read_User_Info(node.Child("User_Info"), data);
  Data_Manager::data = data;
  // The offline check measures the time away from this, not from a time a
  // save after start-up may already have renewed.
  Base_Manager::s_Time->Exit_Time_At_Load = data.ExitTime;

  IAPClass iap;
  Save_Layout::Read_IAP(node.Child("IAP"), iap);
  Base_Manager::s_Data->IAP_Class = iap;

  services::DataSnapshot character = node.Child("Character");
  Character_data = character.Value().is_object() ? character.Value() : nlohmann::ordered_json::object();
  Save_Layout::Read_Character(character);

  T_Data town;
  Save_Layout::Read_Tycoon(node.Child("Tycoon"), town);
  Tycoon_Manager::tycoon_Data = town;

  Save_Layout::Read_Relic(node.Child("Relic"));
  Save_Layout::Read_Equipment(node.Child("Equipment"));
  Save_Layout::Read_Archievement(node.Child("Archievement"));
  // The relic bonuses follow the levels just loaded, not the defaults they
  // were first summed from.
  Data_Manager::Relics_Damage_Counting();

  Tycoon_Manager::Init();
  // Set last: from here on ordinary saves write the live records, so these must hold the loaded
  // values first.
  ZaziRor_Manager::GetDataSuccess = true;
}

void FirebaseDB::LogEvent(const std::string& eventName) {
  engine::Debug::Log(eventName);
  if (auto* a = Platform::Get().analytics) a->LogEvent(eventName);
}

void FirebaseDB::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
  engine::Debug::Log(eventName);
  if (auto* a = Platform::Get().analytics) a->LogEvent(eventName, {{paramName, paramValue}});
}

void FirebaseDB::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  engine::Debug::Log(eventName);
  if (auto* a = Platform::Get().analytics) a->LogEvent(eventName, {{paramName, static_cast<int64_t>(paramValue)}});
}

namespace {
const char* Post_State_Name(PostData::POSTSTATE state) {
  switch (state) {
    case PostData::POSTSTATE::Gem: return "Gem";
    case PostData::POSTSTATE::Hero: return "Hero";
    case PostData::POSTSTATE::Relic: return "Relic";
    case PostData::POSTSTATE::Coin: return "Coin";
  }
  // A state without a case above is written as Gem.
  return "Gem";
}
}  // namespace

std::map<std::string, std::string> FirebaseDB::savePost(const std::vector<PostData>& posts) {
  std::map<std::string, std::string> out;
  for (size_t i = 0; i < posts.size(); ++i) {
    const PostData& p = posts[i];
    // The key is the position as text, so a map of eleven entries walks "0", "1", "10", "2"; take
    // the order from the number, not from iteration.
    out[std::to_string(i)] = p.Title + "|" + p.Explane + "|" + Post_State_Name(p.state) + "|" + std::to_string(p.account);
  }
  return out;
}
