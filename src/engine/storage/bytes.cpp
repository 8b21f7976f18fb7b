/*
 * Turns raw bytes held in strings into checksums, Base64 text and little-endian numbers, and back
 * where that is possible, and compares ASCII text without case. The functions share no state.
 * Bytes are widened as unsigned, since a signed `char` of 0x80 or more would spread its sign over
 * the higher bits.
 */
#include "engine/storage/bytes.h"

#include <algorithm>

#include <md5.h>
#include <zlib.h>

namespace vandrel {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const uint8_t* Unsigned(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

}  // namespace

uint32_t Crc32(std::string_view bytes) { return crc32_z(0, Unsigned(bytes), bytes.size()); }

std::string Md5Hex(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(Unsigned(bytes), bytes.size(), digits);
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= Unsigned(bytes)[start + i] << (16 - 8 * i);
    // A group of `count` bytes gives `count` + 1 digits and is filled up with '='. The single byte
    // 0x41 makes the group 0x410000, which becomes "QQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two '=' come off; any other is not a digit and is refused below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (char digit : text) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | value;
    bitCount += 6;
    // Bits left over at the end are dropped: "QQ" gives 12, which make the byte 0x41 and four
    // spare.
    if (bitCount >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
  }
  return bytes;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int count) {
  // 0x1234 with a `count` of 2 appends 0x34, then 0x12. `count` must not exceed 4, or the shift
  // would pass the width of `value`.
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
}

uint32_t ReadLittleEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes.at(i))} << 8 * i;
  return value;
}

namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string LowerCaseAscii(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

}  // namespace vandrel
