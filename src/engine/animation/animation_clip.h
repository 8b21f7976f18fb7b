#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/keys.h"

namespace vandrel {

class Object;

/// A movement, made in code and shared. It finds objects by name below its animator; the empty name is the animator's
/// own object, and a name that is not there is passed over. Times are seconds.
struct AnimationClip {
  /// A bone's local transform. Channels without keys are left alone.
  struct BoneTrack {
    std::string bone;
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
  };

  /// Any other number: an active flag, a widget's value, a blend shape's weight.
  struct ValueTrack {
    std::string object;
    /// Tracks of the same object and property blend with each other.
    std::string property;
    std::function<void(Object&, float)> apply;
    Keys<float> value;
    /// What it returns to when no playing clip keys it; without one it keeps its last value.
    std::optional<float> rest;
  };

  /// Sent to the animator's object as a message when play passes `time`.
  struct Cue {
    float time = 0;
    std::string method;
    std::string argument;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  /// Keys are changes to the pose that the rig was built in (added to its position, turned after its rotation,
  /// multiplied into its scale), so that one clip serves rigs of any proportions.
  bool relative = false;
  /// Metres a second at which the ground passes under a gait; see `StateBuilder::InStep`.
  float groundSpeed = 0;

  std::deque<BoneTrack> bones;
  std::vector<ValueTrack> values;
  std::vector<Cue> events;

  /// Root motion: where the character has got to and how many degrees it has turned, seen from where the clip began.
  Keys<Vec3> rootPosition;
  Keys<float> rootYaw;

  /// That bone's track, added if there is none yet.
  BoneTrack& Bone(std::string_view bone);
  /// Shows the object while the last key passed is 1 and hides it while that is 0.
  void KeyActive(std::string object, Keys<float> active);
};

using SharedClip = std::shared_ptr<const AnimationClip>;

inline SharedClip Share(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace vandrel
