/*
 * Keeps tweens in one list for the process and moves them once a frame. MoveTo turns a time into a
 * pass and a progress, and Show eases the progress, hands it to apply and moves the steps of a
 * sequence by the same two methods. A Tween is only a weak handle, and its calls do nothing once
 * the state is dead. A tween that becomes a step leaves the list and is then held and moved by its
 * sequence.
 */
#include "packages/tween/tween.h"

#include <ranges>

#include "engine/core/math.h"
#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"

namespace vandrel {
namespace detail {

enum class Callbacks { Run, Skip };

struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Referable> owner;
  float passSeconds = 0;
  // Called once, at the first Show, to make apply. Later passes and restarts use the same apply.
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  /// In order of their starts.
  std::vector<Step> steps;
  // Where Join puts its step.
  float lastStepStart = 0;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int passes = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  bool keepAlive = false;

  float time = 0;
  int pass = 0;
  // Whether anything has been applied since the last rewind.
  bool shown = false;
  bool complete = false;
  bool paused = false;
  bool killed = false;
  bool nested = false;

  bool IsAlive() const { return !killed && owner; }
  // A negative count of passes is endless.
  float Duration() const { return passes < 0 ? kInfinity : delay + passSeconds * passes; }

  void MoveTo(float seconds, Callbacks callbacks) {
    const bool wasComplete = std::exchange(complete, seconds >= Duration());
    // Staying at the end does nothing more, so onComplete runs once for each arrival there.
    if (wasComplete && complete) return;
    time = Min(seconds, Duration());
    if (time < delay) return Rewind();

    // With no delay and passes of 2 seconds, 5 seconds is 2.5 played: pass 2, progress 0.5. A pass
    // of no length must not be divided by.
    const float played = passSeconds > 0 ? (time - delay) / passSeconds : 0;
    // The end belongs to the last pass at progress 1, not to a further pass at 0.
    const int newPass = complete ? passes - 1 : FloorToInt(played);
    // A sequence finishes one pass before it begins the next, so that no step is cut short.
    if (newPass > pass && !steps.empty()) Show(1, callbacks);
    pass = newPass;
    Show(complete ? 1 : played - pass, callbacks);

    // What was just applied may have killed the tween or its owner.
    if (callbacks == Callbacks::Skip || !IsAlive()) return;
    if (onUpdate) onUpdate();
    // Asked again, since onUpdate may have killed or rewound it.
    if (complete && onComplete && IsAlive()) onComplete();
  }

  void Rewind() {
    complete = false;
    time = 0;
    pass = 0;
    // A tween that was never shown leaves its target untouched.
    if (!std::exchange(shown, false)) return;
    // Last step first, so that where steps share a target, the earliest one's start value is what
    // remains.
    for (const Step& step : steps | std::views::reverse) {
      if (step.tween->IsAlive()) step.tween->Rewind();
    }
    if (apply) apply(0);
  }

  void Show(float progress, Callbacks callbacks) {
    shown = true;
    // Odd passes of a ping-pong run backwards: progress 0.25 is eased as 0.75.
    const float eased = Eased(ease, loopMode == LoopMode::PingPong && pass % 2 == 1 ? 1 - progress : progress);
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) apply(eased);

    // The ease of a sequence bends its clock: with InQuad over 4 seconds, half way is 1 second
    // into the steps.
    const float at = eased * passSeconds;
    // Steps that now lie ahead are undone before the others are shown, so that they cannot
    // overwrite them.
    for (const Step& step : steps | std::views::reverse) {
      if (at < step.start && step.tween->IsAlive()) step.tween->Rewind();
    }
    for (size_t i = 0; i < steps.size() && at >= steps[i].start && IsAlive(); ++i) {
      TweenState& step = *steps[i].tween;
      // A step whose end has passed is sent to infinity, which MoveTo clamps to its exact end, and
      // one that is already complete returns at once.
      if (step.IsAlive())
        step.MoveTo(at >= steps[i].start + step.Duration() ? kInfinity : at - steps[i].start, callbacks);
    }
  }

  /// A fault ends the tween, so that it is reported once.
  void Run(float seconds) {
    // Stays true if MoveTo throws, since the line after it is then not reached.
    bool faulted = true;
    Guarded(owner.Get(), [&] {
      MoveTo(seconds, Callbacks::Run);
      faulted = false;
    });
    // Steps are moved by their sequence through MoveTo and not through here, so they outlive their
    // end and can run again in the next pass.
    if (faulted || (complete && !keepAlive)) killed = true;
  }
};

}  // namespace detail

namespace {

using detail::TweenState;

struct RunningTweens {
  RunningTweens() {
    AtPhase(Phase::Tweens).Add([this] { Update(); });
  }

  void Update() {
    // The count is taken beforehand, so tweens that callbacks add wait for the next frame. The
    // reference is to the state and not to its slot, so it holds when the list grows.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
      TweenState& tween = *all[i];
      if (!tween.IsAlive() || tween.nested || tween.paused || tween.complete) continue;
      const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
      // While time stands still nothing is called, except that a tween of no length still
      // completes.
      if (seconds > 0 || tween.Duration() == 0) tween.Run(tween.time + seconds);
    }
    // Only after the loop, so that the indices hold. A step stays alive through its sequence.
    std::erase_if(all, [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
  }

  std::vector<std::shared_ptr<TweenState>> all;
};

}  // namespace

Tween::Tween(const Referable& owner, float seconds, std::function<Apply()> begin) {
  // The list owns the state, and the handle only watches it. A negative length becomes 0.
  state = ProcessState<RunningTweens>().all.emplace_back(
      std::make_shared<TweenState>(TweenState{owner, Max(seconds, 0), std::move(begin)}));
}

std::shared_ptr<TweenState> Tween::Live() const {
  const auto tween = state.lock();
  return tween && tween->IsAlive() ? tween : nullptr;
}

// Holds the state for as long as the edit runs, and returns the handle so that calls can be
// chained, even on a dead tween.
template <class Edit>
Tween Tween::Change(Edit edit) const {
  // The handle may belong to something that a callback frees.
  const Tween self = *this;
  if (const auto tween = Live()) edit(*tween);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change([&](TweenState& tween) { tween.delay = Max(seconds, 0); });
}

Tween Tween::SetLoops(int passes, LoopMode mode) const {
  return Change([&](TweenState& tween) {
    // No passes at all counts as one.
    tween.passes = passes == 0 ? 1 : passes;
    tween.loopMode = mode;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Change([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::KeepAlive() const {
  return Change([](TweenState& tween) { tween.keepAlive = true; });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return Change([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Change([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

// Set a step up before adding it: its duration is read here, and later changes to it do not
// lengthen the sequence.
Tween Tween::Insert(float atSeconds, Tween step) const {
  return Change([&](TweenState& sequence) {
    const auto added = step.Live();
    if (!added) return;
    if (added->passes < 0) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
    added->nested = true;
    // Steps with the same start stay in the order they were added.
    sequence.steps.insert(std::ranges::upper_bound(sequence.steps, atSeconds, {}, &TweenState::Step::start),
                          {atSeconds, added});
    sequence.lastStepStart = atSeconds;
    sequence.passSeconds = Max(sequence.passSeconds, atSeconds + added->Duration());
  });
}

Tween Tween::Append(Tween step) const {
  return Change([&](TweenState& sequence) { Insert(sequence.passSeconds, step); });
}

// After appending 2 seconds and then 1, the last step starts at 2 and the sequence lasts 3.
// Joining 1.5 seconds starts at 2 as well and makes it 3.5.
Tween Tween::Join(Tween step) const {
  return Change([&](TweenState& sequence) { Insert(sequence.lastStepStart, step); });
}

Tween Tween::AppendInterval(float seconds) const {
  // With nothing to apply, the step only takes up time.
  return Change([&](TweenState& sequence) { Append(Tween(*sequence.owner, seconds, nullptr)); });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
  // A step of no length whose completion is the action, so a Seek over it does not call it.
  return Change([&](TweenState& sequence) { Append(Tween(*sequence.owner, 0, nullptr).OnComplete(action)); });
}

bool Tween::IsAlive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  const auto tween = Live();
  return tween && !tween->paused && !tween->complete;
}

float Tween::Duration() const {
  const auto tween = Live();
  return tween ? tween->Duration() : 0;
}

Tween Tween::Play() const {
  return Change([](TweenState& tween) { tween.paused = false; });
}

Tween Tween::Pause() const {
  return Change([](TweenState& tween) { tween.paused = true; });
}

void Tween::Restart() const {
  // Applies progress 0 at once if the tween has been shown, without waiting for the next frame.
  Play().Change([](TweenState& tween) { tween.Rewind(); });
}

void Tween::Seek(float seconds) const {
  // Runs no callbacks and does not kill the tween at its end, so it can be moved back again. It
  // stays paused until Play.
  Pause().Change([&](TweenState& tween) { tween.MoveTo(seconds, detail::Callbacks::Skip); });
}

void Tween::Complete() const {
  Change([](TweenState& tween) {
    // Infinity would count as the end of an endless tween, which has no last pass to show.
    if (tween.passes >= 0) tween.Run(kInfinity);
  });
}

void Tween::Kill() const {
  // Leaves the target as it is and does not call onComplete.
  Change([](TweenState& tween) { tween.killed = true; });
}

void Tweens::KillAll(const Referable& owner) {
  for (const auto& tween : ProcessState<RunningTweens>().all) {
    // Only marked here, since a callback may call this while Update walks the list, which drops
    // the dead ones afterwards.
    if (tween->owner.Get() == &owner) tween->killed = true;
  }
}

}  // namespace vandrel
