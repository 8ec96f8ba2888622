#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace freekick {

// The advert mediator with its sheet readers, network adapters and house advert, on one object kept for
// the whole run; the sheets' addresses come from config "ads". Made once: a second visit to the boot
// scene finds it alive.
void CreateAdman(engine::World& world, const std::string& nextScene);

// The mediator's developer panel ("AdmanPanel", closed by "AdmanPanelClose"), opened by a small button
// "AdmanButtons" placed in `settings`.
void BuildAdmanPanel(engine::GameObject& canvas, engine::GameObject& settings);

}  // namespace freekick
