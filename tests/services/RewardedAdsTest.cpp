/*
 * Tests loading and showing rewarded ads, first with a local implementation that runs a countdown
 * screen, then with a fake whose events the test fires itself. In both, a load hands over an ad
 * through the queue, handlers are attached, and Show starts the ad. Rewards, payments and closing
 * then arrive as later callbacks while the queue is drained. Time for the countdown comes from a
 * variable in the fixture, so no test waits for real seconds.
 */
#include "services/LocalRewardedAds.h"

#include <gtest/gtest.h>

#include "services/FakeRewardedAds.h"
#include "tests/services/QueueHelpers.h"

namespace services {
namespace {

using services_test::DrainUntil;

class LocalRewardedAdsTest : public ::testing::Test {
 protected:
  // Waits for the load's answer and returns the ad, or null when loading failed. The separate
  // answered flag is needed because a failed load also leaves the pointer null.
  std::shared_ptr<RewardedAd> LoadNow(LocalRewardedAds& ads, std::string* error = nullptr) {
    std::shared_ptr<RewardedAd> loaded;
    bool answered = false;
    ads.Load("unit-1", "fantasy", engine::ForeverToken(), [&](std::shared_ptr<RewardedAd> ad, const std::string& e) {
      loaded = std::move(ad);
      if (error) *error = e;
      answered = true;
    });
    EXPECT_TRUE(DrainUntil(queue_, [&] { return answered; }));
    return loaded;
  }

  engine::MainThreadQueue queue_;
  std::chrono::steady_clock::time_point now_{};
  // The screen reads the time through this lambda at each call, so moving now_ forward in a test
  // is what makes a countdown run out. now_ is declared earlier and is therefore ready when the
  // screen is built.
  AutoAdScreenPresenter screen_{queue_, [this] { return now_; }};
};

TEST_F(LocalRewardedAdsTest, WatchedAdRewardsPaysAndClosesAfterItsCountdown) {
  LocalAdOptions options;
  options.screenSeconds = 5;
  options.paidValueMicros = 25000;
  LocalRewardedAds ads(queue_, options, screen_);
  auto ad = LoadNow(ads);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShow());
  EXPECT_EQ(ad->AdapterName(), "LocalAdapter");

  std::vector<std::string> events;
  AdHandlers handlers;
  handlers.closed = [&] { events.push_back("closed"); };
  handlers.failedToOpen = [&](const std::string&) { events.push_back("failed"); };
  handlers.paid.push_back([&](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
  handlers.paid.push_back([&](const AdValue&) { events.push_back("paid again"); });
  // Handlers are attached before Show, so that no event can come before there is someone to
  // receive it.
  ad->SetHandlers(engine::ForeverToken(), handlers);
  ad->Show(engine::ForeverToken(), [&](const AdReward& r) { events.push_back("reward " + r.type); });
  // An ad can be shown once, and it stops being showable as soon as Show is called, before the
  // countdown ends.
  EXPECT_FALSE(ad->CanShow());

  // Draining alone doesn't advance the clock, so ten frames pass without an event.
  for (int frame = 0; frame < 10; ++frame) queue_.Drain();
  EXPECT_TRUE(events.empty()) << "nothing before the countdown has run out";
  now_ += std::chrono::seconds(5);
  ASSERT_TRUE(DrainUntil(queue_, [&] { return events.size() == 4; }));
  // The order is part of the contract: the reward comes first, then the paid handlers in the order
  // they were added, and closed last.
  EXPECT_EQ(events, (std::vector<std::string>{"reward Reward", "paid 25000 USD", "paid again", "closed"}));
}

TEST_F(LocalRewardedAdsTest, ModesMakeLoadsFailOrAdsFailToOpen) {
  LocalAdOptions never;
  never.mode = AdMode::NeverReady;
  LocalRewardedAds neverAds(queue_, never, screen_);
  std::string error;
  // In this mode the load itself is answered with a null ad and an error that names the mode.
  EXPECT_FALSE(LoadNow(neverAds, &error));
  EXPECT_NE(error.find("never-ready"), std::string::npos);

  LocalAdOptions failing;
  failing.mode = AdMode::Failing;
  LocalRewardedAds failingAds(queue_, failing, screen_);
  // In failing mode the load still succeeds and the fault appears only at Show, through
  // failedToOpen, without a screen or a reward.
  auto ad = LoadNow(failingAds);
  ASSERT_TRUE(ad);
  std::string openError;
  bool rewarded = false;
  AdHandlers handlers;
  handlers.failedToOpen = [&](const std::string& e) { openError = e; };
  ad->SetHandlers(engine::ForeverToken(), handlers);
  ad->Show(engine::ForeverToken(), [&](const AdReward&) { rewarded = true; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return !openError.empty(); }));
  EXPECT_FALSE(rewarded);
  EXPECT_EQ(screen_.ShownCount(), 0);
}

TEST_F(LocalRewardedAdsTest, DestroyedCallerIsNotRewarded) {
  LocalAdOptions options;
  options.screenSeconds = 0;
  LocalRewardedAds ads(queue_, options, screen_);
  auto ad = LoadNow(ads);
  // The shared pointer serves only as a lifetime token for the reward callback. The handlers use
  // ForeverToken, so closed still arrives and tells the test that the ad has run its course.
  auto panel = std::make_shared<int>(0);
  bool rewarded = false;
  bool closed = false;
  AdHandlers handlers;
  handlers.closed = [&] { closed = true; };
  ad->SetHandlers(engine::ForeverToken(), handlers);
  ad->Show(panel, [&](const AdReward&) { rewarded = true; });
  // The token dies after Show but before the queue is drained, so the reward finds its caller
  // gone.
  panel.reset();
  ASSERT_TRUE(DrainUntil(queue_, [&] { return closed; }));
  EXPECT_FALSE(rewarded);
}

TEST(FakeRewardedAds, TestDecidesWhatAShownAdReports) {
  engine::MainThreadQueue queue;
  FakeRewardedAds ads(queue);
  // The script covers one load. The first request gets null and "no fill", and the second falls
  // back to a usable ad.
  ads.ScriptLoad(nullptr, "no fill");
  std::vector<std::string> errors;
  ads.Load("unit", "kw", engine::ForeverToken(), [&](auto ad, const std::string& e) {
    EXPECT_FALSE(ad);
    errors.push_back(e);
  });
  std::shared_ptr<RewardedAd> loaded;
  ads.Load("unit", "kw", engine::ForeverToken(), [&](auto ad, const std::string&) { loaded = ad; });
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return loaded != nullptr; }));
  EXPECT_EQ(errors, std::vector<std::string>{"no fill"});
  EXPECT_EQ(ads.Loads().size(), 2u);

  int paid = 0;
  int rewards = 0;
  AdHandlers handlers;
  handlers.paid.push_back([&](const AdValue&) { ++paid; });
  loaded->SetHandlers(engine::ForeverToken(), handlers);
  loaded->Show(engine::ForeverToken(), [&](const AdReward&) { ++rewards; });
  // Payment and reward are separate events in the fake, so emitting one must not trigger the
  // other.
  ads.LastAd()->EmitPaid({1000, "USD"});  // revenue without a reward
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return paid == 1; }));
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace services
