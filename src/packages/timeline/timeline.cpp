/*
 * Runs tracks against one clock. Play, SetTime and Update move it through AdvanceTo, which halts
 * at the start of each waiting track on the way and has ShowMoment begin, show and end what is due
 * there. A track goes from Waiting to Running to Over, and Rewind puts it back to Waiting. Track
 * code may seek or stop the timeline in the middle of a move, so a move takes a new number from
 * moves and quits once that number has changed.
 */
#include "packages/timeline/timeline.h"

#include <ranges>

#include "engine/core/phase.h"

namespace vandrel {

void Timeline::Add(std::unique_ptr<TimelineTrack> track) {
  // An endless track counts only up to its start, or the duration would be infinite.
  duration = Max(duration, track->start + (track->length == TimelineTrack::kToTheEnd ? 0 : track->length));
  const auto place = std::ranges::upper_bound(tracks, track->start, {}, [](const auto& other) { return other->start; });
  tracks.insert(place, std::move(track));
}

void Timeline::OnStart() {
  if (playOnStart) Play();
}

void Timeline::OnEnable() { AtPhase(Phase::Timelines).Add(*this, &Timeline::Update); }

void Timeline::OnDisable() {
  AtPhase(Phase::Timelines).Remove(*this);
  if (started) EndTracks();
}

void Timeline::Play() {
  if (started) return Resume();
  // Read before Rewind sets time to 0.
  const float from = std::exchange(spent, false) ? 0 : time;
  started = true;
  Rewind();
  AdvanceTo(from, from > 0);
}

void Timeline::Stop() {
  if (!started) return;
  EndTracks();
  stopped(*this);
}

void Timeline::SetTime(float seconds) {
  seconds = Clamp(seconds, 0, duration);
  if (!started) {
    time = seconds;
    spent = false;
    return;
  }
  // Going back undoes everything, then runs forward again from 0.
  if (seconds < time) Rewind();
  AdvanceTo(seconds, true);
}

void Timeline::Update() {
  if (!IsPlaying()) return;
  AdvanceTo(Min(time + (unscaledTime ? Time::UnscaledDelta() : Time::Delta()), duration), false);
  if (time >= duration) Stop();
}

void Timeline::Rewind() {
  time = 0;
  // Last first, so that where two tracks change the same thing, the earlier one has the final say.
  for (const auto& track : tracks | std::views::reverse) {
    Guarded(this, [&] {
      if (std::exchange(track->stage, Stage::Waiting) == Stage::Running) track->End();
      track->Rewind();
    });
  }
}

/// Visits the start of each track on the way, so that a long jump keeps the order of things.
void Timeline::AdvanceTo(float target, bool jumped) {
  const int move = ++moves;
  // Seeking from 0 to 4 over starts at 1 and 3 shows the moments 1, 3 and then 4.
  for (size_t i = 0; i < tracks.size() && tracks[i]->start < target && move == moves; ++i) {
    if (tracks[i]->stage == Stage::Waiting) ShowMoment(tracks[i]->start, target, jumped);
  }
  if (move == moves) ShowMoment(target, target, jumped);
}

void Timeline::ShowMoment(float moment, float target, bool jumped) {
  const int move = moves;
  time = moment;
  for (size_t i = 0; i < tracks.size() && tracks[i]->start <= moment && move == moves; ++i) {
    TimelineTrack& track = *tracks[i];
    if (track.stage == Stage::Over) continue;
    const float end = track.start + track.length;
    const bool beginning = track.stage == Stage::Waiting;
    // Over unless it gets through its work, so that a fault is reported once.
    track.stage = Stage::Over;
    Guarded(this, [&] {
      // A seek to 5 skips a track that lasts from 2 to 3, but not one from 2 to 6.
      if (beginning) track.Begin(jumped && end <= target);
      if (beginning && paused) track.SetPaused(true);
      track.Show(moment >= end ? track.length : moment - track.start, jumped);
      // If this track stopped the timeline, EndTracks passed it by because it was marked Over, so
      // it has to end here.
      if (moment >= end || !started) return track.End();
      track.stage = Stage::Running;
    });
  }
}

void Timeline::SetPaused(bool value) {
  if (!started || std::exchange(paused, value) == value) return;
  for (const auto& track : tracks) {
    if (track->stage == Stage::Running) track->SetPaused(paused);
  }
}

void Timeline::EndTracks() {
  // Makes a move in progress quit.
  ++moves;
  started = paused = false;
  spent = true;
  for (const auto& track : tracks) {
    if (track->stage != Stage::Running) continue;
    track->stage = Stage::Over;
    Guarded(this, [&] { track->End(); });
  }
}

}  // namespace vandrel
