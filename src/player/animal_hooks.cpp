// How this game changes every animal of the animal package.

#include "packages/animal/animal_hooks.h"

#include "engine/core/application.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

// Nothing reads this constant; it exists so that its construction hands the function over.
const LaunchHook kAnimalHooks("Animal hooks", [] {
  AnimalHooks& hooks = AnimalHooks::Current();
  hooks.moveStick = VandrelManager::MoveInput;
  // Turns the vertical axis round: (0.5, 1) becomes (0.5, -1).
  hooks.lookStick = [] { return InputUtility::RightStick() * Vec2(1, -1); };
  // Asks for the era at each call, so a change of era needs no new hook.
  hooks.footstepsAllowed = [] { return EraManager::CurrentEra() != EraType::Space; };
  hooks.routeSound = SoundManager::SetAudioMixer;
  hooks.timeRestored = TimeScaleManager::ToOne;
});

}  // namespace
}  // namespace vandrel
