#pragma once
// "UiDemo": a scene that shows every widget, the seven languages' fonts and
// the world renderers, for screenshots, scripts and a first look at the
// renderer. Started with --scene UiDemo.
namespace engine {
class World;
}

namespace app {

void RegisterDemoScenes(engine::World& world);

}  // namespace app
