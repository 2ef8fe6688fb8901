#pragma once
// Attribution events: the service starts with the game's app token, and
// named events are sent by their tokens (settings, never code).
#include <string>
#include <string_view>

class Adjust_Manager {
 public:
  // Starts the attribution service; test mode uses its sandbox environment.
  void Init(bool testMode);
  // Sends the event of that token; an empty token (no event configured) sends nothing.
  void Event_Catch(const std::string& token);
  // The event token kept in the setting `key` ("" when unset or unknown).
  static std::string Setting_Token(std::string_view key);
};
