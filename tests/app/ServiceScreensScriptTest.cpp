// The drawn service screens as a script and the renderer meet them: reached
// by path, drawn above the game.
#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/CommandLine.h"
#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/ScriptParser.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "render/Offscreen.h"
#include "services/screens/DrawnAdScreen.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class DrawnAdScreenInTheApp : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::EventSystem::Reset();
    // A bright game canvas with a high sorting order under the ad.
    engine::GameObject* game = engine::CreateCanvas("Game", 5000);
    engine::CreateImage("Backdrop", &game->transform(), {}, {1080, 1920}, {}, engine::Color::White());
    options.width = 108;
    options.height = 192;
    options.sizeGiven = true;
    screen.Show(2, [this](bool watched) { answers.push_back(watched); });
    hw.Step();
  }
  app::ScriptResult Run(const std::string& text) {
    auto parsed = app::ParseScript(text);
    EXPECT_TRUE(std::holds_alternative<std::vector<app::ScriptStep>>(parsed));
    app::HeadlessHost host(hw.world(), options);
    return app::RunScript(std::get<std::vector<app::ScriptStep>>(parsed), host, "ad.txt", log);
  }

  testing_support::HeadlessWorld hw;
  services::DrawnAdScreen screen{hw.world()};
  app::Options options;
  std::ostringstream log;
  std::vector<bool> answers;
};

TEST_F(DrawnAdScreenInTheApp, AScriptCanCloseTheAdOnlyAfterWaitingItOut) {
  auto early = Run("expect-text ServiceScreens/Ad/Countdown 2\ntap ServiceScreens/Ad/Close\n");
  EXPECT_EQ(early.exitCode, app::kScriptFailed);
  EXPECT_EQ(early.line, 2) << early.message;

  auto watched = Run("wait-real 2.1\ntap ServiceScreens/Ad/Close\nframes 1\n");
  EXPECT_EQ(watched.exitCode, app::kScriptPassed) << watched.message;
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0]);
}

TEST_F(DrawnAdScreenInTheApp, TheAdDimsTheWholeGameAndShowsItsCountdown) {
  render::OffscreenRenderer r(540, 960);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(hw.world());
  // Kept in the test's working folder (the build tree) for a look.
  EXPECT_TRUE(r.SavePng("service_screen_ad.png")) << r.error();
  for (auto [x, y] : {std::pair{10, 10}, {530, 950}, {270, 700}}) {
    const engine::Color c = *r.Pixel(x, y);
    EXPECT_LT(c.r + c.g + c.b, 1.0f) << "the white game shows through at " << x << "," << y;
  }
  // The countdown sits at the centre in a warm colour over the dark panel.
  int lit = 0;
  for (int y = 440; y < 520; ++y) {
    for (int x = 230; x < 310; ++x) {
      const engine::Color c = *r.Pixel(x, y);
      if (c.r > 0.6f && c.b < 0.5f) ++lit;
    }
  }
  EXPECT_GT(lit, 100) << "the countdown's digit is drawn";
}

}  // namespace
