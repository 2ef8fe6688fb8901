/*
 * Builds the complete set of local services from the shipped settings and drives them in the order
 * a game session would: availability, login, a write and a read under the member's node, tracking,
 * then a rewarded ad. Answers arrive through one main-thread queue, so the test drains it until
 * each result is there before using it. The files left in a temporary user data folder prove that
 * the services wrote where they were told.
 */
#include "services/ServiceSet.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "services/CloudPath.h"
#include "tests/services/QueueHelpers.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

using services_test::DrainUntil;

// Points the user data folder at a temporary one for the test's length.
class UserDataScope {
 public:
  // The old path is saved in the initializer list, before the body replaces it.
  UserDataScope() : old_(engine::Paths::UserDataDir()) { engine::Paths::SetUserDataDir(dir_.path()); }
  // Runs before the members are destroyed, so the engine no longer points at the folder when
  // TempDir removes it.
  ~UserDataScope() { engine::Paths::SetUserDataDir(old_); }
  const std::filesystem::path& Path() const { return dir_.path(); }

 private:
  testing_support::TempDir dir_;
  std::filesystem::path old_;
};

TEST(LocalServices, ShippedSettingsBuildServicesThatWorkTogether) {
  const char* data = std::getenv("IDLE_DATA_DIR");
  // A screen time of zero seconds keeps the ad from holding up the test.
  auto load = LoadSettings(std::filesystem::path(data ? data : "data") / "settings.json", {},
                           {{"ads_screen_seconds", "0"}});
  ASSERT_TRUE(load.Ok()) << load.ErrorText();
  // Must come before the services are made, so that their files land in the temporary folder.
  UserDataScope userData;
  engine::MainThreadQueue queue;
  auto set = MakeLocalServices(*load.settings, queue);

  std::optional<AvailabilityResult> available;
  set->database->CheckAvailability(engine::ForeverToken(), [&](auto& r) { available = r; });
  std::optional<LoginResponse> login;
  set->account->Login(LoginType::Google, engine::ForeverToken(), [&](auto& r) { login = r; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return available && login; }));
  EXPECT_TRUE(available->available);
  ASSERT_EQ(login->result, AccountResult::Success);

  auto node = UserNodePath(login->memberId);
  ASSERT_TRUE(node.has_value());
  std::optional<ReadResult> read;
  // No drain separates the write from the read; the read must still see the write issued before
  // it.
  set->database->WriteChildren(*node, {{"User_Info", "{\"Stage\":1}"}}, engine::ForeverToken(), {});
  set->database->Read(*node, engine::ForeverToken(), [&](auto& r) { read = r; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return read.has_value(); }));
  // The value was written as JSON text but is read back as a tree, so Stage has a path of its own.
  EXPECT_EQ(read->snapshot.Child("User_Info/Stage").AsWholeNumber(), 1);

  ASSERT_TRUE(set->attribution->Start(AttributionConfigFrom(*set->settings, false)));
  set->attribution->TrackEvent(set->settings->Text("attribution_token_save"));
  set->analytics->LogEvent(Analytics::kEventLogin, {{std::string(Analytics::kEventLogin), login->memberId}});

  std::shared_ptr<RewardedAd> ad;
  set->ads->Load(RewardedAdUnitFrom(*set->settings), set->settings->Text("ads_keyword"), engine::ForeverToken(),
                 [&](auto loaded, auto&) { ad = loaded; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return ad != nullptr; }));
  std::optional<AdReward> reward;
  ad->Show(engine::ForeverToken(), [&](const AdReward& r) { reward = r; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return reward.has_value(); }));

  EXPECT_TRUE(set->account->ShowPage(AccountPage::Terms));
  EXPECT_TRUE(std::filesystem::exists(userData.Path() / "cloud.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(userData.Path() / "account.json"));
  EXPECT_TRUE(std::filesystem::exists(userData.Path() / "analytics.jsonl"));
  EXPECT_TRUE(std::filesystem::exists(userData.Path() / "attribution.jsonl"));
  // Takes the services down while the test still holds the loaded ad, the queue and the folder.
  set.reset();
}

}  // namespace
}  // namespace services
