/*
 * Names and tags are kept as groups of objects by serial, components as groups by class. A
 * component search first brings the caller's TypeSearch up to date with the classes seen since its
 * last use, then walks only the matching classes, drops what is inactive or destroyed and merges
 * the rest by serial. What Add registers must be taken out by Remove before it is freed, because
 * the index holds plain pointers.
 */
#include "engine/core/find.h"

#include "engine/core/object_index.h"

namespace vandrel {
namespace {

ObjectIndex& Index() { return ProcessState<ObjectIndex>(); }

bool IsFindable(const Object& object, Inactive inactive) {
  return inactive == Inactive::Skip ? object.IsActive() : !object.IsDestroyed();
}

Ref<Object> First(const Refs<Object>& found) { return found.empty() ? Ref<Object>() : found[0]; }

}  // namespace

void ObjectIndex::ByText::Add(const std::string& text, Object& object) {
  objects[text][object.Serial()] = &object;
  ++count;
}

// `text` must be one that the object was added under. The group is used without a check.
void ObjectIndex::ByText::Remove(const std::string& text, const Object& object) {
  const auto group = objects.find(text);
  count -= group->second.erase(object.Serial());
  if (group->second.empty()) objects.erase(group);
}

Refs<Object> ObjectIndex::ByText::Find(std::string_view text, Inactive inactive, size_t limit) const {
  Refs<Object> found;
  const auto group = objects.find(std::string(text));
  if (group == objects.end()) return found;
  for (const auto& [serial, object] : group->second) {
    if (IsFindable(*object, inactive)) found.emplace_back(object);
    if (found.size() == limit) break;
  }
  return found;
}

// Class numbers are never given back: Remove empties a class's slot but leaves it in place, so
// numbers remembered in a TypeSearch stay valid.
void ObjectIndex::Add(Component& component) {
  const auto [entry, isNew] = classNumbers.try_emplace(typeid(component), classes.size());
  if (isNew) classes.emplace_back();
  auto& instances = classes[entry->second];
  // Counted whenever a class goes from no instances to one, not just the first time, because a
  // search may have passed over the class while it was empty.
  if (instances.empty()) ++arrivals;
  instances[component.serial] = &component;
}

// typeid reads the dynamic type, so this must run before the component's destructor does.
void ObjectIndex::Remove(const Component& component) {
  classes[classNumbers.at(typeid(component))].erase(component.serial);
}

std::vector<Component*> ObjectIndex::Find(detail::TypeSearch& search, bool (*isA)(Component*), Inactive inactive,
                                          size_t limit) {
  if (std::exchange(search.arrivals, arrivals) != arrivals) {
    search.tested.resize(classes.size());
    for (size_t number = 0; number < classes.size(); ++number) {
      // The test needs a live instance to cast. An empty class stays untested until its next
      // arrival.
      if (search.tested[number] || classes[number].empty()) continue;
      search.tested[number] = true;
      if (isA(classes[number].begin()->second)) search.matching.push_back(number);
    }
  }

  std::vector<Component*> found;
  for (size_t number : search.matching) {
    size_t taken = 0;
    for (const auto& [serial, component] : classes[number]) {
      if (component->destroyed || !IsFindable(component->object, inactive)) continue;
      found.push_back(component);
      if (++taken == limit) break;
    }
  }
  // Each class gave up to `limit` matches. With a limit of 1, serials 5 and 9 in one class and 3
  // in another give 5 and 3, which sort and cut to 3.
  std::ranges::sort(found, {}, &Component::serial);
  if (found.size() > limit) found.resize(limit);
  return found;
}

std::vector<Component*> detail::FindComponents(TypeSearch& search, bool (*isA)(Component*), Inactive inactive,
                                               size_t limit) {
  return Index().Find(search, isA, inactive, limit);
}

Ref<Object> FindNamed(std::string_view name, Inactive inactive) { return First(Index().names.Find(name, inactive, 1)); }
Refs<Object> FindAllNamed(std::string_view name, Inactive inactive) {
  return Index().names.Find(name, inactive, SIZE_MAX);
}
Ref<Object> FindTagged(std::string_view tag) { return First(Index().tags.Find(tag, Inactive::Skip, 1)); }
Refs<Object> FindAllTagged(std::string_view tag) { return Index().tags.Find(tag, Inactive::Skip, SIZE_MAX); }

int ObjectCount() { return static_cast<int>(Index().names.Count()); }

}  // namespace vandrel
