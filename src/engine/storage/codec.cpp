/*
 * Reads and writes the plain types as `Data`, and keeps the path that a `DataReader` reports on
 * failure. Records, lists and maps step into their parts through `At`, each step extending the
 * path. A codec that finds a bad value calls `Fail`, which throws with that path in front.
 */
#include "engine/storage/codec.h"

namespace vandrel {
namespace {

template <size_t N>
std::array<float, N> ReadFloats(const DataReader& reader) {
  // Read without the complaint, so one bad number fails the whole vector or colour even when
  // salvaging, instead of turning into 0 within it.
  const auto list = FromData<std::vector<float>>(reader.data);
  if (list.size() != N) reader.Fail(fmt::format("expected {} numbers", N));
  std::array<float, N> numbers;
  std::ranges::copy(list, numbers.begin());
  return numbers;
}

}  // namespace

DataReader DataReader::At(const Data& inner, std::string_view key) const {
  DataReader part(inner, strict, path.empty() ? std::string(key) : fmt::format("{}/{}", path, key));
  // The constructor used above leaves this null; without the copy, parts further in would throw
  // instead of being salvaged.
  part.complaint = complaint;
  return part;
}

void DataReader::Fail(std::string_view reason) const {
  // `Located` marks a message that already has its path, so the `Read` calls further out pass it
  // on without adding theirs. One reads like "Attacks/2/Damage: expected a number".
  throw Located(path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason));
}

void DataReader::RefuseKeysOtherThan(const std::vector<std::string_view>& known) const {
  for (const auto& [key, inner] : data.Entries()) {
    if (std::ranges::find(known, key) == known.end()) At(inner, key).Fail("there is no such field");
  }
}

void Codec<Data>::Read(const DataReader& reader, Data& value) { value = reader.data; }
Data Codec<Data>::Write(const Data& value) { return value; }

void Codec<bool>::Read(const DataReader& reader, bool& value) { value = reader.data.Bool(); }
Data Codec<bool>::Write(const bool& value) { return value; }

void Codec<int>::Read(const DataReader& reader, int& value) { value = reader.data.Int(); }
Data Codec<int>::Write(const int& value) { return value; }

void Codec<float>::Read(const DataReader& reader, float& value) {
  // Written as a negation so that NaN fails too. A double such as 1e39 is refused here because
  // converting it to float would be undefined.
  if (!(std::abs(reader.data.Number()) <= std::numeric_limits<float>::max())) reader.Fail("the number is too large");
  value = static_cast<float>(reader.data.Number());
}
Data Codec<float>::Write(const float& value) { return value; }

void Codec<std::string>::Read(const DataReader& reader, std::string& value) { value = reader.Text(); }
Data Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Vec2>::Read(const DataReader& reader, Vec2& value) {
  const auto [x, y] = ReadFloats<2>(reader);
  value = {x, y};
}
Data Codec<Vec2>::Write(const Vec2& value) { return Data::List{value.x, value.y}; }

void Codec<Vec3>::Read(const DataReader& reader, Vec3& value) {
  const auto [x, y, z] = ReadFloats<3>(reader);
  value = {x, y, z};
}
Data Codec<Vec3>::Write(const Vec3& value) { return Data::List{value.x, value.y, value.z}; }

void Codec<Color>::Read(const DataReader& reader, Color& value) {
  const auto [r, g, b, a] = ReadFloats<4>(reader);
  value = {r, g, b, a};
}
Data Codec<Color>::Write(const Color& value) { return Data::List{value.r, value.g, value.b, value.a}; }

void Codec<Template>::Read(const DataReader& reader, Template& value) {
  value = Template::Find(reader.Text());
  // Only an empty path may give the empty template. `value` is already overwritten here, but
  // `ReadPart` salvages into a copy, so a field still keeps its default.
  if (!value && !reader.Text().empty()) reader.Fail(fmt::format("there is no template \"{}\"", reader.Text()));
}
Data Codec<Template>::Write(const Template& value) { return value.Path(); }

}  // namespace vandrel
