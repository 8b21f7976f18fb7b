// The deer lands on the moon and finds its own avatar waiting, many times over. Once they are beaten it leaps back
// toward the earth and falls like a shooting star.

#include "content/actors/animals/deer.h"
#include "content/actors/avatar/avatar.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/space/space.h"
#include "framework/ui/bgm_manager.h"

namespace vandrel {
namespace {

constexpr Site kCentre{kZero, 0, kMoonRadius};
constexpr Vec3 kEarthWard{-0.33f, 0.29f, 0.9f};

/// Five of the avatar's copies standing on the rim, facing the middle.
Refs<Object> AddWatchers(Object& stage) {
  Refs<Object> watchers;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at = AngleAxis(-40 + i * 20.f, kUp) * kForward * 16;
    Object& watcher = stage.AddChild("Watcher", at, LookRotation(-at));
    Avatar(watcher, AvatarKind::You);
    watchers.push_back(watcher);
  }
  return watchers;
}

void Arrival(Object& stage, Storyboard& board) {
  SetStage(stage, kCentre, kMoonRadius + 5);
  // It comes down out of the earth's direction, so that it is seen against it.
  Object& deer = AddActor(stage, DeerLook(), kSpaceStart + kEarthWard * 18, 0).owner;
  Object& dust = stage.AddChild("Dust", kSpaceStart);
  Fx::Puffs(dust, Palette::Silver, 3, 20);
  Fx::Shockwave(dust, Palette::White, 8);
  dust.SetActive(false);
  const Refs<Object> watchers = AddWatchers(stage);

  board
      .Shot(3, {.from = {6, 3, -20},
                .look = kEarthWard * 100,
                .lookTo = kSpaceStart + kUp * 4,
                .fieldOfView = 30,
                .zoomTo = 44})
      .Sound(AudioClip::At("Audio/Ambience/Wind"), 0.4f)
      .Later(1.2f)
      .Play(deer, "Leap")
      .Move(deer, kSpaceStart, 1.8f, Ease::OutQuad)
      .Later(1.8f)
      .Show(dust)
      .Play(deer, "Move")
      .Sound(AudioClip::At("Audio/Steps/Land"))
      .Shot(2.5f, {.from = kSpaceStart + Vec3(2.2f, 1, -3), .look = kSpaceStart + kUp * 0.9f, .fieldOfView = 40})
      .Play(deer, "Startle")
      .Sound(AudioClip::At("Audio/Voices/Deer/Call"))
      .Shot(3.5f, {.from = kSpaceStart + Vec3(0, 2, -2),
                   .to = {kSpaceStart + Vec3(0, 3, -4)},
                   .look = {0, 1.6f, 16},
                   .fieldOfView = 55});
  for (const auto& watcher : watchers) board.Walk(*watcher, watcher->LocalPosition() * 0.8f, 2.5f);
  board.Sound(AudioClip::At("Audio/Voices/Man/Attack")).Later(1).Play(deer, "Bellow");
}

void Departure(Object& stage, Storyboard& board) {
  auto& music = stage.Add<PlayableBGMController>();
  SetStage(stage, kCentre, kMoonRadius + 30);
  const Vec3 edge = kEarthWard * (kMoonRadius - 6) * Vec3(1, 0, 1);
  const Vec3 launch = edge + kEarthWard * 40;
  // Just short of the earth's face.
  const Vec3 fall = kEarthWard * 240;
  const Vec3 chase = -kEarthWard * 9 + Normalized(Cross(kUp, kEarthWard)) * 3 + kUp * 2;
  constexpr float kFallSeconds = 4.5f;
  Object& deer = AddActor(stage, DeerLook(), kSpaceStart, 0).owner;
  Object& trail = deer.AddChild("Trail");
  Fx::Continuous(Fx::Stars(trail, Palette::Butter, 0.6f, 0), 40).unscaledTime = true;
  trail.SetActive(false);

  board.Signal([&music] { music.StopBGM(); })
      .Shot(3, {.from = kSpaceStart + Vec3(3, 1.5f, -4), .look = kSpaceStart + kUp, .fieldOfView = 45})
      .Play(deer, "Bellow")
      .Sound(AudioClip::At("Audio/UI/Fanfare"))
      .Shot(4, {.from = kSpaceStart + Vec3(-4, 2, -8),
                .to = {edge + Vec3(-5, 2.5f, -8)},
                .subject = deer,
                .look = kUp,
                .fieldOfView = 50})
      .Walk(deer, edge, 3.6f)
      .Shot(2.5f, {.from = edge + Vec3(-3, 1.2f, -4),
                   .to = {launch + chase * 1.4f},
                   .subject = deer,
                   .look = kEarthWard * 6,
                   .fieldOfView = 50,
                   .zoomTo = 42})
      .Play(deer, "Leap")
      .Sound(AudioClip::At("Audio/Actions/Boing"))
      .Leap(deer, launch, 6, 2.5f)
      // The camera chases it, a little slower, so that it pulls away into the growing earth with the moon falling
      // behind.
      .Shot(kFallSeconds, {.from = launch + chase,
                           .to = {launch + chase + (fall - launch) * 0.75f},
                           .subject = deer,
                           .look = kZero,
                           .fieldOfView = 42,
                           .zoomTo = 30,
                           .ease = Ease::InQuad})
      .Show(trail)
      .Move(deer, fall, kFallSeconds, Ease::InQuad)
      .Sound(AudioClip::At("Audio/Actions/Warp"))
      .Later(3.5f)
      .Sound(AudioClip::At("Audio/Explosions/Firework"));
}

}  // namespace

void AddSpaceCutScenes() {
  AddCutScene(DisasterLevel::E, Arrival);
  AddCutScene(PlayableType::SpaceEnd, Departure);
}

}  // namespace vandrel
