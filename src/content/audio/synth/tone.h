#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vandrel {

/// A value that passes through up to eight evenly spaced points in the course of a tone.
struct Contour {
  Contour() = default;
  Contour(double value) : Contour({value}) {}
  Contour(std::initializer_list<double> values);

  bool IsSet() const { return count > 0; }
  /// Glides by ratios, as pitch is heard. `progress` is in 0..1.
  float At(float progress) const;

  std::array<float, 8> points{};
  int count = 0;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise, Crackle };

/// The length of a tone that runs all through a loop and joins up with itself. Its contours must end as they begin.
inline constexpr float kSteady = 0;

/// One layer of a sound: a wave, through filters, in an envelope. Unless told otherwise it starts at once and dies
/// away like something struck. All tones come out equally loud before their `Gain`. Frequencies are in Hz.
///
///     Noise(0.4).Low({4000, 200}).Gain(0.5).At(0.1)
struct Tone {
  struct Filter {
    Contour frequency;
    float resonance = 0.7f;
  };
  struct Wobble {
    float rate = 0;
    float depth = 0;
  };

  Tone At(float time) const;
  Tone Gain(float factor) const;

  // The envelope, in seconds.
  Tone Attack(float time) const;
  /// Falls toward `level`, most of the way in three times `time`.
  Tone Decay(float time, float level = 0) const;
  Tone Release(float time) const;
  /// Stays up instead of dying away.
  Tone Hold() const;
  /// Rises for that share of its length and falls for the rest.
  Tone Swell(float share) const;

  // The colour.
  Tone Low(Contour frequency, float resonance = 0.7f) const;
  Tone Band(Contour frequency, float resonance = 2) const;
  Tone High(Contour frequency) const;
  Tone Vibrato(float rate, float semitones) const;
  /// `depth` 1 goes down to silence.
  Tone Tremolo(float rate, float depth) const;
  /// Modulates its phase at `ratio` times its pitch, less as it fades: bells, metal, reeds.
  Tone Fm(float ratio, float depth) const;
  Tone Drive(float amount) const;
  /// Makes the pitch unsteady, as in a growl.
  Tone Rough(float semitones) const;
  Tone Breath(float amount) const;

  /// Sounds `count` times, each one `semitones` from the last and `fade` times as loud.
  Tone Times(int count, float interval, float semitones = 0, float fade = 1) const;
  /// Sounds once at each of these distances from its pitch; as a chord when `interval` is 0.
  Tone Notes(Contour semitones, float interval) const;
  /// The same tone higher or lower, longer or shorter, and with its end bent by `bend` semitones.
  Tone Varied(float semitones, float lengthFactor, float bend = 0) const;

  /// When its last repeat ends.
  float End() const { return start + (repeats - 1) * repeatInterval + seconds; }
  /// Adds it to `samples`, which must reach its `End`. A steady tone fills `loopSeconds`, in whole hundredths.
  void AddTo(std::vector<float>& samples, float loopSeconds = 0) const;

  Wave wave = Wave::Sine;
  Contour pitch;
  float seconds = 0;
  float start = 0;
  float gain = 1;
  float attack = 0.002f;
  float decay = seconds / 4;
  float sustain = 0;
  float release = seconds / 4;
  Filter low, band, high;
  Wobble vibrato, tremolo, fm;
  float drive = 0;
  float roughness = 0;
  float breath = 0;
  float bend = 0;
  std::string_view vowels;
  float throat = 1;
  int repeats = 1;
  float repeatInterval = 0;
  float repeatSemitones = 0;
  float repeatFade = 1;
  Contour notes;
};

using Tones = std::vector<Tone>;

Tone Sine(Contour pitch, float seconds);
Tone Triangle(Contour pitch, float seconds);
Tone Square(Contour pitch, float seconds);
/// A square that is up for a quarter of the time.
Tone Pulse(Contour pitch, float seconds);
Tone Saw(Contour pitch, float seconds);
Tone Noise(float seconds);
/// Random ticks, about `rate` of them a second.
Tone Crackle(Contour rate, float seconds);
/// A throat that glides through `vowels`, out of a, e, i, o, u, r and m. A man's has size 1; a larger one is darker.
Tone Cry(Contour pitch, float seconds, std::string_view vowels, float size = 1);

/// The frequency of a note by its MIDI number: 60 is middle C.
float NoteFrequency(float note);

}  // namespace vandrel
