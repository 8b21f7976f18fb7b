/*
 * Turns the arrow keys into gestures between the player and civilians. Each update, unless time
 * stands still, first lets the player and the friends act, then casts a ray ahead. If it finds a
 * living civilian, the same key press acts on that one too, and the touch buttons appear. The up
 * arrow moves the civilian into or out of `Friends`, which decides who joins in later gestures.
 */
#include "combat/civilians/v_civil_checker.h"

#include "combat/enemies/tv_man.h"
#include "engine/physics/collider.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/human/v_human.h"
#include "player/vandrel_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kGreetPitchSpread = 50;

// Null while there is no manager, so callers test the result first.
Ref<VHuman> Human() { return VandrelManager::Instance() ? VandrelManager::Instance()->VHumanScript : nullptr; }

void ShowButtons(bool on) {
  if (const auto buttons = TouchButtonManager::Instance()) buttons->ButtonCivilActive(on);
}

}  // namespace

Ref<EnemyController> EnemyCivil::EnemyControllerScript() {
  // Looked for on first use and then kept; a failed search is repeated at the next call.
  if (!_EnemyController) _EnemyController = object.GetInParent<EnemyController>();
  return _EnemyController;
}

void EnemyCivil::OnStart() { object.SetLayer(Layer::Greeting); }

void VCivilChecker::UpdateMe() {
  if (TimeScaleManager::TimeScale() == 0) return;
  ReadGestures();
  LookAhead();
}

void VCivilChecker::ReadGestures() {
  if (InputUtility::GetKeyDown(Key::Left)) {
    if (Human()) Human()->Greet();
    SetFriendsMode(AgentMode::Greet);
  }
  if (InputUtility::GetKeyDown(Key::Right)) {
    if (Human()) Human()->Dance();
    SetFriendsMode(AgentMode::Dance);
  }
}

void VCivilChecker::SetFriendsMode(AgentMode mode) {
  for (const Ref<EnemyController>& each : Friends) {
    if (each) each->ModeChange(mode);
  }
}

void VCivilChecker::LookAhead() {
  // A remembered civilian whose HP has run out leads to the clearing below even if the ray hits,
  // so the next update looks with nothing remembered.
  if (RayCheck() && (!enemyController || enemyController->HP > 0)) {
    const Object& seen = Hit.collider->object;
    if (!seen.HasTag(ConstantScriptable::Tag_Civil) || !(currentEnemyCivil = seen.Get<EnemyCivil>())) return;
    enemyController = currentEnemyCivil->EnemyControllerScript();
    if (enemyController && enemyController->HP > 0) {
      ShowButtons(true);
      return ReadCivilInput();
    }
  }
  currentEnemyCivil = nullptr;
  enemyController = nullptr;
  ShowButtons(false);
}

void VCivilChecker::ReadCivilInput() {
  if (InputUtility::GetKeyDown(Key::Left)) {
    const auto television = enemyController.As<TVMan>();
    television ? television->PlayVoice() : SoundManager::PlaySound_PitchRandom(SoundNumber::Greet, kGreetPitchSpread);
    enemyController->ModeChange(AgentMode::Greet);
  }
  if (InputUtility::GetKeyDown(Key::Up)) {
    // `erase` tests and removes in one step: a count above 0 means that this was a friend, who is
    // now sent away. Otherwise the civilian is added, so nobody is listed twice.
    if (std::erase(Friends, enemyController) > 0) {
      SoundManager::PlaySound(SoundNumber::TakeOff);
      enemyController->ModeChange(AgentMode::Escape);
    } else {
      SoundManager::PlaySound(SoundNumber::Boing);
      Friends.push_back(enemyController);
      enemyController->ModeChange(AgentMode::Follow);
      // Counts every joining, also that of a friend who was sent away before.
      SteamAchievements::CountDeerfy();
    }
  }
  if (InputUtility::GetKeyDown(Key::Right)) enemyController->ModeChange(AgentMode::Dance);
}

void VHumanBehaviour::OnStateEnter(Animator&) const {
  if (Human()) Human()->IsPlayingAnim = false;
}

}  // namespace vandrel
