#pragma once
// Rewarded video ads: a consent step, loading an ad for an ad unit with a
// targeting keyword, and showing it. A loaded ad reports, through the handlers
// set on it, the reward earned (type, amount), its revenue (value in micros,
// currency), that it was closed, or that it failed to open. Every report is
// posted to the main-thread queue and guarded by the caller's token.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

namespace services {

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdHandlers {
  std::function<void()> closed;
  std::function<void(const std::string& error)> failedToOpen;
  std::vector<std::function<void(const AdValue&)>> paid;  // every handler hears every payment
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  // Loaded and not shown yet.
  virtual bool CanShow() const = 0;
  virtual std::string ResponseInfo() const = 0;
  // The ad source name of the network adapter that delivered the ad.
  virtual std::string AdapterName() const = 0;
  virtual void SetHandlers(engine::LifeToken token, AdHandlers handlers) = 0;
  virtual void Show(engine::LifeToken token, std::function<void(const AdReward&)> onReward) = 0;
};

class RewardedAds {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;
  virtual ~RewardedAds() = default;
  // Refreshes the player's consent; answers "" or the error.
  virtual void UpdateConsent(engine::LifeToken token, std::function<void(const std::string& error)> done) = 0;
  // A privacy setting handed to one ad network's adapter.
  virtual void SetAdapterPrivacy(const std::string& adapter, const std::string& key, const std::string& value) = 0;
  virtual void Start() = 0;
  // Answers with an ad, or with no ad and the error.
  virtual void Load(const std::string& adUnitId, const std::string& keyword, engine::LifeToken token,
                    LoadCallback done) = 0;
};

}  // namespace services
