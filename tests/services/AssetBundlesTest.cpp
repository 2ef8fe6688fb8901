/*
 * Runs the local asset bundles against a source folder and a cache inside a temporary directory. A
 * label names a folder below the source, and downloading it fills the cache, which the tests
 * observe through the remaining size. Size answers arrive through the main thread queue, so
 * SizeNow drains it, while a download is an object that is polled.
 */
#include "services/AssetBundles.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/services/QueueHelpers.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

class LocalAssetBundlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "source/Texture/ui");
    std::filesystem::create_directories(dir_.path() / "source/Sound");
    // With the 1000 bytes of b.png this makes the 301000 expected for Texture. Sound stays empty,
    // so it is a known label with nothing to fetch.
    std::ofstream(dir_.path() / "source/Texture/ui/a.png") << std::string(300000, 'a');
    std::ofstream(dir_.path() / "source/Texture/b.png") << std::string(1000, 'b');
  }

  LocalAssetBundles::Options Options(bool reachable = true) const {
    return {dir_.path() / "source", dir_.path() / "cache", reachable};
  }

  std::pair<int64_t, std::string> SizeNow(AssetBundles& bundles, const std::string& label) {
    std::optional<std::pair<int64_t, std::string>> answer;
    bundles.GetDownloadSize(label, engine::ForeverToken(), [&](int64_t b, const std::string& e) { answer = {b, e}; });
    EXPECT_TRUE(services_test::DrainUntil(queue_, [&] { return answer.has_value(); }));
    // The -1 keeps a missing answer apart from a true size of 0.
    return answer.value_or(std::pair<int64_t, std::string>{-1, "no answer"});
  }

  testing_support::TempDir dir_;
  engine::MainThreadQueue queue_;
};

TEST_F(LocalAssetBundlesTest, DownloadFillsTheCacheUntilNothingIsLeft) {
  LocalAssetBundles bundles(queue_, Options());
  EXPECT_EQ(SizeNow(bundles, "Texture").first, 301000);
  EXPECT_EQ(SizeNow(bundles, "Sound").first, 0);

  auto download = bundles.DownloadDependencies("Texture");
  float last = 0;
  bool monotonic = true;
  ASSERT_TRUE(services_test::DrainUntil(queue_, [&] {
    // Progress is sampled at each check of the condition and may stand still but not fall.
    float now = download->PercentComplete();
    monotonic = monotonic && now >= last;
    last = now;
    return download->IsDone();
  }));
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(download->Status(), DownloadStatus::Succeeded);
  EXPECT_FLOAT_EQ(download->PercentComplete(), 1.0f);
  bundles.Release(download);
  // Releasing the handle leaves the cached files in place, so nothing remains to download.
  EXPECT_EQ(SizeNow(bundles, "Texture").first, 0);
  EXPECT_TRUE(bundles.CachedFile("Texture", "ui/a.png").has_value());
  // This path leads back to a cached file but climbs out of the label's folder on the way, so it
  // is refused.
  EXPECT_FALSE(bundles.CachedFile("Texture", "../Texture/ui/a.png").has_value());
}

TEST_F(LocalAssetBundlesTest, UnknownLabelsBadLabelsAndNoNetworkFail) {
  LocalAssetBundles bundles(queue_, Options());
  // Texture/ui does exist in the source; it fails because a label must be a single folder name.
  for (const char* label : {"Material", "../source", "", "Texture/ui"}) {
    auto [bytes, error] = SizeNow(bundles, label);
    EXPECT_EQ(bytes, 0) << label;
    EXPECT_FALSE(error.empty()) << label;
    auto download = bundles.DownloadDependencies(label);
    // A refused label is finished on return, without draining the queue.
    EXPECT_TRUE(download->IsDone());
    EXPECT_EQ(download->Status(), DownloadStatus::Failed) << label;
  }
  LocalAssetBundles offline(queue_, Options(false));
  EXPECT_FALSE(offline.NetworkReachable());
  auto download = offline.DownloadDependencies("Texture");
  EXPECT_EQ(download->Status(), DownloadStatus::Failed);
  EXPECT_NE(download->Error().find("network"), std::string::npos);
}

}  // namespace
}  // namespace services
