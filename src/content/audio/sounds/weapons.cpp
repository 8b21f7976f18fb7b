/*
 * Defines the sounds of guns, impacts and beams as layered tones, each registered under its path
 * when the globals are constructed. Many guns start from Shot, which gives three layers, and With
 * adds one more that tells them apart; others list their layers outright. Beams and the chainsaw
 * that loop are built from kSteady tones and need a loop length, over which pitches and wobbles
 * have to come out whole.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

/// A cartridge: `body` is the pitch of its thump and `bright` that of its crack.
Tones Shot(double body, double bright, float seconds) {
  // With seconds 0.35 and bright 2400, the thump lasts 0.175 s and the blast is given 6000 Hz.
  // Drive and the very short attack apply to the blast alone, as they are chained to that one
  // layer.
  return {Snap(bright, 0.03), Thump(body, seconds / 2), Blast(bright * 2.5, seconds).Drive(3).Attack(0.0005)};
}

// Takes the layers by value, so the list passed in can be a temporary and is not changed for
// anyone else. An At on the added tone counts from the start of the shot, not from its end.
Tones With(Tones tones, const Tone& more) {
  tones.push_back(more);
  return tones;
}

// One for each `GunType`. The fast ones are softer, since their shots pile up.
const SoundRecipe kDesertEagle("Guns/DesertEagle", Normal, Shot(260, 2400, 0.35), {.room = 0.7});
// The clang waits 0.04 s so that it is heard after the crack rather than hidden under it.
const SoundRecipe kAK47("Guns/AK47", Soft, With(Shot(290, 1900, 0.18), Clang(1300, 0.05).At(0.04).Gain(0.25)),
                        {.room = 0.4});
const SoundRecipe kRabbitGun("Guns/RabbitGun", Soft, With(Shot(480, 3400, 0.15), Sine({1800, 500}, 0.1).Gain(0.6)),
                             {.room = 0.4});
const SoundRecipe kFishWater("Guns/FishWater", Soft,
                             {Noise(0.14).Band({1200, 3400}, 2).Attack(0.01), Sine({380, 1000}, 0.07).Gain(0.7)});
const SoundRecipe kGrenade("Guns/Grenade", Normal,
                           {Sine({130, 330, 210}, 0.16), Blast(1800, 0.2).Gain(0.7), Clang(900, 0.06).Gain(0.3)});
const SoundRecipe kSubMachineGun("Guns/SubMachineGun", Soft, Shot(420, 3000, 0.1), {.room = 0.25});
const SoundRecipe kRoboGun("Guns/RoboGun", Normal,
                           With(Shot(190, 1500, 0.3), Saw({1200, 120}, 0.22).Low(3500).Gain(0.7)), {.room = 0.7});
// Two quiet clicks at 0.3 and 0.35 s, while the 0.45 s blast is dying away.
const SoundRecipe kRevolver("Guns/Revolver", Normal,
                            With(Shot(230, 3100, 0.45), Snap(3500, 0.02).Times(2, 0.05).At(0.3).Gain(0.15)),
                            {.room = 1});
// Pitch glides by ratio: the first 0.1 s falls two octaves, from 2000 to 500 Hz, and the second
// 0.1 s a little under one, to 260.
const SoundRecipe kP01("Guns/P01", Normal, {Square({2000, 500, 260}, 0.2).Low(5000), Snap(3000).Gain(0.6)},
                       {.room = 0.4});
const SoundRecipe kGLA01("Guns/GLA01", Normal, {Sine({110, 420, 140}, 0.25).Fm(2, 2), Blast(2500, 0.25).Gain(0.6)},
                         {.room = 0.5});
const SoundRecipe kGAT01("Guns/GAT01", Soft, {Saw({1100, 240}, 0.07).Low(4500), Snap(2500, 0.05), Thump(300, 0.06)});
// The two clicks start at 0.36 and 0.47 s, so the second comes just as the half-second blast runs
// out.
const SoundRecipe kSG01("Guns/SG01", Loud,
                        With(Shot(190, 1700, 0.5), Snap(1900, 0.05).Times(2, 0.11).At(0.36).Gain(0.3)), {.room = 0.8});
const SoundRecipe kFT01("Guns/FT01", Soft,
                        {Noise(0.3).Low({700, 1700, 500}).Swell(0.3),
                         Crackle(300, 0.3).Band(2500).Swell(0.3).Gain(0.35)});
const SoundRecipe kDMR01("Guns/DMR01", Normal, With(Shot(300, 4200, 0.3), Sine({4200, 700}, 0.3).Gain(0.4)),
                         {.room = 1.3});
const SoundRecipe kSMG02("Guns/SMG02", Soft, {Pulse({2600, 700}, 0.08).Low(6000), Snap(4000, 0.03).Gain(0.7)});
const SoundRecipe kLMG01("Guns/LMG01", Soft, With(Shot(220, 1500, 0.2), Square({700, 150}, 0.09).Low(2500).Gain(0.5)),
                         {.room = 0.4});
// Swell(0.1) lets the noise rise for 0.06 s and fall for the remaining 0.54, while its band sweeps
// up and partly back.
const SoundRecipe kRocketpods("Guns/Rocketpods", Normal,
                              {Thump(260, 0.12), Noise(0.6).Band({900, 3600, 2200}, 1.5).Swell(0.1)});
// Decay replaces the default of a quarter of the length, here 0.125 s, so the tone rings on
// longer.
const SoundRecipe kLA("Guns/LA", Normal, {Saw({2400, 420, 330}, 0.5).Fm(2, 1.5).Low(5000).Decay(0.2), Thump(240, 0.2)},
                      {.room = 0.8});
const SoundRecipe kEG01("Guns/EG01", Soft,
                        {Saw({900, 300}, 0.22).Rough(7).Drive(3).High(300), Crackle(1500, 0.22).High(2500).Gain(0.7)});
const SoundRecipe kShot1("Guns/Shot1", Soft, {Sine({1500, 600, 420}, 0.16).Fm(2, 1.5)}, {.room = 0.4});
const SoundRecipe kShot2("Guns/Shot2", Soft, {Sine({900, 330, 200}, 0.24).Fm(1.5, 3), Snap(2000).Gain(0.4)},
                         {.room = 0.5});
// The second chime starts 0.07 s after the first and 5 semitones above it, at about 2638 Hz.
const SoundRecipe kDLCGoldenGun("Guns/DLC_GoldenGun", Normal,
                                With(Shot(320, 2800, 0.25), Chime(1976, 0.5).Notes({0, 5}, 0.07).Gain(0.6)),
                                {.room = 0.8});
const SoundRecipe kDLCGatlingGun("Guns/DLC_GatlingGun", Soft, With(Shot(250, 2100, 0.09), Clang(700, 0.05).Gain(0.3)));
const SoundRecipe kDLCSushi("Guns/DLC_Sushi", Normal,
                            {Sine({240, 760}, 0.08), Noise(0.14).Band({2200, 600}, 3).Gain(0.7),
                             Triangle(880, 0.3).Fm(2, 1).At(0.05).Gain(0.4)});

const SoundRecipe kRicochet("Guns/Ricochet", Soft,
                            {Snap(3200, 0.04), Sine({3600, 1900, 1500}, 0.22).Fm(0.5, 0.6).Gain(0.5)});
const SoundRecipe kImpact("Guns/Impact", Soft, {Snap(1600, 0.06), Thump(380, 0.07).Gain(0.7)});
const SoundRecipe kEnergyImpact("Guns/EnergyImpact", Soft,
                                {Saw({700, 140}, 0.18).Rough(4).Low(3500), Snap(2600, 0.08)});
// Three bounces at 0, 0.09 and 0.18 s, with loudness 1, 0.5 and 0.25, each half a semitone above
// the last.
const SoundRecipe kShell("Guns/Shell", Faint, {Clang(3900, 0.08).Times(3, 0.09, 0.5, 0.5)});
// The pitch ends where it began, as a loop requires. It averages about 90.5 cycles over the one
// second, which the renderer rounds to 90. An FM ratio that is a whole number lets the modulator
// join up too.
const SoundRecipe kChainsaw("Guns/Chainsaw", Soft,
                            {Saw({88, 93, 88}, kSteady).Fm(3, 1.5).Drive(4).Band(1100, 0.8),
                             Noise(kSteady).Band(3200).Tremolo(45, 0.8).Gain(0.4)},
                            {.loop = 1});

// Beams; the ones that loop are for as long as a beam is on.
const SoundRecipe kLaser(
    "Beams/Laser", Normal,
    {Saw({3000, 700, 520, 480}, 1).Fm(2, 1).Low(5500).Tremolo(30, 0.4).Notes({0, 0.25}, 0).Decay(0.4), Thump(200, 0.4)},
    {.room = 1});
// One hertz apart, the saws beat once a second, so twice in the loop. They fill it with 220 and
// 222 whole cycles; a loop of half a second would not hold a whole beat.
const SoundRecipe kHum("Beams/Hum", Soft, {Saw(110, kSteady).Low({600, 900, 600}, 3), Saw(111, kSteady).Low(700)},
                       {.loop = 2});
const SoundRecipe kRay("Beams/Ray", Soft,
                       {Saw(440, kSteady).Fm(2, 1).Low(4000).Tremolo(28, 0.5),
                        Sine(1320, kSteady).Vibrato(14, 1).Gain(0.5)},
                       {.loop = 1});
// Over two seconds the vibrato makes 34 turns and the tremolo 42. Rates that do not come out whole
// are rounded to the nearest whole number of turns.
const SoundRecipe kGiant("Beams/Giant", Normal,
                         {Saw(73, kSteady).Drive(3).Low({900, 2200, 900}, 3),
                          Saw(587, kSteady).Vibrato(17, 1.2).Low(4000).Gain(0.5),
                          Noise(kSteady).Band(1800, 1).Tremolo(21, 0.5).Gain(0.7)},
                         {.loop = 2});
// Roughness moves the total away from 150 cycles, and the renderer then stretches it to a whole
// number, so the pitch can settle slightly off 100 Hz.
const SoundRecipe kElectric("Beams/Electric", Soft,
                            {Saw(100, kSteady).Rough(3).High(500), Crackle(500, kSteady).High(2000)}, {.loop = 1.5});

}  // namespace
}  // namespace vandrel
