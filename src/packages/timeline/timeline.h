#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Something that happens over a stretch of a timeline, or at one moment of it.
class TimelineTrack {
 public:
  /// A length that lasts until the timeline stops, and does not make it longer.
  static constexpr float kToTheEnd = kInfinity;

  virtual ~TimelineTrack() = default;

  float start = 0;
  float length = 0;

 private:
  friend class Timeline;
  enum class Stage { Waiting, Running, Over };

  /// Makes things as they are before this track begins: before each play, and before a seek backwards.
  virtual void Rewind() {}
  /// `skipped`: a seek is passing right over it, so only what it leaves behind matters.
  virtual void Begin(bool skipped) {}
  /// `jumped`: the time did not come by playing.
  virtual void Show(float seconds, bool jumped) {}
  virtual void End() {}
  virtual void SetPaused(bool paused) {}

  Stage stage = Stage::Waiting;
};

/// Plays tracks against one clock; a `Storyboard` fills it. Deactivating it stops it without raising `stopped`.
class Timeline : public Component {
 public:
  /// Cut-scenes play while the game is paused.
  bool unscaledTime = true;
  bool playOnStart = false;
  /// Raised when it reaches its end or is stopped.
  Event<Timeline&> stopped;

  /// Tracks that start together run in the order they were added.
  void Add(std::unique_ptr<TimelineTrack> track);
  /// The end of its last track.
  float Duration() const { return duration; }

  /// From its present time; from the start if it has been played before and not been given another.
  void Play();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void Stop();
  bool IsPlaying() const { return started && !paused; }

  float Time() const { return time; }
  /// Leaves the scene as playing up to there would have, signals included, but for sounds. Before it has started, that
  /// waits for `Play`.
  void SetTime(float seconds);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Stage = TimelineTrack::Stage;

  void Update();
  void Rewind();
  void AdvanceTo(float target, bool jumped);
  void ShowMoment(float moment, float target, bool jumped);
  void SetPaused(bool value);
  void EndTracks();

  /// In order of their starts.
  std::vector<std::unique_ptr<TimelineTrack>> tracks;
  float duration = 0;
  float time = 0;
  bool started = false;
  bool paused = false;
  bool spent = false;
  /// Rises with each move of the clock, so that an advance notices when one of its signals seeks or stops.
  int moves = 0;
};

/// A component that a timeline drives.
class TimeControl {
 public:
  virtual ~TimeControl() = default;

  /// Seconds since its track began.
  virtual void SetTime(double time) = 0;
  virtual void OnControlTimeStart() {}
  virtual void OnControlTimeStop() {}
};

}  // namespace vandrel
