/*
 * Creates the persistent manager container at most once per process, either at launch or when the
 * loading scene asks for it. On waking, the container prepares the saves and stamps their version;
 * on quitting, it resets the save keys meant for that.
 */
#include "framework/manager_container.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_name.h"

namespace vandrel {
namespace {

const LaunchHook kSpawnContainer("SpawnManagerContainer", SpawnManagerContainer::Init);

}  // namespace

void ManagerContainer::OnWake() {
  SingletonBehaviour::OnWake();
  // The base call may have destroyed this object, which must then neither be kept across scenes
  // nor touch the saves.
  if (IsDestroyed()) return;
  // Already here, so that not even a load in the very first frame takes the managers away.
  object.KeepAcrossScenes();
  CheckBug();
}

void ManagerContainer::OnStart() {
  if (Instance().Get() == this) {
    Log("ManagerContainer Start");
  } else {
    Destroy();
    Log("ManagerContainer 被った");
  }
}

void ManagerContainer::OnApplicationQuit() { SaveKeyUtility::ResetWhenQuit(); }

void ManagerContainer::CheckBug() {
  SaveDataManager& saves = *SaveDataManager::Instance();
  saves.Initialize();
  saves.Save(SaveKeyUtility::VersionKey, SaveKeyUtility::Version);
}

void SpawnManagerContainer::Init() {
  Time::SetScale(1);
  if (Scenes::Active().Name() == SceneName::LoadScene) return;
  Log("Not found 'Load Scene' : SpawnManagerContainer");
  LoadManagerContainer();
}

void SpawnManagerContainer::LoadManagerContainer() {
  // The flag is set before the template is looked up, so a failed lookup is logged once and not
  // tried again.
  if (std::exchange(ProcessState<SpawnManagerContainer>().s_created, true)) return;
  if (const Template container = Template::Find(ManagerContainer::kTemplatePath)) {
    container.Instantiate();
  } else {
    Log("ない");
  }
}

}  // namespace vandrel
