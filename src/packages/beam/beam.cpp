/*
 * Draws beams and the ring waves that go with them, and removes both when they are done. A shot
 * grows in each late frame until something blocks it, then fits its impact object and its volume
 * to the new tip; drawing uses the reach found there. Once its parameters say `end`, it fades and
 * destroys its object.
 */
#include "packages/beam/beam.h"

#include "engine/render/draw_list.h"

namespace vandrel {
namespace {

constexpr float kHaloWidth = 2.4f, kCoreWidth = 0.6f, kFlareWidth = 1.8f;
/// Rings run along the beam this far apart and this fast.
constexpr float kRingSpacing = 4, kRingSpeed = 30;
constexpr float kThrobRate = 45, kThrob = 0.1f;
constexpr int kWaveRings = 3;

}  // namespace

void BeamParameters::CopyFrom(const BeamParameters& other) {
  color = other.color;
  scale = other.scale;
  maxLength = other.maxLength;
  blockers = other.blockers;
  end = other.end;
}

void BeamShot::OnLateFrame() {
  // Growth comes before the ray, which looks no further than the beam has grown. A hit cuts the
  // reach back, so when the blocker goes the beam grows on from there instead of jumping to full
  // length.
  reach = Min(reach + speed * Time::Delta(), parameters->maxLength);
  hit = Physics::Raycast(object.Position(), object.Forward(), reach, parameters->blockers, Triggers::Ignore);
  if (hit) reach = hit->distance;

  if (impact) {
    impact->SetPosition(Tip());
    impact->SetActive(hit && !parameters->end);
  }
  if (volume) {
    // Measured in the object's own space, as the volume's size and centre are, so a scaled object
    // still gets a fitting box.
    const float length = object.InverseTransformPoint(Tip()).z;
    // The extra unit is shared by both ends: a length of 10 gives a box from -0.5 to 10.5.
    volume->SetSize({1, 1, length + 1});
    volume->SetCenter({0, 0, length / 2});
    volume->SetEnabled(!parameters->end);
  }
  // Strength starts to fall only once the beam has ended, and the object goes in the frame in
  // which it reaches 0.
  if (parameters->end && (strength = MoveTowards(strength, 0, Time::Delta() / fadeSeconds)) == 0) object.Destroy();
}

Bounds BeamShot::WorldBounds() const {
  const Vec3 size(Width() * kFlareWidth * 2);
  Bounds bounds = Bounds::Around(object.Position(), size);
  bounds.Include(Bounds::Around(Tip(), size));
  return bounds;
}

void BeamShot::Submit(DrawList& list) const {
  const float width = Width() * (1 + kThrob * std::sin(Time::Now() * kThrobRate));
  const Color color = parameters->color;
  const auto band = [&](float share, Color shade, Blend blend) {
    const RibbonPoint ends[] = {{object.Position(), width * share, shade}, {Tip(), width * share, shade}};
    list.AddRibbon(ends, *StampMaterial(Stamp::Streak, blend));
  };
  // The blended band keeps its colour against a bright sky.
  band(kHaloWidth, color, Blend::Alpha);
  band(kCoreWidth, kWhite, Blend::Additive);

  for (Vec3 end : {object.Position(), Tip()}) {
    list.AddQuad(end, list.eye.right * (width * kFlareWidth), list.eye.up * (width * kFlareWidth),
                 Lerp(color, kWhite, 0.5f), *StampMaterial(Stamp::Glow, Blend::Additive));
  }
  const Material& ring = *StampMaterial(Stamp::Ring, Blend::Additive);
  // The start shifts with time, so the rings seem to run outwards. At 0.1 s it is 3, which puts
  // rings at 3, 7, 11 and so on, short of the reach.
  for (float along = Repeat(Time::Now() * kRingSpeed, kRingSpacing); along < reach; along += kRingSpacing) {
    list.AddQuad(object.Position() + object.Forward() * along, object.Right() * width, object.Up() * width, color,
                 ring);
  }
}

void BeamWave::OnFrame() {
  if ((age += Time::Delta()) >= seconds) object.Destroy();
}

void BeamWave::Submit(DrawList& list) const {
  // The root makes the wave burst out and then slow: after a quarter of its time it has half its
  // radius.
  const float progress = InverseLerp(0, seconds, age), spread = radius * std::sqrt(progress);
  for (int ring = 0; ring < kWaveRings; ++ring) {
    // Rings further ahead are smaller, which forms a cone: the three sit at 0, 1/3 and 2/3 of the
    // spread, with sizes of 1, 2/3 and 1/3 of it.
    const float ahead = static_cast<float>(ring) / kWaveRings, size = spread * (1 - ahead);
    list.AddQuad(object.Position() + object.Forward() * (spread * ahead), object.Right() * size, object.Up() * size,
                 color.WithAlpha(1 - progress), *StampMaterial(Stamp::Ring, Blend::Additive));
  }
}

}  // namespace vandrel
