/*
 * Load picks an ad and posts it to the caller; the ad then reports nothing until the test calls an
 * Emit method, which posts the matching handler. Rewards go out under the token given to Show,
 * while paid, closed and failed-to-open events use the token given to SetHandlers.
 */
#include "services/FakeRewardedAds.h"

#include "services/Delivery.h"

namespace services {

void FakeRewardedAd::SetHandlers(engine::LifeToken token, AdHandlers handlers) {
  handlerToken_ = std::move(token);
  handlers_ = std::move(handlers);
}

void FakeRewardedAd::Show(engine::LifeToken token, std::function<void(const AdReward&)> onReward) {
  ++shows_;
  showToken_ = std::move(token);
  onReward_ = std::move(onReward);
}

void FakeRewardedAd::EmitReward(AdReward reward) {
  // Before the first Show there is no callback and nothing is posted. The callback is copied, not
  // used up, so two calls give two rewards.
  if (onReward_) PostGuarded(queue_, showToken_, [fn = onReward_, reward] { fn(reward); });
}

void FakeRewardedAd::EmitPaid(AdValue value) {
  // Each non-empty handler gets its own post: three handlers with one empty make two posts.
  for (const auto& paid : handlers_.paid) {
    if (paid) PostGuarded(queue_, handlerToken_, [paid, value] { paid(value); });
  }
}

void FakeRewardedAd::EmitClosed() {
  if (handlers_.closed) PostGuarded(queue_, handlerToken_, handlers_.closed);
}

void FakeRewardedAd::EmitFailedToOpen(std::string error) {
  if (handlers_.failedToOpen) PostGuarded(queue_, handlerToken_, [fn = handlers_.failedToOpen, error] { fn(error); });
}

void FakeRewardedAds::UpdateConsent(engine::LifeToken token, std::function<void(const std::string& error)> done) {
  PostGuarded(queue_, std::move(token), [done = std::move(done), error = consentError_] { done(error); });
}

void FakeRewardedAds::SetAdapterPrivacy(const std::string& adapter, const std::string& key, const std::string& value) {
  privacy_.push_back(adapter + "/" + key + "=" + value);
}

void FakeRewardedAds::Load(const std::string& adUnitId, const std::string& keyword, engine::LifeToken token,
                           LoadCallback done) {
  loads_.push_back({adUnitId, keyword});
  std::shared_ptr<FakeRewardedAd> ad;
  std::string error;
  if (!script_.empty()) {
    // Both halves of the pair must be moved out before pop_front destroys it.
    std::tie(ad, error) = std::move(script_.front());
    script_.pop_front();
  } else {
    ad = std::make_shared<FakeRewardedAd>(queue_);
  }
  // Set before the callback is delivered, so a test can prepare the ad right after Load returns.
  lastAd_ = ad;
  PostGuarded(queue_, std::move(token), [done = std::move(done), ad, error] { done(ad, error); });
}

void FakeRewardedAds::ScriptLoad(std::shared_ptr<FakeRewardedAd> ad, std::string error) {
  script_.emplace_back(std::move(ad), std::move(error));
}

}  // namespace services
