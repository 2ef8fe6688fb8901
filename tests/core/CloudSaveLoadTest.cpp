// Login, the first save of a new player, the load of a returning one, and
// the rules that keep a default state from ever overwriting a stored one.
#include <gtest/gtest.h>

#include "game/core/Base_Manager.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/FirebaseDB.h"
#include "game/core/Save_Layout.h"
#include "game/core/Tycoon_Manager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/LocalCloudDatabase.h"
#include "services/Settings.h"
#include "tests/core/PlatformFixture.h"
#include "tests/core/RecordDump.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::ordered_json;

// The children that the first save of a new player must create under the account's node.
const char* const kChildren[] = {"User_Info", "Character", "Relic", "Tycoon", "Archievement", "IAP", "Equipment"};

// An event of that name carrying the account id (the database's own "login" has none).
bool HasAccountEvent(const services::LocalAnalytics& a, const std::string& name) {
  for (const auto& e : a.Events()) {
    // The name alone is not enough, so the event must also carry exactly one parameter. Its type
    // is tested before std::get, which throws on a value of another type.
    if (e.name != name || e.parameters.size() != 1) continue;
    if (std::get_if<std::string>(&e.parameters[0].value) &&
        std::get<std::string>(e.parameters[0].value) == "member0001") {
      return true;
    }
  }
  return false;
}

class CloudSaveLoad : public PlatformFixture {};

// No earlier login type is set, so the start has to go through the login screen. Nothing is stored
// for the account either, so the event must be "sign_up" and not "login".
TEST_F(CloudSaveLoad, FirstStartShowsTheLoginScreenAndCreatesTheSevenChildren) {
  Boot();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(fakes_->account.LoginScreens().size(), 1u);
  EXPECT_TRUE(HasAccountEvent(fakes_->analytics, "sign_up"));
  EXPECT_FALSE(HasAccountEvent(fakes_->analytics, "login"));
  auto node = fakes_->database.Stored("Users/member0001");
  ASSERT_TRUE(node.has_value());
  for (const char* child : kChildren) EXPECT_TRUE(node->contains(child)) << child;
  EXPECT_EQ((*node)["User_Info"]["Stage"], 0);
  // The six timers are stored as one text with slashes between them.
  EXPECT_EQ((*node)["Tycoon"]["Timer_List"], "0/0/0/0/0/0");
}

TEST_F(CloudSaveLoad, LaterStartLogsInWithoutTheScreenAndLoadsTheStoredState) {
  // The remembered login type is what lets this start log in without showing the screen.
  fakes_->account.SetLastLoginType(services::LoginType::Google);
  Data stored;
  stored.Stage = 57;
  stored.Coin = 1.5e12;
  ordered_json node = ordered_json::object();
  node["User_Info"] = Save_Layout::User_Info(stored);
  // The level is stored as the text "4" and must load as the number 4. S_Wood is left out, so it
  // has to keep its default of 200.
  node["Tycoon"] = {{"Level", "4"}, {"Timer_List", "10/0/0/0/0/0"}};
  fakes_->database.Put("Users/member0001", node);
  Boot();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_TRUE(fakes_->account.LoginScreens().empty());
  EXPECT_TRUE(HasAccountEvent(fakes_->analytics, "login"));
  EXPECT_FALSE(HasAccountEvent(fakes_->analytics, "sign_up"));
  EXPECT_EQ(Data_Manager::data.Stage, 57);
  EXPECT_EQ(Data_Manager::data.Coin, 1.5e12);
  EXPECT_EQ(Tycoon_Manager::tycoon_Data.Level, 4);
  EXPECT_EQ(Tycoon_Manager::tycoon_Data.S_Wood, 200) << "members the node lacks keep their defaults";
}

TEST_F(CloudSaveLoad, NoSaveReachesTheDatabaseBeforeTheStateHasLoaded) {
  fakes_->account.SetLastLoginType(services::LoginType::Google);
  fakes_->database.Put("Users/member0001", {{"User_Info", {{"Stage", 90}}}});
  // Makes the first read fail, so the stored Stage 90 exists but has not reached the game. A save
  // sent now would put the default state over it.
  fakes_->database.ScriptRead(services::ReadOutcome::Faulted, "offline");
  Boot();
  RunSeconds(40);  // two rounds of the save loop
  EXPECT_FALSE(ZaziRor_Manager::GetDataSuccess);
  EXPECT_TRUE(fakes_->database.Writes().empty());
  // The save loop did come round, and its saves were counted as held back instead of being
  // written.
  EXPECT_GE(Base_Manager::s_DB->Saves_Held_Back(), 2);
  EXPECT_EQ((*fakes_->database.Stored("Users/member0001"))["User_Info"]["Stage"], 90);

  // A touch on the title tries again; only one load runs at a time.
  Base_Manager::s_DB->RetryLoad();
  Base_Manager::s_DB->RetryLoad();
  // The failed read and one retry make two. The second RetryLoad came while the first was still
  // running and must not add a third.
  EXPECT_EQ(fakes_->database.Reads().size(), 2u);
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Data_Manager::data.Stage, 90);
  RunSeconds(16);
  EXPECT_FALSE(fakes_->database.Writes().empty()) << "once loaded, the save loop writes";
  // Still 90 after a write, so what went out was the loaded state and not the defaults.
  EXPECT_EQ((*fakes_->database.Stored("Users/member0001"))["User_Info"]["Stage"], 90);
}

// One result of the automatic login and what must follow from it: the login counts as done, the
// app is asked to quit, or a popup opens. No case in the table sets more than one of the three.
struct LoginCase {
  const char* name;
  services::AccountResult result;
  bool loggedIn;
  bool quits;
  bool popup;
};

class AutoLogin : public PlatformFixture, public testing::WithParamInterface<LoginCase> {};

TEST_P(AutoLogin, EachAnswerOfTheAutomaticLoginDoesWhatTheGameExpects) {
  const LoginCase& c = GetParam();
  fakes_->account.SetLastLoginType(services::LoginType::Google);
  services::LoginResponse r;
  r.result = c.result;
  // The member id and the status text are filled in for every case, so the different outcomes can
  // come only from the result code.
  r.memberId = "member0001";
  r.appStatusJson = "{\"status\":\"maintenance\"}";
  fakes_->account.ScriptLogin(r);
  Boot();
  Step(10);
  EXPECT_EQ(ZaziRor_Manager::GetLoginSuccess, c.loggedIn);
  EXPECT_EQ(fakes_->device.QuitRequested(), c.quits);
  EXPECT_EQ(fakes_->account.Popups().size(), c.popup ? 1u : 0u);
  // An automatic login that fails or is cancelled does not fall back to the login screen by
  // itself.
  EXPECT_TRUE(fakes_->account.LoginScreens().empty());
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, AutoLogin,
    testing::Values(LoginCase{"Success", services::AccountResult::Success, true, false, false},
                    LoginCase{"Cancelled", services::AccountResult::Cancelled, false, false, false},
                    LoginCase{"Failed", services::AccountResult::Failed, false, false, false},
                    LoginCase{"Maintenance", services::AccountResult::Maintenance, false, false, true},
                    LoginCase{"UpdateNeeded", services::AccountResult::UpdateNeeded, false, false, true},
                    LoginCase{"AppClose", services::AccountResult::AppClose, false, true, false},
                    LoginCase{"Exit", services::AccountResult::Exit, false, false, false}),
    [](const testing::TestParamInfo<LoginCase>& param) { return std::string(param.param.name); });

// Fills every saved field of every record with a value unlike its default.
void FillEverything() {
  Field_Fill fill;
  Data_Manager::data.ForEachField(fill);
  Base_Manager::s_Data->IAP_Class.ForEachField(fill);
  // Countdowns below zero stand still, so the frames between the save and the
  // comparison do not move them; offers come back as whole seconds.
  IAPClass& iap = Base_Manager::s_Data->IAP_Class;
  // A filled value of 7.3 would become -7: below zero so that it stands still, and whole so that
  // nothing is lost when it is stored as seconds.
  for (double* offer : iap.Offer_Countdowns()) {
    *offer = -std::round(*offer);
  }
  Tycoon_Manager::tycoon_Data.ForEachField(fill);
  // The town's timers and buffs are turned negative too, but keep their fractions.
  for (auto& t : Tycoon_Manager::tycoon_Data.Timer_List) t = -t;
  for (auto& b : Tycoon_Manager::tycoon_Data.Buff) b = -b;
  for (auto& slot : Base_Manager::T_Class) slot.ForEachSavedField(fill);
  for (auto& [k, v] : Character_Manager::Character_Holder) v.ForEachSavedField(fill);
  for (auto& [k, v] : Data_Manager::Relics_Holder) v.ForEachSavedField(fill);
  for (auto& [k, v] : Data_Manager::Equipment_Holder) v.ForEachSavedField(fill);
  for (auto& [k, v] : Data_Manager::Archievement_Holder) v.ForEachSavedField(fill);
  // Eight slots with a gap between the used ones, so that a load which closed the gap or moved a
  // hero would show in the comparison.
  Character_Manager::Equipment_Character = {"Bow", "", "Axe", "Wizard", "", "", "", ""};
}

// Turns the records that FillEverything fills into a list of texts in a fixed order, so that two
// dumps can be compared index by index. A new record has to be added to both functions, or its
// loss in a save would go unseen.
std::vector<std::string> DumpEverything() {
  std::vector<std::string> out;
  Data_Manager::data.ForEachField(Field_Dump{out, "Data."});
  Base_Manager::s_Data->IAP_Class.ForEachField(Field_Dump{out, "IAP."});
  Tycoon_Manager::tycoon_Data.ForEachField(Field_Dump{out, "Town."});
  for (auto& slot : Base_Manager::T_Class) slot.ForEachSavedField(Field_Dump{out, "Training."});
  for (auto& [k, v] : Character_Manager::Character_Holder) v.ForEachSavedField(Field_Dump{out, k + "."});
  for (auto& [k, v] : Data_Manager::Relics_Holder) v.ForEachSavedField(Field_Dump{out, "Relic" + k + "."});
  for (auto& [k, v] : Data_Manager::Equipment_Holder) v.ForEachSavedField(Field_Dump{out, k + "."});
  for (auto& [k, v] : Data_Manager::Archievement_Holder) v.ForEachSavedField(Field_Dump{out, k + "."});
  for (const auto& slot : Character_Manager::Equipment_Character) out.push_back("Party=" + slot);
  return out;
}

// The first run fills and saves the state into a database file and is then torn down completely.
// The second run loads from the same file, and its dump must equal the one taken before the save.
TEST_F(CloudSaveLoad, EveryFieldOfEveryRecordSurvivesASaveAndALoadThroughTheLocalDatabase) {
  testing_support::TempDir folder("idle-cloud");
  std::vector<std::string> saved;
  {
    auto db = std::make_unique<services::LocalCloudDatabase>(world_->world().mainQueue(), folder.path() / "cloud.sqlite");
    // The platform gets a plain pointer while the test owns the database, so the database must
    // live until Platform::Clear.
    UseServices(db.get());
    Boot();
    ASSERT_TRUE(StepUntilReady());
    // Filled only after the load is done, since loading would otherwise overwrite the values.
    FillEverything();
    // The fields the load never reads keep their defaults on the way back.
    Data& d = Data_Manager::data;
    // A default-built record supplies the values. They are put back before the dump, so that the
    // saved list holds only what a load can return.
    Data fresh;
    d.DungeonLevel = fresh.DungeonLevel;
    d.Hero_Count = fresh.Hero_Count;
    d.Relic_Count = fresh.Relic_Count;
    d.Equipment_Count = fresh.Equipment_Count;
    d.Rewarded = fresh.Rewarded;
    saved = DumpEverything();
    Base_Manager::s_DB->Save(DB_State::Info, false);
    // The order matters: the platform lets go of the database before it is destroyed, and the
    // world goes last because its queue still receives the database's final answers.
    Platform::Clear();
    db.reset();  // finishes its queued writes; answers go to the world's queue
    world_.reset();
  }

  // A second start on the same folder.
  Base_Manager::Reset_Run();
  // The world and the fakes are new, so the filled values can come back only through the file on
  // disk.
  world_ = std::make_unique<testing_support::HeadlessWorld>();
  fakes_ = std::make_unique<services::FakeServiceSet>(world_->world().mainQueue());
  // The new fake account does not know of the first run's login, so the type is set again to skip
  // the login screen.
  fakes_->account.SetLastLoginType(services::LoginType::Google);
  auto db = std::make_unique<services::LocalCloudDatabase>(world_->world().mainQueue(), folder.path() / "cloud.sqlite");
  UseServices(db.get());
  Boot();
  ASSERT_TRUE(StepUntilReady());
  std::vector<std::string> loaded = DumpEverything();
  // Must stop the test on a mismatch, because the loop below indexes both lists by the length of
  // the first.
  ASSERT_EQ(loaded.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(loaded[i], saved[i]);
  Platform::Clear();
  db.reset();
}

}  // namespace

namespace {

// Runs the player count with its developer setting off and on. The fixture owns the settings,
// because the platform only points at them.
class PlayerStatistics : public PlatformFixture {
 protected:
  void UseSettings(bool statisticsOn) {
    auto load = services::LoadSettings(engine::Paths::DataDir() / "settings.json", {},
                                       {{"developer_player_statistics", statisticsOn ? "true" : "false"}});
    // A failed ASSERT leaves this helper only; the calling test goes on, with the platform's
    // settings not replaced.
    ASSERT_TRUE(load.Ok()) << load.ErrorText();
    settings_ = std::move(load.settings);
    // Points into the member, which has to stay in place for as long as the platform uses it.
    Platform::Get().settings = &*settings_;
  }
  std::optional<services::Settings> settings_;
};

TEST_F(PlayerStatistics, CountsPlayersPastStage24OnlyWhenTheDeveloperSettingIsOn) {
  // Only stages above 24 count, and a stage stored as text counts like a number. Of 30, 24 and
  // "25" two pass, hence the "2" expected in the log.
  fakes_->database.Put("Users/a", {{"User_Info", {{"Stage", 30}}}});
  fakes_->database.Put("Users/b", {{"User_Info", {{"Stage", 24}}}});
  fakes_->database.Put("Users/c", {{"User_Info", {{"Stage", "25"}}}});
  UseSettings(false);
  Boot();
  Step(5);
  // With the setting off, the node that holds all players must not be read at all.
  for (const auto& read : fakes_->database.Reads()) EXPECT_NE(read, "Users");

  Base_Manager::Reset_Run();
  world_ = std::make_unique<testing_support::HeadlessWorld>();
  // Copied out before the next line replaces the fake set, and with it the database that holds
  // these players.
  auto stored = fakes_->database.Stored("Users");
  fakes_ = std::make_unique<services::FakeServiceSet>(world_->world().mainQueue());
  fakes_->database.Put("Users", *stored);
  UseServices(&fakes_->database);
  UseSettings(true);
  // Has to exist before Boot to catch the messages of the start-up.
  engine::LogCapture log;
  Boot();
  Step(5);
  bool counted = false;
  // The test sees the count only as a log entry whose whole text is "2".
  for (const auto& e : log.Entries()) counted |= e.message == "2";
  EXPECT_TRUE(counted);
}

}  // namespace

namespace {

// The stored node holds entries that the tables of this run have no record for, as well as known
// ones. Loading and saving must bring all of them back unchanged, so that a save never deletes
// progress it does not understand.
TEST_F(CloudSaveLoad, SavesKeepWhatThisRunsTablesDoNotKnow) {
  fakes_->account.SetLastLoginType(services::LoginType::Google);
  ordered_json node = ordered_json::object();
  node["User_Info"] = {{"Stage", 12}};
  // In "2/3" the second number is the level, as the check for 3 after the load shows. Axe is known
  // to the tables, while Ghost is not.
  node["Character"] = {{"Axe", "2/3"}, {"Ghost", "5/40"}, {"Equipment", "Axe///////"}};
  node["Relic"] = {{"999String", "3/3"}};
  node["Equipment"] = {{"99WeaponString", "1/7"}};
  node["Archievement"] = {{"NoSuchGoal", "4"}};
  // Loaded ahead of Boot because the number of training slots is needed to build the stored text.
  P_Data::Load();
  std::string slots, longer;
  // One "-1/" for each slot of the table. With three slots the longer text would be
  // "-1/-1/-1/7/8/".
  for (size_t i = 0; i < P_Data::Traning_Data.size(); ++i) slots += "-1/";
  ASSERT_FALSE(slots.empty());
  longer = slots + "7/8/";  // two slots past the table's end
  node["Tycoon"] = {{"valueCheckOne", longer}};
  fakes_->database.Put("Users/member0001", node);
  Boot();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Character_Manager::Character_Holder.Find("Axe")->Level, 3);
  Base_Manager::s_DB->Save(DB_State::Info, false);
  Step(2);
  auto saved = *fakes_->database.Stored("Users/member0001");
  EXPECT_EQ(saved["Character"]["Ghost"], "5/40");
  EXPECT_EQ(saved["Character"]["Axe"], "2/3");
  EXPECT_EQ(saved["Relic"]["999String"], "3/3");
  EXPECT_EQ(saved["Equipment"]["99WeaponString"], "1/7");
  EXPECT_EQ(saved["Archievement"]["NoSuchGoal"], "4");
  // The two values past the end of the table must survive along with those of the known slots.
  EXPECT_EQ(saved["Tycoon"]["valueCheckOne"], longer);
}

TEST_F(CloudSaveLoad, ATextThatIsNotUtf8NeitherFailsTheSaveNorEndsTheSaveLoop) {
  Boot();
  ASSERT_TRUE(StepUntilReady());
  Data_Manager::data.EquipmentWeapon = "Cafe";
  // In UTF-8 this byte opens a sequence of three, but the text ends right after it. The JSON
  // library by default throws when it writes out such a text, which could end the save loop.
  Data_Manager::data.EquipmentWeapon[3] = static_cast<char>(0xE9);  // Latin-1, not UTF-8
  const size_t before = fakes_->database.Writes().size();
  RunSeconds(31);  // two rounds of the save loop
  // Two further writes show that the loop outlived its first round with the bad text.
  EXPECT_GE(fakes_->database.Writes().size(), before + 2);
  auto saved = *fakes_->database.Stored("Users/member0001");
  // Only the type is checked; what becomes of the bad byte is left open.
  EXPECT_TRUE(saved["User_Info"]["EquipmentWeapon"].is_string());
}

}  // namespace
