/*
 * Keeps a game object's active state and component list in step with its world. Changes to the
 * active flag, to the hierarchy or to a component's enabled flag reach the world only when they
 * alter something, and the world then refreshes the subtree or the component.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Under an inactive parent the effective state is false before and after, so only the flag
  // changes and no refresh is made.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  if (was != activeInHierarchy()) world_->RefreshSubtree(*this);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
  if (!destroyed_ && wasActiveInHierarchy != activeInHierarchy()) world_->RefreshSubtree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->hooks_ = hooks;
  components_.push_back(std::move(component));
  // Remembered lookups include misses, which the new component may now answer.
  ForgetTypedLookups();
  world_->RegisterComponent(*c);
}

bool GameObject::SendMessage(std::string_view operation) {
  bool any = false;
  // Indexing with a fresh size each time stays valid if an operation adds components and the
  // vector reallocates.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    // The call stands before the || so that an earlier success does not skip later behaviours.
    if (b && !b->isDestroyed() && b->HasOperation(operation)) any = b->CallOperation(operation) || any;
  }
  return any;
}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value || destroyed_) return;
  enabled_ = value;
  gameObject_->world().RefreshComponent(*this);
}

}  // namespace engine
