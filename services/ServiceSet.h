#pragma once
// All platform services of one run, built together. The app builds the local
// set from the settings at start-up; game tests build the fake set and script
// it. Members are declared so that the screens and the opener outlive the
// services that use them.
#include <memory>

#include "engine/MainThreadQueue.h"
#include "services/Analytics.h"
#include "services/AssetBundles.h"
#include "services/Attribution.h"
#include "services/CloudDatabase.h"
#include "services/Device.h"
#include "services/FakeCloudDatabase.h"
#include "services/FakePlatformAccount.h"
#include "services/FakeRewardedAds.h"
#include "services/PlatformAccount.h"
#include "services/RewardedAds.h"
#include "services/ScreenPresenters.h"
#include "services/ServerTime.h"
#include "services/Settings.h"
#include "services/Store.h"
#include "services/UrlOpener.h"

namespace services {

struct ServiceSet {
  std::unique_ptr<UrlOpener> opener;
  std::unique_ptr<LoginScreenPresenter> loginScreen;
  std::unique_ptr<AdScreenPresenter> adScreen;
  std::unique_ptr<StoreConfirmPresenter> storeConfirm;

  std::unique_ptr<Device> device;
  std::unique_ptr<CloudDatabase> database;
  std::unique_ptr<PlatformAccount> account;
  std::unique_ptr<RewardedAds> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Store> store;
  std::unique_ptr<ServerTime> serverTime;
  std::unique_ptr<AssetBundles> bundles;

  // Settings the game needs at its calls (ad unit, keyword, tokens...).
  std::unique_ptr<Settings> settings;
};

struct LocalServiceOptions {
  // Headless runs answer the service screens automatically and record the
  // addresses they would open; a windowed run opens them with xdg-open.
  bool headless = true;
  // The clock the automatic ad screen counts down on. Empty: real time. A
  // headless run that steps frames faster than real time passes the world's
  // unscaled game time here, so the ad lasts its seconds of game time.
  SteadyClock screenClock;
  // Presenters to use instead of the automatic ones (null: automatic).
  std::unique_ptr<LoginScreenPresenter> loginScreen;
  std::unique_ptr<AdScreenPresenter> adScreen;
  std::unique_ptr<StoreConfirmPresenter> storeConfirm;
};

// Files go to the user's data folder (engine::Paths::UserDataDir): cloud.sqlite,
// account.json, analytics.jsonl, attribution.jsonl, bundles/.
std::unique_ptr<ServiceSet> MakeLocalServices(const Settings& settings, engine::MainThreadQueue& queue,
                                              LocalServiceOptions options = {});

// The attribution start configuration; `testMode` picks the sandbox
// environment whatever the setting says.
AttributionConfig AttributionConfigFrom(const Settings& settings, bool testMode);
// The rewarded ad unit to load: the game's unit, or the test unit in test mode.
std::string RewardedAdUnitFrom(const Settings& settings);

// Every service as its scriptable double, for game tests.
struct FakeServiceSet {
  explicit FakeServiceSet(engine::MainThreadQueue& queue);
  RecordingUrlOpener opener;
  FakeCloudDatabase database;
  FakePlatformAccount account;
  FakeRewardedAds ads;
  LocalAnalytics analytics{""};
  LocalAttribution attribution{""};
  FakeStore store;
  FakeServerTime serverTime;
  FakeAssetBundles bundles;
  LocalDevice device;
};

}  // namespace services
