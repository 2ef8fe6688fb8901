#pragma once
// A game run on the service doubles: a headless world, every platform service
// scripted, and helpers that boot the title scene and step until the
// player's state is ready.
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "game/core/GameRegistration.h"
#include "game/core/Platform.h"
#include "game/core/Shell_Seams.h"
#include "game/core/ZaziRor_Manager.h"
#include "services/ServiceSet.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/HeadlessWorld.h"

class PlatformFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    world_ = std::make_unique<testing_support::HeadlessWorld>();
    fakes_ = std::make_unique<services::FakeServiceSet>(world_->world().mainQueue());
    UseServices(&fakes_->database);
    Shell_Seams::Panel_Opener = [this](Panel p) { opened_.push_back(p); };
  }
  void TearDown() override {
    world_.reset();
    Platform::Clear();
    fakes_.reset();
    CoreFixture::TearDown();
  }

  // The doubles, with `database` as the cloud database (a real local one in some tests).
  void UseServices(services::CloudDatabase* database) {
    Platform_Services p;
    p.database = database;
    p.account = &fakes_->account;
    p.serverTime = &fakes_->serverTime;
    p.bundles = &fakes_->bundles;
    p.device = &fakes_->device;
    p.analytics = &fakes_->analytics;
    p.attribution = &fakes_->attribution;
    p.ads = &fakes_->ads;
    p.store = &fakes_->store;
    Platform::Use(p);
  }

  void Boot() {
    RegisterGame(world_->world());
    world_->world().scenes().LoadScene("Main");
    world_->Step(1);
  }
  // Steps until the player's state is ready. A real database answers from
  // its own thread, so this also waits (up to a few real seconds) between frames.
  bool StepUntilReady() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ZaziRor_Manager::GetDataSuccess && std::chrono::steady_clock::now() < deadline) {
      world_->Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ZaziRor_Manager::GetDataSuccess;
  }
  void Step(int frames = 1) { world_->Step(frames); }
  void RunSeconds(float seconds) { world_->RunSeconds(seconds); }

  std::unique_ptr<testing_support::HeadlessWorld> world_;
  std::unique_ptr<services::FakeServiceSet> fakes_;
  std::vector<Panel> opened_;
};
