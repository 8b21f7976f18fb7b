/*
 * Loads resources by adding the folder for their kind to the path; `LoadText` alone takes the path
 * as it is.
 */
#include "combat/pools/loader.h"

#include "engine/storage/assets.h"

namespace vandrel {

Ref<Object> Loader::LoadInstance(const std::string& path) {
  const Template source = Template::Find("Prefabs/" + path);
  if (!source) return nullptr;
  Object& made = source.Instantiate();
  // "Effects/Boom/Boom_Prefab" gives "Boom", and "Effects/Boom_Prefab" gives "Boom_Prefab".
  // Without a slash `find` returns `npos`, which plus one wraps to 0, so the whole path becomes
  // the name.
  const std::string inFolder = path.substr(path.find('/') + 1);
  made.SetName(inFolder.substr(0, inFolder.find('/')));
  return made;
}

std::shared_ptr<Material> Loader::LoadMaterial(const std::string& path) {
  return LoadObject<Material>("Materials/" + path);
}

std::shared_ptr<Texture> Loader::LoadTexture(const std::string& path) {
  return LoadObject<Texture>("Textures/" + path);
}

std::shared_ptr<AudioClip> Loader::LoadAudio(const std::string& path) { return LoadObject<AudioClip>("Audio/" + path); }

std::optional<std::string> Loader::LoadText(const std::string& path) { return FindAsset(path); }

}  // namespace vandrel
