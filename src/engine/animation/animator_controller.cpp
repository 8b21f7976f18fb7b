/*
 * Records layers, states and transitions through chained builders that write straight into the
 * controller. Adding a clip also files its tracks into slot lists shared by the whole controller,
 * and using a parameter declares it, so that play can go by index instead of by name. Transition
 * targets stay names, looked up when the transition is taken, and may therefore name states that
 * are added later.
 */
#include "engine/animation/animator_controller.h"

namespace vandrel {
namespace {

constexpr float kActionFadeIn = 0.08f;
constexpr float kActionExitTime = 0.95f;

/// The index of the first item that matches, which is `fresh`, appended, if none does.
template <class T>
int FindOrAppend(std::vector<T>& items, T fresh, auto matches) {
  const auto index = std::ranges::find_if(items, matches) - items.begin();
  if (index == std::ssize(items)) items.push_back(std::move(fresh));
  return static_cast<int>(index);
}

}  // namespace

int AnimatorController::LayerData::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &StateData::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorController::Layer(std::string name, float weight) { layers.push_back({std::move(name), weight}); }

void AnimatorController::AdditiveLayer(std::string name, float weight) {
  layers.push_back({std::move(name), weight, true});
}

AnimatorController::LayerData& AnimatorController::LastLayer() {
  if (layers.empty()) Layer("Base");
  return layers.back();
}

StateBuilder AnimatorController::State(std::string name, SharedClip clip) {
  LayerData& layer = LastLayer();
  layer.states.push_back({.name = std::move(name)});
  if (clip) layer.states.back().motions.push_back(Bind(std::move(clip), {}));
  // Indices, because a reference would dangle once another state makes the vector grow.
  return {*this, layers.size() - 1, layer.states.size() - 1};
}

StateBuilder AnimatorController::Blend(std::string name, std::string_view parameter,
                                       const std::vector<BlendPoint>& points) {
  StateBuilder state = State(std::move(name));
  state.Data().blendX = Parameter(parameter, ParameterType::Float);
  for (const BlendPoint& point : points) state.Data().motions.push_back(Bind(point.clip, {point.at, 0}));
  return state;
}

StateBuilder AnimatorController::Blend2D(std::string name, std::string_view x, std::string_view y,
                                         const std::vector<BlendPoint2D>& points) {
  StateBuilder state = Blend(std::move(name), x, {});
  // A second parameter is what makes the player weigh the points over the plane instead of along a
  // line.
  state.Data().blendY = Parameter(y, ParameterType::Float);
  for (const BlendPoint2D& point : points) state.Data().motions.push_back(Bind(point.clip, point.at));
  return state;
}

StateBuilder AnimatorController::Action(std::string name, SharedClip clip) {
  // Goes first because the name is moved away below. As it waits for a trigger, setting that again
  // during the action restarts it.
  AnyTo(name).On(name).Fade(kActionFadeIn);
  StateBuilder state = State(std::move(name), std::move(clip));
  state.To(LastLayer().states.front().name).AtEnd(kActionExitTime);
  return state;
}

TransitionBuilder AnimatorController::AnyTo(std::string state) {
  return {*this, LastLayer().fromAnyState.emplace_back(Transition{.to = std::move(state)})};
}

int AnimatorController::Parameter(std::string_view name, ParameterType type, std::optional<float> value) {
  const int index = FindOrAppend(parameters, {std::string(name), type},
                                 [&](const AnimatorParameter& known) { return known.name == name; });
  // A given value replaces the starting value even of a known parameter; the type stays the one
  // first declared.
  if (value) parameters[index].value = *value;
  return index;
}

AnimatorController::Motion AnimatorController::Bind(SharedClip clip, Vec2 at) {
  if (!clip) throw std::invalid_argument("a blend point has no clip");
  Motion motion{clip, at};
  for (const AnimationClip::BoneTrack& track : clip->bones) {
    const int slot = FindOrAppend(bones, {track.bone}, [&](const BoneSlot& known) { return known.name == track.bone; });
    // Flags add up over clips: if one keys only the rotation of a bone and another only its
    // position, they share a slot with both.
    bones[slot].position |= !track.position.IsEmpty();
    bones[slot].rotation |= !track.rotation.IsEmpty();
    bones[slot].scale |= !track.scale.IsEmpty();
    motion.boneSlots.push_back(slot);
  }
  for (const AnimationClip::ValueTrack& track : clip->values) {
    // The first track met stands for later ones of the same object and property.
    motion.valueSlots.push_back(FindOrAppend(values, &track, [&](const AnimationClip::ValueTrack* known) {
      return known->object == track.object && known->property == track.property;
    }));
  }
  return motion;
}

TransitionBuilder TransitionBuilder::Require(std::string_view name, ParameterType type, AnimatorController::Test test,
                                             float value) {
  transition.conditions.push_back({controller.Parameter(name, type), test, value});
  return *this;
}

TransitionBuilder TransitionBuilder::On(std::string_view trigger) {
  return Require(trigger, ParameterType::Trigger, AnimatorController::Test::Equal, 1);
}

TransitionBuilder TransitionBuilder::If(std::string_view flag) {
  return Require(flag, ParameterType::Bool, AnimatorController::Test::Equal, 1);
}

TransitionBuilder TransitionBuilder::Unless(std::string_view flag) {
  // A flag that was never set or given a starting value reads 0, so this holds.
  return Require(flag, ParameterType::Bool, AnimatorController::Test::Equal, 0);
}

TransitionBuilder TransitionBuilder::Above(std::string_view number, float value) {
  return Require(number, ParameterType::Float, AnimatorController::Test::Above, value);
}

TransitionBuilder TransitionBuilder::Below(std::string_view number, float value) {
  return Require(number, ParameterType::Float, AnimatorController::Test::Below, value);
}

TransitionBuilder TransitionBuilder::Equals(std::string_view integer, int value) {
  // Compared as floats, which are exact for whole numbers up to 16,777,216.
  return Require(integer, ParameterType::Int, AnimatorController::Test::Equal, static_cast<float>(value));
}

TransitionBuilder TransitionBuilder::AtEnd(float normalizedTime) {
  // Time runs on past 1 in a looping state, so 2 waits for two full passes; 0 means no wait.
  transition.exitTime = normalizedTime;
  return *this;
}

TransitionBuilder TransitionBuilder::Fade(float seconds) {
  transition.fade = seconds;
  return *this;
}

StateBuilder StateBuilder::Speed(float factor) {
  Data().speed = factor;
  return *this;
}

StateBuilder StateBuilder::SpeedFrom(std::string_view parameter) {
  // Starts at 1 because 0 would stop the state. This also overwrites a starting value set earlier.
  Data().speedParameter = controller.Parameter(parameter, ParameterType::Float, 1);
  return *this;
}

StateBuilder StateBuilder::InStep() {
  Data().inStep = true;
  return *this;
}

StateBuilder StateBuilder::Squared() {
  Data().squared = true;
  return *this;
}

StateBuilder StateBuilder::Hook(std::shared_ptr<const StateHook> hook) {
  Data().hooks.push_back(std::move(hook));
  return *this;
}

TransitionBuilder StateBuilder::To(std::string target) {
  // Until a condition or an exit time is added, this transition is taken at the first chance.
  return {controller, Data().transitions.emplace_back(AnimatorController::Transition{.to = std::move(target)})};
}

}  // namespace vandrel
