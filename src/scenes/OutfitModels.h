#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace freekick {

class OutfitSetter;

// A standing player figure (feet on its root, facing -z) whose every outfit part is a model of its own,
// one per catalog record of each kind at the record's `index`, and the body variants of the three
// tone families (bare forearms, hands only under long sleeves, bare arms under a sleeveless shirt),
// all handed to `setter`, which chooses what shows. The head carries short dark hair ("Hair"), under
// any hat.
engine::GameObject& BuildOutfitFigure(engine::World& world, const std::string& name,
                                      engine::Transform* parent, OutfitSetter& setter);

// Gives the hair of a figure built by BuildOutfitFigure one of four colours at random, so that
// figures dressed at random do not all share it.
void GiveRandomHair(engine::GameObject& figure);

}  // namespace freekick
