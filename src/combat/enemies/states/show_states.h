#pragma once

#include "engine/audio/audio_clip.h"
#include "packages/graph/agent_states.h"
#include "packages/tween/ease.h"

namespace vandrel {

// Behaviours that show a state: in the animator, with objects, particles and sounds.

class HeadTracking;
class ParticleSystem;

/// A behaviour that drives an animator.
class AnimatorState : public StateBehaviour {
 public:
  /// The one on its object, unless set.
  Ref<Animator> animator;

  void OnWake() override;
};

/// Feeds "MoveSpeed" with the square of the agent's speed.
class AgentAnimation : public AnimatorState {
 public:
  void OnStateBegin() override;
  void OnStateUpdate() override;

 private:
  Ref<NavAgent> agent;
};

/// Holds a flag at `enable` for the visit.
class AgentAnimatorSetBool : public AnimatorState {
 public:
  explicit AgentAnimatorSetBool(std::string name, bool enable = true)
      : paramaterName(std::move(name)), enable(enable) {}

  std::string paramaterName;
  bool enable;

  void OnStateBegin() override;
  void OnStateEnd() override;
};

class AgentAnimatorSetTrigger : public AnimatorState {
 public:
  explicit AgentAnimatorSetTrigger(std::string name) : paramaterName(std::move(name)) {}

  std::string paramaterName;

  void OnStateBegin() override;
};

/// Holds "isAttacking" and root motion on for the visit.
class AgentAttack : public AnimatorState {
 public:
  void OnStateBegin() override { SetAttacking(true); }
  void OnStateEnd() override { SetAttacking(false); }

 private:
  void SetAttacking(bool attacking);
};

class AgentRootMovement : public AnimatorState {
 public:
  bool BeginActive = true, EndActive = false;

  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Sets a trigger on the agent's animator, with root motion on or off for the visit.
class AgentAction : public AgentState {
 public:
  explicit AgentAction(std::string trigger, bool rootMotion = false)
      : triggerName(std::move(trigger)), applyRootMotion(rootMotion) {}

  std::string triggerName;
  bool applyRootMotion;

  void OnStateBegin() override;
  void OnStateEnd() override;

 private:
  Ref<Animator> animator;
  bool previousRootMotion = false;
};

class ActivateOtherObject : public StateBehaviour {
 public:
  explicit ActivateOtherObject(Ref<Object> target = nullptr) : _Target(target) {}

  Ref<Object> _Target;
  Slot<bool> _BeginActive = true, _EndActive = false;

  void OnStateBegin() override { Show(_BeginActive.Get()); }
  void OnStateEnd() override { Show(_EndActive.Get()); }

 private:
  void Show(bool active) {
    if (_Target) _Target->SetActive(active);
  }
};

class AgentLookAt : public StateBehaviour {
 public:
  Ref<HeadTracking> lookAt;
  bool _BeginActive = true, _EndActive = false;

  void OnStateBegin() override { Look(_BeginActive); }
  void OnStateEnd() override { Look(_EndActive); }

 private:
  void Look(bool active);
};

class ParticleState : public StateBehaviour {
 public:
  Ref<ParticleSystem> particle;
  bool BeginActive = true, EndActive = false;

  void OnStateBegin() override { Play(BeginActive); }
  void OnStateEnd() override { Play(EndActive); }

 private:
  void Play(bool on);
};

class PlaySoundState : public StateBehaviour {
 public:
  explicit PlaySoundState(AudioClipPtr clip = nullptr) : audioClip(std::move(clip)) {}

  AudioClipPtr audioClip;
  bool _BeginActive = true, _EndActive = false;

  void OnStateBegin() override { PlayIf(_BeginActive); }
  void OnStateEnd() override { PlayIf(_EndActive); }

 private:
  void PlayIf(bool wanted) const;
};

/// Grows or shrinks `target` for the visit.
class DoChangeState : public StateBehaviour {
 public:
  Ref<Object> target;
  Vec3 originalScale = kOne, toScale = kOne;
  float duration = 0.3f;
  Ease ease = Ease::OutQuad;

  void OnStateBegin() override { ScaleTo(toScale); }
  void OnStateEnd() override { ScaleTo(originalScale); }

 private:
  void ScaleTo(Vec3 scale) const;
};

}  // namespace vandrel
