#pragma once

#include <array>

#include "combat/command_battle/boss_command_type.h"
#include "engine/audio/audio_source.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class BigBossFighter;
class ImpulseSource;
class PitchRandomizer;
class SelectableButtonParent;
class Timeline;
class UIAnimation;

/// The command battle: two fighters face each other and trade weak attacks, strong attacks and defences. The enemy
/// answers each of the player's commands, rightly more often as its HP falls, and once the player has ever attacked it
/// also attacks on its own timer. Cut-scenes open the scene and close the fight, which ends in a choice of endings.
class BigBossFighterManager : public SingletonBehaviour<BigBossFighterManager> {
 public:
  /// The player's and the enemy's.
  std::array<Ref<BigBossFighter>, 2> Bosses;
  /// Seconds before the enemy reacts.
  float reactionSpeed = 0.5f;
  /// Between the enemy's own attacks.
  float AttackInterval = 6;
  float remainTime = 0;
  /// Saved: once true, every later battle has the enemy attacking from its start.
  bool isPlayerAttacked = false;
  Ref<ImpulseSource> impulseSource_Big;
  Ref<ImpulseSource> impulseSource_Small;
  Ref<UIAnimation> buttonsDescription;
  Ref<UIAnimation> buttonsDescriptionOpener;
  Ref<UIAnimation> HowToPlay;
  Ref<Timeline> intro1, intro2, end, shot, dontShot;
  /// None during the fight.
  Ref<Timeline> currentTimeline;
  /// One that stopped, handled in the next frame.
  Ref<Timeline> playedTimeline;
  Ref<Object> UI;
  Ref<Object> LoadBlack;
  Ref<Object> DiedPanel;
  Ref<Object> toTitleText;
  bool isPlayerLost = false;
  Ref<PitchRandomizer> dogVoice;
  Ref<SelectableButtonParent> choiceButton;
  int lastEnemyCommand1 = 0;
  int lastEnemyCommand2 = 1;
  std::vector<AudioClipPtr> DogVoices;

  /// The on-screen buttons: 0 weak, 1 strong, 2 defend.
  void CommandInput(int index);
  void ButtonDiscriptionChange();
  void Choice_Open();
  void Choice_Close();
  void Choice_Shot();
  void Choice_DontShot();
  void PlayTimeline(Timeline& director);
  /// To the end of the cut-scene; the last one only to its credits, and only once they have been seen.
  void SkipTimeline();
  bool IsTimelinePlaying() const { return static_cast<bool>(currentTimeline); }
  bool Check_Choice() const;
  void SetHP(int hp);
  void EnemyActionRandom();
  /// Any command but `correct`.
  static BossCommandType WrongReaction(BossCommandType correct);
  /// The chance, in percent, that the enemy reacts rightly.
  int EnemyPower() const;
  void PlaySoundDog(int index);
  void DebugCommandSucceed();
  void Check_Cursor() {}

  // From the fighters.
  void AttackCheck(bool isPlayer, bool isStrong);
  void Lose(bool isPlayer);

  /// The enemy's next own command: never a third of the same in a row, and no defence below half its HP.
  BossCommandType EnemyActionRandomCommand();

  /// Where `shot` may be skipped to: the start of its credits.
  static constexpr float kShotCreditsTime = 65;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  Routine PlayTimelineRoutine(Ref<Timeline> director);
  void TimelinePlayed(Timeline& director);
  void TimelinePlayed_2(Timeline& director);
  void PlayerCommand(BossCommandType command);
  Routine EnemyReaction(BossCommandType correct);
  void EnemyAttackCheck();
  void SetFightersShown(bool shown);

  bool Check_Lost();
  bool Check_Timeline();
  /// The screen on top takes the menu and back presses.
  bool Check_Screens();
  /// Whether "Menu" was pressed, which takes the whole frame.
  bool Check_Menu();
};

}  // namespace vandrel
