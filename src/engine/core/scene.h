#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vandrel {

/// The top-level objects that one recipe built, or that were made while it was the active scene.
class Scene final : public Referable {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  Object& Create(std::string objectName, Vec3 position = kZero, Quat rotation = {});
  Refs<Object> Roots() const;
  std::string Describe() const override { return "scene " + name; }

 private:
  friend class Object;
  std::string name;
  std::vector<std::unique_ptr<Object>> roots;
};

/// Registers a scene: `const SceneRecipe kTitle("Title", Title);`
struct SceneRecipe {
  SceneRecipe(const std::string& name, std::function<void(Scene&)> recipe);
};

enum class LoadMode {
  /// Replaces every loaded scene; persistent objects stay.
  Single,
  Additive,
};

/// A load that has been asked for.
class SceneLoad {
 public:
  explicit SceneLoad(std::shared_ptr<const bool> done) : done(std::move(done)) {}
  bool IsDone() const { return *done; }
  /// A recipe runs in one piece, so there is nothing between 0 and 1.
  float Progress() const { return IsDone() ? 1 : 0; }

 private:
  std::shared_ptr<const bool> done;
};

namespace Scenes {

/// The scene of the last single load.
Scene& Active();
/// Where `Object::KeepAcrossScenes` puts things.
Scene& Persistent();
/// The scene whose recipe is running, or else the active one.
Scene& ForNewObjects();
/// The active scene, the additive ones, then the persistent one.
Refs<Scene> All();

bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Loads at the start of the next frame. Throws for a name that has no recipe.
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// The same, but lets one more frame be drawn first, so that a loading screen is seen.
SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Raised once a scene's objects have woken, before they start.
Event<Scene&, LoadMode>& Loaded();

}  // namespace Scenes
}  // namespace vandrel
