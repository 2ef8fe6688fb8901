#pragma once
// The root of the running game: one instance of every manager, kept in static
// fields for the whole run, and the component on the persistent object
// "##Managers##" that starts them.
//
// Start-up: when a root component wakes it loads the data tables, runs
// Initalize once per run (finds or makes "##Managers##", keeps it across
// scenes, starts attribution, sound, localisation, the cloud database, ads and
// the asset check) and makes one training slot per row of the training table.
// When the assets are present InitalizeDownload builds the hero texts, the
// roster, the stage table and the item holders, starts the login and lets the
// title scene load the game.
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/core/TrainingClass.h"

class Character_Manager;
class Data_Manager;
class Stage_Manager;
class String_Manager;
class Sound_Manager;
class Tycoon_Manager;
class Localization_Manager;
class ZaziRor_Manager;
class Time_Manager;
class FirebaseDB;
class Tutorial_Manager;
class ADS_Manager;
class Adjust_Manager;
class Addressable_Manager;
namespace services {
class BundleDownload;
}

class Base_Manager : public engine::Component {
 public:
  Base_Manager();
  ~Base_Manager() override;

  static Base_Manager* s_instance;
  static std::unique_ptr<Character_Manager> s_Character;
  static std::unique_ptr<Data_Manager> s_Data;
  static std::unique_ptr<Stage_Manager> s_Stage;
  static std::unique_ptr<String_Manager> s_String;
  static std::unique_ptr<Sound_Manager> s_Sound;
  static std::unique_ptr<Tycoon_Manager> s_Tycoon;
  static std::unique_ptr<Localization_Manager> s_Local;
  static std::unique_ptr<ZaziRor_Manager> s_Zaziror;
  static std::unique_ptr<Time_Manager> s_Time;
  static std::unique_ptr<FirebaseDB> s_DB;
  static std::unique_ptr<Tutorial_Manager> s_tutorial;
  static std::unique_ptr<ADS_Manager> s_ADS;
  static std::unique_ptr<Adjust_Manager> s_Adjust;
  static std::unique_ptr<Addressable_Manager> s_Addressable;
  static std::vector<TrainingClass> T_Class;
  static float m_Time;
  static float Tycoon_Time;

  // The title scene's "start loading the game" step; the title scene sets it.
  static std::function<void()> Title_Loading;

  static void Initalize();
  void InitalizeDownload();

  // Starts the server-time check on the root object (one at a time). Every save calls it.
  static void GetTimeCheck();
  // The daily reset of the per-day counters.
  static void ReturnDayCount();
  // The floating reward chest, under the main camera.
  static void GetAdUnit();
  // Downloads one asset label; the next label follows when it is done.
  void OnClick_BundleDown(const std::string& label);

  // A fresh run: new managers in their order, empty holders and tables, default
  // records. The app calls it never; tests call it between runs.
  static void Reset_Run();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Counting(int build, float timer);
  engine::Routine SaveCoroutine();
  engine::Routine DownloadCoroutine(std::shared_ptr<services::BundleDownload> handle, std::string label);

  static void Create_Managers();
  static bool trainingSlotsMade_;
  static bool managersMade_;
};
