#pragma once
// Rewarded ads on this machine: a loaded ad shows the in-game ad screen with
// its countdown; watched to the end it pays its reward and revenue, then
// closes. The ad mode setting makes every load succeed (always-ready), fail
// (never-ready), or succeed with ads that fail to open (failing).
#include <map>
#include <memory>
#include <string>

#include "engine/MainThreadQueue.h"
#include "services/RewardedAds.h"
#include "services/ScreenPresenters.h"

namespace services {

enum class AdMode { AlwaysReady, NeverReady, Failing };

struct LocalAdOptions {
  AdMode mode = AdMode::AlwaysReady;
  double screenSeconds = 5;
  int64_t paidValueMicros = 15000;
  std::string paidCurrency = "USD";
  std::string adapterName = "LocalAdapter";
  std::string rewardType = "Reward";
  double rewardAmount = 1;
};

class LocalRewardedAds final : public RewardedAds {
 public:
  LocalRewardedAds(engine::MainThreadQueue& queue, LocalAdOptions options, AdScreenPresenter& screen);

  void UpdateConsent(engine::LifeToken token, std::function<void(const std::string& error)> done) override;
  void SetAdapterPrivacy(const std::string& adapter, const std::string& key, const std::string& value) override;
  void Start() override { started_ = true; }
  void Load(const std::string& adUnitId, const std::string& keyword, engine::LifeToken token,
            LoadCallback done) override;

  bool Started() const { return started_; }
  const std::map<std::string, std::string>& AdapterPrivacy() const { return privacy_; }

 private:
  engine::MainThreadQueue& queue_;
  LocalAdOptions options_;
  AdScreenPresenter& screen_;
  bool started_ = false;
  std::map<std::string, std::string> privacy_;  // "adapter/key" -> value
};

}  // namespace services
