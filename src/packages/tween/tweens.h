#pragma once

// The ways to make a tween. One that changes an object belongs to that object, and takes its starting value when it
// first moves.
//
//     slide = Tweens::LocalMove(plate, down, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { pressedEvent(); });
//     Tweens::Value(*this, source->Volume(), 0.f, 2, [this](float v) { source->SetVolume(v); }).Unscaled();

#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "packages/tween/tween.h"

namespace vandrel {

enum class Axis { X, Y, Z };

/// Which way a rotation to Euler angles goes.
enum class Turn {
  Shortest,
  /// Each angle runs from its present value to the one given, however many turns that takes.
  Beyond360,
};

namespace Tweens {

/// Like `Lerp`, but lets an ease overshoot.
template <class T>
T Mix(T a, T b, float t) {
  if constexpr (std::is_same_v<T, Color>) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
  } else if constexpr (std::is_same_v<T, Quat>) {
    return t == 1 ? b : glm::slerp(a, b, t);
  } else {
    return t == 1 ? b : a + (b - a) * t;
  }
}

/// A number, vector, rotation or colour, from what `get` answers when the tween first moves.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Referable& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Tween(owner, seconds, [=] { return [=, from = T(get())](float t) { set(Mix(from, to, t)); }; });
}

/// The same, from a given value.
template <class T, class Set>
Tween Value(const Referable& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  static_assert(!std::is_integral_v<T>, "write the starting value as a float");
  const auto get = [from] { return from; };
  return To(owner, get, set, to, seconds);
}

/// The same, on a field of `owner`.
template <class T>
Tween Field(const Referable& owner, T& field, std::type_identity_t<T> to, float seconds) {
  const auto get = [&field] { return field; };
  const auto set = [&field](T value) { field = value; };
  return To(owner, get, set, to, seconds);
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
/// Leaves the other two axes free.
Tween Move(Object& object, Axis axis, float to, float seconds);
Tween LocalMove(Object& object, Axis axis, float to, float seconds);
Tween Rotate(Object& object, Quat to, float seconds);
Tween LocalRotate(Object& object, Quat to, float seconds);
Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Object& object, Vec3 to, float seconds);

/// Springs out by `punch` and back to where it began. `vibrato` is swings a second; `elasticity` is how far it swings
/// past the start, as a part of `punch`.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jerks to and fro, ever less, and ends where it began. Each jerk is up to `randomness` degrees off straight back.
Tween ShakeScale(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakePosition(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);

/// Empty until steps are added to it.
Tween Sequence(const Referable& owner);
/// Calls `action` after that much game time or, with `Unscaled`, real time.
Tween Delay(const Referable& owner, float seconds, std::function<void()> action);

}  // namespace Tweens

/// A tween placed in a scene, to be played any number of times.
class TweenPlayer : public Component {
 public:
  /// Makes the tween for this object, once.
  std::function<Tween(Object&)> make;
  bool playOnStart = false;

  /// Puts things back as they were before the first play, and plays.
  void Restart();
  void OnStart() override;
  void OnDestroy() override { tween.Kill(); }

 private:
  Tween tween;
};

}  // namespace vandrel
