#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "packages/tween/ease.h"

namespace vandrel {

namespace detail {
struct TweenState;
}

enum class LoopMode {
  Restart,
  /// Every other pass runs backwards.
  PingPong,
};

/// A handle to a change over time, made by the functions of tweens.h. It starts by itself at the next tween update and
/// runs, whether or not its owner is active, until it completes, is killed or its owner is freed. After that, as with
/// an empty handle, every call does nothing.
class Tween {
 public:
  /// Sets the tweened thing for an eased progress, which is 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;
  static constexpr int kForever = -1;

  Tween() = default;
  /// `begin` runs when the tween first moves: it notes the starting value and answers how to apply progress.
  Tween(const Referable& owner, float seconds, std::function<Apply()> begin);

  // Settings.

  /// `OutQuad` unless set; `Linear` for sequences, punches and shakes.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int passes, LoopMode mode = LoopMode::Restart) const;
  /// Runs on real time, so also during a pause.
  Tween Unscaled(bool unscaled = true) const;
  /// Stays after completing, so that it can be restarted or sought.
  Tween KeepAlive() const;
  Tween OnUpdate(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;

  // Sequences. A step that has been added no longer runs by itself.

  /// After everything so far.
  Tween Append(Tween step) const;
  /// Together with the step added last.
  Tween Join(Tween step) const;
  Tween Insert(float atSeconds, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> action) const;

  // Control.

  bool IsAlive() const;
  /// Alive, not paused and not complete.
  bool IsPlaying() const;
  /// With its delay and loops.
  float Duration() const;
  Tween Play() const;
  Tween Pause() const;
  /// Plays again from the starting value it first noted.
  void Restart() const;
  /// Shows that moment, either way, and pauses there. No callbacks run, and it stays alive at its end.
  void Seek(float seconds) const;
  /// Jumps to the end, with callbacks. An endless tween has none.
  void Complete() const;
  /// Stops it where it is, without callbacks.
  void Kill() const;

 private:
  std::shared_ptr<detail::TweenState> Live() const;
  template <class Edit>
  Tween Change(Edit edit) const;

  std::weak_ptr<detail::TweenState> state;
};

namespace Tweens {
/// Kills every tween that `owner` owns.
void KillAll(const Referable& owner);
}  // namespace Tweens

}  // namespace vandrel
