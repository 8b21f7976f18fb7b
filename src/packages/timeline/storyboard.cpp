/*
 * Builds a timeline out of chained calls that add tracks and return the storyboard. `mark` is the
 * shared cursor: `At` and `Shot` move it, and apart from `Until` and the animator tracks, new
 * tracks start there, so calls between two moves run side by side. Motion goes through `Tweened`,
 * one-off actions through `Signal` or `Effect`. The lambdas run after the building call has
 * returned, so they carry their own copies of the settings.
 */
#include "packages/timeline/storyboard.h"

#include "packages/timeline/tracks.h"

namespace vandrel {
namespace {
constexpr float kWalkTurnSeconds = 0.25f;
}

template <class Track, class... Args>
Storyboard& Storyboard::Add(float start, float length, Args&&... args) {
  auto track = std::make_unique<Track>(std::forward<Args>(args)...);
  track->start = start;
  track->length = length;
  timeline.Add(std::move(track));
  return *this;
}

Storyboard& Storyboard::At(float seconds) {
  mark = seconds;
  return *this;
}

Storyboard& Storyboard::Until(float seconds) { return Add<TimelineTrack>(seconds, 0); }

Storyboard& Storyboard::Shot(float seconds, const ShotPlan& plan) {
  Object& stand = timeline.object.AddChild("Shot", plan.from);
  const Ref<VirtualCamera> camera = stand.Add<VirtualCamera>();
  camera->SetEnabled(false);
  camera->lookAt = plan.subject ? plan.subject : Ref(timeline.object);
  // Without `to`, `lookTo` or `zoomTo`, the start value is mixed with itself, so that part of the
  // shot holds still.
  const auto frame = [camera, plan](float t) {
    camera->object.SetLocalPosition(Tweens::Mix(plan.from, plan.to.value_or(plan.from), t));
    const Vec3 look = Tweens::Mix(plan.look, plan.lookTo.value_or(plan.look), t);
    camera->lookOffset = TransformVector(camera->object.Parent()->LocalToWorld(), look);
    camera->fieldOfView = Tweens::Mix(plan.fieldOfView, plan.zoomTo.value_or(plan.fieldOfView), t);
  };
  // The inner `Shot` has to come first, as it moves the mark to where `Drive` must start.
  return Shot(seconds, *camera, plan.blend).Drive(seconds, frame, plan.ease);
}

Storyboard& Storyboard::Shot(float seconds, VirtualCamera& camera, float blend) {
  // Shots queue end to end, whatever the mark was. From a `shotsEnd` of 0, shots of 3 and 2
  // seconds start at 0 and 3 and leave it at 5, with the mark at 3, so that later calls accompany
  // the newest shot.
  mark = std::exchange(shotsEnd, shotsEnd + seconds);
  return Add<CameraTrack>(mark, seconds, camera, blend);
}

Storyboard& Storyboard::Shake(const CameraImpulse& impulse) {
  return Effect([impulse] { CameraImpulses::Add(impulse); });
}

Storyboard& Storyboard::Show(Object& object, float seconds) { return Add<ActivationTrack>(mark, seconds, object); }

Storyboard& Storyboard::Hide(Object& object) {
  // As a tween, so that a rewind brings the object back.
  return Tweened(object, 0, [&object] {
    const auto begin = [&object] {
      // Remembers whether the object was active, so that going back to 0 does not show one that
      // was already hidden.
      return [&object, was = object.ActiveSelf()](float t) { object.SetActive(was && t == 0); };
    };
    return Tween(object, 0, begin);
  });
}

// `make` is handed to the track, not called here, so anything it reads, such as the start position
// in `Leap`, is read when the tween is made.
Storyboard& Storyboard::Tweened(const Referable& subject, float seconds, std::function<Tween()> make) {
  return Add<TweenTrack>(mark, seconds, subject, std::move(make));
}

Storyboard& Storyboard::Move(Object& object, Vec3 to, float seconds, Ease ease) {
  return Tweened(object, seconds, [=, &object] { return Tweens::LocalMove(object, to, seconds).SetEase(ease); });
}

Storyboard& Storyboard::Leap(Object& object, Vec3 to, float height, float seconds) {
  return Tweened(object, seconds, [=, &object] {
    const auto place = [=, &object, from = object.LocalPosition()](float t) {
      // The added arc is 0 at both ends and peaks at `height` halfway: for a height of 2, it is
      // 1.5 at t = 0.25.
      object.SetLocalPosition(Lerp(from, to, t) + kUp * (4 * t * (1 - t) * height));
    };
    return Tweens::Value(object, 0.f, 1, seconds, place).SetEase(Ease::Linear);
  });
}

Storyboard& Storyboard::Rotate(Object& object, Vec3 degrees, float seconds, Ease ease, Turn turn) {
  return Tweened(object, seconds,
                 [=, &object] { return Tweens::LocalRotate(object, degrees, seconds, turn).SetEase(ease); });
}

Storyboard& Storyboard::Scale(Object& object, Vec3 to, float seconds, Ease ease) {
  return Tweened(object, seconds, [=, &object] { return Tweens::Scale(object, to, seconds).SetEase(ease); });
}

Storyboard& Storyboard::Drive(float seconds, std::function<void(float)> apply, Ease ease) {
  // The named capture avoids `this`, which a bare `timeline` would bring in, tying the tween to
  // the storyboard's lifetime.
  return Tweened(timeline, seconds,
                 [=, &owner = timeline] { return Tweens::Value(owner, 0.f, 1, seconds, apply).SetEase(ease); });
}

Ref<Animator> Storyboard::AnimatorOf(Object& actor) {
  const Ref<Animator> animator = actor.GetInChildren<Animator>(Inactive::Include);
  // `cast` gives each animator a single track over the whole timeline, however many calls use it.
  // The actor must have an `Animator`, as it is dereferenced here.
  if (std::ranges::find(cast, animator) == cast.end()) {
    Add<AnimatorTrack>(0, kToTheEnd, *animator);
    cast.push_back(animator);
  }
  return animator;
}

Storyboard& Storyboard::Cast(Object& actor) {
  AnimatorOf(actor);
  return *this;
}

Storyboard& Storyboard::Play(Object& actor, std::string state, float fade, int layer) {
  // The capture runs `AnimatorOf` right away, so the animator's track is added before the signal;
  // the state is only looked up when the signal fires.
  return Signal([=, animator = AnimatorOf(actor)] {
    if (!animator) return;
    if (!animator->HasState(state, layer)) return ReportFault(animator.Get(), fmt::format("no state \"{}\"", state));
    animator->CrossFadeInFixedTime(state, fade, layer);
  });
}

Storyboard& Storyboard::Set(Object& actor, std::string parameter, float value) {
  return Signal([=, animator = AnimatorOf(actor)] {
    if (animator) animator->SetFloat(parameter, value);
  });
}

Storyboard& Storyboard::Walk(Object& actor, Vec3 to, float seconds) {
  return Tweened(actor, seconds, [=, &actor, animator = AnimatorOf(actor)] {
    const Vec3 way = to - actor.LocalPosition();
    // A purely vertical walk has no heading, so the actor keeps its rotation.
    const Quat facing = IsZero(Flat(way)) ? actor.LocalRotation() : LookRotation(Flat(way));
    // Pace in the actor's own scale: 6 units in 3 seconds at scale 2 gives 1. `seconds` must be
    // above 0.
    const float speed = Length(way) / seconds / actor.LocalScale().z;
    // The gait fades in and out within the walk, so that the pose does not snap.
    const auto setPace = [=](float elapsed) {
      constexpr float kFadeSeconds = 0.12f;
      // In a 2 second walk, the factor is 0.5 at 0.06 and at 1.94. Walks under 0.24 seconds never
      // reach full pace.
      animator->SetFloat("Speed", speed * Clamp01(Min(elapsed, seconds - elapsed) / kFadeSeconds));
    };
    // The last tween runs linearly from 0 to `seconds`, which makes the argument of `setPace` the
    // elapsed time.
    return Tweens::Sequence(actor)
        .Append(Tweens::LocalMove(actor, to, seconds).SetEase(Ease::Linear))
        .Join(Tweens::LocalRotate(actor, facing, Min(kWalkTurnSeconds, seconds)))
        .Join(Tweens::Value(*animator, 0.f, seconds, seconds, setPace).SetEase(Ease::Linear));
  });
}

Storyboard& Storyboard::Animate(Object& object, SharedClip clip, std::optional<float> seconds) {
  return Add<ClipTrack>(mark, seconds.value_or(clip->length), object, clip);
}

// Each call adds a source of its own, so sounds can overlap with separate volume, pitch and
// looping.
AudioSource& Storyboard::AddSource(AudioClipPtr clip, float volume) {
  auto& source = timeline.object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  source.group = soundGroup;
  return source;
}

Storyboard& Storyboard::Sound(AudioClipPtr clip, float volume, float pitch) {
  AudioSource& source = AddSource(std::move(clip), volume);
  source.pitch = pitch;
  return Add<AudioTrack>(mark, kToTheEnd, source);
}

Storyboard& Storyboard::Loop(AudioClipPtr clip, float seconds, float volume) {
  AudioSource& source = AddSource(std::move(clip), volume);
  source.loop = true;
  return Add<AudioTrack>(mark, seconds, source);
}

// Runs the action even when it is skipped over, which `Play` and `Set` rely on to leave the
// animator in the right state.
Storyboard& Storyboard::Signal(std::function<void()> action) {
  return Add<SignalTrack>(mark, 0, [action](bool) { action(); });
}

// Drops the action when skipped, as for a camera shake that would come too late.
Storyboard& Storyboard::Effect(std::function<void()> action) {
  return Add<SignalTrack>(mark, 0, [action](bool skipped) {
    if (!skipped) action();
  });
}

Storyboard& Storyboard::Control(Ref<TimeControl> control, float seconds) {
  return Add<ControlTrack>(mark, seconds, control);
}

}  // namespace vandrel
