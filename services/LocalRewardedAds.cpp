/*
 * Plays the part of an ad network in-process. Load answers through the main-thread queue with
 * either an ad object or an error text, and that ad's Show opens the ad screen and turns its
 * outcome into posted reward, paid and closed calls. Each ad copies the options but shares the
 * queue and the screen by reference, so both must outlive it. Handlers have to be set before Show
 * for its failure to be reported.
 */
#include "services/LocalRewardedAds.h"

#include "services/Delivery.h"

namespace services {
namespace {

class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(engine::MainThreadQueue& queue, const LocalAdOptions& options, AdScreenPresenter& screen,
                  std::string keyword)
      : queue_(queue), options_(options), screen_(screen), keyword_(std::move(keyword)) {}

  bool CanShow() const override { return !shown_; }
  std::string ResponseInfo() const override { return "local ad (keyword: " + keyword_ + ")"; }
  std::string AdapterName() const override { return options_.adapterName; }
  // One token covers the failed, paid and closed handlers; the reward is guarded by the token
  // given to Show instead.
  void SetHandlers(engine::LifeToken token, AdHandlers handlers) override {
    handlerToken_ = std::move(token);
    handlers_ = std::move(handlers);
  }

  void Show(engine::LifeToken token, std::function<void(const AdReward&)> onReward) override {
    // Failing mode leaves shown_ unset, so CanShow stays true and a repeated Show fails with the
    // same text.
    if (shown_ || options_.mode == AdMode::Failing) {
      std::string error = shown_ ? "this ad has already been shown" : "the local ad service is set to failing";
      if (handlers_.failedToOpen) {
        PostGuarded(queue_, handlerToken_, [fn = handlers_.failedToOpen, error] { fn(error); });
      }
      return;
    }
    // Set before the screen opens, so a second Show during the countdown is refused.
    shown_ = true;
    // The screen's callback holds the ad, which therefore lives until Finish even if the caller
    // drops it.
    auto self = shared_from_this();
    screen_.Show(options_.screenSeconds, [self, token, onReward](bool watchedToEnd) {
      self->Finish(watchedToEnd, token, onReward);
    });
  }

 private:
  void Finish(bool watchedToEnd, const engine::LifeToken& token, const std::function<void(const AdReward&)>& onReward) {
    if (watchedToEnd) {
      AdReward reward{options_.rewardType, options_.rewardAmount};
      if (onReward) PostGuarded(queue_, token, [onReward, reward] { onReward(reward); });
      AdValue value{options_.paidValueMicros, options_.paidCurrency};
      for (const auto& paid : handlers_.paid) {
        if (paid) PostGuarded(queue_, handlerToken_, [paid, value] { paid(value); });
      }
    }
    // Posted last, and also when the player left early without a reward.
    if (handlers_.closed) PostGuarded(queue_, handlerToken_, handlers_.closed);
  }

  engine::MainThreadQueue& queue_;
  LocalAdOptions options_;
  AdScreenPresenter& screen_;
  std::string keyword_;
  engine::LifeToken handlerToken_;
  AdHandlers handlers_;
  bool shown_ = false;
};

}  // namespace

LocalRewardedAds::LocalRewardedAds(engine::MainThreadQueue& queue, LocalAdOptions options, AdScreenPresenter& screen)
    : queue_(queue), options_(std::move(options)), screen_(screen) {}

void LocalRewardedAds::UpdateConsent(engine::LifeToken token, std::function<void(const std::string& error)> done) {
  PostGuarded(queue_, std::move(token), [done = std::move(done)] { done(""); });
}

void LocalRewardedAds::SetAdapterPrivacy(const std::string& adapter, const std::string& key, const std::string& value) {
  privacy_[adapter + "/" + key] = value;
}

void LocalRewardedAds::Load(const std::string& adUnitId, const std::string& keyword, engine::LifeToken token,
                            LoadCallback done) {
  std::shared_ptr<RewardedAd> ad;
  std::string error;
  // Tested before the mode, so an empty unit gets its own error even in never-ready mode.
  if (adUnitId.empty()) {
    error = "no ad unit given";
  } else if (options_.mode == AdMode::NeverReady) {
    error = "no fill: the local ad service is set to never-ready";
  } else {
    ad = std::make_shared<LocalRewardedAd>(queue_, options_, screen_, keyword);
  }
  PostGuarded(queue_, std::move(token), [done = std::move(done), ad, error] { done(ad, error); });
}

}  // namespace services
