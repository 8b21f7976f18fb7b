/*
 * Registers the sounds of moving about, of the neck, and of objects, switches and doors.
 * Constructing a constant is what registers its clip, so the constants are not read again here.
 * The layers in braces are mixed into one sound. Their gains only set the balance between them,
 * since Synthesise levels the whole to its Loudness afterwards.
 */
#include "content/audio/sound_recipe.h"
#include "content/audio/sounds/layers.h"

namespace vandrel {
namespace {

using enum Loudness;

// Getting about.
const SoundRecipe kHoof1("Steps/Hoof1", Faint, {Sine({820, 600}, 0.06), Snap(2000, 0.02).Gain(0.6)});
// The first hoof with its frequencies 15 to 20 percent lower: 820 becomes 660, 600 becomes 490 and
// 2000 becomes 1700.
const SoundRecipe kHoof2("Steps/Hoof2", Faint, {Sine({660, 490}, 0.06), Snap(1700, 0.02).Gain(0.6)});
const SoundRecipe kFoot1("Steps/Foot1", Faint, {Thump(210, 0.07), Snap(1100, 0.06).Gain(0.7)});
const SoundRecipe kFoot2("Steps/Foot2", Faint, {Thump(180, 0.07), Snap(900, 0.07).Gain(0.7)});
const SoundRecipe kPaw("Steps/Paw", Faint, {Thump(170, 0.1), Noise(0.08).Low(600).Attack(0.01)});
// Both layers sink to about 44 Hz, as Thump ends at 130 / 3 and Blast at 1100 / 25. The echo adds
// 0.7 * 0.7 = 0.49 s to the clip.
const SoundRecipe kGiant("Steps/Giant", Normal, {Thump(130, 0.5), Blast(1100, 0.4).Gain(0.7)}, {.room = 0.7});
const SoundRecipe kRobot("Steps/Robot", Normal,
                         {Thump(150, 0.3), Clang(210, 0.3).Gain(0.7),
                          Saw({300, 520}, 0.18).Band(1300).Swell(0.5).At(0.1).Gain(0.3)});
const SoundRecipe kLand("Steps/Land", Soft, {Thump(190, 0.16), Blast(2200, 0.14).Gain(0.6)});
// The two thumps fall at 0.15 and 0.28 s, the second lower and quieter, while the whoosh is still
// going.
const SoundRecipe kRoll("Actions/Roll", Soft, {Whoosh(1000, 0.35), Thump(180, 0.12).Times(2, 0.13, -2, 0.6).At(0.15)});
const SoundRecipe kBoing("Actions/Boing", Normal,
                         {Sine({170, 420, 520}, 0.35).Fm(2, 1.2).Vibrato(22, 1.6).Decay(0.14)});
const SoundRecipe kWingbeat("Actions/Wingbeat", Soft, {Noise(0.35).Low({200, 900, 200}, 1.5).Swell(0.3)});
// The five drops are 0.07 s long and 0.07 s apart, so they run on without a gap for 0.35 s, half
// as long as the noise.
const SoundRecipe kSplash("Actions/Splash", Normal,
                          {Noise(0.7).Band({900, 3200, 1800}, 1).Attack(0.02),
                           Sine({300, 900}, 0.07).Notes({0, 5, -2, 9, 3}, 0.07).Gain(0.4)});
// The steps climb two octaves, from 523 to about 2092 Hz. Notes start every 0.06 s but last 0.3 s,
// so they pile up into a chord.
const SoundRecipe kRespawn("Actions/Respawn", Normal,
                           {Sine(523, 0.3).Notes({0, 7, 12, 19, 24}, 0.06), Whoosh(5000, 0.5).Gain(0.4)}, {.room = 1});

// The neck.
const SoundRecipe kNeckStretch("Actions/NeckStretch", Normal,
                               {Saw({110, 260, 480}, 0.32).Band({500, 1900}, 4).Tremolo(38, 0.5).Swell(0.3),
                                Sine({380, 1300}, 0.32).Swell(0.5).Gain(0.6)});
// The twang waits 0.02 s so that the knock is heard first.
const SoundRecipe kNeckStick("Actions/NeckStick", Normal,
                             {Thump(340, 0.1), Snap(1700),
                              Triangle(190, 0.45).Fm(2, 1.5).Vibrato(19, 1.2).Gain(0.7).At(0.02)});
// The second tone starts at 0.04 s, before the first ends at 0.05 s, which leaves no hole between
// the rise and the fall.
const SoundRecipe kNeckRelease("Actions/NeckRelease", Soft,
                               {Sine({350, 1100}, 0.05), Sine({900, 220}, 0.25).Vibrato(24, 1.5).At(0.04).Gain(0.7)});
const SoundRecipe kGrow("Actions/Grow", Normal,
                        {Triangle({200, 330, 800}, 0.4).Vibrato(16, 1).Swell(0.6),
                         Noise(0.35).Band({800, 2600}, 5).Swell(0.7).Gain(0.3)});

// Things and people.
const SoundRecipe kEquip("Actions/Equip", Normal,
                         {Snap(2600, 0.03).Times(2, 0.08), Clang(760, 0.09).Times(2, 0.08, 4).Gain(0.6),
                          Chime(1047, 0.3).At(0.14).Gain(0.6)});
const SoundRecipe kTakeOff("Actions/TakeOff", Soft,
                           {Sine({900, 260}, 0.22).Fm(1, 0.8), Noise(0.18).Band({2500, 700}).Gain(0.6)});
const SoundRecipe kGrab("Actions/Grab", Soft,
                        {Noise(0.09).Band({900, 2200}).Swell(0.5).Gain(0.6), Sine({220, 460}, 0.09).At(0.05)});
// The last of the four notes starts at 0.135 s and ends at 0.275 s, just inside the blast's 0.3 s.
const SoundRecipe kTransform("Actions/Transform", Normal,
                             {Blast(5000, 0.3), Triangle(392, 0.14).Notes({0, 4, 7, 12}, 0.045)}, {.room = 0.5});
// Two syllables: the second starts 0.01 s after the first has ended.
const SoundRecipe kGreet("Actions/Greet", Normal,
                         {Cry({210, 290, 250}, 0.16, "ee", 0.9), Cry({250, 330, 370}, 0.24, "rou", 0.9).At(0.17)});
const SoundRecipe kSqueak("Actions/Squeak", Normal,
                          {Sine({1900, 2900, 2300}, 0.12).Fm(1, 0.6).Swell(0.3).Times(3, 0.15, -2, 0.8)});
const SoundRecipe kChomp("Actions/Chomp", Normal,
                         {Crackle(2500, 0.11).Band(1700, 1).Times(3, 0.16, 0, 0.7),
                          Thump(240, 0.1).Times(3, 0.16, 0, 0.7)});
// A spacing of 0 sounds the notes at once, here as a root, a fifth and an octave: 95, 142 and 190
// Hz at the start.
const SoundRecipe kMouthOpen("Actions/MouthOpen", Normal, {Cry({95, 130, 160}, 0.7, "muoa", 1.2).Notes({0, 7, 12}, 0)},
                             {.room = 1});
// The pitch path starts and ends at 400 so that the loop joins up. The 9 and 13 swings a second
// also come out whole in a loop of 1 s.
const SoundRecipe kMilk("Actions/Milk", Soft,
                        {Noise(kSteady).Band(2600, 2).Tremolo(9, 0.6),
                         Sine({400, 900, 500, 1000, 400}, kSteady).Vibrato(13, 5).Tremolo(13, 0.9).Gain(0.35)},
                        {.loop = 1});
// The three rhythms fill the loop exactly: 2 * 0.4, 8 * 0.1 and 4 * 0.2 all make 0.8 s. A new loop
// length needs new spacings, or the beat would stumble at the seam.
const SoundRecipe kDrumming("Actions/Drumming", Normal,
                            {Thump(170, 0.3).Times(2, 0.4), Thump(300, 0.12).Times(8, 0.1).Gain(0.45),
                             Snap(1200).Times(4, 0.2).Gain(0.3)},
                            {.loop = 0.8});

// Switches and doors.
const SoundRecipe kSwitchSink("Actions/SwitchSink", Soft,
                              {Noise(0.8).Band({420, 260}, 3).Tremolo(23, 0.5).Hold().Attack(0.03),
                               Saw({90, 62}, 0.8).Low(500).Hold().Gain(0.6)});
const SoundRecipe kSwitchOn("Actions/SwitchOn", Normal,
                            {Thump(260, 0.14), Snap(1800), Chime(988, 0.5).Notes({0, 5}, 0.12).At(0.1).Gain(0.7)});
// The thump comes 0.05 s before the hiss and the motor end, as the hatch reaches its stop.
const SoundRecipe kHatchOpen("Actions/HatchOpen", Normal,
                             {Clang(170, 0.4), Noise(0.9).High(2500).Swell(0.15).Gain(0.5),
                              Saw({80, 150}, 0.9).Band(700, 3).Swell(0.5).Gain(0.7), Thump(180, 0.3).At(0.85)},
                             {.room = 0.8});
// The thump starts as the creak's 0.3 s run out, so both numbers move together.
const SoundRecipe kDoor("Actions/Door", Soft,
                        {Saw({240, 410, 330}, 0.3).Band(1300, 4).Rough(1.5).Swell(0.5).Gain(0.5),
                         Thump(230, 0.12).At(0.3)});
const SoundRecipe kSummon("Actions/Summon", Normal,
                          {Sine({220, 1300}, 0.45).Fm(1.5, 2).Swell(0.8).Gain(0.7), Blast(4000, 0.35).At(0.38),
                           Thump(300, 0.2).At(0.38)},
                          {.room = 0.9});
// Two saws 7.1 semitones apart sound together; the odd tenth keeps them slightly out of tune, so
// that they beat. The blast and the chimes come at 2.7 s, over the last 0.3 s of the rise.
const SoundRecipe kWarp("Actions/Warp", Loud,
                        {Saw({55, 140, 900}, 3).Low({300, 5000}, 4).Tremolo(11, 0.5).Notes({0, 7.1}, 0).Swell(0.85),
                         Noise(3).Band({200, 7000}, 3).Swell(0.9), Blast(6000, 1.6).At(2.7),
                         Chime(1568, 1.4).Notes({0, 7, 12}, 0.05).At(2.7).Gain(0.4)},
                        {.room = 2});

}  // namespace
}  // namespace vandrel
