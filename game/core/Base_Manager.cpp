/*
 * Owns the managers and drives start-up, periodic work and the first download. Awake leads to
 * Initalize, which settles on one root component as s_instance and starts the asset check;
 * InitalizeDownload follows from that check, or from DownloadCoroutine once the last label is in.
 * Start launches the production and save routines and Update runs the countdowns, both on the root
 * only. The static manager pointers are filled during static initialisation, before a component
 * can wake and use them.
 */
#include "game/core/Base_Manager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/view/Camera.h"
#include "game/core/ADS_Manager.h"
#include "game/core/Addressable_Manager.h"
#include "game/core/Adjust_Manager.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Delegate_Manager.h"
#include "game/core/FirebaseDB.h"
#include "game/core/Localization_Manager.h"
#include "game/core/P_Data.h"
#include "game/core/Shared_Formulas.h"
#include "game/core/Sound_Manager.h"
#include "game/core/Stage_Manager.h"
#include "game/core/String_Manager.h"
#include "game/core/Time_Manager.h"
#include "game/core/Tutorial_Manager.h"
#include "game/core/Tycoon_Manager.h"
#include "game/core/ZaziRor_Manager.h"
#include "game/core/Platform.h"
#include "game/core/Shell_Seams.h"
#include "game/shell/Utils.h"
#include "services/AssetBundles.h"

// These definitions must stay above managersMade_: statics of one file are initialised in order,
// and its initialiser fills them.
Base_Manager* Base_Manager::s_instance = nullptr;
std::unique_ptr<Character_Manager> Base_Manager::s_Character;
std::unique_ptr<Data_Manager> Base_Manager::s_Data;
std::unique_ptr<Stage_Manager> Base_Manager::s_Stage;
std::unique_ptr<String_Manager> Base_Manager::s_String;
std::unique_ptr<Sound_Manager> Base_Manager::s_Sound;
std::unique_ptr<Tycoon_Manager> Base_Manager::s_Tycoon;
std::unique_ptr<Localization_Manager> Base_Manager::s_Local;
std::unique_ptr<ZaziRor_Manager> Base_Manager::s_Zaziror;
std::unique_ptr<Time_Manager> Base_Manager::s_Time;
std::unique_ptr<FirebaseDB> Base_Manager::s_DB;
std::unique_ptr<Tutorial_Manager> Base_Manager::s_tutorial;
std::unique_ptr<ADS_Manager> Base_Manager::s_ADS;
std::unique_ptr<Adjust_Manager> Base_Manager::s_Adjust;
std::unique_ptr<Addressable_Manager> Base_Manager::s_Addressable;
std::vector<TrainingClass> Base_Manager::T_Class;
float Base_Manager::m_Time = 0;
float Base_Manager::Tycoon_Time = 0;
std::function<void()> Base_Manager::Title_Loading;
bool Base_Manager::trainingSlotsMade_ = false;
// The managers exist from the start of the program, as if made when the class
// was first used; their constructors only set their own defaults and touch no
// other file's statics, so this runs safely during static initialisation.
bool Base_Manager::managersMade_ = (Create_Managers(), true);

Base_Manager::Base_Manager() = default;
Base_Manager::~Base_Manager() = default;

void Base_Manager::Create_Managers() {
  s_instance = nullptr;
  s_Character = std::make_unique<Character_Manager>();
  s_Data = std::make_unique<Data_Manager>();
  s_Stage = std::make_unique<Stage_Manager>();
  s_String = std::make_unique<String_Manager>();
  s_Sound = std::make_unique<Sound_Manager>();
  s_Tycoon = std::make_unique<Tycoon_Manager>();
  s_Local = std::make_unique<Localization_Manager>();
  s_Zaziror = std::make_unique<ZaziRor_Manager>();
  s_Time = std::make_unique<Time_Manager>();
  s_DB = std::make_unique<FirebaseDB>();
  s_tutorial = std::make_unique<Tutorial_Manager>();
  s_ADS = std::make_unique<ADS_Manager>();
  s_Adjust = std::make_unique<Adjust_Manager>();
  s_Addressable = std::make_unique<Addressable_Manager>();
  T_Class.clear();
}

// Create_Managers also nulls s_instance, without destroying the component it pointed to, so the
// next Initalize goes through the whole start-up again.
void Base_Manager::Reset_Run() {
  P_Data::Clear();
  Data_Manager::Reset();
  Character_Manager::Reset();
  Localization_Manager::Reset();
  Shared_Formulas::Reset();
  Tycoon_Manager::tycoon_Data = T_Data();
  Delegate_Manager::DPS_Reset.Clear();
  Title_Loading = nullptr;
  ZaziRor_Manager::GetLoginSuccess = false;
  ZaziRor_Manager::GetDataSuccess = false;
  Utils::Reset();
  Shell_Seams::Reset();
  m_Time = 0;
  Tycoon_Time = 0;
  trainingSlotsMade_ = false;
  Create_Managers();
}

void Base_Manager::Awake() {
  P_Data::Load();
  Initalize();
  // One slot per training row, made once per run: the scene's own root
  // component and the one on "##Managers##" both wake at start.
  if (!trainingSlotsMade_) {
    trainingSlotsMade_ = true;
    T_Class.assign(P_Data::Traning_Data.size(), TrainingClass());
  }
}

void Base_Manager::OnDestroy() {
  // Another root component, such as the scene's own, may be destroyed while the persistent one
  // lives on, so only the registered instance clears the pointer.
  if (s_instance == this) s_instance = nullptr;
}

// Can be entered twice in one start-up: AddComponent wakes the new component, whose Awake calls
// this again. The nested call finds the object and its component, sets s_instance and starts the
// services; the outer call then sees s_instance and leaves, so each service starts once. Without a
// current world nothing happens and a later call can try again.
void Base_Manager::Initalize() {
  if (s_instance) return;
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::GameObject* go = world->Find("##Managers##");
  if (!go) go = world->CreateObject("##Managers##");
  Base_Manager* root = go->GetComponent<Base_Manager>();
  if (!root) root = go->AddComponent<Base_Manager>();
  // An added component wakes at once and has then run this start-up itself.
  if (s_instance) return;
  // Set before the Init calls, because the hand-over from the asset check does nothing while
  // s_instance is null.
  s_instance = root;
  world->DontDestroyOnLoad(go);

  s_Adjust->Init(false);
  s_Sound->Init();
  s_Local->Init();
  s_DB->Init();
  s_ADS->Init();
  s_Addressable->Init();
}

void Base_Manager::InitalizeDownload() {
  // The tables must be loaded before the managers below are given them. Title_Loading comes last,
  // when those managers are ready, and is skipped if no title scene has set it.
  P_Data::Load();
  s_String->Init(P_Data::String_Data);
  s_Character->Init(P_Data::Character_Data);
  s_Stage->Data = P_Data::Enemy_Data;
  s_Data->Init();
  s_Zaziror->Init();
  engine::Time::SetTargetFrameRate(60);
  if (Title_Loading) Title_Loading();
}

// ---- periodic work -------------------------------------------------------------

void Base_Manager::Start() {
  // A second root component stops here; otherwise every building would produce twice and saves
  // would run in duplicate.
  if (s_instance != this) return;
  for (Building b : {Building::Yard, Building::Ranch, Building::Mine}) {
    StartCoroutine(Counting(static_cast<int>(b), static_cast<float>(Tycoon_Manager::Seconds_Per_Unit(b))));
  }
  StartCoroutine(SaveCoroutine());
}

// Each round waits, adds one unit and starts a new routine with a freshly read interval, so a
// changed output takes effect from the next round. With a steady 30 seconds the stock grows at 30,
// 60 and 90. An interval of zero or less ends the chain.
engine::Routine Base_Manager::Counting(int build, float timer) {
  if (timer <= 0) co_return;  // an output outside 1..3600 per hour produces nothing
  co_await engine::WaitForSeconds(timer);
  ++Tycoon_Manager::Stock_Of(static_cast<Building>(build));
  auto next = static_cast<float>(Tycoon_Manager::Seconds_Per_Unit(static_cast<Building>(build)));
  StartCoroutine(Counting(build, next));
}

engine::Routine Base_Manager::SaveCoroutine() {
  co_await engine::WaitForSeconds(15.0f);
  // The next round is armed first, so one failing save never ends the loop.
  StartCoroutine(SaveCoroutine());
  s_DB->Save(DB_State::Info, false);
}

void Base_Manager::Update() {
  if (s_instance != this) return;
  // Unscaled time keeps these countdowns at real speed whatever the game's time scale is.
  const float dt = engine::Time::unscaledDeltaTime();
  T_Data& t = Tycoon_Manager::tycoon_Data;
  Data& data = Data_Manager::data;
  IAPClass& iap = s_Data->IAP_Class;

  for (float& timer : t.Timer_List) {
    // A timer stops at its first value below zero: 0.01 less a frame of 0.016 gives -0.006 and
    // stays there.
    if (timer >= 0) timer -= dt;
  }
  for (double& buff : t.Buff) {
    if (buff <= 0) continue;
    buff -= dt;
    // The speed buff has run out: the toggle goes off, unless the permanent
    // speed-up was bought.
    if (t.Buff[3] <= 0 && !iap.xspeed) {
      data.GetTime = false;
      engine::World* world = engine::World::Current();
      if (world && world->scenes().ActiveSceneName() != "Main") Shell_Seams::Call(Shell_Seams::GetTimerCheck);
    }
  }
  // The list holds pointers, so the subtraction changes the countdowns in place.
  for (double* offer : iap.Offer_Countdowns()) {
    if (*offer >= 0) *offer -= dt;
  }

  // m_Time counts the seconds since the last press. At 900, a quarter of an hour, the saving panel
  // opens if the player has that option on; SaveMode keeps it from being opened again on every
  // later frame.
  m_Time += dt;
  if (data.SavingBoolean && m_Time >= 900 && !Data_Manager::SaveMode) {
    Data_Manager::SaveMode = true;
    Utils::Panel_Change(Panel::SavingMode);
  }
  if (engine::Input::GetMouseButtonDown(0)) m_Time = 0;
}

void Base_Manager::GetTimeCheck() {
  // A request made while a check is running is dropped, not queued.
  if (!s_instance || s_Time->Web_Check_Running()) return;
  s_instance->StartCoroutine(s_Time->WebChk());
}

// Counters are overwritten, not topped up, so nothing carries over: both 0 and 5 dungeon keys
// become 2. The method changes only the records in memory and does not save them.
void Base_Manager::ReturnDayCount() {
  Data& d = Data_Manager::data;
  d.Dungeon01Key = d.Dungeon02Key = d.Dungeon03Key = 2;
  d.Launch = d.Night = 0;
  d.ADSHero = d.ADSRelic = d.ADSEquipment = d.ADSGem = 2;
  d.GachaFortune = 2;
  d.CardGame = d.GoblinHunterGame = 2;
  d.Dungeon01ADS = d.Dungeon02ADS = d.Dungeon03ADS = 1;
  d.ADSTycoon = 2;
  IAPClass& iap = s_Data->IAP_Class;
  iap.daily_dungeon = iap.daily_tycoon = iap.daily_buff = 0;
  d.AttentionADS = false;
  d.GetWeekendReward = false;
  d.DailyTycoon01 = d.DailyTycoon02 = d.DailyTycoon03 = d.DailyTycoon04 = d.DailyTycoon05 = d.DailyTycoon06 = 1;
  d.SanctuaryADS = 1;
  d.DailyQuestCount.fill(0);
  d.DailyQuestClear.fill(false);
}

void Base_Manager::GetAdUnit() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::Camera* cam = engine::Camera::main();
  world->Instantiate("Prefabs/Floating", cam ? &cam->transform() : nullptr);
}

// ---- first-start download ---------------------------------------------------------

void Base_Manager::OnClick_BundleDown(const std::string& label) {
  auto* bundles = Platform::Get().bundles;
  if (!bundles) return;
  // A reference to the shared field, so the assignment below also marks a download as running
  // until DownloadCoroutine clears it. If no handle comes back, the field stays null and another
  // try is possible.
  auto& handle = s_Addressable->downHandle;
  if (handle) return;  // one label at a time
  handle = bundles->DownloadDependencies(label);
  if (!handle) return;
  StartCoroutine(DownloadCoroutine(handle, label));
}

// Both parameters are taken by value because the routine outlives its caller. The label may come
// from names.front(), an element that is erased below while the label is still in use.
engine::Routine Base_Manager::DownloadCoroutine(std::shared_ptr<services::BundleDownload> handle, std::string label) {
  Addressable_Manager& am = *s_Addressable;
  while (!handle->IsDone()) {
    am.Percentage = handle->PercentComplete();
    co_await engine::NextFrame{};
  }
  // Read once more after the loop, whose last reading was taken before the download finished.
  am.Percentage = handle->PercentComplete();
  // Status and error are copied out before the handle is released.
  const bool ok = handle->Status() == services::DownloadStatus::Succeeded;
  const std::string error = handle->Error();
  if (auto* bundles = Platform::Get().bundles) bundles->Release(handle);
  // Must be cleared before the next OnClick_BundleDown, which returns at once while a handle is
  // set.
  am.downHandle.reset();
  if (!ok) {
    // Reported, and the label stays first in line so the panel can offer it again.
    engine::Debug::LogError("download of '" + label + "' failed: " + error);
    Shell_Seams::Call(Shell_Seams::Download_Failed, label, error);
    co_return;
  }
  auto& names = am.Labelnames;
  // With "Texture" and "Sound" waiting, finishing "Texture" leaves "Sound", which starts next;
  // finishing that empties the list and start-up continues.
  names.erase(std::remove(names.begin(), names.end(), label), names.end());
  if (!names.empty()) {
    OnClick_BundleDown(names.front());
  } else {
    Shell_Seams::Call(Shell_Seams::Download_DisableObjCounting);
    InitalizeDownload();
  }
}
