#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

/// The CRC-32 of zlib and ZIP.
uint32_t Crc32(std::string_view bytes);
/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Nothing for text that is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Appends the lowest `count` bytes of `value`, the least significant first.
void AppendLittleEndian(std::string& bytes, uint32_t value, int count = 4);
/// The number in the first four of `bytes`; throws when there are fewer.
uint32_t ReadLittleEndian(std::string_view bytes);

/// Ignores the case of ASCII letters only.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// With each ASCII capital made small, as `EqualIgnoringCase` compares.
std::string LowerCaseAscii(std::string_view text);

}  // namespace vandrel
