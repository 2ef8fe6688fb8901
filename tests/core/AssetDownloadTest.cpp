// The first-start download: the size check, the download of each label in
// turn, and the hand-over to the rest of the start-up only when all is there.
#include <gtest/gtest.h>

#include "game/core/Addressable_Manager.h"
#include "game/core/Base_Manager.h"
#include "services/AssetBundles.h"
#include "tests/core/PlatformFixture.h"

namespace {

// Starts the game on fake bundles and records what the download flow reports: hand-overs to the
// rest of the start-up, closings of the panel and labels that failed. Tests set the sizes or the
// missing network before Boot, so that the size check already meets them.
class AssetDownload : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Base_Manager::Title_Loading = [this] { ++handOvers_; };
    Shell_Seams::Download_DisableObjCounting = [this] { ++panelClosed_; };
    Shell_Seams::Download_Failed = [this](const std::string& label, const std::string&) { failed_.push_back(label); };
  }
  services::FakeAssetBundles& bundles() { return fakes_->bundles; }
  Addressable_Manager& am() { return *Base_Manager::s_Addressable; }
  int handOvers_ = 0;
  int panelClosed_ = 0;
  std::vector<std::string> failed_;
};

// No label has been given a size, so none needs fetching. Four size queries go out, yet the
// hand-over must happen once, not once per answer.
TEST_F(AssetDownload, NothingToDownloadHandsOverOnceEveryAnswerIsIn) {
  Boot();
  Step(3);
  EXPECT_EQ(bundles().SizeQueries(), (std::vector<std::string>{"Material", "Texture", "Skill", "Sound"}));
  EXPECT_EQ(bundles().UnloadCount(), 1);
  EXPECT_EQ(handOvers_, 1);
  EXPECT_TRUE(opened_.empty());
}

// Only the labels with a size are listed, in the order of the queries. The total is their sum:
// 3,000,000 + 1,500,000 = 4,500,000.
TEST_F(AssetDownload, TwoLabelsToFetchAreDownloadedInTurnThenHandOver) {
  bundles().SetSize("Texture", 3'000'000);
  bundles().SetSize("Sound", 1'500'000);
  Boot();
  Step(3);
  EXPECT_EQ(opened_, (std::vector<Panel>{Panel::Download_Resources}));
  EXPECT_EQ(am().Labelnames, (std::vector<std::string>{"Texture", "Sound"}));
  EXPECT_EQ(am().DataAcount, 2);
  EXPECT_EQ(am().DataValue, 4'500'000);
  EXPECT_EQ(handOvers_, 0);

  // The panel's button downloads the first label.
  Base_Manager::s_instance->OnClick_BundleDown(am().Labelnames.front());
  auto texture = bundles().DownloadOf("Texture");
  ASSERT_NE(texture, nullptr);
  texture->SetProgress(0.5f);
  Step(2);
  // The percentage belongs to the current label alone: half of Texture shows 0.5, although it is
  // only a third of the total.
  EXPECT_FLOAT_EQ(am().Percentage, 0.5f);
  texture->Finish(true);
  Step(2);
  auto sound = bundles().DownloadOf("Sound");
  ASSERT_NE(sound, nullptr) << "the next label follows on its own";
  // One finished label out of two must not start the hand-over yet.
  EXPECT_EQ(handOvers_, 0);
  sound->Finish(true);
  Step(2);
  EXPECT_TRUE(am().Labelnames.empty());
  EXPECT_EQ(panelClosed_, 1);
  EXPECT_EQ(handOvers_, 1);
  EXPECT_EQ(bundles().Released(), (std::vector<std::string>{"Texture", "Sound"}));
}

TEST_F(AssetDownload, AFailedDownloadIsReportedDoesNotHandOverAndCanBeRetried) {
  bundles().SetSize("Skill", 10);
  Boot();
  Step(3);
  Base_Manager::s_instance->OnClick_BundleDown("Skill");
  bundles().DownloadOf("Skill")->Finish(false, "disk full");
  Step(2);
  EXPECT_EQ(failed_, (std::vector<std::string>{"Skill"}));
  EXPECT_EQ(handOvers_, 0);
  EXPECT_EQ(am().Labelnames, (std::vector<std::string>{"Skill"}));

  // The failed label is still listed, so the same button call can fetch it again, and this success
  // brings the first hand-over.
  Base_Manager::s_instance->OnClick_BundleDown("Skill");
  bundles().DownloadOf("Skill")->Finish(true);
  Step(2);
  EXPECT_EQ(handOvers_, 1);
}

// Without a network the flow stops before the size check: the network panel opens, no query goes
// out and nothing is handed over.
TEST_F(AssetDownload, NoNetworkOpensTheNetworkPanelAndAsksNothing) {
  bundles().SetReachable(false);
  Boot();
  Step(3);
  EXPECT_EQ(opened_, (std::vector<Panel>{Panel::Network_Finder}));
  EXPECT_TRUE(bundles().SizeQueries().empty());
  EXPECT_EQ(handOvers_, 0);
}

}  // namespace
