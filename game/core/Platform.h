#pragma once
// The platform services the game talks to (cloud database, account, server
// time, asset bundles, device, analytics, attribution, ads, store, settings).
// The app hands in the local services at start-up and tests hand in their
// doubles; the game reaches them only through here. A service that was not
// handed in is null, and the callers treat that as "not available".
namespace services {
class CloudDatabase;
class PlatformAccount;
class ServerTime;
class AssetBundles;
class Device;
class Analytics;
class Attribution;
class RewardedAds;
class Store;
class Settings;
}  // namespace services

struct Platform_Services {
  services::CloudDatabase* database = nullptr;
  services::PlatformAccount* account = nullptr;
  services::ServerTime* serverTime = nullptr;
  services::AssetBundles* bundles = nullptr;
  services::Device* device = nullptr;
  services::Analytics* analytics = nullptr;
  services::Attribution* attribution = nullptr;
  services::RewardedAds* ads = nullptr;
  services::Store* store = nullptr;
  const services::Settings* settings = nullptr;
};

class Platform {
 public:
  static Platform_Services& Get();
  // Replaces every service at once (the app at start-up, a test in its set-up).
  static void Use(const Platform_Services& services);
  static void Clear();
};
