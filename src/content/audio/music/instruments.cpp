#include "content/audio/music/instruments.h"

#include <algorithm>

namespace vandrel {
namespace {

/// Two players who are slightly out of tune, in semitones.
const Contour kDuet{-0.07, 0.07};

/// A note that is blown or bowed for its length.
Tone Held(Tone tone, float attack, float release, float level = 0.8f) {
  tone.seconds += release * 0.6f;
  return tone.Attack(attack).Decay(0.15f, level).Release(release);
}

/// A note that dies away by itself, or is damped when it is let go.
Tone Damped(Tone tone, float decay) {
  constexpr float kDamping = 0.08f;
  tone.seconds = std::min(tone.seconds + kDamping, decay * 5);
  return tone.Decay(decay).Release(kDamping);
}

// Melodies and chords.

Tones Flute(float f, float s) {
  return {Held(Sine(f, s).Fm(1, 0.7).Vibrato(5, 0.1), 0.03, 0.08), Noise(0.08).Band(f * 2, 4).Gain(0.15)};
}
Tones Whistle(float f, float s) { return {Held(Sine({f * 0.985, f, f, f, f, f}, s).Vibrato(6, 0.2), 0.02, 0.06)}; }
Tones Reed(float f, float s) { return {Held(Square(f, s).Low(f * 3.5).Vibrato(5, 0.06), 0.02, 0.05)}; }
Tones Accordion(float f, float s) { return {Held(Pulse(f, s).Low(2800).Notes(kDuet, 0), 0.02, 0.05, 1)}; }
Tones Brass(float f, float s) {
  return {Held(Saw(f, s).Low({f * 5, f * 4.5, f * 3}, 1).Vibrato(5.5, 0.07).Notes({-0.04, 0.04}, 0), 0.02, 0.07, 0.7)};
}
Tones Strings(float f, float s) {
  const Tone player = Held(Saw(f, s).Low(2600), std::min(0.09f, s / 5), std::min(0.25f, s), 1);
  return {player.Vibrato(5.3, 0.1).Notes(kDuet, 0), player.Vibrato(4.4, 0.08)};
}
Tones Organ(float f, float s) {
  const Tone pipe = Held(Sine(f, s).Tremolo(6.5, 0.2), 0.006, 0.04, 0.9);
  return {pipe, pipe.Notes({12, 19}, 0).Gain(0.6), pipe.Notes({24, 31}, 0).Gain(0.25)};
}
Tones Choir(float f, float s) {
  return {Held(Cry(f, s, "oa", 0.9).Rough(0.05).Breath(0.03).Vibrato(5, 0.13).Notes(kDuet, 0), 0.12, 0.3, 1)};
}
Tones Marimba(float f, float) { return {Sine(f, 0.55), Sine(f * 4, 0.12).Gain(0.3)}; }
Tones Bell(float f, float) { return {Sine(f, 1.1), Sine(f * 3, 0.5).Gain(0.25), Sine(f * 5.4, 0.12).Gain(0.12)}; }
Tones Steel(float f, float) {
  return {Sine(f, 0.7).Fm(1, 1.2).Attack(0.006), Sine(f * 2.005, 0.6).Attack(0.025).Gain(0.6),
          Sine(f * 3.02, 0.25).Gain(0.25)};
}
Tones Piano(float f, float s) { return {Damped(Sine(f, s).Fm(1, 1.9), 0.5), Sine(f * 7, 0.07).Gain(0.08)}; }
Tones Pluck(float f, float s) { return {Damped(Saw(f, s).Low({f * 7, f * 2.5, f * 1.5}), 0.18)}; }
Tones Chip(float f, float s) { return {Held(Pulse(f, s).Low(5000).Vibrato(6, 0.1), 0.004, 0.04, 0.6)}; }
Tones Lead(float f, float s) { return {Held(Saw(f, s).Low({5500, 3000}, 1.2).Notes(kDuet, 0), 0.006, 0.08, 0.7)}; }
Tones Guitar(float f, float s) {
  return {Held(Saw(f, s).Fm(1.5, 0.7).Drive(6).Low(2800, 1.2).High(140).Notes(kDuet, 0), 0.004, 0.04, 0.7)};
}
Tones Pad(float f, float s) { return {Held(Saw(f, s).Low({700, 1700, 900}).Notes({-0.12, 0, 0.12}, 0), 0.15, 0.4, 1)}; }
Tones Arp(float f, float s) { return {Damped(Square(f, s).Low({4500, 900}, 2), 0.09)}; }

// Basses.

Tones Bass(float f, float s) { return {Damped(Sine(f, s), 0.5), Damped(Saw(f, s).Low({1100, 400}), 0.25).Gain(0.6)}; }
Tones Tuba(float f, float s) { return {Held(Saw(f, s * 0.85).Low({f * 6, f * 3.5}, 1.1), 0.02, 0.06, 0.6)}; }
Tones SynthBass(float f, float s) {
  return {Held(Saw(f, s * 0.8).Low({1800, 450, 300}, 2), 0.003, 0.03, 0.6),
          Held(Sine(f, s * 0.8), 0.003, 0.03).Gain(0.5)};
}
Tones Timpani(float f, float) { return {Sine(f, 1), Sine(f * 1.5, 0.6).Gain(0.5), Noise(0.12).Low(700).Gain(0.6)}; }

// Drums.

Tones Kick(float, float) { return {Sine({150, 62, 50, 46, 44}, 0.22), Noise(0.015).Low(3000).Gain(0.2)}; }
Tones Snare(float, float) { return {Triangle({230, 170}, 0.1).Gain(0.8), Noise(0.19).High(1000).Low(8000)}; }
Tones Clap(float, float) {
  return {Noise(0.02).Band(1300).Times(3, 0.01).Gain(0.6), Noise(0.17).Band(1400, 1.3).At(0.025)};
}
Tones Hat(float, float) { return {Noise(0.05).High(7500)}; }
Tones OpenHat(float, float) { return {Noise(0.28).High(6500)}; }
Tones Ride(float, float) { return {Noise(0.5).High(7000), Square(3120, 0.4).Fm(1.41, 2).High(4500).Gain(0.5)}; }
Tones Crash(float, float) { return {Noise(1.8).High(3500).Low({14000, 6000})}; }
Tones Shaker(float, float) { return {Noise(0.07).Band(6500).Swell(0.35)}; }
Tones Block(float, float) { return {Sine(900, 0.06), Sine(2250, 0.03).Gain(0.4)}; }
Tones Conga(float, float) { return {Sine({330, 270, 262}, 0.16), Noise(0.02).Band(1500).Gain(0.3)}; }
Tones Tom(float, float) { return {Sine({170, 110, 95}, 0.32), Noise(0.05).Low(1800).Gain(0.35)}; }
Tones BigDrum(float, float) { return {Sine({110, 66, 58, 55}, 0.6), Noise(0.22).Low({1200, 200}).Gain(0.7)}; }

constexpr Instrument kInstruments[] = {
    {"flute", 0, 0.1, 0.4, 67, Flute},
    {"whistle", -1, 0.1, 0.5, 72, Whistle},
    {"reed", -1, -0.1, 0.3, 60, Reed},
    {"accordion", -1, 0.2, 0.25, 57, Accordion},
    {"brass", 0, -0.1, 0.35, 55, Brass},
    {"strings", -1, 0.25, 0.5, 55, Strings},
    {"organ", -2, -0.35, 0.35, 55, Organ},
    {"choir", -1, -0.25, 0.7, 57, Choir},
    {"marimba", 1, -0.25, 0.3, 60, Marimba},
    {"bell", -2, 0.35, 0.6, 72, Bell},
    {"steel", 1, 0.1, 0.35, 62, Steel},
    {"piano", 0, -0.2, 0.35, 55, Piano},
    {"pluck", -1, 0.45, 0.25, 55, Pluck},
    {"chip", -1, -0.1, 0.3, 64, Chip},
    {"lead", 0, 0.05, 0.5, 64, Lead},
    {"guitar", -2, -0.35, 0.15, 43, Guitar},
    {"pad", -4, -0.3, 0.6, 55, Pad},
    {"arp", -7, 0.5, 0.5, 60, Arp},
    {"bass", -1, 0, 0, 35, Bass},
    {"tuba", -1, 0, 0.1, 38, Tuba},
    {"synthbass", -2, 0, 0, 33, SynthBass},
    {"timpani", -1, 0.1, 0.4, 38, Timpani},
    {"kick", 0, 0, 0, 0, Kick, true},
    {"snare", -3, 0.05, 0.25, 0, Snare, true},
    {"clap", -5, -0.1, 0.35, 0, Clap, true},
    {"hat", -15, 0.4, 0.05, 0, Hat, true},
    {"openhat", -13, 0.4, 0.1, 0, OpenHat, true},
    {"ride", -14, -0.4, 0.1, 0, Ride, true},
    {"crash", -8, -0.4, 0.2, 0, Crash, true},
    {"shaker", -16, -0.5, 0.1, 0, Shaker, true},
    {"block", -10, 0.5, 0.3, 0, Block, true},
    {"conga", -7, -0.45, 0.2, 0, Conga, true},
    {"tom", -3, 0.3, 0.3, 0, Tom, true},
    {"bigdrum", 1, -0.1, 0.4, 0, BigDrum, true},
};

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace vandrel
