/*
 * Starts the game in a world without a window and checks what the start-up leaves behind. Loading
 * a scene leads to a Base_Manager on the "##Managers##" object, which fills the holders and
 * training slots from the tables and then calls the title hook. The tests compare the holder sizes
 * with the table sizes, and make sure that further roots waking later don't repeat the work. The
 * manager state is static, so the tests rely on the core fixture's set-up before each of them.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/World.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/GameRegistration.h"
#include "game/core/Localization_Manager.h"
#include "game/core/Stage_Manager.h"
#include "game/core/String_Manager.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

int CountRoots(engine::World& world, const std::string& name) {
  int n = 0;
  // Looks at root objects only, so a child with the same name isn't counted.
  for (auto* root : world.RootObjects()) n += root->name() == name ? 1 : 0;
  return n;
}

class StartUp : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Replaces the hand-over to the title with a counter, so a test can tell how often the
    // start-up reached it.
    Base_Manager::Title_Loading = [this] { ++titleLoads_; };
  }
  testing_support::HeadlessWorld world_;
  int titleLoads_ = 0;
};

TEST_F(StartUp, HeadlessStartLoadsTablesStartsManagersAndBuildsHolders) {
  // Registration comes before the load, so that the scene and the start-up hooks are known when
  // "Main" is asked for.
  RegisterGame(world_.world());
  ASSERT_TRUE(world_.world().scenes().LoadScene("Main"));
  world_.Step(3);

  for (const auto& f : P_Data::Files()) EXPECT_FALSE(f.table->empty()) << f.file;
  ASSERT_NE(Base_Manager::s_instance, nullptr);
  EXPECT_EQ(Base_Manager::s_instance->gameObject().name(), "##Managers##");
  EXPECT_EQ(CountRoots(world_.world(), "##Managers##"), 1);
  EXPECT_NE(world_.world().Find("@SoundRoot"), nullptr);
  EXPECT_FALSE(Localization_Manager::LocalAccess.empty());
  EXPECT_EQ(Base_Manager::T_Class.size(), P_Data::Traning_Data.size());
  for (const auto& slot : Base_Manager::T_Class) {
    // -1 marks a slot that holds no value yet; the start-up makes one such slot per training row.
    EXPECT_EQ(slot.valueCheckOne, -1);
    EXPECT_EQ(slot.valueCheckTwo, -1);
    EXPECT_FALSE(slot.Special);
  }
  EXPECT_EQ(Character_Manager::Character_Holder.size(), P_Data::Character_Data.size());
  EXPECT_EQ(Base_Manager::s_String->Character_String.size(), P_Data::Character_Data.size());
  EXPECT_EQ(Base_Manager::s_Stage->Data.size(), P_Data::Enemy_Data.size());
  EXPECT_EQ(Data_Manager::Relics_Holder.size(), P_Data::Relics_Data.size());
  EXPECT_EQ(Data_Manager::Equipment_Holder.size(), P_Data::Weapon.size() + P_Data::Armor.size());
  EXPECT_EQ(Data_Manager::Archievement_Holder.size(), P_Data::Archivement.size());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_EQ(titleLoads_, 1);
}

TEST_F(StartUp, TrainingSlotsAndServicesStartOncePerRunWhateverWakes) {
  // The title scene's own root object wakes, and so does the one the start-up
  // adds to "##Managers##"; a later scene brings one more.
  world_.world().scenes().Register("Title", [this] {
    // A second Base_Manager in the scene itself, competing with the one the start-up adds; the
    // instance must still be the latter.
    world_.world().CreateObject("Title_Root")->AddComponent<Base_Manager>();
  });
  world_.world().scenes().LoadScene("Title");
  world_.Step(3);
  ASSERT_NE(Base_Manager::s_instance, nullptr);
  EXPECT_EQ(Base_Manager::s_instance->gameObject().name(), "##Managers##");
  const size_t rows = P_Data::Traning_Data.size();
  // Guards the T_Class[0] access below and keeps the size comparison from passing on 0 == 0.
  ASSERT_GT(rows, 0u);
  EXPECT_EQ(Base_Manager::T_Class.size(), rows);

  // A load has filled a slot by now; a root that wakes later must not remake them.
  Base_Manager::T_Class[0].valueCheckOne = 5;
  // Two more roots wake from here on, this one and the one made by loading the title again.
  world_.world().CreateObject("Another_Root")->AddComponent<Base_Manager>();
  world_.world().scenes().LoadScene("Title");
  world_.Step(3);
  EXPECT_EQ(Base_Manager::T_Class.size(), rows);
  // The 5 written above would be back at -1 if the slots had been rebuilt.
  EXPECT_EQ(Base_Manager::T_Class[0].valueCheckOne, 5);
  EXPECT_EQ(CountRoots(world_.world(), "##Managers##"), 1);
  EXPECT_EQ(CountRoots(world_.world(), "@SoundRoot"), 1);
  EXPECT_EQ(titleLoads_, 1) << "the hand-over ran once";
}

// No scene is loaded and no frame runs, so this is the state that code can count on before
// start-up: the managers exist, but there is no instance and no training slot.
TEST_F(StartUp, ManagersExistBeforeAnyRootWakes) {
  EXPECT_EQ(Base_Manager::s_instance, nullptr);
  EXPECT_NE(Base_Manager::s_Character, nullptr);
  EXPECT_NE(Base_Manager::s_Data, nullptr);
  EXPECT_NE(Base_Manager::s_Addressable, nullptr);
  EXPECT_TRUE(Base_Manager::T_Class.empty());
  EXPECT_EQ(Base_Manager::s_Data->IAP_Class.BuyIAP, 0);
}

}  // namespace
