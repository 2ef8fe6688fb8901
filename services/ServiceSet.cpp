#include "services/ServiceSet.h"

#include "engine/Paths.h"
#include "services/LocalCloudDatabase.h"
#include "services/LocalPlatformAccount.h"
#include "services/LocalRewardedAds.h"

namespace services {
namespace {

AdMode AdModeFrom(const std::string& text) {
  if (text == "never-ready") return AdMode::NeverReady;
  if (text == "failing") return AdMode::Failing;
  return AdMode::AlwaysReady;
}

PurchaseMode PurchaseModeFrom(const std::string& text) {
  if (text == "decline") return PurchaseMode::Decline;
  if (text == "failing") return PurchaseMode::Failing;
  return PurchaseMode::Confirm;
}

}  // namespace

AttributionConfig AttributionConfigFrom(const Settings& settings, bool testMode) {
  AttributionConfig config;
  config.appToken = settings.Text("attribution_app_token");
  config.environment = testMode || settings.Text("attribution_environment") == "sandbox"
                           ? AttributionEnvironment::Sandbox
                           : AttributionEnvironment::Production;
  config.secret = ParseAppSecret(settings.Text("attribution_app_secret"));
  return config;
}

std::string RewardedAdUnitFrom(const Settings& settings) {
  return settings.Text(settings.Flag("ads_test_mode") ? "ads_test_rewarded_unit_android" : "ads_rewarded_unit_android");
}

std::unique_ptr<ServiceSet> MakeLocalServices(const Settings& settings, engine::MainThreadQueue& queue,
                                              LocalServiceOptions options) {
  const std::filesystem::path userData = engine::Paths::UserDataDir();
  auto set = std::make_unique<ServiceSet>();
  set->settings = std::make_unique<Settings>(settings);
  if (options.headless) {
    set->opener = std::make_unique<RecordingUrlOpener>();
  } else {
    set->opener = std::make_unique<DesktopUrlOpener>();
  }
  set->loginScreen = options.loginScreen ? std::move(options.loginScreen)
                                         : std::make_unique<AutoLoginScreenPresenter>(queue);
  SteadyClock clock = options.screenClock ? options.screenClock : RealSteadyClock();
  set->adScreen = options.adScreen ? std::move(options.adScreen) : std::make_unique<AutoAdScreenPresenter>(queue, clock);
  bool confirm = settings.Text("store_purchase_mode") != "decline";
  set->storeConfirm = options.storeConfirm ? std::move(options.storeConfirm)
                                           : std::make_unique<AutoStoreConfirmPresenter>(queue, confirm);

  LocalDevice::Options device;
  device.networkReachable = settings.Flag("network_reachable");
  set->device = std::make_unique<LocalDevice>(device, *set->opener);

  set->database = std::make_unique<LocalCloudDatabase>(
      queue, userData / "cloud.sqlite", settings.Flag("database_check_available"),
      options.headless ? LocalCloudDatabase::Threading::Inline : LocalCloudDatabase::Threading::Background);

  LocalAccountOptions account;
  account.stateFile = userData / "account.json";
  account.appStatus = settings.Text("account_app_status");
  account.loginResult = settings.Text("account_login_result");
  account.termsUrl = settings.Text("account_terms_url");
  account.privacyUrl = settings.Text("account_privacy_url");
  account.refundUrl = settings.Text("account_refund_url");
  account.customerServiceUrl = settings.Text("customer_service_url");
  set->account = std::make_unique<LocalPlatformAccount>(queue, account, *set->loginScreen, *set->opener);

  LocalAdOptions ads;
  ads.mode = AdModeFrom(settings.Text("ads_mode"));
  ads.screenSeconds = settings.RealNumber("ads_screen_seconds");
  ads.paidValueMicros = settings.WholeNumber("ads_paid_value_micros");
  ads.paidCurrency = settings.Text("ads_paid_currency");
  ads.adapterName = settings.Text("ads_adapter_name");
  set->ads = std::make_unique<LocalRewardedAds>(queue, ads, *set->adScreen);

  set->analytics = std::make_unique<LocalAnalytics>(userData / "analytics.jsonl");
  set->attribution = std::make_unique<LocalAttribution>(userData / "attribution.jsonl");
  set->store = std::make_unique<LocalStore>(queue, *set->storeConfirm, PurchaseModeFrom(settings.Text("store_purchase_mode")),
                                            settings.Text("store_currency"));
  set->serverTime = std::make_unique<HttpServerTime>(queue, settings.Text("server_time_url"),
                                                     settings.RealNumber("server_time_timeout_seconds"));

  LocalAssetBundles::Options bundles;
  std::filesystem::path source = settings.Text("bundles_source_dir");
  bundles.sourceDir = source.is_absolute() ? source : engine::Paths::DataDir() / source;
  bundles.cacheDir = userData / "bundles";
  bundles.networkReachable = settings.Flag("network_reachable");
  set->bundles = std::make_unique<LocalAssetBundles>(queue, bundles);
  return set;
}

FakeServiceSet::FakeServiceSet(engine::MainThreadQueue& queue)
    : database(queue),
      account(queue),
      ads(queue),
      store(queue),
      serverTime(queue),
      bundles(queue),
      device(LocalDevice::Options{}, opener) {}

}  // namespace services
