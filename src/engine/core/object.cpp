/*
 * Keeps the object tree, its name and tag index and the component hooks in step with each other.
 * An object is owned by its parent's `children` or its scene's `roots`, and moves between such
 * lists by passing its pointer from `Detach` to `AttachTo`. Changes of activity, the waking of
 * components and destruction are handed to the current `Lifecycle`.
 */
#include "engine/core/component.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object_index.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"

namespace vandrel {
namespace {

ObjectIndex& Index() { return ProcessState<ObjectIndex>(); }

}  // namespace

Object::Object(std::string name) : serial(Lifecycle::Current().NextSerial()), name(std::move(name)) {
  Index().names.Add(this->name, *this);
}

Object::~Object() {
  // Children go first, then components from the newest back. Each component leaves the index
  // before it is freed, so no search can return it while its destructor runs.
  children.clear();
  while (!components.empty()) {
    Index().Remove(*components.back());
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
  Index().names.Remove(name, *this);
  if (!tag.empty()) Index().tags.Remove(tag, *this);
}

Object& Object::Create(std::string name) { return Scenes::ForNewObjects().Create(std::move(name)); }

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
  Object& child = *new Object(std::move(childName));
  child.AttachTo(std::unique_ptr<Object>(&child), this, GetScene());
  child.active = active;
  child.layer = layer;
  child.SetLocal(position, rotation, kOne);
  return child;
}

void Object::Destroy() { Lifecycle::Current().Destroy(*this); }
void Object::DestroyAfter(float seconds) { Lifecycle::Current().DestroyAfter(*this, seconds); }

void Object::SetName(std::string value) {
  // The index is keyed by the text, so the entry has to go while the old name is still known.
  Index().names.Remove(name, *this);
  name = std::move(value);
  Index().names.Add(name, *this);
}

void Object::SetTag(std::string value) {
  if (!tag.empty()) Index().tags.Remove(tag, *this);
  tag = std::move(value);
  if (!tag.empty()) Index().tags.Add(tag, *this);
}

void Object::SetLayer(int value) {
  if (value < 0 || value >= Layer::Count) throw std::out_of_range(fmt::format("there is no layer {}", value));
  if (std::exchange(layer, value) != value) Notify([](Component& component) { component.OnLayerChanged(); });
}

void Object::SetLayerWithChildren(int value) {
  SetLayer(value);
  for (const auto& child : children) child->SetLayerWithChildren(value);
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) Lifecycle::Current().UpdateActivity(*this);
}

void Object::BeginAdd() { Lifecycle::Current().addingTo = this; }

void Object::FinishAdd(Component* component) {
  components.emplace_back(component);
  Index().Add(*component);
  Lifecycle::Current().Update(*component);
}

void Object::SendMessage(std::string_view method, std::string_view argument) {
  Notify([&](Component& component) { component.OnMessage(method, argument); });
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
  Object* const target = newParent.Get();
  if (target == parent) return;
  // `IsChildOf` is also true of the object itself, so this refuses both itself and its
  // descendants; a loop would make walks up to the root endless.
  if (target && target->IsChildOf(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");

  // Read before the move, because afterwards these would be worked out from the new parent.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  Scene& oldScene = GetScene();
  // `Detach` finds the owning list through `parent`, so it has to finish before `AttachTo`
  // overwrites that.
  AttachTo(Detach(), target, oldScene);
  MarkStale();
  if (keep == Keep::World) {
    SetPositionAndRotation(position, rotation);
    // With a local scale of one, `Scale` reads what the new ancestors contribute. A world scale of
    // 6 under an inherited 2 becomes a local 3; under an inherited 0 it stays 6, which avoids
    // dividing by zero.
    SetLocalScale(kOne);
    const Vec3 inherited = Scale();
    const auto undo = [&](int axis) { return inherited[axis] != 0 ? scale[axis] / inherited[axis] : scale[axis]; };
    SetLocalScale({undo(0), undo(1), undo(2)});
  }
  Lifecycle::Current().UpdateActivity(*this);
  AnnounceNewParent();
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

bool Object::IsChildOf(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Refs<Object> Object::Children() const {
  Refs<Object> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(*child);
  return list;
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // For "arm/hand" this compares "arm", and the recursion looks for "hand". If that fails, the
    // next sibling also named "arm" is tried.
    if (child->destroyed || child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return *child;
    if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->destroyed) continue;
    if (child->name == wanted) return *child;
    if (const Ref<Object> found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  // From the back, where the short-lived objects are.
  const auto at = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& one) { return one.get() == this; });
  // Of three siblings the last is found at `rbegin`, three steps from `rend`, giving index 2.
  return static_cast<int>(siblings.rend() - at) - 1;
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::unique_ptr<Object> self = Detach();
  // Clamped after the removal, so with three siblings the largest index is 2, and a larger value
  // puts it last.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
}

void Object::KeepAcrossScenes() {
  Object& root = Root();
  // Descendants need no change, since `GetScene` asks the root.
  if (root.scene != &Scenes::Persistent()) root.AttachTo(root.Detach(), nullptr, Scenes::Persistent());
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const { return parent ? parent->children : scene->roots; }

std::unique_ptr<Object> Object::Detach() {
  const auto at = Siblings().begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*at);
  Siblings().erase(at);
  return self;
}

void Object::AttachTo(std::unique_ptr<Object> self, Object* newParent, Scene& newScene) {
  parent = newParent;
  scene = &newScene;
  Siblings().push_back(std::move(self));
}

void Object::AnnounceNewParent() {
  Notify([](Component& component) { component.OnParentChanged(); });
  // Counted by index because a hook may add children, which can invalidate iterators.
  for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceNewParent();
}

}  // namespace vandrel
