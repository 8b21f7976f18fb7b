/*
 * At the animation phase a process-wide list steps the active animators one by one. Each step lets
 * the layers follow transitions, advance and call hooks, then mixes and writes the pose if it is
 * due, sends the cues, applies root motion and lastly runs IK. Playing and querying bind the
 * controller first, so a replaced one is picked up on next use, while parameter writes go by name
 * and need no controller.
 */
#include "engine/animation/animator.h"

#include "engine/core/phase.h"
#include "engine/core/process_state.h"

namespace vandrel {

/// Updates the enabled animators, in the order they were first enabled.
class Animators {
 public:
  Animators() {
    AtPhase(Phase::Animation).Add([this] { UpdateAll(); });
  }

  Refs<Animator> all;
  std::optional<Vec3> viewpoint;

 private:
  void UpdateAll() {
    std::erase(all, nullptr);
    // By index, because hooks and messages run in this loop may enable another animator, whose
    // OnEnable appends to the list.
    for (size_t i = 0; i < all.size(); ++i) {
      Animator& animator = *all[i];
      if (!animator.IsActiveAndEnabled()) continue;
      const float seconds = animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
      // Counting from the index spreads a crowd's work evenly over the frames.
      const bool due = (Time::FrameCount() + i) % FramesPerPose(animator) == 0;
      Guarded(&animator, [&] { animator.Update(seconds * animator.speed, due); });
    }
  }

  int FramesPerPose(const Animator& animator) const {
    constexpr float kMostFrames = 8;
    if (!viewpoint || animator.detailDistance == kInfinity) return 1;
    const float ranges = Distance(*viewpoint, animator.object.Position()) / animator.detailDistance;
    // A distance of 25 with a detail distance of 10 gives 1 + 2.5, cut to 3: a pose every third
    // frame.
    return static_cast<int>(Min(1 + ranges, kMostFrames));
  }
};

Animator::Animator(SharedClip clip) {
  const auto single = std::make_shared<AnimatorController>();
  single->State(clip->name, clip);
  controller = single;
}

void Animator::SetViewpoint(Vec3 position) { ProcessState<Animators>().viewpoint = position; }

void Animator::OnEnable() {
  // The flag is not cleared on disabling, so enabling again neither adds a second entry nor
  // changes the order.
  if (!std::exchange(listed, true)) ProcessState<Animators>().all.push_back(this);
}

void Animator::OnDisable() {
  if (!object.IsActive()) Restart();
}

void Animator::Bind() {
  if (bound != controller) Rebind();
}

void Animator::Rebind() {
  // Back to the rest pose first, or the present frame of a clip would be taken for it.
  pose.Begin();
  pose.Write();
  bound = controller;
  pose = bound ? RigPose(*bound, rig ? *rig : object) : RigPose();

  // The controller's parameters come first, because it knows them by index.
  const auto remembered = std::exchange(parameters, bound ? bound->parameters : std::vector<AnimatorParameter>());
  // Values set earlier win over the controller's starting values, and names it does not know are
  // appended behind its own, which leaves its indices right.
  for (const AnimatorParameter& old : remembered) Parameter(old.name, old.type) = old.value;
  // The old players point into the controller that was just let go, so Restart has to build new
  // ones.
  layers.clear();
  Restart();
}

void Animator::Restart() {
  if (!bound) return;
  // With no layers yet this is a fresh bind, and a trigger set beforehand must still count.
  if (!layers.empty()) {
    for (AnimatorParameter& parameter : parameters) {
      if (parameter.type == ParameterType::Trigger) parameter.value = 0;
    }
  }
  for (size_t i = 0; i < bound->layers.size(); ++i) {
    const AnimatorController::LayerData& layer = bound->layers[i];
    // A layer that already exists is re-entered, not rebuilt, so it keeps the weight it was given
    // and its old state still gets its exit hooks.
    if (i == layers.size())
      layers.emplace_back(layer, parameters);
    else if (!layer.states.empty())
      layers[i].Enter(layer.states.front().name, 0, parameters);
  }
}

// The reference is good until the next name is added, since the vector may then move. The type
// matters only for a new name.
float& Animator::Parameter(std::string_view name, ParameterType type) {
  // Binding is left until it is needed, so that a recipe may set parameters before its rig is whole.
  const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
  if (found != parameters.end()) return found->value;
  return parameters.emplace_back(AnimatorParameter{std::string(name), type}).value;
}

const std::vector<AnimatorParameter>& Animator::Parameters() {
  Bind();
  return parameters;
}

float Animator::GetFloat(std::string_view name) {
  const auto found = std::ranges::find(Parameters(), name, &AnimatorParameter::name);
  return found == parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float seconds) {
  float& current = Parameter(name, ParameterType::Float);
  current = dampTime > 0 ? Lerp(current, value, Damping(1 / dampTime, seconds)) : value;
}

LayerPlayer* Animator::FindLayer(int layer) {
  Bind();
  return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

bool Animator::HasState(std::string_view state, int layer) {
  const LayerPlayer* player = FindLayer(layer);
  return player && player->layer->IndexOf(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  CrossFadeInFixedTime(state, 0, layer);
  if (HasState(state, layer)) layers[layer].SetNormalizedTime(normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float offsetSeconds) {
  if (!HasState(state, layer)) return;
  LayerPlayer& player = layers[layer];
  player.Enter(state, seconds, parameters);
  // The length is the seconds that one pass takes at the present rate: a 2-second clip at speed 2
  // takes 1, so an offset of 0.5 seconds starts it halfway.
  if (const float length = player.Info().length; length > 0) player.SetNormalizedTime(offsetSeconds / length);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->Info() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
  const LayerPlayer* player = FindLayer(layer);
  return player && player->IsFading();
}

int Animator::LayerCount() {
  Bind();
  return static_cast<int>(layers.size());
}

int Animator::LayerIndex(std::string_view name) {
  for (int i = 0; i < LayerCount(); ++i) {
    if (layers[i].layer->name == name) return i;
  }
  return -1;
}

float Animator::LayerWeight(int layer) {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

void Animator::Update(float seconds, bool writePose) {
  Bind();
  // Hooks and events may replace the controller; this keeps the old one's states and cues alive meanwhile.
  const auto playing = bound;
  if (!playing) return;

  RootMotion motion;
  LayerPlayer::Cues cues;
  for (size_t i = 0; i < layers.size(); ++i) {
    // A state started by name is announced before any transition can leave it.
    if (!layers[i].justEntered || !layers[i].announced) layers[i].FollowTransitions(parameters);
    // Runs after the transitions, so a state just entered already plays in this step. Its hooks
    // come last and may set parameters that the next layer reads.
    layers[i].Advance(seconds, parameters, motion, cues);
    CallStateHooks(i);
  }
  if (writePose) {
    pose.Begin();
    for (const LayerPlayer& layer : layers) layer.Mix(pose);
    pose.Write();
  }
  for (const AnimationClip::Cue* cue : cues) object.SendMessage(cue->method, cue->argument);
  Move(motion);

  if (!ik.hips) return;
  // Only now, because goals are in world space and Move has just shifted the character.
  ik.Begin();
  object.Notify([](Component& component) {
    if (component.IsActiveAndEnabled()) component.OnAnimatorIK(0);
  });
  ik.Solve(object);
}

void Animator::CallStateHooks(size_t layer) {
  LayerPlayer& player = layers[layer];
  const AnimatorController::StateData* state = player.Current();
  if (!state) return;
  // Cleared before the hooks run, so a state that a hook starts is announced at the next update.
  // Of two states started between updates, only the second is announced.
  if (std::exchange(player.justEntered, false)) {
    if (const auto* left = std::exchange(player.announced, state)) {
      for (const auto& hook : left->hooks) Guarded(this, [&] { hook->OnStateExit(*this); });
    }
    for (const auto& hook : state->hooks) Guarded(this, [&] { hook->OnStateEnter(*this); });
  } else {
    for (const auto& hook : state->hooks) {
      Guarded(this, [&] { hook->OnStateUpdate(*this, CurrentState(static_cast<int>(layer))); });
    }
  }
}

void Animator::Move(const RootMotion& motion) {
  // Turned into world space by the rotation from before this step's yaw, as the motion was
  // measured from there.
  deltaPosition = IsZero(motion.position) ? kZero : TransformVector(object.LocalToWorld(), motion.position);
  deltaRotation = motion.yaw == 0 ? Quat() : AngleAxis(motion.yaw, kUp);
  if (applyRootMotion && (!IsZero(deltaPosition) || motion.yaw != 0)) {
    object.SetPositionAndRotation(object.Position() + deltaPosition, object.Rotation() * deltaRotation);
  }
  object.Notify([](Component& component) {
    if (component.IsActiveAndEnabled()) component.OnAnimatorMove();
  });
}

}  // namespace vandrel
