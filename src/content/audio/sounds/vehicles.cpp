/*
 * Registers engines, sirens, horns and the noises of traffic. Pistons and Turbine build engines
 * from a rate and a load, so that the low, high, accelerating and decelerating clips of one family
 * share a timbre. Engines and sirens loop, except the air raid; horns, the bell and collisions
 * play once. The rates that Pistons gets are even whole numbers and its loops last 1 s, so that
 * its cycles come out whole at the seam.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

/// Pistons that fire `rate` times a second; `load` in 0..1 opens the throttle.
Tones Pistons(double rate, double load) {
  // Scales with the rate, so a faster engine keeps its character. At 62 a second, full load gives
  // 62 * 13 = 806 Hz and a load of 0.2 gives 62 * 6.6 = 409 Hz.
  const double brightness = rate * (5 + 8 * load);
  // The pulse at half the rate adds an octave below, and the noise puffs once per firing because
  // its tremolo runs at `rate`.
  return {Saw(rate, kSteady).Rough(0.4).Drive(1 + 3 * load).Low(brightness, 1.3),
          Pulse(rate / 2, kSteady).Low(brightness / 2).Gain(0.7),
          Noise(kSteady).Band(brightness, 1).Tremolo(rate, 0.8).Gain(0.3)};
}

/// The future's engine.
Tones Turbine(double rate, double load) {
  // Load adds FM depth and noise but leaves the pitches alone: at 110 they are 110, 660 and a
  // noise band at 1320 Hz. With no load the depth is still 0.8 and the noise 0.2, so the engine
  // never falls silent.
  return {Sine(rate, kSteady).Fm(2, 0.8 + 1.5 * load).Tremolo(rate / 10, 0.3),
          Sine(rate * 6, kSteady).Vibrato(5, 0.2).Gain(0.25), Noise(kSteady).Band(rate * 12, 4).Gain(0.2 + 0.3 * load)};
}

// Engines loop, and are meant to be pitched with the speed.
const SoundRecipe kAccelLow("Vehicles/AccelLow", Soft, Pistons(62, 1), {.loop = 1});
const SoundRecipe kAccelHigh("Vehicles/AccelHigh", Soft, Pistons(150, 1), {.loop = 1});
const SoundRecipe kDecelLow("Vehicles/DecelLow", Soft, Pistons(62, 0.2), {.loop = 1});
const SoundRecipe kDecelHigh("Vehicles/DecelHigh", Soft, Pistons(150, 0.2), {.loop = 1});
const SoundRecipe kFutureAccelLow("Vehicles/FutureAccelLow", Soft, Turbine(110, 1), {.loop = 1});
const SoundRecipe kFutureAccelHigh("Vehicles/FutureAccelHigh", Soft, Turbine(260, 1), {.loop = 1});
const SoundRecipe kFutureDecelLow("Vehicles/FutureDecelLow", Soft, Turbine(110, 0), {.loop = 1});
const SoundRecipe kFutureDecelHigh("Vehicles/FutureDecelHigh", Soft, Turbine(260, 0), {.loop = 1});
const SoundRecipe kDiesel("Vehicles/Diesel", Soft, Pistons(40, 0.9), {.loop = 1});
const SoundRecipe kMotorbike("Vehicles/Motorbike", Soft, Pistons(96, 1.6), {.loop = 1});
// Both layers throb 21 times a second, once per blade, and the saw fits 84 / 21 = 4 cycles into
// each throb.
const SoundRecipe kPropeller("Vehicles/Propeller", Soft,
                             {Saw(84, kSteady).Low(1000).Tremolo(21, 0.5),
                              Noise(kSteady).Band(700, 1).Tremolo(21, 0.9)},
                             {.loop = 1});
const SoundRecipe kJet("Vehicles/Jet", Soft,
                       {Noise(kSteady).Low(900), Noise(kSteady).Band(3200, 3).Gain(0.5), Sine(2400, kSteady).Gain(0.1)},
                       {.loop = 2});
// Clacks come in pairs, at 0 and 0.14 s and again at 0.5 and 0.64 s. The rest of the 1.2 s loop is
// the gap before the next pair.
const SoundRecipe kRails("Vehicles/Rails", Soft,
                         {Noise(kSteady).Low(350).Gain(0.5), Clang(240, 0.08).Times(2, 0.14),
                          Clang(210, 0.08).Times(2, 0.14).At(0.5)},
                         {.loop = 1.2});
// Eight clicks 0.1 s apart fill the 0.8 s loop, so the ticking runs on evenly across the seam.
const SoundRecipe kWheel("Vehicles/Wheel", Faint,
                         {Snap(1400, 0.03).Times(8, 0.1), Sine({1500, 1900}, 0.2).Swell(0.5).Gain(0.4)}, {.loop = 0.8});
const SoundRecipe kSkid("Vehicles/Skid", Soft,
                        {Sine({930, 1010, 900, 930}, kSteady).Fm(1, 1).Rough(0.9),
                         Noise(kSteady).Band(1900, 3).Gain(0.7)},
                        {.loop = 1.5});
const SoundRecipe kSiren("Vehicles/Siren", Soft, {Square({620, 1050, 1240, 950, 620}, kSteady).Low(2400)}, {.loop = 2});
// Two sweeps fit the loop, and so do 25 * 0.8 = 20 swings of the tremolo.
const SoundRecipe kFutureSiren("Vehicles/FutureSiren", Soft,
                               {Saw({700, 1700, 700, 1700, 700}, kSteady).Low(3500, 2).Tremolo(25, 0.4)},
                               {.loop = 0.8});
// Plays once, so its path need not return to where it began. The echo adds 2 * 0.7 = 1.4 s to the
// 4 s of the siren.
const SoundRecipe kAirRaid("Vehicles/AirRaid", Normal,
                           {Saw({140, 400, 480, 480, 400, 220}, 4).Low(1500).Notes({0, 3}, 0).Swell(0.35)},
                           {.room = 2});

// Two blasts, a short one and a longer one 0.06 s after it ends. In both, two notes a major third
// apart sound together.
const SoundRecipe kHorn("Vehicles/Horn", Normal,
                        {Pulse(370, 0.2).Band(1300, 1).Hold().Notes({0, 4}, 0),
                         Pulse(370, 0.36).Band(1300, 1).Hold().Notes({0, 4}, 0).At(0.26)});
const SoundRecipe kShipHorn("Vehicles/ShipHorn", Normal, {Saw(87, 1.8).Low(700, 2).Hold().Attack(0.1).Notes({0, 7}, 0)},
                            {.room = 2});
// The second stroke comes at 0.2 s, while the first still rings.
const SoundRecipe kTramBell("Vehicles/TramBell", Normal, {Clang(1175, 0.7).Times(2, 0.2)});
const SoundRecipe kCrash("Vehicles/Crash", Loud,
                         {Thump(200, 0.3), Blast(5000, 0.4), Clang(230, 0.45).Rough(0.8).Gain(0.8),
                          Debris(4800, 0.7).Gain(0.35)});
const SoundRecipe kBump("Vehicles/Bump", Soft, {Thump(210, 0.16), Clang(310, 0.14).Gain(0.5), Snap(1200)});

}  // namespace
}  // namespace vandrel
