/*
 * Checks how the game picks a language, looks up texts and puts them on widgets. Start sets the
 * device language and runs Init, which chooses the language code and loads the table that SetUp
 * wrote to a temporary data folder. After that, Localization_Manager answers by key, and LocalText
 * and Get_Data pass text and font on to a Text component. Stepping the headless world is what
 * starts the components.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/core/LocalText.h"
#include "game/core/Localization_Manager.h"
#include "game/core/Text_Format.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Key 1036 stands twice, 2000 has no text at all and 2001 has just its first language, so loading
// meets the odd rows together with good ones.
constexpr const char* kTexts =
    "index,kr,en,jp,zh-chs,zh-cht,vn,fr\n"
    "1003,k-1003,Not enough,j-1003,s-1003,t-1003,v-1003,f-1003\n"
    "1036,k,You got {0} gems,j,s,t,v,f {0}\n"
    "1036,k,second,j,s,t,v,f\n"
    "2000\n"
    "2001,only kr\n";

// Init reads its table from a file, so these tests need a real folder and a world, not just a
// table given as text.
class Localisation : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    previousData_ = engine::Paths::DataDir();
    std::filesystem::create_directories(data_.path() / "Datas");
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before Init opens it.
    std::ofstream(data_.path() / "Datas" / "String_Localization.csv") << kTexts;
    world_ = std::make_unique<testing_support::HeadlessWorld>();
    engine::Paths::SetDataDir(data_.path());
    // Set after the base reset, which would undo it. The lambda reads device_ when it is called,
    // so Start can change the language without setting it again.
    Localization_Manager::Device_Language = [this] { return device_; };
  }
  // The world goes first, while its data folder is still set. The old folder is then put back, or
  // later tests would look for their data in this one.
  void TearDown() override {
    world_.reset();
    engine::Paths::SetDataDir(previousData_);
    CoreFixture::TearDown();
  }
  // May be called several times in one test; the language is then chosen afresh.
  void Start(const std::string& device) {
    device_ = device;
    Base_Manager::s_Local->Init();
  }

  testing_support::TempDir data_{"texts"};
  std::filesystem::path previousData_;
  std::unique_ptr<testing_support::HeadlessWorld> world_;
  std::string device_ = "English";
};

TEST_F(Localisation, DeviceLanguagePicksTheCodeAndFont) {
  const std::pair<const char*, const char*> cases[] = {
      {"ChineseTraditional", "zh-cht"}, {"Chinese", "zh-chs"}, {"ChineseSimplified", "zh-chs"},
      {"French", "fr"},                 {"Japanese", "jp"},    {"Korean", "kr"},
      {"Vietnamese", "vn"},             {"German", "en"},      {"English", "en"},
  };
  // German has no column in the table and falls back to English, and plain Chinese counts as
  // simplified.
  for (auto [device, code] : cases) {
    Start(device);
    EXPECT_EQ(Localization_Manager::LocalAccess, code) << device;
  }
  Start("ChineseTraditional");
  EXPECT_EQ(Localization_Manager::Text("1003"), "t-1003");
  EXPECT_EQ(Base_Manager::s_Local->FontCheck(), "Font/NotoSansTC");
  EXPECT_EQ(Base_Manager::s_Local->FontCheck_Text(), "Font/NotoSansTc");
  Start("Vietnamese");
  EXPECT_EQ(Localization_Manager::Text("1003"), "v-1003");
  // Vietnamese has no font of its own and shares the Japanese one.
  EXPECT_EQ(Base_Manager::s_Local->FontCheck(), "Font/NotoSansJP");
  EXPECT_FALSE(engine::Preferences::HasKey("LOCAL")) << "the device's choice is not stored";
}

TEST_F(Localisation, StoredLanguageWinsAndAnUnknownOneIsIgnored) {
  engine::Preferences::SetString("LOCAL", "jp");
  Start("Korean");
  EXPECT_EQ(Localization_Manager::LocalAccess, "jp");
  // A stored code that is not known is logged and skipped, so the choice falls back to the device
  // and gives kr.
  engine::Preferences::SetString("LOCAL", "de");
  engine::LogCapture log;
  Start("Korean");
  EXPECT_EQ(Localization_Manager::LocalAccess, "kr");
  EXPECT_TRUE(log.Contains("unknown language 'de'"));
}

TEST_F(Localisation, MissingKeyShowsTheKeyAndDuplicateKeepsTheFirst) {
  engine::LogCapture log;
  Start("English");
  EXPECT_TRUE(log.Contains("key '1036' appears again"));
  EXPECT_EQ(Localization_Manager::Text("1036"), "You got {0} gems");
  // A missing key comes back as its own text, so a gap shows up on screen instead of as a blank.
  EXPECT_EQ(Localization_Manager::Text("9999"), "9999");
  EXPECT_EQ(Localization_Manager::Get("9999").Get_Data_ForLocal("fr"), "9999");
  EXPECT_TRUE(log.Contains("no text for key '9999'"));
  EXPECT_EQ(Localization_Manager::local_Data.count("2000"), 0u) << "a row with only its key is skipped";
  EXPECT_EQ(Localization_Manager::local_Data.count("2001"), 1u);
  // A known key with an unknown language code gives an empty string, not the key.
  EXPECT_EQ(Localization_Manager::Get("1003").Get_Data_ForLocal("xx"), "");
}

// Doubled braces become single ones. A placeholder with no argument, a name in braces or an
// unclosed brace stays as written; with the arguments 3 and x, {0}{1}{0} gives 3x3.
TEST(TextFormat, FillsPlaceholdersAndKeepsStrayBraces) {
  const std::pair<const char*, const char*> cases[] = {
      {"You got {0} gems", "You got 3 gems"},
      {"{0}{1}{0}", "3x3"},
      {"{{0}} literal", "{0} literal"},
      {"stray { brace", "stray { brace"},
      {"stray } brace", "stray } brace"},
      {"{2} has no argument", "{2} has no argument"},
      {"{word}", "{word}"},
      {"open {0", "open {0"},
      {"", ""},
  };
  for (auto [format, shown] : cases) EXPECT_EQ(Text_Format::Format(format, {"3", "x"}), shown) << format;
}

TEST_F(Localisation, LocalTextFillsItsWidgetAtStart) {
  Start("English");
  auto& world = world_->world();
  engine::GameObject* label = world.CreateObject("Label");
  auto* text = label->AddComponent<engine::Text>();
  text->font = "Font/Designer";
  auto* local = label->AddComponent<LocalText>();
  local->TextNumber = "1036";
  local->SubText = "3";
  local->PlusText = "!";
  local->NoneFont = true;
  // The first step starts the component, so its fields must be set by now. SubText fills {0} and
  // PlusText goes at the end, while NoneFont keeps the designer's font.
  world_->Step();
  EXPECT_EQ(text->text, "You got 3 gems!");
  EXPECT_EQ(text->font, "Font/Designer");

  local->NoneFont = false;
  local->SubText.clear();
  // Init writes to the widget at once, with no further step. The empty second argument means the
  // current language, and PlusText still applies.
  local->Init("1003", "");
  EXPECT_EQ(text->text, "Not enough!");
  EXPECT_EQ(text->font, "Font/UI_BMJUA");
  local->NoneFont = true;
  local->Init("1003", "zh-chs");
  EXPECT_EQ(text->text, "s-1003!");
  EXPECT_EQ(text->font, "Font/NotoSansSC") << "a language given sets its font whatever NoneFont says";
}

TEST_F(Localisation, LocalTextLeftAloneWhenAskedAndWithoutWidget) {
  Start("English");
  auto& world = world_->world();
  engine::GameObject* label = world.CreateObject("Label");
  auto* text = label->AddComponent<engine::Text>();
  text->text = "designed";
  auto* local = label->AddComponent<LocalText>();
  local->TextNumber = "1003";
  // Makes LocalText leave the designed text alone, even though its key has a text.
  local->ReturnFalse = true;
  engine::GameObject* bare = world.CreateObject("Bare");
  // There is no Text component here, and the step must get through without one.
  bare->AddComponent<LocalText>()->TextNumber = "1003";
  world_->Step();
  EXPECT_EQ(text->text, "designed");
}

// Passing an object returns the text and also sets the current language's font on that object's
// Text component.
TEST_F(Localisation, GetDataWithATargetSetsItsFont) {
  Start("Japanese");
  engine::GameObject* label = world_->world().CreateObject("Label");
  auto* text = label->AddComponent<engine::Text>();
  EXPECT_EQ(Localization_Manager::Get("1003").Get_Data(label), "j-1003");
  EXPECT_EQ(text->font, "Font/NotoSansJP");
}

}  // namespace
