/*
 * Turns a running clock into the look of the sky. `SkyCycleManager` advances a percentage in
 * `OnFrame`; in `OnLateFrame`, `SkyDayNightCycle` converts it to an hour, blends the two rows of
 * `kMoods` around that hour into the atmosphere and the light, and raises `nightChanged` when the
 * lamps cross their halfway point. Colors and directions are worked out anew from the hour, so the
 * time may jump either way.
 */
#include "packages/sky/sky_cycle.h"

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "packages/sky/clouds.h"

namespace vandrel {
namespace {

constexpr float kHoursPerDay = 24, kSunrise = 5.6f, kSunset = 18.9f;
/// How far the sun's path leans from the zenith, in degrees.
constexpr float kPathTilt = 36;
/// Light never comes from lower than this, or the streets would lie in shadow for hours.
constexpr float kLowestLight = 0.42f;
/// The light turns in steps of this many hours, as shadow edges crawl while it moves.
constexpr float kLightStep = 0.05f;

// The look at one hour. Rows must stay in ascending order for the search in `Show`, and the first
// and last hold the same look so that midnight does not jump.
struct Mood {
  float hour;
  uint32_t zenith, horizon, ambientSky, ambientGround, light, cloudLight, cloudShade;
  float intensity, stars, lamps;
};

// The light is out at sunrise and sunset, when it jumps between moon and sun.
constexpr Mood kMoods[] = {
    {0, 0x0b1238, 0x2c3a74, 0x6470b4, 0x4c4c7c, 0x9fb8ff, 0x4a5690, 0x232c60, 0.5f, 1, 1},
    {4.6f, 0x0b1238, 0x2c3a74, 0x6470b4, 0x4c4c7c, 0x9fb8ff, 0x4a5690, 0x232c60, 0.5f, 1, 1},
    {kSunrise, 0x40509c, 0xf0a590, 0x9088b8, 0x7c6478, 0xffa070, 0xffc0a8, 0x8878b0, 0, 0.2f, 1},
    {6.4f, 0x5690dc, 0xffdcb8, 0xa8a4c8, 0x94807c, 0xffc080, 0xfff0dc, 0xd8bcc8, 0.95f, 0, 0},
    {8, 0x3f97ec, 0xd6edf8, 0xb8c0de, 0xada098, 0xffe4a8, 0xffffff, 0xc6d8ee, 0.9f, 0, 0},
    {12, 0x348eec, 0xcdeaf7, 0xabb8dc, 0xa49a94, 0xffe8b0, 0xffffff, 0xc6d8ee, 0.85f, 0, 0},
    {16, 0x3f90e4, 0xdcecf0, 0xacb4d8, 0xa4948c, 0xffdc98, 0xfffaf0, 0xc8d4ea, 0.95f, 0, 0},
    {17.8f, 0x5578cc, 0xffc890, 0xb4a8cc, 0xa88c88, 0xffa850, 0xffe0b0, 0xc898b0, 1.1f, 0, 0.3f},
    {kSunset, 0x343c8c, 0xf0887c, 0x988cc4, 0x84708c, 0xff7850, 0xffa088, 0x70589c, 0, 0.25f, 1},
    {20, 0x0b1238, 0x2c3a74, 0x6470b4, 0x4c4c7c, 0x9fb8ff, 0x4a5690, 0x232c60, 0.5f, 1, 1},
    {kHoursPerDay, 0x0b1238, 0x2c3a74, 0x6470b4, 0x4c4c7c, 0x9fb8ff, 0x4a5690, 0x232c60, 0.5f, 1, 1},
};

bool IsDay(float hour) { return hour >= kSunrise && hour < kSunset; }

/// Toward whichever of sun and moon is up.
Vec3 ToSunOrMoon(float hour, float sunriseYaw) {
  constexpr float kDay = kSunset - kSunrise;
  // Runs 0 to 1 over the day, and again over the night. At 12.25 it is 6.65 / 13.3 = 0.5, the top
  // of the arc; at midnight the wrapped 5.1 / 10.7 gives about 0.48.
  const float along =
      IsDay(hour) ? (hour - kSunrise) / kDay : Repeat(hour - kSunset, kHoursPerDay) / (kHoursPerDay - kDay);
  return Euler(0, sunriseYaw, -kPathTilt) * Vec3(0, std::sin(along * kPi), std::cos(along * kPi));
}

}  // namespace

void SkyCycleManager::OnFrame() {
  // At the default 120 seconds, one second adds about 0.83 percent. A duration of 0 stops the
  // clock instead of dividing by it.
  if (!paused && cycleDuration > 0) cycleProgress = Repeat(cycleProgress + Time::Delta() / cycleDuration * 100, 100);
}

void SkyDayNightCycle::OnWake() {
  atmosphere = object.GetOrAdd<Atmosphere>();
  atmosphere->clouds = Shared<Mesh>("Sky/Clouds", CloudMesh);
  light = object.AddChild("Sun").Add<Light>();
  light->type = Light::Type::Sun;
}

void SkyDayNightCycle::OnLateFrame() {
  if (!manager && !(manager = Find<SkyCycleManager>())) return;
  Show(Repeat(manager->cycleProgress, 100) / 100 * kHoursPerDay);
  atmosphere->cloudYaw = Time::SinceSceneLoad() * cloudSpeed;
  // Lamps fade from 1 at 5.6 to 0 at 6.4, so night ends at about 6.0.
  const bool lampsOn = atmosphere->nightGlow.a > 0.5f;
  // `night` is updated before the event, so a listener that asks `IsNight` gets the new answer.
  if (std::exchange(night, lampsOn) != lampsOn) nightChanged(night);
}

void SkyDayNightCycle::Show(float hour) {
  // Leaving out both end rows keeps `next[-1]` and `*next` valid for any hour. At 8.4 the rows are
  // 8 and 12, and the blend is 0.1.
  const Mood* next = std::ranges::upper_bound(kMoods + 1, std::end(kMoods) - 1, hour, {}, &Mood::hour);
  const Mood &from = next[-1], &to = *next;
  const float blend = InverseLerp(from.hour, to.hour, hour);
  const auto color = [&](uint32_t Mood::*field) { return Lerp(Color::Hex(from.*field), Color::Hex(to.*field), blend); };

  Air& air = *atmosphere;
  air.zenith = color(&Mood::zenith);
  air.horizon = color(&Mood::horizon);
  air.ambientSky = color(&Mood::ambientSky);
  air.ambientGround = color(&Mood::ambientGround);
  air.cloudLight = color(&Mood::cloudLight);
  air.cloudShade = color(&Mood::cloudShade);
  air.stars = Lerp(from.stars, to.stars, blend);
  air.nightGlow.a = Lerp(from.lamps, to.lamps, blend);
  air.sunColor = Lerp(color(&Mood::light), kWhite, 0.3f);
  air.sunDirection = IsDay(hour) ? ToSunOrMoon(hour, sunriseYaw) : kZero;
  air.moonDirection = IsDay(hour) ? kZero : ToSunOrMoon(hour, sunriseYaw);

  const Vec3 toLight = ToSunOrMoon(std::floor(hour / kLightStep) * kLightStep, sunriseYaw);
  light->object.LookAlong(-Vec3(toLight.x, Max(toLight.y, kLowestLight), toLight.z));
  light->color = color(&Mood::light);
  light->intensity = Lerp(from.intensity, to.intensity, blend);
}

}  // namespace vandrel
