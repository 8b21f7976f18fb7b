/*
 * Registers the sounds of strikes: bare blows, the moves of a duel, and blades. Most blows combine
 * a low Thump for the weight with a short Snap for the contact, and add noise, metal or debris to
 * tell them apart. Heavier ones use lower frequencies, longer layers and more room.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

const SoundRecipe kSwing("Hits/Swing", Soft, {Whoosh(1700, 0.22)});
const SoundRecipe kKick("Hits/Kick", Normal, {Thump(270, 0.18), Snap(1500, 0.07).Gain(0.9)});
// Higher and shorter than the kick: the body falls from 340 to 113 Hz in 0.13 s, where the kick
// falls from 270 to 90 Hz in 0.18 s.
const SoundRecipe kPunch("Hits/Punch", Normal, {Thump(340, 0.13), Snap(2300, 0.06), Noise(0.12).Low(900).Gain(0.5)});
const SoundRecipe kHit("Hits/Hit", Normal,
                       {Thump(300, 0.22), Snap(2800, 0.12).Drive(3), Square({700, 180}, 0.1).Low(3000).Gain(0.4)});
// The chime enters at 0.15 s, when the snap is over, so the contact does not cover it.
const SoundRecipe kFinisher("Hits/Finisher", Loud,
                            {Thump(240, 0.6), Snap(2400, 0.15), Blast(6000, 0.7).Gain(0.7),
                             Chime(2093, 0.6).At(0.15).Gain(0.25)},
                            {.room = 1.3});
const SoundRecipe kBonk("Hits/Bonk", Normal, {Sine({620, 410, 390}, 0.18).Fm(1.5, 1), Snap(1600, 0.03).Gain(0.6)});
const SoundRecipe kBody("Hits/Body", Soft, {Thump(170, 0.18), Noise(0.13).Low(700)});
// destruction.cpp has a kMetal as well. The unnamed namespaces keep the two apart, and their clips
// differ by path.
const SoundRecipe kMetal("Hits/Metal", Normal, {Clang(420, 0.5), Clang(1130, 0.3).Gain(0.5), Snap(3000).Gain(0.7)});
const SoundRecipe kStomp("Hits/Stomp", Loud, {Thump(170, 0.5), Blast(2600, 0.55), Debris(1400, 0.7).Gain(0.3)},
                         {.room = 0.8});
const SoundRecipe kBearStomp("Hits/BearStomp", Normal,
                             {Thump(140, 0.35), Blast(1300, 0.3), Cry({95, 70}, 0.25, "uo", 1.6).Rough(2).Gain(0.5)});
const SoundRecipe kHeavyImpact("Hits/HeavyImpact", Loud, {Thump(125, 1), Blast(1800, 1.1), Snap(700, 0.1).Gain(0.8)},
                               {.room = 1.4});
// The falling saw starts 0.1 s after the break and ends at 0.8 s, so it outlasts the other layers.
const SoundRecipe kArmBreak("Hits/ArmBreak", Loud,
                            {Crackle({3000, 300}, 0.4).Band(1900, 1), Clang(190, 0.7).Rough(0.6), Thump(190, 0.4),
                             Saw({700, 90}, 0.7).Band(900).Gain(0.4).At(0.1)},
                            {.room = 1});
const SoundRecipe kLaunch("Hits/Launch", Normal,
                          {Thump(230, 0.2), Noise(0.9).Band({500, 2600, 1500}, 1.5).Swell(0.15),
                           Saw({120, 420}, 0.7).Low(1400).Swell(0.2).Gain(0.4)});
// Ten clicks 0.045 s apart take up 0.45 s, which is the length of the saw and the moment of the
// closing thump. All three change together.
const SoundRecipe kSpineRetract("Hits/SpineRetract", Normal,
                                {Snap(1300, 0.04).Times(10, 0.045).Gain(0.7), Saw({520, 130}, 0.45).Band(900).Hold(),
                                 Thump(220, 0.18).At(0.45)});
// Both layers share a tremolo of 9 a second, so noise and motor pulse as one.
const SoundRecipe kCarSpin("Hits/CarSpin", Normal,
                           {Noise(1).Band({400, 1500, 700}, 3).Tremolo(9, 0.9).Swell(0.4),
                            Saw({90, 210, 120}, 1).Low(1100).Tremolo(9, 0.6).Swell(0.4).Gain(0.6)});

// The duel's moves.
const SoundRecipe kWeakAttack("Hits/WeakAttack", Normal,
                              {Whoosh(3000, 0.14), Sine({500, 1400}, 0.12).Swell(0.5).Gain(0.4)});
const SoundRecipe kStrongAttack("Hits/StrongAttack", Normal,
                                {Whoosh(1200, 0.55), Saw({70, 190, 90}, 0.55).Low({400, 2200, 400}, 3).Swell(0.5)},
                                {.room = 0.6});
// Repeating 660 holds the pitch there after the leap of an octave.
const SoundRecipe kDefend("Hits/Defend", Normal,
                          {Triangle({330, 660, 660, 660}, 0.5).Tremolo(24, 0.5).Notes({0, 7}, 0).Swell(0.2),
                           Clang(1320, 0.4).Gain(0.6)},
                          {.room = 0.7});
const SoundRecipe kCharge("Hits/Charge", Normal,
                          {Saw({110, 880}, 1.1).Low({500, 5000}, 4).Tremolo(18, 0.5).Swell(0.9),
                           Noise(1.1).Band({600, 6000}, 4).Swell(0.9).Gain(0.5)});
// The second clang is a fifth above the first (2637 / 1760 = 1.5) and follows 0.06 s later.
const SoundRecipe kCounter("Hits/Counter", Normal, {Clang(1760, 0.7), Clang(2637, 0.6).At(0.06).Gain(0.7), Snap(5000)},
                           {.room = 1});

// Blades.
const SoundRecipe kKatanaDraw("Hits/KatanaDraw", Normal,
                              {Noise(0.35).Band({2500, 7500}, 6).Swell(0.7), Clang(2900, 0.8).At(0.26).Gain(0.7)},
                              {.room = 0.5});
// An FM ratio of 1.41 is not a whole number, so the overtones are inharmonic and ring like metal.
const SoundRecipe kKatanaSwing("Hits/KatanaSwing", Normal,
                               {Whoosh(5200, 0.2), Sine({3400, 3100}, 0.35).Fm(1.41, 0.8).Attack(0.07).Gain(0.3)});
// The pitch overshoots to 150 and settles at 110. Two copies 0.3 semitones apart make the hum: at
// 110 Hz they differ by 1.9 Hz and beat about twice a second.
const SoundRecipe kSaberIgnite(
    "Hits/SaberIgnite", Normal,
    {Snap(4000, 0.06).Gain(0.6),
     Saw({50, 150, 112, 110}, 0.9).Low({5000, 1500, 700}, 3).Notes({0, 0.3}, 0).Swell(0.15)});
// Starts at the 110 Hz where the ignition settles.
const SoundRecipe kSaberSwing("Hits/SaberSwing", Normal,
                              {Saw({110, 165, 100}, 0.4).Low({500, 2400, 500}, 3).Notes({0, 0.4}, 0).Swell(0.4)});
const SoundRecipe kSaberHit("Hits/SaberHit", Normal,
                            {Crackle(2500, 0.3).Band(3200, 1), Saw({900, 120}, 0.3).Fm(1.41, 2).Low(4000),
                             Thump(260, 0.15)});

}  // namespace
}  // namespace vandrel
