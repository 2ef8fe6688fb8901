#include "game/core/Base_Manager.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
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

void Base_Manager::Reset_Run() {
  P_Data::Clear();
  Data_Manager::Reset();
  Character_Manager::Reset();
  Localization_Manager::Reset();
  Shared_Formulas::Reset();
  Tycoon_Manager::tycoon_Data = T_Data();
  Delegate_Manager::DPS_Reset.Clear();
  Title_Loading = nullptr;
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
  if (s_instance == this) s_instance = nullptr;
}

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
  P_Data::Load();
  s_String->Init(P_Data::String_Data);
  s_Character->Init(P_Data::Character_Data);
  s_Stage->Data = P_Data::Enemy_Data;
  s_Data->Init();
  s_Zaziror->Init();
  engine::Time::SetTargetFrameRate(60);
  if (Title_Loading) Title_Loading();
}
