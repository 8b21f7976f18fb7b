#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/timeline/timeline.h"
#include "packages/tween/tweens.h"

namespace vandrel {

/// One camera set-up. Points are in the space of the timeline's object.
struct ShotPlan {
  Vec3 from;
  /// Where the camera travels to during the shot.
  std::optional<Vec3> to;
  /// Followed as it moves; `look` is then an offset from it.
  Ref<Object> subject;
  Vec3 look;
  /// Pans to this.
  std::optional<Vec3> lookTo;
  float fieldOfView = 50;
  std::optional<float> zoomTo;
  Ease ease = Ease::InOutSine;
  /// Seconds of blend from the shot before; 0 cuts.
  float blend = 0;
};

/// Writes a timeline. Everything starts at the present mark, which `Shot`, `At` and `Later` move:
///
///     Storyboard(root.Add<Timeline>())
///         .Shot(3, {.from = {4, 1, 6}, .to = {{2, 1, 4}}, .subject = sheep, .look = kUp})
///         .Walk(sheep, {0, 0, 2}, 2).Later(2).Play(sheep, "Salute").Sound(bleat)
///         .Shot(2, {.from = {0, 8, 12}}).Show(banner, 2).Shake();
///
/// Places are local to the moved object's parent. An actor is an object with an animator on it or below it, which runs
/// on the timeline's clock from the first time it is named.
class Storyboard {
 public:
  static constexpr float kToTheEnd = TimelineTrack::kToTheEnd;

  explicit Storyboard(Timeline& timeline) : timeline(timeline) {}

  /// The mixer group of its sounds.
  std::string soundGroup = "SE_Timeline";

  Storyboard& At(float seconds);
  Storyboard& Later(float seconds) { return At(mark + seconds); }
  float Mark() const { return mark; }
  /// Makes the timeline last at least this long.
  Storyboard& Until(float seconds);

  /// Begins where the last shot ended, and moves the mark there.
  Storyboard& Shot(float seconds, const ShotPlan& plan);
  Storyboard& Shot(float seconds, VirtualCamera& camera, float blend = 0);
  Storyboard& Shake(const CameraImpulse& impulse = {});

  /// Hidden until the mark, and again after `seconds`.
  Storyboard& Show(Object& object, float seconds = kToTheEnd);
  Storyboard& Hide(Object& object);

  Storyboard& Move(Object& object, Vec3 to, float seconds, Ease ease = Ease::InOutSine);
  /// Along an arc that rises `height` above the straight line.
  Storyboard& Leap(Object& object, Vec3 to, float height, float seconds);
  Storyboard& Rotate(Object& object, Vec3 degrees, float seconds, Ease ease = Ease::InOutSine,
                     Turn turn = Turn::Shortest);
  Storyboard& Scale(Object& object, Vec3 to, float seconds, Ease ease = Ease::InOutSine);
  /// Calls `apply` with a progress from 0 to 1: for fades, colours, lights.
  Storyboard& Drive(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
  /// Any tween of `subject`, made when the mark is reached.
  Storyboard& Tweened(const Referable& subject, float seconds, std::function<Tween()> make);

  /// Keeps an actor idling, though the game is paused.
  Storyboard& Cast(Object& actor);
  Storyboard& Play(Object& actor, std::string state, float fade = 0.15f, int layer = 0);
  Storyboard& Set(Object& actor, std::string parameter, float value);
  /// Turns toward `to` and goes there evenly, with the animator's "Speed" set to suit.
  Storyboard& Walk(Object& actor, Vec3 to, float seconds);
  /// Plays a clip on an object that has no animator; for the clip's length unless `seconds` is given.
  Storyboard& Animate(Object& object, SharedClip clip, std::optional<float> seconds = {});

  Storyboard& Sound(AudioClipPtr clip, float volume = 1, float pitch = 1);
  Storyboard& Loop(AudioClipPtr clip, float seconds = kToTheEnd, float volume = 1);

  /// Also called when a seek passes over it.
  Storyboard& Signal(std::function<void()> action);
  /// For what is only seen or heard, such as a burst of sparks: a seek passes over it in silence.
  Storyboard& Effect(std::function<void()> action);
  Storyboard& Control(Ref<TimeControl> control, float seconds);

 private:
  template <class Track, class... Args>
  Storyboard& Add(float start, float length, Args&&... args);
  Ref<Animator> AnimatorOf(Object& actor);
  AudioSource& AddSource(AudioClipPtr clip, float volume);

  Timeline& timeline;
  float mark = 0;
  float shotsEnd = 0;
  Refs<Animator> cast;
};

}  // namespace vandrel
