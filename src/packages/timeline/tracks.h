#pragma once

// The kinds of track. A `Storyboard` makes them. Each does nothing once what it acts on is gone.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/timeline/timeline.h"
#include "packages/tween/tween.h"

namespace vandrel {

/// The object is active during the track, and not before or after; with no end it stays active.
class ActivationTrack : public TimelineTrack {
 public:
  explicit ActivationTrack(Object& target) : target(target) {}

 private:
  void Rewind() override { SetActive(false); }
  void Begin(bool skipped) override { SetActive(!skipped); }
  void End() override;
  void SetActive(bool active);

  Ref<Object> target;
};

class SignalTrack : public TimelineTrack {
 public:
  /// `action` is told whether a seek is passing over it.
  explicit SignalTrack(std::function<void(bool skipped)> action) : action(std::move(action)) {}

 private:
  void Begin(bool skipped) override { action(skipped); }

  std::function<void(bool)> action;
};

/// Makes a tween as it begins, and scrubs it.
class TweenTrack : public TimelineTrack {
 public:
  TweenTrack(const Referable& subject, std::function<Tween()> make) : subject(subject), make(std::move(make)) {}

 private:
  void Rewind() override;
  void Begin(bool skipped) override;
  void Show(float seconds, bool jumped) override { tween.Seek(seconds); }

  Ref<const Referable> subject;
  std::function<Tween()> make;
  Tween tween;
};

/// Poses an object and its bones from a clip, with no animator.
class ClipTrack : public TimelineTrack {
 public:
  ClipTrack(Object& root, SharedClip clip);

 private:
  void Begin(bool skipped) override;
  void Show(float seconds, bool jumped) override;

  Ref<Object> root;
  AnimatorController controller;
  std::optional<RigPose> pose;
};

/// Runs an animator on the timeline's clock instead of its own.
class AnimatorTrack : public TimelineTrack {
 public:
  explicit AnimatorTrack(Animator& animator) : animator(animator) {}

 private:
  void Begin(bool skipped) override;
  void Show(float seconds, bool jumped) override;
  void End() override;

  Ref<Animator> animator;
  float ownSpeed = 1;
  float shown = 0;
};

class CameraTrack : public TimelineTrack {
 public:
  CameraTrack(VirtualCamera& camera, float blendSeconds) : camera(camera), blendSeconds(blendSeconds) {}

 private:
  void Begin(bool skipped) override;
  void End() override;

  Ref<VirtualCamera> camera;
  float blendSeconds;
};

/// Plays a source's clip from the track's start until it, or the timeline, ends.
class AudioTrack : public TimelineTrack {
 public:
  explicit AudioTrack(AudioSource& source) : source(source) {}

 private:
  void Begin(bool skipped) override { due = !skipped; }
  void Show(float seconds, bool jumped) override;
  void End() override;
  void SetPaused(bool value) override;

  Ref<AudioSource> source;
  bool due = false;
  bool paused = false;
};

class ControlTrack : public TimelineTrack {
 public:
  explicit ControlTrack(Ref<TimeControl> control) : control(control) {}

 private:
  void Begin(bool skipped) override;
  void Show(float seconds, bool jumped) override;
  void End() override;

  Ref<TimeControl> control;
};

}  // namespace vandrel
