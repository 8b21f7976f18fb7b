/*
 * Runs the battle of the player, `Bosses[0]`, against the enemy, `Bosses[1]`. `OnFrame` passes
 * through a chain of checks, and the first to claim the frame keeps the rest from running. An
 * accepted player command brings a delayed reaction, while a timer makes the enemy act by itself;
 * the fighters report strikes and losses through `AttackCheck` and `Lose`. Timelines set
 * `currentTimeline`, which blocks commands, and their end is handled in the following `OnFrame`.
 */
#include "combat/command_battle/big_boss_fighter_manager.h"

#include "combat/command_battle/big_boss_fighter.h"
#include "combat/effects/effect_components.h"
#include "engine/core/random.h"
#include "framework/load_scene_acync.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/ui_animation.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/timeline/timeline.h"
#include "world/camera_brain_changer.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kSkippedTail = 0.1f;
/// Below this HP the enemy no longer defends on its own.
constexpr int kDefendsAbove = 50;

BigBossFighter& Player(const std::array<Ref<BigBossFighter>, 2>& bosses) { return *bosses[0]; }
BigBossFighter& Enemy(const std::array<Ref<BigBossFighter>, 2>& bosses) { return *bosses[1]; }

}  // namespace

void BigBossFighterManager::OnStart() {
  CameraImpulses::SetIgnoreTimeScale(true);
  remainTime = AttackInterval;
  buttonsDescriptionOpener->object.SetActive(false);
  PlayTimeline(*intro1);
  Choice_Close();
  // Once the player has attacked in an earlier visit, the enemy acts on its own from the start.
  isPlayerAttacked = SaveDataManager::Instance()->Load(SaveKeyUtility::BigBoss_IsPlayerAttacked, false);
}

void BigBossFighterManager::OnDisable() {
  Log("BigBossFighterManager disabled");
  // The callback holds `this`, so it must not outlast the manager's active time.
  if (currentTimeline) currentTimeline->stopped.Remove(*this);
}

void BigBossFighterManager::OnFrame() {
  // Cleared before it is handled, so each stop counts once, even if the handler starts another
  // timeline.
  if (const auto played = std::exchange(playedTimeline, nullptr)) TimelinePlayed_2(*played);
  // The order settles what the Menu button does: it reloads after a loss, skips during a timeline
  // and otherwise opens or closes the pause menu. While the choice is open it does none of these
  // here.
  if (Check_Choice() || Check_Lost() || Check_Timeline() || Check_Screens() || Check_Menu()) return;
  EnemyAttackCheck();
  if (InputUtility::GetButtonDown("Mount")) ButtonDiscriptionChange();
  if (InputUtility::GetKeyDown(Key::Left) || InputUtility::GetKeyDown(Key::A)) {
    PlayerCommand(BossCommandType::AttackWeek);
  } else if (InputUtility::GetKeyDown(Key::Right) || InputUtility::GetKeyDown(Key::D)) {
    PlayerCommand(BossCommandType::AttackStrong);
  } else if (InputUtility::GetKeyDown(Key::Up) || InputUtility::GetKeyDown(Key::W)) {
    PlayerCommand(BossCommandType::Defend);
  }
}

bool BigBossFighterManager::Check_Choice() const { return choiceButton->IsOpen(); }

bool BigBossFighterManager::Check_Lost() {
  if (!isPlayerLost) return false;
  if (InputUtility::GetButtonDown("Menu")) SceneChanger::Reload();
  return true;
}

bool BigBossFighterManager::Check_Timeline() {
  if (!currentTimeline) return false;
  if (InputUtility::GetButtonDown("Menu")) SkipTimeline();
  return true;
}

bool BigBossFighterManager::Check_Screens() {
  // An open pause menu alone leaves the battle its own controls.
  return ModalScreen::TakePresses() && !MenuManagerWithoutUIManager::IsOpen();
}

bool BigBossFighterManager::Check_Menu() {
  if (!InputUtility::GetButtonDown("Menu")) return false;
  const auto menu = MenuManagerWithoutUIManager::Instance();
  if (!menu) return true;
  const bool open = !MenuManagerWithoutUIManager::IsOpen();
  menu->DoMenu(open);
  if (open && HowToPlay) HowToPlay->SetActive(false);
  return true;
}

void BigBossFighterManager::CommandInput(int index) {
  if (index < 0 || index > ToInt(BossCommandType::Defend)) return;
  // This call does not pass through the chain in `OnFrame`, so it repeats the checks that matter.
  if (Check_Choice() || isPlayerLost || currentTimeline) return;
  PlayerCommand(static_cast<BossCommandType>(index));
}

void BigBossFighterManager::PlayerCommand(BossCommandType command) {
  // A command refused by the cool-down brings no reaction and saves nothing.
  if (!Player(Bosses).CommandInput(command)) return;
  if (!isPlayerAttacked) {
    isPlayerAttacked = true;
    SaveDataManager::Instance()->Save(SaveKeyUtility::BigBoss_IsPlayerAttacked, true);
  }
  Run(EnemyReaction(CorrectReaction(command)));
}

Routine BigBossFighterManager::EnemyReaction(BossCommandType correct) {
  co_await Seconds(reactionSpeed);
  const bool right = Random().Int(0, 100) < EnemyPower();
  // The enemy's own cool-down can still refuse this.
  Enemy(Bosses).CommandInput(right ? correct : WrongReaction(correct));
}

// A chance in percent that grows as the enemy weakens: 20 at 100 HP, 70 at 50 HP, and certain from
// 20 HP down.
int BigBossFighterManager::EnemyPower() const { return 120 - Enemy(Bosses).HP; }

BossCommandType BigBossFighterManager::WrongReaction(BossCommandType correct) {
  // The upper bound is exclusive, so 1 or 2 is added and the correct command can never come out.
  // If that is 2, the results are 3 % 3 = 0 and 4 % 3 = 1.
  const int other = (ToInt(correct) + Random().Int(1, 3)) % 3;
  return static_cast<BossCommandType>(other);
}

void BigBossFighterManager::EnemyAttackCheck() {
  if (!isPlayerAttacked) return;
  remainTime -= Time::Delta();
  if (remainTime > 0) return;
  // Starts over even if the enemy's cool-down refuses the command, so the next try is a full
  // interval away.
  remainTime = AttackInterval;
  Enemy(Bosses).CommandInput(EnemyActionRandomCommand());
}

void BigBossFighterManager::EnemyActionRandom() { Enemy(Bosses).CommandInput(EnemyActionRandomCommand()); }

BossCommandType BigBossFighterManager::EnemyActionRandomCommand() {
  // Defending has the highest value, so drawing from two leaves it out.
  const int choices = Enemy(Bosses).HP > kDefendsAbove ? 3 : 2;
  int drawn = Random().Int(0, choices);
  // Prevents three of the same in a row: after 1, 1 another 1 is drawn again. With at least two
  // choices a different one turns up in the end.
  while (drawn == lastEnemyCommand1 && lastEnemyCommand1 == lastEnemyCommand2) {
    Log("もう１ッ回");
    drawn = Random().Int(0, choices);
  }
  Log("3つ同じじゃない");
  // The older entry must be moved first, or both would hold the new command.
  lastEnemyCommand2 = lastEnemyCommand1;
  lastEnemyCommand1 = drawn;
  return static_cast<BossCommandType>(drawn);
}

void BigBossFighterManager::AttackCheck(bool isPlayer, bool isStrong) {
  const int attackerIndex = isPlayer ? 0 : 1, targetIndex = 1 - attackerIndex;
  Log("s : {}  t : {}", attackerIndex, targetIndex);
  BigBossFighter& attacker = *Bosses[attackerIndex];
  BigBossFighter& target = *Bosses[targetIndex];
  // A weak blow on a raised shield costs the attacker the HP instead. A strong one goes on to the
  // target, shield or not.
  if (!isStrong && target.IsDefending()) {
    attacker.Hit(true);
    target.ShieldHit();
    if (impulseSource_Small) impulseSource_Small->GenerateImpulse();
  } else {
    target.Hit(false);
    if (impulseSource_Big) impulseSource_Big->GenerateImpulse();
  }
}

// `isPlayer` names the loser. A beaten enemy leads to the `end` timeline; a beaten player gets the
// panel and the flag that makes the Menu button reload.
void BigBossFighterManager::Lose(bool isPlayer) {
  for (const auto& fighter : Bosses) fighter->EffectsOff();
  if (!isPlayer) {
    PlayTimeline(*end);
    BGMManager::StopBGM();
    return;
  }
  DiedPanel->SetActive(true);
  BGMManager::PlayInDead();
  isPlayerLost = true;
}

void BigBossFighterManager::SetHP(int hp) {
  for (const auto& fighter : Bosses) fighter->SetHP(hp);
}

void BigBossFighterManager::PlaySoundDog(int index) {
  // An index out of range is passed over in silence.
  if (!dogVoice || index < 0 || index >= static_cast<int>(DogVoices.size())) return;
  dogVoice->Play(DogVoices[index]);
}

void BigBossFighterManager::DebugCommandSucceed() {
  // Timelines hold the time scale at zero, so this does nothing while one plays.
  if (Time::Scale() == 1) Lose(false);
}

void BigBossFighterManager::ButtonDiscriptionChange() {
  buttonsDescriptionOpener->Change();
  buttonsDescription->Change();
}

void BigBossFighterManager::Choice_Open() { choiceButton->Open(); }
void BigBossFighterManager::Choice_Close() { choiceButton->Close(); }

void BigBossFighterManager::Choice_Shot() {
  Choice_Close();
  PlayTimeline(*shot);
}

void BigBossFighterManager::Choice_DontShot() {
  Choice_Close();
  PlayTimeline(*dontShot);
}

void BigBossFighterManager::PlayTimeline(Timeline& director) { Run(PlayTimelineRoutine(director)); }

void BigBossFighterManager::SetFightersShown(bool shown) {
  for (const auto& fighter : Bosses) fighter->object.SetActive(shown);
}

Routine BigBossFighterManager::PlayTimelineRoutine(Ref<Timeline> director) {
  UI->SetActive(false);
  if (director == intro1) {
    LoadBlack->SetActive(true);
    // Keeps the black picture up for the first frame, before the intro starts.
    co_await EndOfFrame();
    LoadBlack->SetActive(false);
    BGMManager::PlayBGM_BossDog();
  }
  // The fight stands still during a timeline; `TimelinePlayed_2` lets it go on after `intro2`.
  TimeScaleManager::ToZero();
  if (director == end) SetFightersShown(false);
  CameraBrainChanger::EnableCameraBrainOnTimeline();
  // A timeline that is replaced, as `end` is by `shot`, must not report its stop any more.
  if (currentTimeline) currentTimeline->stopped.Remove(*this);
  currentTimeline = director;
  director->object.SetActive(true);
  director->SetTime(0);
  director->Play();
  director->stopped.Add(*this, [this](Timeline& stopped) { TimelinePlayed(stopped); });
}

void BigBossFighterManager::TimelinePlayed(Timeline& director) {
  director.stopped.Remove(*this);
  // Only noted here, so that the next timeline is not started from inside this one's callback.
  playedTimeline = director;
  CameraBrainChanger::DisableCameraBrainOnTimeline();
}

void BigBossFighterManager::TimelinePlayed_2(Timeline& director) {
  Log("TimelinePlayed_2");
  if (LoadSceneAcync::IsLoading()) return;
  if (&director == intro1.Get()) {
    director.object.SetActive(false);
    return PlayTimeline(*intro2);
  }
  if (&director == intro2.Get()) {
    director.object.SetActive(false);
    UI->SetActive(true);
    // Only `intro2` leads back to the fight. After the others `currentTimeline` stays set, so
    // commands remain blocked.
    currentTimeline = nullptr;
    TimeScaleManager::ToOne();
    SetFightersShown(true);
    return;
  }
  if (&director == dontShot.Get()) SceneChanger::Load(SceneName::Space);
}

void BigBossFighterManager::SkipTimeline() {
  Log("スキップする");
  if (!currentTimeline) return;
  Timeline& director = *currentTimeline;
  if (&director == shot.Get()) {
    // This timeline is never skipped to its end: it only jumps forward to the credits, and only
    // for players who have the achievement.
    if (director.Time() < kShotCreditsTime && SteamAchievements::IsUnlocked(ACHVType::_13th_Deer)) {
      director.SetTime(kShotCreditsTime);
    }
    return;
  }
  // `TimelinePlayed_2` does nothing for `end`, so a skip has to open the choice itself.
  if (&director == end.Get()) Choice_Open();
  // Stops short of the end so that the timeline finishes by itself and raises `stopped`: one of 12
  // seconds goes on from 11.9.
  director.SetTime(director.Duration() - kSkippedTail);
}

}  // namespace vandrel
