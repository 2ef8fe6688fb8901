#include "game/core/Addressable_Manager.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/Base_Manager.h"
#include "game/core/Platform.h"
#include "game/shell/Utils.h"
#include "services/AssetBundles.h"

namespace {

void Hand_Over() {
  if (Base_Manager::s_instance) Base_Manager::s_instance->InitalizeDownload();
}

}  // namespace

void Addressable_Manager::Init() {
  engine::Debug::Log("asset check: what is left to download");
  const Platform_Services& p = Platform::Get();
  if (!p.bundles) {
    // Every asset ships with the game: the hand-over follows on the next
    // frame, as it would once the size queries had answered.
    if (engine::World* world = engine::World::Current()) world->mainQueue().Post(Hand_Over);
    return;
  }
  if (!p.bundles->NetworkReachable()) {
    Utils::Panel_Change(Panel::Network_Finder);
    return;
  }
  p.bundles->UnloadAll();
  answered_ = 0;
  for (const std::string& label : strings) {
    p.bundles->GetDownloadSize(label, life_, [this, label](int64_t bytes, const std::string& error) {
      On_Size(label, bytes, error);
    });
  }
}

void Addressable_Manager::On_Size(const std::string& label, int64_t bytes, const std::string& error) {
  if (!error.empty()) engine::Debug::LogWarning("size of '" + label + "': " + error);
  engine::Debug::Log("download size of '" + label + "': " + std::to_string(bytes));
  if (bytes > 0) {
    Labelnames.push_back(label);
    ++DataAcount;
    DataValue += bytes;
    GetDownload = true;
  }
  // The decision waits for every answer, whatever order they arrive in.
  if (++answered_ < strings.size()) return;
  if (GetDownload) {
    DataDownload();
  } else {
    Hand_Over();
  }
}

void Addressable_Manager::DataDownload() { Utils::Panel_Change(Panel::Download_Resources); }
