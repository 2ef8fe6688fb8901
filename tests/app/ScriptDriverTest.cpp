/*
 * Plays short input scripts against the UiDemo scene in a headless world and checks the exit code,
 * line and message that come back. The fixture loads the scene and steps once before each test.
 * Run parses a text and plays it through a new host on that same world, so taps and clock time
 * carry over between runs within one test. The last two tests need no scene: one hands script
 * files to the runner, the other checks the command-line flags.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/DemoScenes.h"
#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

namespace {

class ScriptDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    options.scene = "UiDemo";
    options.width = 108;
    options.height = 192;
    options.sizeGiven = true;
    // Input and EventSystem are reset through static calls, so what an earlier test left there
    // does not reach this one.
    engine::Input::Reset();
    engine::EventSystem::Reset();
    app::RegisterDemoScenes(hw.world());
    hw.world().scenes().LoadScene("UiDemo");
    hw.Step();
  }
  app::ScriptResult Run(const std::string& text) {
    auto parsed = app::ParseScript(text);
    // This check does not stop the run: on a parse error the std::get below throws, so tests must
    // pass well-formed scripts.
    EXPECT_TRUE(std::holds_alternative<std::vector<app::ScriptStep>>(parsed));
    app::HeadlessHost host(hw.world(), options);
    return app::RunScript(std::get<std::vector<app::ScriptStep>>(parsed), host, "test.txt", log);
  }

  testing_support::HeadlessWorld hw;
  app::Options options;
  std::ostringstream log;
};

TEST_F(ScriptDriver, TappingTheButtonMeetsTheExpectation) {
  auto r = Run("tap Canvas/TapButton\nexpect-text Canvas/Counter Taps: 1\n");
  EXPECT_EQ(r.exitCode, app::kScriptPassed) << r.message;
}

TEST_F(ScriptDriver, AWrongExpectationFailsWithItsLineAndWhatWasFound) {
  auto r = Run("tap Canvas/TapButton\n\nexpect-text Canvas/Counter Taps: 7\ntap Canvas/TapButton\n");
  EXPECT_EQ(r.exitCode, app::kScriptFailed);
  EXPECT_EQ(r.line, 3);
  EXPECT_NE(r.message.find("test.txt:3:"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("found \"Taps: 1\""), std::string::npos) << r.message;
}

TEST_F(ScriptDriver, MissingObjectsAndCoveredTapsAreReported) {
  auto r = Run("tap Canvas/Nothing\n");
  EXPECT_EQ(r.exitCode, app::kScriptFailed);
  EXPECT_NE(r.message.find("no object at 'Canvas/Nothing'"), std::string::npos) << r.message;
  // The title is not "x", so the run fails and its message quotes the text it found.
  r = Run("tap Canvas/Languages/Lang_en\nexpect-text Canvas/TopBar/Title x\n");
  EXPECT_NE(r.message.find("found \"<b>UI demo</b>"), std::string::npos) << r.message;
}

TEST_F(ScriptDriver, WaitsCountGameOrRealTime) {
  // At scale 2 one game second takes half a real one, so "wait 1" moves the unscaled clock by 0.5
  // and "wait-real 1" moves the game clock by 2.
  engine::Time::SetTimeScale(2);
  double game = hw.world().clock().time, real = hw.world().clock().unscaledTime;
  ASSERT_EQ(Run("wait 1\n").exitCode, app::kScriptPassed);
  EXPECT_NEAR(hw.world().clock().unscaledTime - real, 0.5, 0.02);
  game = hw.world().clock().time;
  ASSERT_EQ(Run("wait-real 1\n").exitCode, app::kScriptPassed);
  EXPECT_NEAR(hw.world().clock().time - game, 2.0, 0.04);
  // Game time stands still at scale 0, so a wait on it could never end and must fail instead of
  // hanging.
  engine::Time::SetTimeScale(0);
  auto r = Run("wait 1\n");
  EXPECT_EQ(r.exitCode, app::kScriptFailed);
  EXPECT_NE(r.message.find("time scale 0"), std::string::npos) << r.message;
}

TEST_F(ScriptDriver, ScreenshotStepWritesTheFile) {
  testing_support::TempDir dir("idle-script");
  auto file = (dir.path() / "shot.png").string();
  auto r = Run("screenshot \"" + file + "\"\n");
  EXPECT_EQ(r.exitCode, app::kScriptPassed) << r.message;
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(ScriptFile, UnreadableOrMalformedFilesAreRefusedBeforeAnyStep) {
  testing_support::HeadlessWorld hw;
  app::Options options;
  app::HeadlessHost host(hw.world(), options);
  std::ostringstream log;
  auto r = app::RunScriptFile("/no/such/script.txt", host, log);
  EXPECT_EQ(r.exitCode, app::kScriptMalformed);
  testing_support::TempDir dir("idle-script");
  auto file = (dir.path() / "bad.txt").string();
  // The first line is valid and the second is not. A frame count still at 0 shows that the file is
  // parsed as a whole before its first step runs.
  std::ofstream(file) << "frames 5\nfly away\n";
  r = app::RunScriptFile(file, host, log);
  EXPECT_EQ(r.exitCode, app::kScriptMalformed);
  EXPECT_EQ(r.line, 2);
  EXPECT_EQ(hw.world().clock().frameCount, 0) << "nothing ran";
}

TEST(CommandLineFlags, ReadScreenshotScriptSceneAndSize) {
  auto r = app::ParseCommandLine({"--headless", "--screenshot", "a.png", "--script", "s.txt", "--scene", "UiDemo",
                                  "--size", "720x1280"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.screenshot, "a.png");
  EXPECT_EQ(r.options.script, "s.txt");
  EXPECT_EQ(r.options.scene, "UiDemo");
  EXPECT_EQ(r.options.width, 720);
  EXPECT_EQ(r.options.height, 1280);
  EXPECT_TRUE(r.options.sizeGiven);
  // A size without a height, a zero size and a flag without its value must each give an error
  // text.
  EXPECT_NE(app::ParseCommandLine({"--size", "720"}).error, "");
  EXPECT_NE(app::ParseCommandLine({"--size", "0x0"}).error, "");
  EXPECT_NE(app::ParseCommandLine({"--screenshot"}).error, "");
}

}  // namespace
