#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/resources.h"

namespace vandrel {

class AudioClip;
class Material;
class Texture;

/// Resources by the folders that they are kept in. Each load answers nothing when there is no such resource.
class Loader {
 public:
  /// A new object from the template "Prefabs/" + `path`, named after the second part of `path`.
  static Ref<Object> LoadInstance(const std::string& path);

  template <class T>
  static std::shared_ptr<T> LoadObject(const std::string& path) {
    return Resources::Load<T>(path);
  }
  static std::shared_ptr<Material> LoadMaterial(const std::string& path);
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  static std::shared_ptr<AudioClip> LoadAudio(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);
};

namespace TransformExtensions {

inline void Reset(Object& object) { object.SetLocal(kZero, {}, kOne); }

inline void ResetToParent(Object& object, Object& parent) {
  object.SetParent(parent, Keep::Local);
  Reset(object);
}

inline void ResetExcludeScale(Object& object) {
  object.SetPosition(kZero);
  object.SetLocalRotation({});
}

}  // namespace TransformExtensions

}  // namespace vandrel
