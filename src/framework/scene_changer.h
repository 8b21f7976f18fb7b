#pragma once

#include "engine/core/component.h"
#include "framework/scene_name.h"

namespace vandrel {

/// The only road between scenes.
class SceneChanger : public Component {
 public:
  /// What hides the old scene until the loading scene is there.
  static constexpr char kCoverPath[] = "Prefabs/Load Canvas";

  /// Freezes and covers this scene and goes to that one through the loading scene. While a change is under way it only
  /// sets the ad rules.
  static void Load(std::string_view sceneName);
  static void Reload();
  /// The scene that the last change left; empty before the first.
  static const std::string& LeftScene();

  void Load_ForEvent(std::string_view sceneName) { Load(sceneName); }
  void Reload_ForEvent() { Reload(); }
};

/// A reference to a scene, which converts to and from its name.
struct SceneObject {
  SceneObject(std::string name = "") : m_SceneName(std::move(name)) {}
  SceneObject(const char* name) : m_SceneName(name) {}
  operator std::string_view() const { return m_SceneName; }

  std::string m_SceneName;
};

}  // namespace vandrel
