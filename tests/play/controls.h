/*
 * Turns player intentions such as running, looking and tapping an action into text commands for
 * the game driver, worded for keyboard and mouse, gamepad or touch. Running, looking and actions
 * use touch fingers 1, 2 and 3, so they can overlap. Nothing here remembers what is held, so a
 * caller that starts a hold or a run must also end it.
 */
#pragma once

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "play/play_through.h"

namespace vandrel {

/// Plays the deer with one kind of input and nothing else.
class Controls {
 public:
  enum class Action { Jump, Attack, Neck };

  Controls(Driver& game, InputKind kind) : game(game), kind(kind) {}

  void RunForward(bool running) {
    if (kind == InputKind::KeyboardAndMouse) return Do("key W {}", running ? "down" : "up");
    if (kind == InputKind::Gamepad) return Do("pad LeftStick 0 {}", running ? 1 : 0);
    if (!running) return Do("touch 1 up");
    const Vec2 stick = PlaceOf(TouchButtonManager::Instance()->Stick->object);
    // The finger lands on the stick's centre before it moves, so the game sees a push away from
    // the centre. y shrinks upwards: a stick at 0.8 is pushed to 0.55.
    for (float push : {0.f, 0.25f}) Do("touch 1 {} {}", stick.x, stick.y - push);
  }

  /// Turns the camera a little: right and up for positive amounts of at most 1.
  void Look(Vec2 amount) {
    // An amount of (1, 1) drags from (0.65, 0.4) to (0.67, 0.37).
    const Vec2 from{0.65f, 0.4f}, to = from + amount * Vec2(0.02f, -0.03f);
    if (kind == InputKind::KeyboardAndMouse) {
      Do("mouse {} {} right down", from.x, from.y);
      Do("mouse {} {} right up", to.x, to.y);
    } else if (kind == InputKind::Gamepad) {
      Do("pad RightStick {} {}", amount.x, amount.y);
      Do("pad RightStick 0 0");
    } else {
      for (Vec2 at : {from, to}) Do("touch 2 {} {}", at.x, at.y);
      Do("touch 2 up");
    }
    game.Wait(0.1);
  }

  void Hold(Action action, bool held) {
    const int index = static_cast<int>(action);
    if (kind == InputKind::KeyboardAndMouse) {
      // Each of the three arrays follows the order of Action.
      Do("{} {}", std::array{"key Space", "mouse 0.5 0.4 left", "key F"}[index], held ? "down" : "up");
    } else if (kind == InputKind::Gamepad) {
      Do("pad {} {}", std::array{"Action1", "RightTrigger", "LeftBumper"}[index], held ? 1 : 0);
    } else if (action != Action::Jump || held) {  // The other two latch: a tap for on, a tap for off.
      const TouchButtonManager& touch = *TouchButtonManager::Instance();
      const Vec2 at = PlaceOf(
          *std::array{&touch.Button_Jump->object, &touch.Button_Attack->object, &touch.Button_Neck->object}[index]);
      Do("touch 3 {} {}", at.x, at.y);
      Do("touch 3 up");
    }
  }

  void Tap(Action action) {
    Hold(action, true);
    Hold(action, false);
  }

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> line, Args&&... args) {
    game.Do(fmt::format(line, std::forward<Args>(args)...));
  }

  /// In the driver's fractions of the screen.
  static Vec2 PlaceOf(const Object& widget) {
    // A centre at (960, 270) on a 1920 by 1080 screen becomes (0.5, 0.25), then (0.5, 0.75).
    const Vec2 at = widget.Get<UiRect>()->ScreenRect().Center() / Screen::Size();
    return {at.x, 1 - at.y};
  }

  // Held by reference, so the driver must outlive this object.
  Driver& game;
  InputKind kind;
};

}  // namespace vandrel
