/*
 * Builds the voices of creatures and of a television while the program's globals are constructed.
 * A VoiceSet takes the layers of one call, runs them through Tone::Varied for each row of kMoods,
 * and hands each result to a SoundRecipe named after creature and mood. The set itself stores
 * nothing; its whole effect lies in its constructor. The television's channels at the end use
 * SoundRecipe directly, so they have one sound each and no moods.
 */
#include <fmt/format.h>

#include "content/audio/sound_recipe.h"

namespace vandrel {
namespace {

/// How a creature's call is changed to say something else.
struct Mood {
  // Becomes the last part of the recipe's name, so a new name here renames that sound for each
  // creature.
  const char* name;
  // Attack's -2 multiplies the pitch by 2^(-2/12), about 0.89, so the deer's 900 Hz becomes about
  // 802. Filters and throat size stay put, so the mouth does not change with the mood.
  float semitones;
  // A factor, not seconds. It also scales starts, envelope times and repeat intervals, which keeps
  // layers in step, while vibrato and tremolo keep their rates.
  float length;
  /// Of the end of each cry, in semitones.
  float bend;
};

// Call leaves the layers as written. The bend comes on top of the semitones and grows with the
// square of the progress: Die stands at 3 - 3.25 semitones halfway and nears 3 - 13 = -10 at its
// end.
constexpr Mood kMoods[] = {
    {"Call", 0, 1, 0},          {"Attack", -2, 0.8f, 4}, {"Hurt1", 4, 0.45f, -3},
    {"Hurt2", 6.5f, 0.38f, -5}, {"Die", 3, 1.5f, -13},
};

/// Registers "Audio/Voices/`creature`/" + each mood, all made from the creature's one call.
struct VoiceSet {
  VoiceSet(std::string_view creature, std::initializer_list<Tone> call, SoundShape shape = {}) {
    for (const Mood& mood : kMoods) {
      Tones tones;
      for (const Tone& tone : call) tones.push_back(tone.Varied(mood.semitones, mood.length, mood.bend));
      // The same shape goes to each mood, so a room is not shortened along with a hurt cry.
      SoundRecipe(fmt::format("Voices/{}/{}", creature, mood.name), Loudness::Normal, std::move(tones), shape);
    }
  }
};

const VoiceSet kDeer("Deer", {Cry({520, 900, 960, 700}, 0.55, "mieu", 0.75).Vibrato(7, 0.3)});
const VoiceSet kSheep("Sheep", {Cry({270, 320, 305, 280}, 0.75, "meaae", 0.85).Vibrato(9, 0.7).Tremolo(9, 0.6)});
const VoiceSet kCow("Cow", {Cry({98, 125, 150, 145, 112}, 1.3, "mmuoou", 1.15).Rough(0.15).Breath(0.03)});
const VoiceSet kBear("Bear",
                     {Cry({62, 105, 95, 58}, 1.1, "oaar", 1.45).Rough(3.5).Breath(0.5).Tremolo(31, 0.5).Drive(3)});
const VoiceSet kRabbit("Rabbit", {Cry({1050, 1500, 1250}, 0.13, "ie", 0.55).Times(2, 0.17, 2)});
const VoiceSet kElephant(
    "Elephant",
    {Saw({290, 520, 590, 560, 430}, 1.1).Rough(0.9).Band({900, 1900, 1300}, 2).Tremolo(34, 0.4).Swell(0.25),
     Noise(1).Band(2200).Swell(0.3).Gain(0.25)},
    {.room = 0.6});
const VoiceSet kEel("Eel", {Noise(0.6).Band({3500, 6000, 4200}, 3).Swell(0.25).Gain(0.6),
                            Cry({150, 240, 170}, 0.55, "iui").Vibrato(15, 3).Tremolo(60, 0.7)});
// The snort starts at 1.05 s, just before the cry ends at 1.1. Both times scale together, so in
// Die they are 1.575 and 1.65 and still overlap.
const VoiceSet kHorse("Horse",
                      {Cry({620, 1150, 950, 680, 430, 290}, 1.1, "iiear", 0.9).Vibrato(11, 1.8).Tremolo(11, 0.55),
                       Noise(0.35).Band(500).Tremolo(28, 0.9).Swell(0.2).At(1.05).Gain(0.4)});
const VoiceSet kZebra("Zebra", {Cry({420, 820, 380}, 0.17, "uaa").Breath(0.4).Times(4, 0.21, -0.5)});
const VoiceSet kDog("Dog",
                    {Cry({260, 470, 340, 200}, 0.19, "uaau", 1).Rough(1.6).Breath(0.35).Drive(3).Times(2, 0.27, -1)});
const VoiceSet kKoala("Koala",
                      {Cry({48, 78, 52}, 0.42, "oar", 1.5).Rough(2.2).Breath(0.2).Tremolo(17, 0.7).Times(3, 0.46, 1.5)},
                      {.room = 0.8});
// The two low hoots end at 0.3 s and the three screams start at 0.36, so a change to either
// interval may need a new At.
const VoiceSet kMonkey("Monkey", {Cry({330, 480}, 0.13, "uu", 0.8).Times(2, 0.17, 2),
                                  Cry({650, 1020, 800}, 0.17, "aa", 0.7).Rough(0.8).Times(3, 0.2, 1).At(0.36)});
const VoiceSet kTiger(
    "Tiger", {Cry({85, 175, 150, 105, 70}, 1.2, "raaou", 1.2).Rough(4.5).Breath(0.8).Tremolo(24, 0.55).Drive(4)});
const VoiceSet kRaccoon("Raccoon", {Cry({850, 1150, 950}, 0.55, "rer", 0.6).Tremolo(21, 1)});
const VoiceSet kHamster("Hamster", {Sine({2300, 3300, 2700}, 0.1).Fm(1, 0.5).Swell(0.3).Times(3, 0.13, 1)});
const VoiceSet kGiraffe("Giraffe", {Cry({92, 104, 92}, 1, "mum", 1.3).Rough(0.1).Vibrato(4, 0.3)});
// Seven clicks start 0.06 s apart and climb 0.6 semitones each; the last ends at 0.4 s, just where
// the whistle begins.
const VoiceSet kDolphin("Dolphin", {Pulse({1500, 2100}, 0.04).Band(3200).Times(7, 0.06, 0.6),
                                    Sine({2300, 3900, 2800, 4200}, 0.35).Swell(0.4).At(0.4).Gain(0.8)});
const VoiceSet kPenguin("Penguin", {Cry({340, 430, 380}, 0.13, "ae", 0.7).Drive(4).Times(2, 0.17),
                                    Cry({380, 470, 350}, 0.4, "aae", 0.7).Drive(4).Tremolo(26, 0.6).At(0.34)});
const VoiceSet kShark("Shark", {Cry({70, 90, 55}, 0.6, "oa", 1.7).Rough(3).Vibrato(12, 3).Breath(0.4),
                                Sine({200, 620}, 0.06).Notes({0, 4, -3, 7, 2}, 0.09).Gain(0.4),
                                Noise(0.07).Band(1500, 1).At(0.58)});
// An interval of 0 sounds both notes at once. At 11.7 semitones down instead of a full 12, the
// lower one's second harmonic lies about 6 Hz above the upper one's 330 Hz, and the two beat
// against each other.
const VoiceSet kDragon(
    "Dragon", {Cry({110, 290, 330, 240, 120}, 1.7, "reaao", 1.3).Rough(2.5).Breath(0.6).Drive(4).Notes({0, -11.7}, 0)},
    {.room = 1.4});
const VoiceSet kRhino("Rhino", {Noise(0.2).Band({900, 450}, 2).Tremolo(35, 0.7).Swell(0.2).Gain(0.7),
                                Cry({80, 115, 72}, 0.55, "mro", 1.5).Rough(1.8).At(0.2)});
const VoiceSet kMan("Man", {Cry({135, 175, 160, 125}, 0.6, "uaaa").Vibrato(6, 0.25)});
const VoiceSet kWoman("Woman", {Cry({290, 400, 370, 300}, 0.6, "iaaa", 0.84).Vibrato(6.5, 0.35)});

// The television speaks in bursts, differently on each channel.
const VoiceSet kTelevision("TV", {Noise(0.1).Band(3500, 1).Hold().Gain(0.4),
                                  Cry(190, 0.13, "eo").High(500).Drive(5).Notes({0, 4, -2, 2}, 0.14).At(0.1)});
const SoundRecipe kNews("Voices/TV/News", Loudness::Normal,
                        {Sine(1175, 0.07).Hold().Times(3, 0.11).Gain(0.5),
                         Cry({135, 122}, 0.13, "mae").High(300).Notes({0, 2, 0, -1, 3, 0, -4}, 0.14).At(0.4)});
// The jingle's notes start at 0, 0.1 and 0.2 s and ring until 0.45, slightly into the voice at
// 0.4.
const SoundRecipe kWeather("Voices/TV/Weather", Loudness::Normal,
                           {Sine(784, 0.25).Notes({0, 4, 7}, 0.1).Gain(0.6),
                            Cry({250, 270}, 0.15, "uia", 0.85).High(300).Notes({0, 3, 5, 2, 7}, 0.16).At(0.4)});
const SoundRecipe kSports("Voices/TV/Sports", Loudness::Normal,
                          {Sine(2700, 0.25).Vibrato(32, 1).Hold().Gain(0.6),
                           Cry({190, 250, 245, 220}, 1, "ooou").Drive(4).High(300).At(0.3),
                           Noise(1.2).Band(1100, 1).Swell(0.4).At(0.2).Gain(0.5)});
// Two laughs at different paces: the second starts 0.07 s late but repeats faster, and by the
// fifth laugh it is ahead, at 0.63 s against 0.64.
const SoundRecipe kComedy("Voices/TV/Comedy", Loudness::Normal,
                          {Cry({230, 190}, 0.11, "aa").Breath(0.6).High(300).Times(6, 0.16, -0.8, 0.92),
                           Cry({380, 330}, 0.1, "ee", 0.85).Breath(0.6).Times(6, 0.14, -0.6, 0.9).At(0.07).Gain(0.6)});
// Without its own Release the tone would take a quarter of its length, 0.175 s, to fade.
const SoundRecipe kTestCard("Voices/TV/TestCard", Loudness::Soft, {Sine(1000, 0.7).Hold().Attack(0.005).Release(0.02)});

}  // namespace
}  // namespace vandrel
