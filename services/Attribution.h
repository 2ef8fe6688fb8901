#pragma once
// Attribution: started with an app token and an environment, then events by
// event token, purchase revenue with a currency, and ad revenue. The local
// service appends what it would send to attribution.jsonl in the user's data
// folder and keeps it in memory. The app token and secret are never written
// anywhere, and no token ever reaches the debug log.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/JsonLinesFile.h"

namespace services {

enum class AttributionEnvironment { Production, Sandbox };

struct AppSecret {
  uint32_t id = 0;
  std::array<uint32_t, 4> info{};
};
// "id,info1,info2,info3,info4", each an unsigned 32-bit decimal number.
std::optional<AppSecret> ParseAppSecret(std::string_view text);

struct AttributionConfig {
  std::string appToken;  // twelve lowercase letters or digits
  AttributionEnvironment environment = AttributionEnvironment::Production;
  std::optional<AppSecret> secret;
};

struct AdRevenue {
  std::string source;  // the attribution service's name for the ad service
  double revenue = 0;
  std::string currency;
  std::string network;  // the ad adapter that delivered the ad
};

struct AttributionRecord {
  enum class Kind { Event, Revenue, AdRevenue };
  Kind kind = Kind::Event;
  std::string eventToken;
  double amount = 0;
  std::string currency;
  std::string source;
  std::string network;
};

// A short fingerprint of an event token for files and logs ("fp-" and 16 hex
// digits): the same token always gives the same text, and the text does not
// give the token back.
std::string TokenFingerprint(std::string_view token);

class Attribution {
 public:
  virtual ~Attribution() = default;
  // False (with an error in the log, token not shown) when the token is malformed.
  virtual bool Start(const AttributionConfig& config) = 0;
  virtual bool Started() const = 0;
  // Events before Start, or with a malformed token, are dropped with a warning.
  virtual void TrackEvent(std::string_view eventToken) = 0;
  virtual void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

class LocalAttribution final : public Attribution {
 public:
  // `file` empty: memory only.
  explicit LocalAttribution(std::filesystem::path file);
  bool Start(const AttributionConfig& config) override;
  bool Started() const override { return started_; }
  void TrackEvent(std::string_view eventToken) override;
  void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

  const std::vector<AttributionRecord>& Records() const { return records_; }
  AttributionEnvironment Environment() const { return environment_; }

 private:
  bool Accept(std::string_view eventToken, std::string_view what);
  void Keep(AttributionRecord record);

  JsonLinesFile file_;
  bool started_ = false;
  AttributionEnvironment environment_ = AttributionEnvironment::Production;
  std::vector<AttributionRecord> records_;
};

}  // namespace services
