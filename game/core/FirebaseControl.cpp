/*
 * Counts the players whose saved stage is above 24 in one read made at start, and logs the number,
 * or an error when the read is cancelled or faulted.
 */
#include "game/core/FirebaseControl.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "game/core/Platform.h"
#include "services/CloudDatabase.h"
#include "services/Settings.h"

bool FirebaseControl::Enabled() {
  // No settings service counts as switched off.
  const services::Settings* settings = Platform::Get().settings;
  return settings && settings->Flag("developer_player_statistics");
}

void FirebaseControl::Start() {
  auto* db = Platform::Get().database;
  if (!Enabled() || !db) return;
  db->Read("Users", lifeToken(), [](const services::ReadResult& r) {
    if (r.outcome == services::ReadOutcome::Cancelled) {
      engine::Debug::LogError("Firebase Cancled");
      return;
    }
    if (r.outcome == services::ReadOutcome::Faulted) {
      engine::Debug::LogError("Firebase Faulted!");
      return;
    }
    int players = 0;
    for (const auto& user : r.snapshot.Children()) {
      auto stage = engine::ParseInt(user.Child("User_Info/Stage").AsText());
      // A stage that does not parse is left out of the count.
      if (stage && *stage > 24) ++players;
    }
    engine::Debug::Log(std::to_string(players));
  });
}
