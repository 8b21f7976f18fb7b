/*
 * Builds a RIFF header and 16-bit PCM data in one string, with the sizes worked out beforehand
 * from the sample count.
 */
#include "engine/audio/wave_file.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/storage/bytes.h"

namespace vandrel {

std::string EncodeWave(std::span<const float> samples, int channels) {
  constexpr int kSampleBytes = 2;
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kFormatBytes = 16;
  constexpr int kUncompressed = 1;

  std::string file;
  const auto put = [&](int value, int bytes) { AppendLittleEndian(file, value, bytes); };
  const int dataBytes = static_cast<int>(samples.size()) * kSampleBytes;
  file += "RIFF";
  // Leaves out the tag and this size field, eight bytes together: 100 samples make 200 data bytes,
  // so 236 is written and the file has 244.
  put(kHeaderBytesAfterSize + dataBytes, 4);
  file += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kUncompressed, 2);
  put(channels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * channels * kSampleBytes, 4);
  put(channels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  file += "data";
  put(dataBytes, 4);
  // Clamped so that a loud sample does not wrap round to the opposite sign.
  for (float sample : samples) put(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX), kSampleBytes);
  return file;
}

}  // namespace vandrel
