/*
 * Makes tweens that move, turn, scale, punch and shake an object. Moves, turns and scalings hand a
 * getter and a setter to `To`, which reads the start when the tween first moves. Punches and
 * shakes work out their offsets at once and let `Wobble` walk the list. The closures hold the
 * object by reference, which works because that object also owns the tween.
 */
#include "packages/tween/tweens.h"

#include "engine/core/enum.h"
#include "engine/core/random.h"

namespace vandrel {
namespace Tweens {
namespace {

/// One readable and writable part of a transform.
template <class T>
struct Property {
  T (Object::*get)() const;
  void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec3> kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Property<Vec3> kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

template <class T>
Tween Whole(Object& object, Property<T> property, T to, float seconds) {
  // `property` is captured by value, since the parameter is gone by the time the tween runs.
  const auto get = [&object, property] { return (object.*property.get)(); };
  const auto set = [&object, property](T value) { (object.*property.set)(value); };
  return To(object, get, set, to, seconds);
}

Tween OneAxis(Object& object, Property<Vec3> property, Axis axis, float to, float seconds) {
  const auto get = [&object, property, axis] { return (object.*property.get)()[ToInt(axis)]; };
  const auto set = [&object, property, axis](float value) {
    // Read afresh at each step, so whatever else moves the other two axes meanwhile is not
    // overwritten.
    Vec3 all = (object.*property.get)();
    all[ToInt(axis)] = value;
    (object.*property.set)(all);
  };
  return To(object, get, set, to, seconds);
}

/// Visits `offsets` from the starting value at even intervals, and comes back to it.
Tween Wobble(Object& object, Property<Vec3> property, std::vector<Vec3> offsets, float seconds) {
  // The two zeros turn n offsets into n + 1 legs. Even an empty list then has two points, so
  // `size() - 2` below cannot wrap round.
  offsets.insert(offsets.begin(), kZero);
  offsets.push_back(kZero);
  const auto begin = [=, &object] {
    return [=, &object, from = (object.*property.get)()](float t) {
      // Three offsets make five points and four legs: t = 0.6 gives 2.4, so leg 2, 0.4 of the way
      // along. At t = 1 the `min` keeps to the end of leg 3. The clamp stops an overshooting ease
      // from indexing past the list.
      const float along = Clamp01(t) * (offsets.size() - 1);
      const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
      (object.*property.set)(from + Mix(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, along - leg)));
    };
  };
  return Tween(object, seconds, begin).SetEase(Ease::Linear);
}

// One less than the legs wanted, as the way home adds one: 10 a second for 0.5 s gives 4 swings
// and 5 legs of 0.1 s. At least 1, which also keeps the divisions by `swings` off zero.
int SwingCount(int vibrato, float seconds) { return std::max(FloorToInt(vibrato * seconds) - 1, 1); }

std::vector<Vec3> PunchOffsets(Vec3 punch, int swings, float elasticity) {
  std::vector<Vec3> offsets;
  for (int i = 0; i < swings; ++i) {
    // With 4 swings and elasticity 1 the factors are 1, -0.75, 0.5 and -0.25.
    offsets.push_back(punch * (1 - static_cast<float>(i) / swings) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return offsets;
}

std::vector<Vec3> ShakeOffsets(float strength, int swings, float randomness) {
  std::vector<Vec3> offsets;
  // Drawn when the tween is made, so a restart repeats the same jerks.
  Vec3 direction = Random().OnUnitSphere();
  for (int i = 0; i < swings; ++i) {
    offsets.push_back(direction * strength * (1 - static_cast<float>(i) / swings));
    const Vec3 astray = Random().OnUnitSphere();
    direction = RotateTowards(-direction, astray, Random().Range(0, randomness));
  }
  return offsets;
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) { return Whole(object, kPosition, to, seconds); }
Tween LocalMove(Object& object, Vec3 to, float seconds) { return Whole(object, kLocalPosition, to, seconds); }
Tween Move(Object& object, Axis axis, float to, float seconds) { return OneAxis(object, kPosition, axis, to, seconds); }
Tween LocalMove(Object& object, Axis axis, float to, float seconds) {
  return OneAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Rotate(Object& object, Quat to, float seconds) { return Whole(object, kRotation, to, seconds); }
Tween LocalRotate(Object& object, Quat to, float seconds) { return Whole(object, kLocalRotation, to, seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  // From 0 to 720 degrees about one axis is two full turns as angles, but none as a quaternion.
  return turn == Turn::Shortest ? Rotate(object, Euler(degrees), seconds) : Whole(object, kAngles, degrees, seconds);
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  if (turn == Turn::Shortest) return LocalRotate(object, Euler(degrees), seconds);
  return Whole(object, kLocalAngles, degrees, seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) { return Whole(object, kScale, to, seconds); }

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(object, kScale, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(object, kLocalPosition, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
  return Wobble(object, kScale, ShakeOffsets(strength, SwingCount(vibrato, seconds), randomness), seconds);
}

Tween ShakePosition(Object& object, float seconds, float strength, int vibrato, float randomness) {
  return Wobble(object, kLocalPosition, ShakeOffsets(strength, SwingCount(vibrato, seconds), randomness), seconds);
}

Tween Sequence(const Referable& owner) { return Tween(owner, 0, nullptr).SetEase(Ease::Linear); }

Tween Delay(const Referable& owner, float seconds, std::function<void()> action) {
  // A kill runs no callbacks, so it also cancels `action`.
  return Tween(owner, seconds, nullptr).OnComplete(std::move(action));
}

}  // namespace Tweens

void TweenPlayer::Restart() {
  // `KeepAlive` lets later calls reuse the tween with the start it first noted; a new one would
  // start from wherever the object was left.
  if (!tween.IsAlive()) tween = make(object).KeepAlive();
  tween.Restart();
}

void TweenPlayer::OnStart() {
  if (playOnStart) Restart();
}

}  // namespace vandrel
