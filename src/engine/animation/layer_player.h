#pragma once

#include <span>

#include "engine/animation/animator_controller.h"

namespace vandrel {

class RigPose;

/// How far clips carried a character in one update, in its own axes.
struct RootMotion {
  Vec3 position;
  float yaw = 0;
};

/// One layer of one animator: the current state, and those still fading out under it.
class LayerPlayer {
 public:
  using Parameters = std::span<AnimatorParameter>;
  using Cues = std::vector<const AnimationClip::Cue*>;

  LayerPlayer(const AnimatorController::LayerData& layer, Parameters parameters);

  const AnimatorController::LayerData* layer;
  float weight;
  /// The state whose hooks were last told that it was entered.
  const AnimatorController::StateData* announced = nullptr;
  /// A state was entered, perhaps the same one again, and its hooks have not heard yet.
  bool justEntered = false;

  /// Throws when the layer has no such state.
  void Enter(std::string_view state, float fadeSeconds, Parameters parameters);
  void SetNormalizedTime(float time);
  /// Takes the first transition whose conditions hold, using up its triggers.
  void FollowTransitions(Parameters parameters);
  /// Adds to `motion`, and appends the events that the current state passed to `cues`.
  void Advance(float seconds, Parameters parameters, RootMotion& motion, Cues& cues);
  void Mix(RigPose& pose) const;

  /// Null for a layer without states.
  const AnimatorController::StateData* Current() const { return playing.empty() ? nullptr : playing.back().state; }
  AnimatorStateInfo Info() const;
  bool IsFading() const { return playing.size() > 1; }

 private:
  struct Playing {
    const AnimatorController::StateData* state;
    float fadeLeft = 0;
    float fadeSeconds = 0;
    float time = 0;
    /// Its part of the layer.
    float share = 0;
    /// Passes a second.
    float rate = 1;
    std::vector<float> motionWeights;

    void Weigh(Parameters parameters);
    const AnimationClip* LeadingClip() const;
  };

  bool Take(const AnimatorController::Transition& transition, bool fromAnyState, Parameters parameters);
  void ShareOut();

  /// The current state comes last.
  std::vector<Playing> playing;
};

}  // namespace vandrel
