#pragma once

#include "packages/graph/behaviour_graph.h"

namespace vandrel {

// Behaviours that belong to one boss each.

class AudioSource;
class BossDeer;
class KoalaBeam;

/// In the future, drifts straight toward the player.
class AgentApproachKoala : public StateBehaviour {
 public:
  float speed = 0;
  Ref<Object> target;
  bool isEnabled = false;

  void OnStart() override;
  void OnStateUpdate() override;
};

/// The same, up to `minDistance`, and to the battle music.
class AgentApproachSaru : public StateBehaviour {
 public:
  float speed = 0;
  Ref<Object> target;
  bool isEnabled = false;
  float minDistance = 0;

  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;
};

/// Fires the koala's beams for the visit, with their sound and the battle music.
class AgentBeam : public StateBehaviour {
 public:
  Refs<KoalaBeam> KoalaBeams;
  Ref<AudioSource> audioSource;

  void Beam(bool on);
  void OnStateBegin() override { Beam(true); }
  void OnStateEnd() override { Beam(false); }
};

class AgentYouBeam : public StateBehaviour {
 public:
  Ref<KoalaBeam> koalaBeam;

  void Beam(bool on);
  void OnStateBegin() override { Beam(true); }
  void OnStateEnd() override { Beam(false); }
};

/// The deer does not dodge while it attacks.
class BossDeerAttackFlag : public StateBehaviour {
 public:
  Ref<BossDeer> bossDeer;

  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Goes to the second state once the deer has stood up.
class BossDeerWalkTransition : public StateBehaviour {
 public:
  StateLink _FirstState, _SecondState;

  void OnStateBegin() override;
};

/// Picks the dog's next attack from what is left of its arms.
class BossDogTransition : public StateBehaviour {
 public:
  StateLink _FootAttackState, _PunchState_Both, _PunchState_L, _PunchState_R, _PunchState_L_Long, _PunchState_R_Long;

  void OnStateBegin() override;
};

/// Picks the muscular sheep's next attack by the distance to its target.
class SheepMuscleTransition : public StateBehaviour {
 public:
  StateLink _MissileState, _SpawnState, _ExplosionState;
  Slot<Ref<Object>> _Target;
  /// Beyond the first it only fires missiles; within the second it explodes rather than calls for help.
  float distance_Missle = 0, distance_Spawn = 0;

  void OnStateBegin() override;
};

}  // namespace vandrel
