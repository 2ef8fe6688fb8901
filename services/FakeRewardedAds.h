#pragma once
// Scriptable rewarded ads for tests: loads answer from a script, and a shown
// ad reports exactly what the test tells it to, in the test's order (reward
// without revenue, revenue without reward, both, a failure to open...).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "services/RewardedAds.h"

namespace services {

class FakeRewardedAd final : public RewardedAd {
 public:
  explicit FakeRewardedAd(engine::MainThreadQueue& queue, std::string adapter = "FakeAdapter")
      : queue_(queue), adapter_(std::move(adapter)) {}

  bool CanShow() const override { return canShow_; }
  std::string ResponseInfo() const override { return "fake ad"; }
  std::string AdapterName() const override { return adapter_; }
  void SetHandlers(engine::LifeToken token, AdHandlers handlers) override;
  void Show(engine::LifeToken token, std::function<void(const AdReward&)> onReward) override;

  void SetCanShow(bool canShow) { canShow_ = canShow; }
  int ShowCount() const { return shows_; }
  void EmitReward(AdReward reward);
  void EmitPaid(AdValue value);
  void EmitClosed();
  void EmitFailedToOpen(std::string error);

 private:
  engine::MainThreadQueue& queue_;
  std::string adapter_;
  bool canShow_ = true;
  int shows_ = 0;
  engine::LifeToken handlerToken_;
  AdHandlers handlers_;
  engine::LifeToken showToken_;
  std::function<void(const AdReward&)> onReward_;
};

class FakeRewardedAds final : public RewardedAds {
 public:
  struct LoadRequest {
    std::string adUnitId;
    std::string keyword;
  };

  explicit FakeRewardedAds(engine::MainThreadQueue& queue) : queue_(queue) {}

  void UpdateConsent(engine::LifeToken token, std::function<void(const std::string& error)> done) override;
  void SetAdapterPrivacy(const std::string& adapter, const std::string& key, const std::string& value) override;
  void Start() override { ++starts_; }
  void Load(const std::string& adUnitId, const std::string& keyword, engine::LifeToken token,
            LoadCallback done) override;

  // The next load answers with this ad (nullptr with `error` for a failure).
  // With no script a load answers with a new FakeRewardedAd.
  void ScriptLoad(std::shared_ptr<FakeRewardedAd> ad, std::string error = "");
  void SetConsentError(std::string error) { consentError_ = std::move(error); }

  const std::vector<LoadRequest>& Loads() const { return loads_; }
  // The ad handed out by the latest load (null when it failed).
  std::shared_ptr<FakeRewardedAd> LastAd() const { return lastAd_; }
  int StartCount() const { return starts_; }
  const std::vector<std::string>& PrivacySettings() const { return privacy_; }

 private:
  engine::MainThreadQueue& queue_;
  std::deque<std::pair<std::shared_ptr<FakeRewardedAd>, std::string>> script_;
  std::vector<LoadRequest> loads_;
  std::shared_ptr<FakeRewardedAd> lastAd_;
  std::string consentError_;
  int starts_ = 0;
  std::vector<std::string> privacy_;
};

}  // namespace services
