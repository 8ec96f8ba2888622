/*
 * Builds a bare world with one post, one crossbar and a ball, then throws the ball at each in turn
 * over a grid of speeds, offsets and start points. Each shot settles, flies until it touches,
 * passes or bounces back, and is then parked far away. A shot counts as missed when its path
 * clearly overlaps the wood but the contact counter did not move.
 */
#include "TunnelSweep.h"

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace freekick::testing_support {
namespace {

using engine::Vector3;

constexpr float kBall = 0.11f;
constexpr float kWood = 0.06f;
constexpr float kPostX = 3.72f;
constexpr float kBarY = 2.50f;
constexpr float kStep = 0.008f;

class ContactCounter : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision&) override { ++contacts; }
  int contacts = 0;
};

}  // namespace

TunnelSweep::Result TunnelSweep::Run() const {
  engine::World world;
  engine::GameObject& post = world.CreateGameObject("Post");
  post.transform().SetPosition({kPostX, 0, 0});
  auto& upright = post.AddComponent<engine::CapsuleCollider>();
  upright.SetRadius(kWood);
  // Centred at 1.28, half of its height, the upright stands exactly on the ground.
  upright.SetHeight(2.56f);
  upright.SetCenter({0, 1.28f, 0});
  engine::GameObject& bar = world.CreateGameObject("Bar");
  bar.transform().SetPosition({0, kBarY, 0});
  auto& crossbar = bar.AddComponent<engine::CapsuleCollider>();
  crossbar.SetRadius(kWood);
  crossbar.SetHeight(7.56f);
  // Direction 0 lays the capsule along x. Half its length is 3.78, which is the post's x of 3.72
  // plus the wood's radius.
  crossbar.SetDirection(0);

  engine::GameObject& ballObject = world.CreateGameObject("Ball");
  ballObject.SetTag("Ball");
  auto& body = ballObject.AddComponent<engine::Rigidbody>();
  // Without gravity the ball flies level, so the offset it starts with is still its offset at the
  // woodwork.
  body.SetUseGravity(false);
  body.SetMass(0.43f);
  // At 40 m/s one step covers 0.32 m, almost the whole 0.34 m in which ball and wood can touch, so
  // checking only the end of each step could skip a contact.
  body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  ballObject.AddComponent<engine::SphereCollider>().SetRadius(kBall);
  auto& counter = ballObject.AddComponent<ContactCounter>();

  Result result;
  const float reach = kBall + kWood;
  for (int target = 0; target < 2; ++target) {
    for (int s = 0; s < speeds; ++s) {
      // Five speeds give 20, 25, 30, 35 and 40 m/s; the max avoids dividing by zero when there is
      // just one.
      const float speed = 20.0f + 20.0f * static_cast<float>(s) / static_cast<float>(std::max(1, speeds - 1));
      for (int o = 0; o < offsets; ++o) {
        // From well wide of one side to well wide of the other.
        const float offset =
            -reach - 0.03f + (2.0f * reach + 0.06f) * static_cast<float>(o) / static_cast<float>(offsets - 1);
        for (int p = 0; p < phases; ++p) {
          // Start points divide one step of travel. At 20 m/s a step is 0.16 m, so four phases
          // start 2.00, 2.04, 2.08 and 2.12 m out and meet the wood at different points within a
          // step.
          const float start = 2.0f + speed * kStep * static_cast<float>(p) / static_cast<float>(phases);
          const Vector3 from =
              target == 0 ? Vector3{kPostX + offset, 1.2f, -start} : Vector3{0.5f, kBarY + offset, -start};
          body.SetVelocity({0, 0, 0});
          ballObject.transform().SetPosition(from);
          counter.contacts = 0;
          world.Step(kStep);  // the ball settles at its start point before it is thrown
          body.SetVelocity({0, 0, speed});
          const int before = counter.contacts;
          // Ends on a touch, once the ball is 1 m past the woodwork, or if it is thrown back 1 m
          // behind its start.
          while (ballObject.transform().position().z < 1.0f && counter.contacts == before &&
                 ballObject.transform().position().z > -start - 1.0f) {
            world.Step(kStep);
            ++result.steps;
          }
          ++result.shots;
          // Ball and wood touch within 0.17 m, but only offsets under 0.16 m count, so a grazing
          // shot cannot be scored as a miss.
          if (std::fabs(offset) < reach - 0.01f) {
            ++result.overlapping;
            if (counter.contacts == before) ++result.missed;
          }
          // Far from both pieces of woodwork so no contact lingers into the next shot.
          ballObject.transform().SetPosition({-20, 1, -20});
          body.SetVelocity({0, 0, 0});
          world.Step(kStep);
        }
      }
    }
  }
  return result;
}

}  // namespace freekick::testing_support
