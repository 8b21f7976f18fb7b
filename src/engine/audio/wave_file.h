#pragma once

#include <span>
#include <string>

namespace vandrel {

/// The bytes of a 16-bit WAV file of interleaved `samples` at `kSampleRate`.
std::string EncodeWave(std::span<const float> samples, int channels);

}  // namespace vandrel
