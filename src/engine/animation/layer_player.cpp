/*
 * Plays one layer as a list of states, oldest first: the newest is the current one and fades in
 * over the others. Entering appends to the list, advancing moves fades and times on and collects
 * root motion and cues, and mixing hands the weighted clips to the pose. Time is counted in passes
 * through a state, so clips of different lengths blend in phase. Parameters belong to the caller,
 * and taking a transition uses up its triggers there.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/rig_pose.h"

namespace vandrel {
namespace {

using Motion = AnimatorController::Motion;

constexpr size_t kMostStatesFading = 4;
constexpr float kNoWeight = 1e-4f;
constexpr float kShortestClip = 1e-3f;

void WeighAlongLine(const std::vector<Motion>& motions, float x, std::vector<float>& weights) {
  size_t upper = 1;
  while (upper + 1 < motions.size() && motions[upper].at.x < x) ++upper;
  // With points at 0, 2 and 10 and x at 4, the upper point is 10 and gets 0.25, and the one at 2
  // gets 0.75.
  weights[upper] = InverseLerp(motions[upper - 1].at.x, motions[upper].at.x, x);
  weights[upper - 1] = 1 - weights[upper];
}

/// Each point's weight falls from 1 to 0 along the way to every other point, and the steepest fall counts.
void WeighOverPlane(const std::vector<Motion>& motions, Vec2 at, std::vector<float>& weights) {
  float total = 0;
  for (size_t i = 0; i < motions.size(); ++i) {
    weights[i] = 1;
    for (const Motion& other : motions) {
      const Vec2 way = other.at - motions[i].at;
      if (!IsZero(way)) weights[i] = Min(weights[i], Clamp01(1 - Dot(at - motions[i].at, way) / SquaredLength(way)));
    }
    total += weights[i];
  }
  for (float& weight : weights) weight /= total;
}

float ClipSeconds(const AnimationClip& clip, float normalizedTime) {
  return clip.length * (clip.loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime));
}

void AddRootMotion(const AnimationClip& clip, float from, float to, float weight, RootMotion& motion) {
  if (clip.rootPosition.IsEmpty() && clip.rootYaw.IsEmpty()) return;
  const auto addSpan = [&](float start, float end) {
    const float startYaw = clip.rootYaw.At(start);
    // Turned back by the yaw at the start, because the animator applies it to a character that
    // already faces that way.
    motion.position += AngleAxis(-startYaw, kUp) * (clip.rootPosition.At(end) - clip.rootPosition.At(start)) * weight;
    motion.yaw += (clip.rootYaw.At(end) - startYaw) * weight;
  };
  if (!clip.loop) return addSpan(from * clip.length, to * clip.length);
  // Split at the loop's seam: from 0.75 to 1.25 adds 0.75 to 1 and then 0 to 0.25. A single span
  // would jump back to the clip's start.
  for (float pass = std::floor(Min(from, to)); pass < Max(from, to); ++pass) {
    addSpan(Clamp01(from - pass) * clip.length, Clamp01(to - pass) * clip.length);
  }
}

/// Those in [from, to), so that one at the very start of a clip is sent too.
void CollectCues(const AnimationClip& clip, float from, float to, LayerPlayer::Cues& cues) {
  for (const AnimationClip::Cue& cue : clip.events) {
    float at = cue.time / Max(clip.length, kShortestClip);
    // Moves the cue to its first repeat not before the step's start: one at 0.1, with play going
    // from 2.95 to 3.15, lands on 3.1. A step over several passes still sends it once.
    if (clip.loop) at += std::ceil(from - at);
    if (at >= from && at < to) cues.push_back(&cue);
  }
}

bool Holds(const AnimatorController::Condition& condition, float value) {
  switch (condition.test) {
    case AnimatorController::Test::Above:
      return value > condition.value;
    case AnimatorController::Test::Below:
      return value < condition.value;
    case AnimatorController::Test::Equal:
      return value == condition.value;
  }
  return false;
}

}  // namespace

void LayerPlayer::Playing::Weigh(Parameters parameters) {
  const std::vector<Motion>& motions = state->motions;
  float x = state->blendX < 0 ? 0 : parameters[state->blendX].value;
  if (state->squared) x = std::sqrt(Max(x, 0));

  motionWeights.assign(motions.size(), motions.size() == 1 ? 1 : 0);
  if (motions.size() > 1 && state->blendY < 0) WeighAlongLine(motions, x, motionWeights);
  if (motions.size() > 1 && state->blendY >= 0) {
    WeighOverPlane(motions, {x, parameters[state->blendY].value}, motionWeights);
  }

  // A state without clips counts seconds at speed 1, so its exit time is in seconds too.
  float passes = motions.empty() ? 1 : 0;
  float stride = 0;
  for (size_t i = 0; i < motions.size(); ++i) {
    const AnimationClip& clip = *motions[i].clip;
    passes += motionWeights[i] / Max(clip.length, kShortestClip);
    stride += motionWeights[i] * clip.groundSpeed * clip.length;
  }
  constexpr float kShortestStride = 0.02f;
  // Stride is the ground covered in one pass: at 6 metres a second with a blended stride of 4
  // metres, 1.5 passes a second keep step. Standing clips have too little stride to divide by.
  if (state->inStep && std::abs(stride) > kShortestStride) passes = x / stride;
  rate = passes * state->speed * (state->speedParameter < 0 ? 1 : parameters[state->speedParameter].value);
}

const AnimationClip* LayerPlayer::Playing::LeadingClip() const {
  if (motionWeights.empty()) return nullptr;
  return state->motions[std::ranges::max_element(motionWeights) - motionWeights.begin()].clip.get();
}

LayerPlayer::LayerPlayer(const AnimatorController::LayerData& layer, Parameters parameters)
    : layer(&layer), weight(layer.weight) {
  if (!layer.states.empty()) Enter(layer.states.front().name, 0, parameters);
}

void LayerPlayer::Enter(std::string_view state, float fadeSeconds, Parameters parameters) {
  const int index = layer->IndexOf(state);
  if (index < 0) throw std::invalid_argument(fmt::format("no animator state \"{}\"", state));
  if (playing.size() == kMostStatesFading) playing.erase(playing.begin());
  playing.push_back({&layer->states[index], fadeSeconds, fadeSeconds});
  playing.back().Weigh(parameters);
  justEntered = true;
  ShareOut();
}

void LayerPlayer::SetNormalizedTime(float time) { playing.back().time = time; }

void LayerPlayer::FollowTransitions(Parameters parameters) {
  if (playing.empty()) return;
  for (const auto& transition : layer->fromAnyState) {
    if (Take(transition, true, parameters)) return;
  }
  for (const auto& transition : Current()->transitions) {
    if (Take(transition, false, parameters)) return;
  }
}

bool LayerPlayer::Take(const AnimatorController::Transition& transition, bool fromAnyState, Parameters parameters) {
  if (transition.exitTime > 0 && playing.back().time < transition.exitTime) return false;
  bool triggered = false;
  for (const auto& condition : transition.conditions) {
    if (!Holds(condition, parameters[condition.parameter].value)) return false;
    triggered |= parameters[condition.parameter].type == ParameterType::Trigger;
  }
  // Without a trigger such a transition could hold on each update and keep restarting its own
  // target.
  if (fromAnyState && !triggered && transition.to == Current()->name) return false;

  // Only after all conditions hold, so that a trigger is not lost to a transition that cannot be
  // taken yet.
  for (const auto& condition : transition.conditions) {
    if (parameters[condition.parameter].type == ParameterType::Trigger) parameters[condition.parameter].value = 0;
  }
  Enter(transition.to, transition.fade, parameters);
  return true;
}

/// Each state takes its part of what the newer ones left; those left with nothing are dropped.
void LayerPlayer::ShareOut() {
  float left = 1;
  for (size_t i = playing.size(); i-- > 0;) {
    Playing& at = playing[i];
    // If the newest has 0.05 of 0.2 seconds left it takes 0.75; an older one halfway in takes half
    // of the other 0.25; the oldest gets the remaining 0.125, whatever its own fade.
    if (i == 0 || at.fadeLeft <= 0) {
      at.share = left;
      playing.erase(playing.begin(), playing.begin() + i);
      return;
    }
    at.share = left * (1 - at.fadeLeft / at.fadeSeconds);
    left -= at.share;
  }
}

void LayerPlayer::Advance(float seconds, Parameters parameters, RootMotion& motion, Cues& cues) {
  // Fades run forward even when play runs backward.
  for (Playing& at : playing) at.fadeLeft -= std::abs(seconds);
  ShareOut();
  for (Playing& at : playing) {
    at.Weigh(parameters);
    const float from = at.time;
    at.time += at.rate * seconds;
    for (size_t i = 0; i < at.motionWeights.size(); ++i) {
      // The layer's weight counts here, while Mix leaves it to EndLayer.
      const float share = at.motionWeights[i] * at.share * weight;
      if (share > kNoWeight) AddRootMotion(*at.state->motions[i].clip, from, at.time, share, motion);
    }
    const AnimationClip* clip = at.LeadingClip();
    // One clip speaks for the layer, or a blend of walk and run would send each footstep twice.
    if (clip && weight > 0 && &at == &playing.back()) CollectCues(*clip, from, at.time, cues);
  }
}

void LayerPlayer::Mix(RigPose& pose) const {
  if (weight <= 0) return;
  bool added = false;
  for (const Playing& at : playing) {
    for (size_t i = 0; i < at.motionWeights.size(); ++i) {
      const Motion& motion = at.state->motions[i];
      const float share = at.motionWeights[i] * at.share;
      if (share <= kNoWeight) continue;
      pose.Add(motion, ClipSeconds(*motion.clip, at.time), share);
      added = true;
    }
  }
  // Skipped for a state without clips, so the layers below show through.
  if (added) pose.EndLayer(weight, layer->additive);
}

AnimatorStateInfo LayerPlayer::Info() const {
  if (playing.empty()) return {};
  const Playing& at = playing.back();
  AnimatorStateInfo info{.name = at.state->name, .normalizedTime = at.time};
  if (const AnimationClip* clip = at.LeadingClip()) {
    info.clipName = clip->name;
    // Clips of 1 and 2 seconds at equal weight and normal speed run 0.75 passes a second, so one
    // pass lasts 1.33 seconds. When stopped, the clip's own length stands in.
    info.length = at.rate != 0 ? 1 / std::abs(at.rate) : clip->length;
    info.loop = clip->loop;
  }
  return info;
}

}  // namespace vandrel
