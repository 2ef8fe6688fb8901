// Cost of one engine frame with a battle-sized scene: many updating
// components, running routines and delayed calls, and objects made and
// destroyed every frame (damage numbers, projectiles).
#include <benchmark/benchmark.h>

#include "engine/World.h"

namespace {

struct Mover : engine::Component {
  void Update() override { transform().localPosition.x += 0.01f; }
};

struct Pulse : engine::Component {
  int ticks = 0;
  Pulse() { BindInvoke("Tick", [this] { ++ticks; }); }
  void Start() override {
    InvokeRepeating("Tick", 0.1f, 0.1f);
    StartCoroutine(Loop());
  }
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds(0.05f);
  }
};

struct Spawner : engine::Component {
  void Update() override {
    for (int i = 0; i < 20; ++i) {
      engine::GameObject* o = engine::NewObject("DamageText");
      o->AddComponent<Mover>();
      engine::Destroy(o, 0.5f);
    }
  }
};

void BM_BattleSizedFrame(benchmark::State& state) {
  engine::World world;
  const int units = static_cast<int>(state.range(0));
  for (int i = 0; i < units; ++i) {
    engine::GameObject* o = world.CreateObject("Unit");
    o->AddComponent<Mover>();
    o->AddComponent<Pulse>();
  }
  world.CreateObject("Spawner")->AddComponent<Spawner>();
  for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60.0f);
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_BattleSizedFrame)->Arg(100)->Arg(1000);

}  // namespace
