/*
 * Stages the three cut-scenes of the fight with the two deer: the first deer's entrance, the
 * second's arrival and their flight. Each function sets the same stage at the arena's centre, adds
 * its actors, then writes shots and cues on the storyboard. Places are in the stage's space.
 * Within a shot, `Later` moves the time of the cues after it, and the waits add up.
 */
#include "content/scenes/boss_deer/boss_deer_cut_scenes.h"

#include "content/actors/animals/deer.h"
#include "content/actors/bosses/boss_deer_actor.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/boss_deer/boss_deer_arena.h"

namespace vandrel {
namespace {

using namespace BossDeerArena;

constexpr Site kStage{kCentre, 0, 34};
// The difference turns the arena's places into the stage's space, (0, 0, 6) and (7, 0, 10), so the
// scenes follow if the arena moves.
constexpr Vec3 kDeer1Local = kDeer1 - kCentre, kDeer2Local = kDeer2 - kCentre;
/// High on the north stand, where the deer wait to jump down.
constexpr Vec3 kStand{0, 9, 34};

AudioClipPtr Clip(const char* path) { return AudioClip::At(path); }

/// A heavy landing: the ground shakes and the dust flies.
void Land(Storyboard& board, Object& stage, Vec3 where) {
  // Cued at the board's present time, so the caller must first wait out the leap that it ends.
  board.Shake().Sound(Clip("Audio/Steps/Giant"));
  CueEffect(board, stage, EffectType::Foot, where, 1.2f);
}

}  // namespace

void BossDeerOpening(Object& stage, Storyboard& board) {
  SetStage(stage, kStage, 40);
  Object& player = AddActor(stage, DeerLook(), {0, 0, -30}).owner;
  Object& deer = AddActor(stage, FutureDeerLook(false), kStand, 180).owner;

  // With a `subject`, `look` is an offset from that actor; without one it is a place on the stage.
  // The walk lasts as long as the shot.
  board.Shot(3, {.from = {6, 3, -36}, .to = {{3, 2.4f, -30}}, .subject = player, .look = {0, 0.8f, 4}})
      .Walk(player, {0, 0, -23}, 3)
      .Loop(Clip("Audio/Ambience/Wind"), 8, 0.5f);
  // The view widens from 24 to 48 degrees as the deer comes from some 36 metres away to under 9.
  // The leap starts at 0.3 and lasts 1.4, so the wait of 1.4 puts the landing at 1.7, within the
  // shot's 2.4.
  board
      .Shot(2.4f,
            {.from = kDeer1Local + Vec3(-5, 1.5f, -7), .subject = deer, .look = kUp, .fieldOfView = 24, .zoomTo = 48})
      .Later(0.3f)
      .Play(deer, "Leap")
      .Sound(Clip("Audio/Voices/Deer/Attack"))
      .Leap(deer, kDeer1Local, 5, 1.4f)
      .Later(1.4f)
      .Play(deer, "Move");
  Land(board, stage, kDeer1Local);
  board.Shot(2.8f, {.from = {1.6f, 1.3f, 1}, .to = {{1.1f, 1.4f, 2}}, .look = {0, 1.2f, 6}, .fieldOfView = 45})
      .Play(deer, "Aim", 0.3f)
      .Later(0.8f)
      .Sound(Clip("Audio/Guns/Shell"))
      .Later(0.9f)
      .Sound(Clip("Audio/Voices/Deer/Call"));
}

void BossDeerStand(Object& stage, Storyboard& board, Ref<Object> second) {
  SetStage(stage, kStage, 40);
  Object& first = AddActor(stage, FutureDeerLook(false), kDeer1Local, 180).owner;
  // Starts 8 to the right of the first deer's place on the stand.
  Object& helper = AddActor(stage, FutureDeerLook(true), kStand + kRight * 8, 200).owner;

  board.Shot(2.4f, {.from = {-3, 1.2f, 1}, .to = {{-2.5f, 1, 2}}, .look = {0, 1, 6}})
      .Play(first, "Startle", 0.1f)
      .Sound(Clip("Audio/Voices/Deer/Hurt2"))
      .Later(1)
      .Play(first, "Doze", 0.6f);
  board
      .Shot(2.6f,
            {.from = kDeer2Local + Vec3(-6, 1.5f, -7), .subject = helper, .look = kUp, .fieldOfView = 24, .zoomTo = 48})
      .Sound(Clip("Audio/Voices/Deer/Attack"))
      .Play(helper, "Leap")
      .Leap(helper, kDeer2Local, 6, 1.5f)
      .Later(1.5f)
      .Play(helper, "Move");
  // The wait of 1.5 above matches the leap's length, so the dust rises just as the deer touches
  // down.
  Land(board, stage, kDeer2Local);
  board.Shot(2.6f, {.from = {3, 1.6f, 2}, .to = {{3.5f, 1.8f, 1}}, .look = {3, 1.4f, 8}})
      .Play(first, "Move", 0.4f)
      .Play(helper, "Bellow", 0.2f)
      .Sound(Clip("Audio/Voices/Deer/Call"), 1, 0.8f)
      .Later(1.2f)
      .Play(first, "Aim", 0.3f)
      .Play(helper, "Aim", 0.3f)
      .Sound(Clip("Audio/Hits/SaberIgnite"));
  // `second` is captured by value, because this function has returned by the time the board runs
  // the signal. It may be null, in which case nothing is switched on.
  board.Signal([second] {
    if (second) second->SetActive(true);
  });
}

void BossDeerEnd(Object& stage, Storyboard& board) {
  SetStage(stage, kStage, 40);
  Object& first = AddActor(stage, FutureDeerLook(false), kDeer1Local, 180).owner;
  // Beside the first deer, not where it landed, so that one shot holds both. The falls below
  // repeat the yaws of 180 and 170 given here; other values would spin the deer as they tip over.
  Object& helper = AddActor(stage, FutureDeerLook(true), kDeer1Local + kRight * 2.2f, 170).owner;
  Object& player = AddActor(stage, DeerLook(), {1, 0, -6}).owner;

  // Both sway, and fall flat on their backs.
  board.Shot(3, {.from = {1, 1.4f, 0.5f}, .to = {{1.6f, 1.6f, 1.4f}}, .look = {1, 0.5f, 6}})
      .Play(first, "Doze", 0.4f)
      .Play(helper, "Doze", 0.4f)
      .Sound(Clip("Audio/Voices/Deer/Die"))
      .Later(0.8f)
      .Rotate(first, {-85, 180, 0}, 0.5f, Ease::InQuad)
      .Later(0.3f)
      .Rotate(helper, {-85, 170, 0}, 0.5f, Ease::InQuad)
      .Later(0.5f)
      .Shake()
      .Sound(Clip("Audio/Hits/Body"));
  // The player stops at z = 1.5 after 2.2 seconds, short of the deer at 6, and bellows at that
  // moment.
  board.Shot(3, {.from = {-3, 1.4f, -10}, .to = {{-2, 1.3f, -8}}, .subject = player, .look = {0, 0.8f, 5}})
      .Walk(player, {1, 0, 1.5f}, 2.2f)
      .Later(2.2f)
      .Play(player, "Bellow")
      .Sound(Clip("Audio/Voices/Deer/Call"));
  // The dark one springs up, hauls the other to its feet, and both make off over the stand.
  board.Shot(3.4f, {.from = {5, 2, -2}, .look = {1, 1.5f, 6}, .lookTo = {{0, 8, 30}}})
      .Rotate(helper, {0, 170, 0}, 0.25f, Ease::OutBack)
      .Rotate(first, {0, 180, 0}, 0.4f, Ease::OutBack)
      .Later(0.4f)
      .Play(helper, "Leap")
      .Leap(helper, kStand + kRight * 3, 6, 1.4f)
      .Later(0.4f)
      .Play(first, "Leap")
      .Leap(first, kStand + kLeft * 3, 6, 1.4f)
      .Sound(Clip("Audio/Actions/Boing"))
      .Later(1.4f)
      .Play(player, "Rear")
      .Sound(Clip("Audio/Vehicles/FutureSiren"));
  // The leaps start at 0.4 and 0.8 and last 1.4, so both deer are on the stand by 2.2, when this
  // effect starts.
  CueEffect(board, stage, EffectType::SheepSummon, kStand, 2);
  // They vanish 0.2 seconds into the effect, at 2.4 of the shot's 3.4.
  board.Later(0.2f).Hide(first).Hide(helper);
}

}  // namespace vandrel
