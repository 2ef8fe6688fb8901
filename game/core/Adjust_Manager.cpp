/*
 * Passes the start-up configuration and event tokens to the attribution service that Platform
 * supplies, and does nothing where that service is absent. Setting_Token reads a token from the
 * settings, and Event_Catch ignores its empty result, so the two can be chained without a check.
 */
#include "game/core/Adjust_Manager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "game/core/Platform.h"
#include "services/Attribution.h"
#include "services/ServiceSet.h"
#include "services/Settings.h"

void Adjust_Manager::Init(bool testMode) {
  const Platform_Services& p = Platform::Get();
  if (!p.attribution || !p.settings) return;
  if (!p.attribution->Start(services::AttributionConfigFrom(*p.settings, testMode))) {
    engine::Debug::LogWarning("the attribution service did not start");
  }
}

void Adjust_Manager::Event_Catch(const std::string& token) {
  auto* attribution = Platform::Get().attribution;
  if (!attribution || token.empty()) return;
  engine::Debug::Log("Event Type : ");  // the token itself never reaches the log
  attribution->TrackEvent(token);
}

std::string Adjust_Manager::Setting_Token(std::string_view key) {
  const services::Settings* settings = Platform::Get().settings;
  // Only a key with a definition reaches Text.
  if (!settings || !services::Settings::FindDefinition(key)) return {};
  return settings->Text(key);
}
