#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---- Transform --------------------------------------------------------------

namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  if (auto* p = parent()) s = Vec3::Scale(p->lossyScale(), s);
  return s;
}

float Transform::worldRotationZ() const {
  float r = localEulerAngles.z;
  if (auto* p = parent()) r += p->worldRotationZ();
  return r;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = Rotate(Vec3::Scale(local, localScale), localEulerAngles.z) + localPosition;
  if (auto* par = parent()) return par->TransformPoint(p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = world;
  if (auto* par = parent()) p = par->InverseTransformPoint(world);
  p = Rotate(p - localPosition, -localEulerAngles.z);
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::position() const {
  if (auto* p = parent()) return p->TransformPoint(localPosition);
  return localPosition;
}

void Transform::SetPosition(Vec3 world) {
  if (auto* p = parent()) {
    localPosition = p->InverseTransformPoint(world);
  } else {
    localPosition = world;
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = owner_;
  GameObject* target = newParent ? newParent->owner_ : nullptr;
  if (target == self->parent_) return;
  for (GameObject* p = target; p; p = p->parent_) {
    if (p == self) {
      Debug::LogError("cannot parent " + self->Path() + " under its own descendant");
      return;
    }
  }
  Vec3 worldPos = position();
  Vec3 worldScale = lossyScale();
  float worldRot = worldRotationZ();
  bool wasActive = self->activeInHierarchy();

  auto& from = self->world_->RootListOf(self);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& u) { return u.get() == self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);

  // A detached object stays in its own scene (a child of a kept object stays kept).
  Scene* scene = target ? target->scene_ : self->scene_;
  self->parent_ = target;
  if (target) {
    target->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  // The whole subtree now belongs to the new parent's scene.
  std::vector<GameObject*> stack{self};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = scene;
    for (auto& c : o->children_) stack.push_back(c.get());
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    Vec3 parentScale = target ? target->transform_.lossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                  safeDiv(worldScale.z, parentScale.z)};
    localEulerAngles.z = worldRot - (target ? target->transform_.worldRotationZ() : 0.0f);
  }
  bool nowActive = self->activeInHierarchy();
  if (wasActive != nowActive) self->ActivateTree(nowActive);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[static_cast<size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_->world_->RootListOf(owner_);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == owner_) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = owner_->world_->RootListOf(owner_);
  int current = GetSiblingIndex();
  if (current < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  index = std::clamp(index, 0, last);
  if (index == current) return;
  auto owned = std::move(list[static_cast<size_t>(current)]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
  const GameObject* node = owner_;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& c : node->children_) {
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Transform*>(&node->transform_);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const GameObject* p = owner_; p; p = p->parent_) {
    if (&p->transform_ == &other) return true;
  }
  return false;
}

// ---- GameObject -------------------------------------------------------------

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this), anchor_(std::make_shared<Anchor>()) {
  anchor_->object = this;
}

GameObject::~GameObject() {
  anchor_->object = nullptr;
  // Normally released by DestroyTree; this keeps the world's update list
  // honest whatever path deleted us.
  for (auto& c : components_) {
    if (!c->released_) world_->ReleaseComponent(c.get());
  }
  // Children first, then components, so nothing outlives what it points into.
  children_.clear();
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  bool now = activeInHierarchy();
  if (was != now) ActivateTree(now);
}

void GameObject::ActivateTree(bool becameActive) {
  // Index loops: a handler may add components or children while we walk. A
  // handler may also flip the object back (a panel closing itself in
  // OnEnable); the cascade stops there, as the newer change has its own.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy() != becameActive) return;
    Component* c = components_[i].get();
    if (becameActive) {
      if (c->inBuildQueue_) continue;  // woken when its build closes
      if (!c->awoken_) {
        world_->WakeComponent(c);
      } else if (c->enabled_) {
        world_->EnableComponent(c);
      }
    } else {
      world_->DisableComponent(c);
      if (c->hadRoutine_) world_->routines().StopOwnedBy(c);
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy() != becameActive) return;
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->ActivateTree(becameActive);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  world_->RegisterComponent(c);
  if (world_->buildDepth_ > 0) {
    c->inBuildQueue_ = true;
    world_->buildQueue_.push_back(c->anchor());
  } else if (activeInHierarchy()) {
    world_->WakeComponent(c);
  }
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

}  // namespace engine
