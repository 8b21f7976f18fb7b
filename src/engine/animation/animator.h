#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/humanoid_ik.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/rig_pose.h"
#include "engine/core/component.h"

namespace vandrel {

/// Plays a controller on the objects below it. It writes only the channels that some clip of the controller keys, and
/// no bone that has been taken from its parent. Disabled, it holds its place; deactivated, it starts over.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller(std::move(controller)) {}
  /// Plays one clip, as a state of the clip's name.
  explicit Animator(SharedClip clip);

  /// May be replaced at any time.
  std::shared_ptr<const AnimatorController> controller;
  /// Where to look for bones, if not on its own object.
  Ref<Object> rig;
  float speed = 1;
  /// Runs on real time, so also during a pause.
  bool unscaledTime = false;
  /// Moves its object by the root motion. Otherwise `OnAnimatorMove` may use `DeltaPosition` and `DeltaRotation`.
  bool applyRootMotion = false;
  /// For crowds: the pose is written every other frame beyond this distance from the viewpoint, and more rarely still
  /// further off. States, events and root motion are not affected.
  float detailDistance = kInfinity;
  HumanoidIK ik;

  // Parameters. One that the controller does not use is simply remembered; one never set reads 0.

  void SetFloat(std::string_view name, float value) { Parameter(name, ParameterType::Float) = value; }
  /// Goes part of the way: most of it after `dampTime` of calls that each stand for `seconds`.
  void SetFloat(std::string_view name, float value, float dampTime, float seconds);
  void SetInteger(std::string_view name, int value) { Parameter(name, ParameterType::Int) = static_cast<float>(value); }
  void SetBool(std::string_view name, bool value) { Parameter(name, ParameterType::Bool) = value; }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Parameter(name, ParameterType::Trigger) = 1; }
  void ResetTrigger(std::string_view name) { Parameter(name, ParameterType::Trigger) = 0; }
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name) { return RoundToInt(GetFloat(name)); }
  /// Also reads a trigger.
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  const std::vector<AnimatorParameter>& Parameters();

  // States. A state is current from the moment a fade into it begins. Asking for a state or layer that the controller
  // lacks changes nothing.

  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// Fades over `seconds` into `state`, starting `offsetSeconds` into it.
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0, float offsetSeconds = 0);
  bool HasState(std::string_view state, int layer = 0);
  AnimatorStateInfo CurrentState(int layer = 0);
  bool IsInTransition(int layer = 0);

  int LayerCount();
  /// -1 when there is none.
  int LayerIndex(std::string_view name);
  float LayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  /// The root motion of the latest update: a displacement in world space, and a turn.
  Vec3 DeltaPosition() const { return deltaPosition; }
  Quat DeltaRotation() const { return deltaRotation; }

  /// Advances by `seconds` and poses the rig now, enabled or not.
  void Evaluate(float seconds = 0) { Update(seconds, true); }
  /// Starts over and finds its bones again, after the rig has gained or lost some.
  void Rebind();

  /// Where `detailDistance` is measured from; the main camera keeps it up to date.
  static void SetViewpoint(Vec3 position);

  void OnWake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;

  void Bind();
  void Restart();
  float& Parameter(std::string_view name, ParameterType type);
  LayerPlayer* FindLayer(int layer);
  void Update(float seconds, bool writePose);
  void CallStateHooks(size_t layer);
  void Move(const RootMotion& motion);

  std::shared_ptr<const AnimatorController> bound;
  std::vector<AnimatorParameter> parameters;
  std::vector<LayerPlayer> layers;
  RigPose pose;
  Vec3 deltaPosition;
  Quat deltaRotation;
  bool listed = false;
};

}  // namespace vandrel
