/*
 * Registers the sounds of menus and prompts, then the jingles. Notes gives steps in semitones and
 * the seconds between them, so a rising list reads as good news and a falling one as bad. In the
 * longer jingles the At of a later layer equals the time the earlier notes take, and has to follow
 * when their number or spacing changes.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

const SoundRecipe kClick("UI/Click", Soft, {Sine({880, 1180}, 0.07).Fm(2, 0.6), Snap(3000, 0.015).Gain(0.2)});
// Rises a fifth, from 784 to about 1175 Hz, where the cancel sound falls a fourth, from 587 to 440
// Hz.
const SoundRecipe kConfirm("UI/Confirm", Soft, {Chime(784, 0.22).Notes({0, 7}, 0.07)});
const SoundRecipe kCancel("UI/Cancel", Soft, {Triangle(587, 0.14).Notes({0, -5}, 0.07)});
// The buzzes last 0.12 s and start 0.15 s apart, so a gap of 0.03 s separates them.
const SoundRecipe kError("UI/Error", Soft, {Square(156, 0.12).Low(1200).Hold().Times(2, 0.15)});
const SoundRecipe kOpen("UI/Open", Soft, {Whoosh(2600, 0.2).Gain(0.6), Triangle({440, 880}, 0.16).At(0.04)});
const SoundRecipe kTick("UI/Tick", Faint, {Sine(1500, 0.03), Snap(4000, 0.01).Gain(0.4)});
const SoundRecipe kAlarm("UI/Alarm", Soft, {Square(880, 0.16).Low(3000).Hold().Notes({0, -5, 0, -5, 0, -5}, 0.18)});
const SoundRecipe kShutter("UI/Shutter", Normal,
                           {Snap(3500, 0.03).Times(2, 0.09, 0, 0.8), Clang(1900, 0.04).Gain(0.4),
                            Noise(0.06).Band(1500).At(0.02).Gain(0.3)});
const SoundRecipe kLockOn("UI/LockOn", Soft, {Square(1568, 0.05).Low(5000).Hold().Notes({0, 5}, 0.06)});
const SoundRecipe kPlaceStone("UI/PlaceStone", Normal, {Sine({700, 520}, 0.08), Snap(2200, 0.025).Gain(0.7)});
// The clicks end with the one at 0.14 s, and the cube settles at 0.18 s.
const SoundRecipe kTurnCube("UI/TurnCube", Soft, {Snap(1900, 0.02).Times(5, 0.035), Sine({500, 380}, 0.08).At(0.18)});

// Jingles.
const SoundRecipe kKey("UI/Key", Normal,
                       {Chime(1319, 0.4).Notes({0, 7, 12}, 0.06), Clang(3400, 0.1).Times(3, 0.04, 2).Gain(0.3)},
                       {.room = 0.7});
const SoundRecipe kTreasure("UI/Treasure", Normal,
                            {Thump(220, 0.12), Chime(523, 0.6).Notes({0, 4, 7, 12, 16, 19, 24}, 0.06).At(0.06),
                             Noise(0.8).High(8000).Swell(0.4).Gain(0.2)},
                            {.room = 1.2});
// Four notes of 0.13 s take 0.52 s, which is when the closing chord enters. Its spacing of 0
// sounds all four notes at once.
const SoundRecipe kFanfare(
    "UI/Fanfare", Normal,
    {Saw(392, 0.13).Low(2400).Hold().Notes({0, 5, 9, 12}, 0.13),
     Saw(523, 0.9).Low({3200, 1500}).Hold().Vibrato(6, 0.1).Notes({0, 4, 7, 12}, 0).At(0.52).Gain(0.55)},
    {.room = 1.2});
// Six notes 0.055 s apart take 0.33 s, and the long note then lands two octaves above the first:
// 330 * 4 is about 1319.
const SoundRecipe kLevelUp("UI/LevelUp", Normal,
                           {Pulse(330, 0.1).Low(4000).Notes({0, 3, 7, 12, 15, 19}, 0.055),
                            Pulse(1319, 0.5).Low(4000).At(0.33), Thump(160, 0.3)},
                           {.room = 0.8});
const SoundRecipe kAchievement("UI/Achievement", Normal, {Chime(880, 0.7).Notes({0, 5, 9, 12, 17}, 0.09)},
                               {.room = 1.4});
const SoundRecipe kDeath(
    "UI/Death", Normal,
    {Saw(294, 0.34).Low({500, 1600, 700}, 2).Hold().Attack(0.03).Times(3, 0.4, -1),
     Saw({247, 247, 220}, 1.3).Low({500, 1500, 900, 400}, 2).Hold().Attack(0.03).Vibrato(6, 0.5).At(1.2)},
    {.room = 0.9});
// The sine lies 6 Hz above the bell, so the two beat six times a second and the bell shimmers.
const SoundRecipe kBreadReady("UI/BreadReady", Normal,
                              {Clang(2093, 1.3), Sine(2099, 1.3).Gain(0.6), Snap(900).Gain(0.5)}, {.room = 0.6});
const SoundRecipe kApplause("UI/Applause", Normal,
                            {Crackle(420, 2.6).Band(1500, 1.5).Swell(0.2), Crackle(260, 2.4).Band(900, 2).Swell(0.25)},
                            {.room = 0.8});

}  // namespace
}  // namespace vandrel
