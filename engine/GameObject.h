#pragma once
// Scene objects and their transforms.
//
// Ownership: a parent owns its children; a scene owns its root objects. Destroy
// is deferred to the end of the frame, so objects never vanish in the middle of
// an update. Anything kept across frames refers to an object through
// Handle<GameObject> (handle()) or Handle<T> for a component.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

namespace engine {

class Scene;
class World;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;  // degrees; world composition uses z only (the game is 2D)

  // World-space position, scale and z rotation, composed through the parents.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  float worldRotationZ() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  // Moves the object under another parent (nullptr: a root of its scene).
  // With worldPositionStays the object keeps its world position.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;  // nullptr when out of range
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a "/"-separated path of names ("Panel/Button/Text"),
  // inactive ones included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

 private:
  GameObject* owner_;
};

class GameObject {
 public:
  // Objects are made by World::CreateObject or by instantiating a template.
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object and its descendants (depth first, in sibling order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Handle<GameObject> handle() const;
  LifeToken lifeToken() const { return anchor_; }
  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
  bool IsDestroyPending() const { return destroyPending_; }

  // "Root/Child/Object", for logs, tests and the script driver.
  std::string Path() const;

  // Children, in sibling order (draw order for UI).
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parentObject() const { return parent_; }

 private:
  friend class Transform;
  friend class World;
  friend class Scene;
  friend class Component;

  void AttachComponent(std::unique_ptr<Component> component);
  void ActivateTree(bool becameActive);  // runs the enable/disable cascade

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  Transform transform_;
  std::shared_ptr<Anchor> anchor_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
};

// ---- template definitions ---------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_) {
    auto sub = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
Handle<T> Handle<T>::Of(T* target) {
  Handle h;
  if (target) h.anchor_ = target->anchor();
  return h;
}

template <class T>
template <class U>
Handle<U> Handle<T>::As() const {
  Handle<U> out;
  if (auto* t = Get()) {
    if (dynamic_cast<U*>(t)) out.anchor_ = anchor_;
  }
  return out;
}

inline Handle<GameObject> GameObject::handle() const {
  return Handle<GameObject>::Of(const_cast<GameObject*>(this));
}

}  // namespace engine
