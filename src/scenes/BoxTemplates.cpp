/*
 * Turns small grids of box kinds into four prefabs registered by name. Registering builds no
 * objects: Template returns a function that, given a world, creates the group and calls AddBox for
 * each cell. AddBox gives every box the same mesh size, collider, mass and audio source, then adds
 * the component that sets its behaviour. Each body is also listed in the group's BoxContent, so
 * that component has to be on the group before the first box.
 */
#include "scenes/BoxTemplates.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "play/BoxContent.h"
#include "play/BoxReset.h"
#include "play/BoxReward.h"
#include "play/CrystalBox.h"
#include "play/PrefabRegistry.h"
#include "play/TntBox.h"
#include "scenes/PlayEffects.h"

namespace freekick {
namespace {

// Skin uses these values as indexes into its texture table, so a new or moved kind needs the same
// change there.
enum class Kind { Crystal, Tnt, Reward, Reset, Plain };

// The side sets the mesh, the collider, the spacing and the shard size together, so changing it
// rescales the whole layout.
constexpr float kSide = 0.55f;
constexpr float kMass = 2.0f;
constexpr int kShards = 8;
// An adjacent box (0.8 m off) leaves at about 4.5 m/s; the push fades out 4 m from the blast.
constexpr float kTntForce = 1500.0f;
constexpr float kTntRadius = 4.0f;

std::shared_ptr<engine::Material> Skin(Kind kind) {
  // One entry per Kind, in the order of the enum.
  static const char* const textures[] = {"Textures/Boxes/crystal", "Textures/Boxes/tnt",
                                         "Textures/Boxes/reward", "Textures/Boxes/reset",
                                         "Textures/Boxes/wood"};
  auto texture = engine::Texture::Load(textures[static_cast<int>(kind)]);
  if (kind == Kind::Crystal) return engine::Material::Transparent({0.8f, 0.95f, 1, 0.7f}, texture, true);
  return engine::Material::Lit(engine::Color::White(), texture);
}

const char* SoundOf(Kind kind) {
  switch (kind) {
    case Kind::Crystal:
      return "Sound/ball_hit_bar";
    case Kind::Tnt:
      return "Sound/crowd_goal";
    case Kind::Reward:
      return "Sound/gift";
    // Reset and plain boxes share this sound.
    default:
      return "Sound/ball_hit_player_wall";
  }
}

// A blast that throws its neighbours a few metres a second: one physics step of force on 2 kg boxes.
void AddTnt(engine::GameObject& box) {
  auto& tnt = box.AddComponent<TntBox>();
  tnt.fxPrefab = gameplay::TntBlast;
  tnt.force = kTntForce;
  tnt.radius = kTntRadius;
}

// Makes eight small cubes of 0.165 m, parented to the box and wearing the same crystal skin. They
// are given no position of their own, and their bodies are handed to the CrystalBox through
// fragments.
void AddShards(engine::World& world, engine::GameObject& box, CrystalBox& crystal) {
  auto mesh = engine::MeshBuilder::Box(engine::Vector3(kSide * 0.3f));
  auto material = Skin(Kind::Crystal);
  for (int i = 0; i < kShards; ++i) {
    engine::GameObject& shard = world.CreateGameObject("Shard" + std::to_string(i), &box.transform());
    shard.AddComponent<engine::MeshRenderer>(mesh, material);
    auto& collider = shard.AddComponent<engine::BoxCollider>();
    collider.SetSize(engine::Vector3(kSide * 0.3f));
    // The shards overlap each other and the box's own collider, so enabled colliders would collide
    // inside the whole box.
    collider.SetEnabled(false);
    auto& body = shard.AddComponent<engine::Rigidbody>();
    body.SetMass(0.1f);
    // Held inside the whole box until it shatters.
    body.SetIsKinematic(true);
    // Gravity is off as well, so making a shard non-kinematic is not enough for it to fall.
    body.SetUseGravity(false);
    crystal.fragments.push_back(&body);
  }
}

engine::GameObject& AddBox(engine::World& world, engine::GameObject& group, Kind kind, engine::Vector3 at,
                           int index) {
  engine::GameObject& box = world.CreateGameObject("Box" + std::to_string(index), &group.transform());
  box.transform().SetLocalPosition(at);
  box.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(engine::Vector3(kSide)), Skin(kind));
  box.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(kSide));
  auto& body = box.AddComponent<engine::Rigidbody>();
  body.SetMass(kMass);
  box.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load(SoundOf(kind)));
  switch (kind) {
    case Kind::Crystal:
      // The CrystalBox is added first because AddShards fills its fragment list.
      AddShards(world, box, box.AddComponent<CrystalBox>());
      break;
    case Kind::Tnt:
      AddTnt(box);
      break;
    case Kind::Reward:
      box.AddComponent<BoxReward>();
      break;
    case Kind::Reset:
      box.AddComponent<BoxReset>();
      break;
    case Kind::Plain:
      box.AddComponent<Box>();
      break;
  }
  group.GetComponent<BoxContent>()->boxes.push_back(&body);
  return box;
}

// A template from its layout: boxes in rows from the ground up, left to right, centred on the root.
engine::Prefab Template(std::string name, std::vector<std::vector<Kind>> rows) {
  // The function owns its name and rows, which outlive the registering call, and each run builds a
  // fresh group from them.
  return [name = std::move(name), rows = std::move(rows)](engine::World& world) -> engine::GameObject& {
    engine::GameObject& group = world.CreateGameObject(name);
    group.AddComponent<BoxContent>();
    int index = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
      // A cell is 1.5 sides wide, 0.825 m, which leaves a gap of half a side between neighbours.
      const float width = static_cast<float>(rows[row].size()) * kSide * 1.5f;
      for (size_t i = 0; i < rows[row].size(); ++i) {
        // Five boxes span 4.125 m, so their centres run from -1.65 to 1.65. Heights are 0.275 for
        // the ground row and 0.825 for the next, so the rows touch without overlapping.
        const engine::Vector3 at{-width * 0.5f + kSide * 0.75f + static_cast<float>(i) * kSide * 1.5f,
                                 kSide * 0.5f + static_cast<float>(row) * kSide, 0};
        AddBox(world, group, rows[row][i], at, index++);
      }
    }
    return group;
  };
}

}  // namespace

void RegisterBoxTemplates() {
  using enum Kind;
  // Two boxes above five sit at -0.4125 and 0.4125, each bridging a gap and resting on two boxes
  // below.
  PrefabRegistry::Register(
      "BoxesCrystal",
      Template("BoxesCrystal", {{Crystal, Crystal, Plain, Crystal, Crystal}, {Crystal, Crystal}}));
  PrefabRegistry::Register("BoxesTnt",
                           Template("BoxesTnt", {{Plain, Plain, Tnt, Plain, Plain}, {Plain, Reset}}));
  PrefabRegistry::Register("BoxesReward",
                           Template("BoxesReward", {{Plain, Reward, Plain, Reward, Plain}, {Reward, Reset}}));
  // Three boxes above five sit at -0.825, 0 and 0.825, each squarely on one box: Plain on Tnt,
  // Reset on Reward, Crystal on Plain.
  PrefabRegistry::Register("BoxesMixed", Template("BoxesMixed", {{Crystal, Tnt, Reward, Plain, Crystal},
                                                                 {Plain, Reset, Crystal}}));
}

}  // namespace freekick
