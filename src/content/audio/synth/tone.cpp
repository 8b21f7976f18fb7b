/*
 * Implements the chainable description of a tone; no samples are made here. A maker such as Saw
 * sets wave, pitch and length, and each modifier returns a changed copy, so a shared tone is not
 * altered by further calls. Most modifiers replace what was set before, so the last call wins.
 */
#include "content/audio/synth/tone.h"

#include <algorithm>
#include <cmath>

namespace vandrel {
namespace {

// The type_identity keeps T from being deduced from the value, so that braces like {frequency,
// resonance} or a plain 1 convert to the field's type.
template <class T>
Tone With(Tone tone, T Tone::*field, std::type_identity_t<T> value) {
  tone.*field = value;
  return tone;
}

}  // namespace

Contour::Contour(std::initializer_list<double> values) {
  // The array holds eight; a ninth value makes at() throw.
  for (double value : values) points.at(count++) = static_cast<float>(value);
}

float Contour::At(float progress) const {
  if (count < 2) return points[0];
  const float place = progress * (count - 1);
  // At progress 1 the index is held back to the last pair, which then yields its end point.
  // Halfway through {520, 900, 960, 700} the place is 1.5, giving about 930 Hz. Points must be
  // above 0 here.
  const int index = std::min(static_cast<int>(place), count - 2);
  return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

Tone Tone::At(float time) const { return With(*this, &Tone::start, time); }

// Multiplies, unlike its neighbours: two calls with 0.5 give 0.25.
Tone Tone::Gain(float factor) const { return With(*this, &Tone::gain, gain * factor); }

Tone Tone::Attack(float time) const { return With(*this, &Tone::attack, time); }

Tone Tone::Decay(float time, float level) const { return With(With(*this, &Tone::decay, time), &Tone::sustain, level); }

Tone Tone::Release(float time) const { return With(*this, &Tone::release, time); }

Tone Tone::Low(Contour frequency, float resonance) const { return With(*this, &Tone::low, {frequency, resonance}); }

Tone Tone::Band(Contour frequency, float resonance) const { return With(*this, &Tone::band, {frequency, resonance}); }

Tone Tone::High(Contour frequency) const { return With(*this, &Tone::high, {frequency}); }

Tone Tone::Vibrato(float rate, float semitones) const { return With(*this, &Tone::vibrato, {rate, semitones}); }

Tone Tone::Tremolo(float rate, float depth) const { return With(*this, &Tone::tremolo, {rate, depth}); }

Tone Tone::Fm(float ratio, float depth) const { return With(*this, &Tone::fm, {ratio, depth}); }

Tone Tone::Drive(float amount) const { return With(*this, &Tone::drive, amount); }

Tone Tone::Rough(float semitones) const { return With(*this, &Tone::roughness, semitones); }

Tone Tone::Breath(float amount) const { return With(*this, &Tone::breath, amount); }

Tone Tone::Times(int count, float interval, float semitones, float fade) const {
  Tone tone = *this;
  tone.repeats = count;
  tone.repeatInterval = interval;
  tone.repeatSemitones = semitones;
  tone.repeatFade = fade;
  return tone;
}

Tone Tone::Hold() const { return With(*this, &Tone::sustain, 1); }

Tone Tone::Swell(float share) const { return Hold().Attack(seconds * share).Release(seconds * (1 - share)); }

Tone Tone::Notes(Contour semitones, float interval) const {
  // Goes through Times, so it resets an earlier repeat's semitones and fade. The points are later
  // read directly rather than through Contour::At, so 0 and negative steps are fine.
  return With(Times(semitones.count, interval), &Tone::notes, semitones);
}

Tone Tone::Varied(float semitones, float lengthFactor, float endBend) const {
  Tone tone = *this;
  for (float& point : tone.pitch.points) point *= std::exp2(semitones / 12);
  // Default decay and release were worked out from the length when the tone was made, so they have
  // to be scaled here as well. A steady length of 0 stays 0.
  for (float* time : {&tone.seconds, &tone.start, &tone.attack, &tone.decay, &tone.release, &tone.repeatInterval}) {
    *time *= lengthFactor;
  }
  tone.bend += endBend;
  return tone;
}

Tone Sine(Contour pitch, float seconds) { return {Wave::Sine, pitch, seconds}; }
Tone Triangle(Contour pitch, float seconds) { return {Wave::Triangle, pitch, seconds}; }
Tone Square(Contour pitch, float seconds) { return {Wave::Square, pitch, seconds}; }
Tone Pulse(Contour pitch, float seconds) { return {Wave::Pulse, pitch, seconds}; }
Tone Saw(Contour pitch, float seconds) { return {Wave::Saw, pitch, seconds}; }
// The pitch is not heard, but must not be 0: fitting a steady tone to its loop divides by the
// total number of cycles.
Tone Noise(float seconds) { return {Wave::Noise, 1, seconds}; }
Tone Crackle(Contour rate, float seconds) { return {Wave::Crackle, rate, seconds}; }

Tone Cry(Contour pitch, float seconds, std::string_view vowels, float size) {
  Tone tone = Saw(pitch, seconds).Hold().Attack(seconds / 8).Release(seconds / 3).Rough(0.3f).Breath(0.1f);
  // Only a view is kept, so the text must outlive the tone, as a literal does.
  tone.vowels = vowels;
  tone.throat = size;
  return tone;
}

float NoteFrequency(float note) { return 440 * std::exp2((note - 69) / 12); }

}  // namespace vandrel
