/*
 * Lets each kind of track act on its target through the calls a timeline makes: Begin, then Show
 * with the seconds since the track's start, then End. What Begin takes over, such as an animator's
 * speed or a camera, End hands back.
 */
#include "packages/timeline/tracks.h"

namespace vandrel {

void ActivationTrack::End() {
  if (length != kToTheEnd) SetActive(false);
}

void ActivationTrack::SetActive(bool active) {
  if (target) target->SetActive(active);
}

void TweenTrack::Rewind() {
  // Restart puts the start values back and has to come first, since a killed tween ignores it.
  tween.Restart();
  tween.Kill();
}

void TweenTrack::Begin(bool) {
  // Paused, so that only Seek moves it and not the frame update.
  if (subject) tween = make().Pause();
}

ClipTrack::ClipTrack(Object& root, SharedClip clip) : root(root) { controller.State(clip->name, clip); }

void ClipTrack::Begin(bool) {
  // Built at the first play and kept for later ones.
  if (root && !pose) pose.emplace(controller, *root);
}

void ClipTrack::Show(float seconds, bool) {
  if (!pose) return;
  const AnimatorController::Motion& motion = controller.layers[0].states[0].motions[0];
  pose->Begin();
  pose->Add(motion, motion.clip->loop ? Repeat(seconds, motion.clip->length) : seconds, 1);
  pose->EndLayer(1, false);
  pose->Write();
}

void AnimatorTrack::Begin(bool) {
  shown = 0;
  // At speed 0 the animator does not advance by itself; Show scales its steps by the speed kept
  // here.
  if (animator) ownSpeed = std::exchange(animator->speed, 0);
}

void AnimatorTrack::Show(float seconds, bool) {
  // A jump is taken in frames, so that the controller follows its transitions on the way.
  while (shown < seconds) {
    const float step = Min(seconds - shown, Time::kLongestFrame);
    // The last step lands on seconds exactly, so that rounding cannot leave a sliver for another
    // turn.
    shown = step < Time::kLongestFrame ? seconds : shown + step;
    if (animator && animator->IsActiveAndEnabled()) animator->Evaluate(step * ownSpeed);
  }
}

void AnimatorTrack::End() {
  if (animator) animator->speed = ownSpeed;
}

void CameraTrack::Begin(bool) {
  if (camera) camera->TakeOver(blendSeconds);
}

void CameraTrack::End() {
  if (camera) camera->LetGo();
}

void AudioTrack::Show(float seconds, bool jumped) {
  // Started once through due, then left to run by itself. A jump places it anew, but only if it
  // was sounding or held by a pause.
  if (!source || !source->clip || !(std::exchange(due, false) || (jumped && (paused || source->IsPlaying())))) return;
  const float clipLength = source->clip->Length();
  if (!source->loop && seconds >= clipLength) return source->Stop();
  source->SetTime(Repeat(seconds, clipLength));
  source->Play();
  if (paused) source->Pause();
}

void AudioTrack::End() {
  // A timeline that stops while paused sends no unpause, so the next play would start silent.
  paused = false;
  if (source) source->Stop();
}

void AudioTrack::SetPaused(bool value) {
  paused = value;
  if (source) paused ? source->Pause() : source->UnPause();
}

void ControlTrack::Begin(bool) {
  if (control) control->OnControlTimeStart();
}

void ControlTrack::Show(float seconds, bool) {
  if (control) control->SetTime(seconds);
}

void ControlTrack::End() {
  if (control) control->OnControlTimeStop();
}

}  // namespace vandrel
