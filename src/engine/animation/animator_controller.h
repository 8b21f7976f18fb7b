#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_hook.h"

namespace vandrel {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float value = 0;
};

/// A clip's place along a blend's parameter.
struct BlendPoint {
  float at;
  SharedClip clip;
};

/// A clip's place in the plane of a blend's two parameters.
struct BlendPoint2D {
  Vec2 at;
  SharedClip clip;
};

class StateBuilder;
class TransitionBuilder;

/// The states that an animator can play and the rules for moving between them. Build it once and share it:
///
///     AnimatorController moves;
///     moves.Blend("Move", "Speed", {{0, idle}, {2, walk}, {10, run}}).InStep().To("Fall").Unless("Grounded");
///     moves.State("Fall", fall).To("Move").If("Grounded");
///     moves.Action("Kick", kick).Hook<KickHook>();
///
/// A layer starts in its first state. Parameters are declared by being used.
class AnimatorController {
 public:
  enum class Test { Above, Below, Equal };

  struct Condition {
    int parameter;
    Test test;
    float value;
  };

  struct Transition {
    std::string to;
    std::vector<Condition> conditions;
    /// Not before this normalized time.
    float exitTime = 0;
    float fade = 0.15f;
  };

  struct Motion {
    SharedClip clip;
    Vec2 at;
    /// For each of the clip's tracks, its index in `bones` or `values`.
    std::vector<int> boneSlots;
    std::vector<int> valueSlots;
  };

  struct StateData {
    std::string name;
    std::vector<Motion> motions;
    int blendX = -1;
    int blendY = -1;
    bool squared = false;
    bool inStep = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<const StateHook>> hooks;
  };

  struct LayerData {
    std::string name;
    float weight = 1;
    bool additive = false;
    std::vector<StateData> states;
    std::vector<Transition> fromAnyState;

    /// -1 when there is none.
    int IndexOf(std::string_view state) const;
  };

  /// A bone that some clip keys, and in which channels.
  struct BoneSlot {
    std::string name;
    bool position = false;
    bool rotation = false;
    bool scale = false;
  };

  /// Begins a layer, to which the states that follow belong. It overrides just the channels that its playing clips key.
  void Layer(std::string name, float weight = 1);
  /// The same, but its clips' changes from the rest pose are added to the layers below.
  void AdditiveLayer(std::string name, float weight = 1);

  /// Without a clip, the state shows the layers below or the rest pose.
  StateBuilder State(std::string name, SharedClip clip = nullptr);
  /// Mixes the two clips on either side of a float parameter, in phase. Points are in rising order.
  StateBuilder Blend(std::string name, std::string_view parameter, const std::vector<BlendPoint>& points);
  StateBuilder Blend2D(std::string name, std::string_view x, std::string_view y,
                       const std::vector<BlendPoint2D>& points);
  /// A state that the trigger of the same name starts from anywhere, and that ends in the layer's first state.
  StateBuilder Action(std::string name, SharedClip clip);
  /// A transition from every state. It restarts `state` itself only if it waits for a trigger.
  TransitionBuilder AnyTo(std::string state);
  /// Declares a parameter or sets its starting value; answers its index.
  int Parameter(std::string_view name, ParameterType type, std::optional<float> value = {});

  std::vector<AnimatorParameter> parameters;
  std::vector<LayerData> layers;
  std::vector<BoneSlot> bones;
  /// One track for each object and property; the clips in `layers` keep them alive.
  std::vector<const AnimationClip::ValueTrack*> values;

 private:
  LayerData& LastLayer();
  Motion Bind(SharedClip clip, Vec2 at);
};

/// Describes a transition; good until the next state or transition is added. All its conditions must hold.
class TransitionBuilder {
 public:
  TransitionBuilder(AnimatorController& controller, AnimatorController::Transition& transition)
      : controller(controller), transition(transition) {}

  TransitionBuilder On(std::string_view trigger);
  TransitionBuilder If(std::string_view flag);
  TransitionBuilder Unless(std::string_view flag);
  TransitionBuilder Above(std::string_view number, float value);
  TransitionBuilder Below(std::string_view number, float value);
  TransitionBuilder Equals(std::string_view integer, int value);
  /// Waits until that much of the state has played.
  TransitionBuilder AtEnd(float normalizedTime = 1);
  TransitionBuilder Fade(float seconds);

 private:
  TransitionBuilder Require(std::string_view name, ParameterType type, AnimatorController::Test test, float value);

  AnimatorController& controller;
  AnimatorController::Transition& transition;
};

/// Describes a state. It may be kept while more states are added.
class StateBuilder {
 public:
  StateBuilder(AnimatorController& controller, size_t layer, size_t state)
      : controller(controller), layer(layer), state(state) {}

  StateBuilder Speed(float factor);
  /// Also multiplies its speed by a float parameter, which starts at 1.
  StateBuilder SpeedFrom(std::string_view parameter);
  /// For a blend of gaits over metres a second: plays at the rate that keeps the feet still on the ground, given each
  /// clip's `groundSpeed`, also beyond the last point.
  StateBuilder InStep();
  /// The blend's parameter holds the square of the value that its points are placed by.
  StateBuilder Squared();
  StateBuilder Hook(std::shared_ptr<const StateHook> hook);
  template <class T, class... Args>
  StateBuilder Hook(Args&&... args) {
    return Hook(std::make_shared<const T>(std::forward<Args>(args)...));
  }
  /// Transitions are tried in the order they were added, after those from any state.
  TransitionBuilder To(std::string target);

 private:
  friend class AnimatorController;
  AnimatorController::StateData& Data() { return controller.layers[layer].states[state]; }

  AnimatorController& controller;
  size_t layer;
  size_t state;
};

}  // namespace vandrel
