/*
 * Makes objects from recipes that are registered by path. Instantiate runs the recipe, the
 * placement and `adjust` in that order within one WakeTogether, and Copy goes through it with the
 * original's template and place. Copies of a Template share one Definition and compare equal; two
 * built separately from the same path do not.
 */
#include "engine/core/template.h"

#include "engine/core/lifecycle.h"
#include "engine/core/registry.h"

namespace vandrel {

struct Template::Definition {
  std::string path;
  ObjectRecipe recipe;
};

Template::Template(std::string path, ObjectRecipe recipe)
    : definition(std::make_shared<Definition>(Definition{std::move(path), std::move(recipe)})) {}

Template Template::Find(std::string_view path) {
  const Template* found = Registry<Template>::Find(path);
  return found ? *found : Template();
}

Template Template::At(std::string_view path) {
  if (Template found = Find(path)) return found;
  throw std::out_of_range(fmt::format("there is no template \"{}\"", path));
}

std::vector<std::string> Template::Paths() { return Registry<Template>::Names(); }

std::string Template::Path() const { return definition ? definition->path : ""; }

Object& Template::Instantiate(const Placement& placement, const ObjectRecipe& adjust) const {
  if (!definition) throw std::logic_error("instantiated an empty template");
  // "Prefabs/Enemies/Sheep" gives "Sheep". Without a slash, rfind returns npos, which wraps to 0
  // when 1 is added and keeps the whole path.
  Object& object = Object::Create(definition->path.substr(definition->path.rfind('/') + 1));
  object.source = *this;
  WakeTogether([&] {
    try {
      // At the origin and with no parent, so that a recipe's world and local space are the same.
      definition->recipe(object);
      // Comes before the world position and rotation, which would otherwise be shifted by the
      // parent's own.
      object.SetParent(placement.parent, Keep::Local);
      if (placement.position) object.SetPosition(*placement.position);
      if (placement.rotation) object.SetRotation(*placement.rotation);
      if (adjust) adjust(object);
    } catch (...) {
      object.Destroy();
      throw;
    }
  });
  return object;
}

TemplateRecipe::TemplateRecipe(const std::string& path, ObjectRecipe recipe) : Template(path, std::move(recipe)) {
  Registry<Template>::Add(path, *this);
}

Object& Copy(const Object& original, const ObjectRecipe& adjust) {
  if (!original.Source()) throw std::logic_error(original.Path() + " was not made from a template");
  return original.Source().Instantiate({original.Position(), original.Rotation()}, [&](Object& copy) {
    // A Placement carries no scale, so it is set here, ahead of `adjust`, which can still change
    // it.
    copy.SetLocalScale(original.Scale());
    if (adjust) adjust(copy);
  });
}

void WakeTogether(const std::function<void()>& build) { Lifecycle::Current().WakeTogether(build); }

}  // namespace vandrel
