// Start-up and save costs of the game core on the shipped tables: reading
// all 25 tables, building the holders, and turning the whole player state
// into the seven children of one save (done every 15 seconds).
#include <benchmark/benchmark.h>

#include "engine/Paths.h"
#include "game/core/Base_Manager.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/P_Data.h"
#include "game/core/Save_Layout.h"
#include "game/core/String_Manager.h"

namespace {

void UseShippedData() { engine::Paths::SetDataDir(IDLE_BENCH_DATA_DIR); }

void BuildHolders() {
  Base_Manager::T_Class.assign(P_Data::Traning_Data.size(), TrainingClass());
  Base_Manager::s_String->Init(P_Data::String_Data);
  Base_Manager::s_Character->Init(P_Data::Character_Data);
  Base_Manager::s_Data->Init();
}

void BM_LoadTablesAndBuildHolders(benchmark::State& state) {
  UseShippedData();
  for (auto _ : state) {
    Base_Manager::Reset_Run();
    P_Data::Load();
    BuildHolders();
  }
}
BENCHMARK(BM_LoadTablesAndBuildHolders)->Unit(benchmark::kMillisecond);

void BM_BuildOneSave(benchmark::State& state) {
  UseShippedData();
  Base_Manager::Reset_Run();
  P_Data::Load();
  BuildHolders();
  size_t bytes = 0;
  for (auto _ : state) {
    auto children = Save_Layout::Build_Children(nlohmann::ordered_json::object());
    bytes = 0;
    for (const auto& c : children) bytes += c.rawJson.size();
    benchmark::DoNotOptimize(children);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildOneSave)->Unit(benchmark::kMicrosecond);

}  // namespace
