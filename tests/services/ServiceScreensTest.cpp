// The drawn login, ad and store-confirmation screens in a headless world.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "services/screens/DrawnAdScreen.h"
#include "services/screens/DrawnLoginScreen.h"
#include "services/screens/DrawnStoreConfirm.h"
#include "services/screens/ServiceScreen.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using services::LoginType;

// Shared fixture: the world member is built before SetUp runs, so the static input state is reset
// with a world already standing, and each test starts with a world of its own.
class ServiceScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input and EventSystem are reached through static calls and do not belong to the world, so a
    // pointer held down by one test could carry over into the next without these resets.
    engine::Input::Reset();
    engine::EventSystem::Reset();
  }
  // Finds inactive objects too: the ad test gets its hidden close button through this while
  // Visible still answers false for the same path.
  engine::GameObject* At(const char* path) { return world.world().FindByPath(path); }
  // Active objects only, as a player or the script driver sees them.
  bool Visible(const char* path) { return world.world().Find(path) != nullptr; }
  // Gives a marker text instead of null for a missing object or text, so a plain EXPECT_EQ fails
  // with a readable reason and nothing is dereferenced.
  std::string TextAt(const char* path) {
    engine::GameObject* o = At(path);
    if (!o) return "<missing>";
    auto* t = o->GetComponentInChildren<engine::Text>(true);
    return t ? t->text : "<no text>";
  }
  // Null means either no object at the path or an object without a Button, so callers that are not
  // sure of the path assert on the result before pressing.
  engine::Button* ButtonAt(const char* path) {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  // A finger tap through the input queue and the event system.
  void TapCentreOf(const char* path) {
    engine::GameObject* o = At(path);
    // A fatal assertion ends only this helper; the calling test goes on with its next line.
    ASSERT_NE(o, nullptr) << path;
    auto* rect = engine::RectTransform::Of(*o);
    rect->SyncChain();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (0, 0) and (100,
    // 40) give (50, 20).
    engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Press and release each get a frame of their own, so one tap moves the world on by two
    // frames. Tests that count time must include them.
    engine::InputQueue::PointerDown(centre);
    world.Step();
    engine::InputQueue::PointerUp(centre);
    world.Step();
  }

  testing_support::HeadlessWorld world;
};

// Checks both halves of a modal screen: the tap reaches the login button although the game canvas
// also has a button there, and the answer comes exactly once.
TEST_F(ServiceScreens, TheLoginScreenTakesATapOverTheGameAndAnswersThePickedTypeOnce) {
  // A game canvas with a high sorting order and a button covering the screen.
  engine::GameObject* game = engine::CreateCanvas("Game", 5000);
  int gameTaps = 0;
  engine::Button* cover = engine::CreateButton("Cover", &game->transform(), {}, "", {1080, 1920});
  cover->onClick.AddListener([&gameTaps] { ++gameTaps; });

  services::DrawnLoginScreen screen(world.world());
  std::vector<std::optional<LoginType>> answers;
  // The leading true asks for the title; the test below passes false and finds no Title object.
  screen.Show({true, {LoginType::Google, LoginType::Guest}}, [&](std::optional<LoginType> t) { answers.push_back(t); });
  world.Step();

  EXPECT_EQ(TextAt("ServiceScreens/Login/Title"), "Idle RPG");
  EXPECT_EQ(TextAt("ServiceScreens/Login/Google"), "Google");
  EXPECT_EQ(TextAt("ServiceScreens/Login/Guest"), "Guest");
  ASSERT_NE(ButtonAt("ServiceScreens/Login/Close"), nullptr);

  // The cover button lies under the same point, so a tap that fell through would raise gameTaps to
  // 1.
  TapCentreOf("ServiceScreens/Login/Guest");
  EXPECT_EQ(gameTaps, 0) << "the game below the screen cannot be touched";
  world.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], LoginType::Guest);
  EXPECT_EQ(At("ServiceScreens/Login"), nullptr);
  // Three more frames would bring out a repeated answer after the screen has gone.
  world.Step(3);
  EXPECT_EQ(answers.size(), 1u);
}

// The first press of a frame wins. The answer is the Google type, not the empty one that Close
// would give, although both buttons still exist when pressed.
TEST_F(ServiceScreens, TwoPressesInOneFrameStillAnswerOnce) {
  services::DrawnLoginScreen screen(world.world());
  std::vector<std::optional<LoginType>> answers;
  screen.Show({false, {LoginType::Google}}, [&](std::optional<LoginType> t) { answers.push_back(t); });
  // No frame has run yet, so this also shows that Show builds its objects at once.
  EXPECT_EQ(At("ServiceScreens/Login/Title"), nullptr) << "no logo asked for";

  engine::Button* google = ButtonAt("ServiceScreens/Login/Google");
  engine::Button* close = ButtonAt("ServiceScreens/Login/Close");
  ASSERT_TRUE(google && close);
  // Press is called directly because a tap through TapCentreOf takes two frames and could not put
  // both presses into one.
  google->Press();
  close->Press();  // same frame: the screen is still standing
  world.Step(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], LoginType::Google);
  EXPECT_EQ(At("ServiceScreens/Login"), nullptr);
}

// Closing is an answer too: the callback runs once with an empty optional, which the size check
// tells apart from a callback that did not run.
TEST_F(ServiceScreens, ClosingTheLoginScreenAnswersNoType) {
  services::DrawnLoginScreen screen(world.world());
  std::vector<std::optional<LoginType>> answers;
  screen.Show({true, {LoginType::Google}}, [&](std::optional<LoginType> t) { answers.push_back(t); });
  ButtonAt("ServiceScreens/Login/Close")->Press();
  world.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::nullopt);
}

// Replacing a screen must not leave its caller waiting. The older callback gets an empty answer,
// while the newer one stays silent until its own button is pressed.
TEST_F(ServiceScreens, ANewerScreenOfTheSameKindClosesTheOlderOne) {
  services::DrawnLoginScreen screen(world.world());
  std::vector<std::optional<LoginType>> first, second;
  screen.Show({true, {LoginType::Google}}, [&](std::optional<LoginType> t) { first.push_back(t); });
  // No frame passes between the two calls, so the older screen is replaced before the world has
  // ticked even once.
  screen.Show({true, {LoginType::Guest}}, [&](std::optional<LoginType> t) { second.push_back(t); });
  ASSERT_NE(ButtonAt("ServiceScreens/Login/Guest"), nullptr) << "the path leads to the newer screen";
  world.Step();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], std::nullopt);
  EXPECT_TRUE(second.empty());

  ButtonAt("ServiceScreens/Login/Guest")->Press();
  world.Step();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], LoginType::Guest);
  // The old callback still holds its single answer after the new screen has been used.
  EXPECT_EQ(first.size(), 1u);
}

// A scene load must neither remove the screen nor count as an answer, since a purchase question
// may be open while the game changes scenes.
TEST_F(ServiceScreens, TheScreensStayAcrossSceneChangesAboveEveryGameCanvas) {
  world.world().scenes().Register("Other", [] { engine::CreateCanvas("OtherCanvas", 100); });
  services::DrawnStoreConfirm screen(world.world());
  int answers = 0;
  screen.Show({"gem_1", 1.99, "USD", "Gems"}, [&](bool) { ++answers; });
  world.world().scenes().LoadScene("Other");
  world.Step(2);
  ASSERT_NE(At("ServiceScreens/StoreConfirm/Buy"), nullptr);
  // The order is compared with the shared constant rather than a number, so changing the constant
  // needs no change here.
  EXPECT_EQ(At("ServiceScreens")->GetComponent<engine::Canvas>()->sortingOrder, services::kServiceScreenSortingOrder);
  EXPECT_EQ(answers, 0);
}

// Follows the countdown in real seconds: 1.5 s leave 1.5 and show "2", 1.3 s more leave 0.2 and
// show "1". Scaled by three, the first run alone would count 4.5 s and end the ad.
TEST_F(ServiceScreens, TheAdCountsUnscaledSecondsAndOnlyThenOffersItsCloseButton) {
  engine::Time::SetTimeScale(3);  // the speed switch must not shorten the ad
  services::DrawnAdScreen screen(world.world());
  std::vector<bool> answers;
  screen.Show(3, [&](bool watched) { answers.push_back(watched); });

  EXPECT_EQ(TextAt("ServiceScreens/Ad/Label"), "Ad");
  EXPECT_EQ(TextAt("ServiceScreens/Ad/Countdown"), "3");
  EXPECT_FALSE(Visible("ServiceScreens/Ad/Close"));
  ASSERT_NE(ButtonAt("ServiceScreens/Ad/Close"), nullptr);
  // Press reports false on the hidden button, so even a direct call cannot skip the ad.
  EXPECT_FALSE(ButtonAt("ServiceScreens/Ad/Close")->Press()) << "no closing while it counts";

  world.RunSeconds(1.5f);
  EXPECT_EQ(TextAt("ServiceScreens/Ad/Countdown"), "2");
  world.RunSeconds(1.3f);
  EXPECT_EQ(TextAt("ServiceScreens/Ad/Countdown"), "1");
  EXPECT_FALSE(Visible("ServiceScreens/Ad/Close"));
  // The tap and the step after it use three frames, or 0.05 s, which brings the total to 2.85 s
  // and still leaves the ad running.
  TapCentreOf("ServiceScreens/Ad/Countdown");  // taps on the panel do nothing
  world.Step();
  EXPECT_TRUE(answers.empty());

  // Eighteen more frames bring the total to about 3.15 s, past the three seconds asked for.
  world.RunSeconds(0.3f);
  EXPECT_TRUE(Visible("ServiceScreens/Ad/Close"));
  EXPECT_FALSE(Visible("ServiceScreens/Ad/Countdown"));
  TapCentreOf("ServiceScreens/Ad/Close");
  world.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0]);
  EXPECT_EQ(At("ServiceScreens/Ad"), nullptr);
}

TEST_F(ServiceScreens, AnAdOfNoLengthCanBeClosedAtOnce) {
  services::DrawnAdScreen screen(world.world());
  int answers = 0;
  // The sum tells the cases apart: one watched answer gives 1, two give 2, and any unwatched
  // answer adds 100.
  screen.Show(0, [&](bool watched) { answers += watched ? 1 : 100; });
  // Checked before any frame runs, so a length of zero must show the button within Show itself.
  EXPECT_TRUE(Visible("ServiceScreens/Ad/Close"));
  EXPECT_TRUE(ButtonAt("ServiceScreens/Ad/Close")->Press());
  world.Step();
  EXPECT_EQ(answers, 1);
}

// One button of the confirmation screen, named as in its object path, and the answer it must give.
struct StoreCase {
  const char* button;
  bool confirmed;
};

// Joins the screen fixture with a test parameter, so the test body below runs once for each
// StoreCase.
class StoreConfirmButtons : public ServiceScreens, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreConfirmButtons, TheStoreConfirmShowsTheProductAndAnswersItsButtonOnce) {
  services::DrawnStoreConfirm screen(world.world());
  std::vector<bool> answers;
  screen.Show({"gem_500", 4.99, "USD", "500 보석"}, [&](bool confirmed) { answers.push_back(confirmed); });
  EXPECT_EQ(TextAt("ServiceScreens/StoreConfirm/Title"), "500 보석");
  EXPECT_EQ(TextAt("ServiceScreens/StoreConfirm/Price"), "4.99 USD");

  // The joined string is a temporary that lives until the whole call has returned, so the pointer
  // from c_str stays valid inside TapCentreOf.
  TapCentreOf((std::string("ServiceScreens/StoreConfirm/") + GetParam().button).c_str());
  world.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], GetParam().confirmed);
  EXPECT_EQ(At("ServiceScreens/StoreConfirm"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BuyAndCancel, StoreConfirmButtons,
                         ::testing::Values(StoreCase{"Buy", true}, StoreCase{"Cancel", false}));

// Pins the format: amount, space, currency code. A whole 1200 has no decimals, while 0.5 is filled
// up to two.
TEST(PriceText, ShowsCentsOnlyWhenThePriceHasThem) {
  EXPECT_EQ(services::PriceText(4.99, "USD"), "4.99 USD");
  EXPECT_EQ(services::PriceText(1200, "KRW"), "1200 KRW");
  EXPECT_EQ(services::PriceText(0.5, "EUR"), "0.50 EUR");
}

}  // namespace
