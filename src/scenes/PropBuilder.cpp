#include "scenes/PropBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace freekick {

engine::GameObject& PropBuilder::Visual(engine::World& world, std::string name, engine::Transform* parent,
                                        const engine::Vector3& localPosition,
                                        std::shared_ptr<engine::Mesh> mesh,
                                        std::shared_ptr<engine::Material> material) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), parent);
  object.transform().SetLocalPosition(localPosition);
  object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return object;
}

engine::GameObject& PropBuilder::SolidBox(engine::World& world, std::string name, engine::Transform* parent,
                                          const engine::Vector3& localPosition, const engine::Vector3& size,
                                          std::shared_ptr<engine::Material> material) {
  engine::GameObject& object = Visual(world, std::move(name), parent, localPosition,
                                      engine::MeshBuilder::Box(size), std::move(material));
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  return object;
}

}  // namespace freekick
