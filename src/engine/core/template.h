#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vandrel {

class Object;

/// Fills an object with components and children.
using ObjectRecipe = std::function<void(Object&)>;

/// Where a new object goes. Position and rotation are in world space; what is left out stays as the recipe set it,
/// relative to the parent.
struct Placement {
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  Ref<Object> parent;
};

/// A recipe to make objects from. Cheap to copy; a default one is empty.
class Template {
 public:
  Template() = default;
  /// Its objects are named after the last part of `path`.
  Template(std::string path, ObjectRecipe recipe);

  /// The template registered at `path`; empty when there is none.
  static Template Find(std::string_view path);
  /// The same, but throws when there is none.
  static Template At(std::string_view path);
  static std::vector<std::string> Paths();

  explicit operator bool() const { return definition != nullptr; }
  bool operator==(const Template&) const = default;
  std::string Path() const;

  /// Builds a new object, places it, lets `adjust` set its fields, and only then wakes it. Throws when empty.
  Object& Instantiate(const Placement& placement = {}, const ObjectRecipe& adjust = {}) const;

 private:
  struct Definition;
  std::shared_ptr<const Definition> definition;
};

/// Registers a template: `const TemplateRecipe kSheep("Prefabs/Enemies/Sheep", Sheep);`
struct TemplateRecipe : Template {
  TemplateRecipe(const std::string& path, ObjectRecipe recipe);
};

/// A fresh object from the template that `original` was made from, with its place, rotation and scale and no parent.
Object& Copy(const Object& original, const ObjectRecipe& adjust = {});

/// Runs `build` as a recipe: the components it adds wake when it ends, with their fields set.
void WakeTogether(const std::function<void()>& build);

}  // namespace vandrel
