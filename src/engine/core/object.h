#pragma once

// Include component.h rather than this file: it completes the templates declared here.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace vandrel {

class Component;
class Scene;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
/// Which placement an object keeps when its parent changes.
enum class Keep { World, Local };
enum class Space { Self, World };

/// A named place in a scene, with a transform, components and children. It owns both.
class Object final : public Referable {
 public:
  /// A new top-level object in the scene being built, or else the active scene.
  static Object& Create(std::string name);
  Object& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = {});
  ~Object() override;

  /// Deactivates it now and frees it, with all that is then below it, at the end of the frame.
  void Destroy();
  /// Destroys it after that much game time.
  void DestroyAfter(float seconds);
  bool IsDestroyed() const { return destroyed || (parent && parent->IsDestroyed()); }

  // Identity.

  const std::string& Name() const { return name; }
  void SetName(std::string value);
  /// Empty when it has none.
  const std::string& Tag() const { return tag; }
  bool HasTag(std::string_view value) const { return tag == value; }
  void SetTag(std::string value);
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerWithChildren(int value);
  /// Rises with each object made, and is the same in every run with the same input.
  uint64_t Serial() const { return serial; }
  /// The names from its root down, joined by slashes.
  std::string Path() const;
  std::string Describe() const override { return Path(); }
  /// The template it was made from; empty if none.
  const Template& Source() const { return source; }

  // Activity.

  bool ActiveSelf() const { return activeSelf; }
  /// Active itself and under active ancestors.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // Components. Searches take any base class or interface, and pass over destroyed components.

  /// On an active object outside a recipe, the component wakes before this returns; `WakeTogether` delays that.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  Ref<T> Get() const;
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  Refs<T> GetAll() const;
  /// On this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParent() const;
  /// On this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Refs<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  /// Calls `hook(component)` for each woken component, enabled or not, containing faults.
  template <class Hook>
  void Notify(Hook&& hook);
  void SendMessage(std::string_view method, std::string_view argument = {});

  // Hierarchy.

  Ref<Object> Parent() const { return parent; }
  /// Null moves it to the top level of its scene.
  void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
  Object& Root();
  /// Also true of itself.
  bool IsChildOf(const Object& ancestor) const;
  /// A copy of the list, safe to walk while the hierarchy changes.
  Refs<Object> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws on a bad index.
  Object& Child(int index) const { return *children.at(index); }
  /// By name, or by a path of names joined by slashes.
  Ref<Object> FindChild(std::string_view path) const;
  /// The first of that name at any depth.
  Ref<Object> FindDescendant(std::string_view wanted) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  Scene& GetScene() const { return parent ? parent->GetScene() : *scene; }
  /// Lets the hierarchy that it is in survive scene loads.
  void KeepAcrossScenes();

  // Transform. A value that is not finite is refused and reported as a fault.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalPosition(Vec3 value) { SetLocal(value, localRotation, localScale); }
  void SetLocalRotation(Quat value) { SetLocal(localPosition, value, localScale); }
  void SetLocalScale(Vec3 value) { SetLocal(localPosition, localRotation, value); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const {
    if (stale) Refresh();
    return worldRotation;
  }
  /// The world scale along its own axes, with sign; approximate under a skewing parent.
  Vec3 Scale() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Looking along a zero vector changes nothing.
  void LookAlong(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { LookAlong(point - Position(), up); }
  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Quat turn, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const {
    if (stale) Refresh();
    return world;
  }
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return vandrel::TransformPoint(LocalToWorld(), local); }
  /// An axis of zero scale reads 0.
  Vec3 InverseTransformPoint(Vec3 point) const;
  /// Directions ignore scale.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  /// Makes this object's components receive `OnTransformChanged`.
  void WatchTransform() { watched = true; }

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class Template;

  explicit Object(std::string name);
  void BeginAdd();
  void FinishAdd(Component* component);
  bool IsSkipped(Inactive inactive) const { return destroyed || (inactive == Inactive::Skip && !activeSelf); }
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  std::unique_ptr<Object> Detach();
  void AttachTo(std::unique_ptr<Object> self, Object* newParent, Scene& newScene);
  void AnnounceNewParent();
  void MarkStale();
  void Refresh() const;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = kOne;
  mutable Mat4 world;
  mutable Quat worldRotation;
  mutable bool stale = true;  // If set, it is set on all descendants too.
  bool watched = false;
  bool activeSelf = true;
  bool active = false;
  bool destroyed = false;
  int layer = 0;

  Object* parent = nullptr;
  Scene* scene = nullptr;  // Meaningful at the top level only.
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;

  uint64_t serial;
  std::string name;
  std::string tag;
  Template source;
};

}  // namespace vandrel
