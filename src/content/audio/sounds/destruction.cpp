/*
 * Registers explosions, collapses and the loops that belong to places. The first two groups play
 * once, and layers set later with At let debris follow the blast. The ambience sets a loop length,
 * which its kSteady layers need, having no length of their own. Where such a layer follows a path
 * of values, the path ends on the value it began with, so that the seam is not heard.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

const SoundRecipe kSmall("Explosions/Small", Normal, {Thump(220, 0.3), Blast(5500, 0.55).Drive(2)}, {.room = 0.7});
const SoundRecipe kMedium("Explosions/Medium", Loud,
                          {Thump(160, 0.6), Blast(4800, 1.2).Drive(3), Debris(1800, 1.2).At(0.1).Gain(0.2)},
                          {.room = 1.2});
// A second, duller blast follows at 0.22 s. The debris runs from 0.3 to 2.7 s and so outlasts the
// first blast, which ends at 2.6 s.
const SoundRecipe kLarge("Explosions/Large", Loud,
                         {Thump(120, 1.3), Blast(4000, 2.6).Drive(3), Blast(2000, 1.6).At(0.22).Gain(0.8),
                          Debris(1200, 2.4).At(0.3).Gain(0.25)},
                         {.room = 2});
const SoundRecipe kGrenade("Explosions/Grenade", Loud,
                           {Snap(2500, 0.06), Thump(190, 0.4), Blast(7500, 0.8).Drive(4), Debris(3200, 0.8).Gain(0.25)},
                           {.room = 1});
// The slow tremolo makes the blast roll like thunder, just behind the crack.
const SoundRecipe kLightning("Explosions/Lightning", Loud,
                             {Crackle({9000, 500}, 0.4).High(1200), Saw({1500, 80}, 0.3).Rough(8).Gain(0.6),
                              Blast(2500, 1.8).Tremolo(7, 0.5).At(0.05)},
                             {.room = 1.8});
const SoundRecipe kPoof("Explosions/Poof", Soft, {Sine({260, 700}, 0.06), Blast(4000, 0.35).Attack(0.015)});
// The whistle ends at 0.6 s and the burst comes at 0.65 s, after a short silence. The sparks start
// at 0.8 s, while the burst is still fading.
const SoundRecipe kFirework("Explosions/Firework", Normal,
                            {Sine({900, 2300}, 0.6).Swell(0.5).Gain(0.25), Blast(5000, 0.5).At(0.65),
                             Crackle({300, 40}, 1).High(2500).At(0.8).Gain(0.4)},
                            {.room = 1.5});
const SoundRecipe kFlame("Explosions/Flame", Normal,
                         {Noise(0.9).Low({400, 2400, 900, 300}).Swell(0.2), Crackle(200, 0.9).Band(2500).Gain(0.3)});

// Four thumps fall at 0, 0.42, 0.84 and 1.26 s at uneven pitches. They last 0.6 s, so one runs
// into the next beneath the 3 s of rubble.
const SoundRecipe kBuilding("Collapses/Building", Loud,
                            {Thump(130, 0.6).Notes({0, -3, 2, -5}, 0.42),
                             Noise(3).Low({1100, 500, 160}).Tremolo(6, 0.4).Swell(0.12), Debris(700, 3).Gain(0.7),
                             Debris(2200, 2.4).Gain(0.4)},
                            {.room = 1.6});
const SoundRecipe kHouse("Collapses/House", Loud,
                         {Thump(170, 0.35).Notes({0, -4, -1}, 0.24), Blast(2200, 1.4), Debris(900, 1.6).Gain(0.8),
                          Debris(2600, 1).Gain(0.3)},
                         {.room = 1});
const SoundRecipe kStone("Collapses/Stone", Normal, {Thump(220, 0.2), Blast(3000, 0.4), Debris(1300, 0.8).Gain(0.8)});
// Five knocks of 0.08 s start every 0.075 s, so they barely overlap and end at 0.38 s.
const SoundRecipe kWood("Collapses/Wood", Normal,
                        {Crackle({4000, 400}, 0.2).Band(1500, 1.5),
                         Sine({480, 400}, 0.08).Notes({0, 5, -3, 7, 2}, 0.075).Gain(0.6), Thump(240, 0.12)});
// Steps of 6.5 and -2.5 fall between the semitones, which keeps the three clangs from sounding
// like a tune.
const SoundRecipe kMetal("Collapses/Metal", Normal,
                         {Clang(260, 0.5).Notes({0, 6.5, -2.5}, 0.13), Snap(2200, 0.15), Debris(3400, 0.7).Gain(0.4)});
// Eight shards start every 0.055 s, the last at 0.385 s. They ring for 0.14 s, so up to three are
// heard at once.
const SoundRecipe kGlass("Collapses/Glass", Normal,
                         {Noise(0.3).High(3500), Clang(3100, 0.14).Notes({0, 7, 3, 10, -2, 8, 5, 12}, 0.055).Gain(0.4),
                          Debris(6500, 0.7).Gain(0.5)});
const SoundRecipe kLeaves("Collapses/Leaves", Soft, {Crackle(2500, 0.6).Band(4200, 1).Swell(0.15), Snap(900, 0.06)});

// Loops for places.
const SoundRecipe kFire("Ambience/Fire", Faint,
                        {Noise(kSteady).Low({450, 700, 380, 450}), Crackle(45, kSteady).Band(2400, 1)}, {.loop = 3});
// A tremolo of 0.34 a second gives about two gusts in the 6 s loop.
const SoundRecipe kWind("Ambience/Wind", Faint, {Noise(kSteady).Band({380, 720, 460, 900, 380}, 3).Tremolo(0.34, 0.5)},
                        {.loop = 6});
// One wave per loop: 0.17 * 6 is about 1. The longer the loop, the slower the tremolo has to be to
// keep that.
const SoundRecipe kSurf("Ambience/Surf", Faint, {Noise(kSteady).Low({2800, 900, 500, 1300, 2800}).Tremolo(0.17, 0.8)},
                        {.loop = 6});
// Calls come at 0, 2.4 and 4.3 s. The last ends at 4.8 s, which leaves about 2 s with only its
// echo before the loop repeats.
const SoundRecipe kBirds("Ambience/Birds", Faint,
                         {Sine({3300, 4400, 3600}, 0.09).Swell(0.4).Times(3, 0.14),
                          Sine({2900, 2300}, 0.2).Swell(0.3).Times(2, 0.3).At(2.4),
                          Sine(4100, 0.5).Vibrato(18, 2).Swell(0.5).At(4.3).Gain(0.5)},
                         {.room = 0.8, .loop = 7});
// The band rises and falls twice in 2 s, and the tremolo fits 5 * 2 = 10 whole swings.
const SoundRecipe kTornado("Ambience/Tornado", Normal,
                           {Noise(kSteady).Band({300, 1100, 300, 1000, 300}, 3),
                            Noise(kSteady).Low(250).Tremolo(5, 0.4)},
                           {.loop = 2});
const SoundRecipe kPortal("Ambience/Portal", Soft,
                          {Sine(110, kSteady).Fm(3, 2).Tremolo(3, 0.5),
                           Noise(kSteady).Band({500, 2200, 500}, 8).Gain(0.7)},
                          {.loop = 3});
const SoundRecipe kStatic("Ambience/Static", Faint,
                          {Noise(kSteady).Band(3500, 0.6), Saw(60, kSteady).Low(900).Gain(0.3)}, {.loop = 1});
// One beep per 1 s loop makes 60 a minute, so `loop` sets the pulse.
const SoundRecipe kHeartMonitor("Ambience/HeartMonitor", Faint, {Sine(988, 0.12).Hold().Attack(0.005)},
                                {.room = 0.4, .loop = 1});

}  // namespace
}  // namespace vandrel
