/*
 * Makes and keeps a user id, and prepares JSON text for the templates in the header. A stored id
 * is returned as it is, so random numbers are drawn only when none is found.
 */
#include "framework/framework_utils.h"

#include <random>

#include "engine/host/host.h"
#include "engine/storage/store.h"

namespace vandrel {
namespace {

constexpr char kUserIdKey[] = "player-uuid";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string FrameworkUtils::GetRandomUserId() {
  std::string id = Preferences().Load(kUserIdKey, std::string());
  if (!id.empty()) return id;
  // Not the game's generator: players who share a seed must not share an id.
  std::random_device entropy;
  id = Host::Current().Info().platform == Platform::Android ? "android" : "player";
  // Padding keeps each part at eight digits: 255 becomes 000000ff.
  id += fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  Preferences().Save(kUserIdKey, id);
  return id;
}

std::string_view FrameworkUtils::WithoutByteOrderMarks(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
  // Still a view into the caller's text, which must outlive it.
  return text;
}

Data FrameworkUtils::Parse(std::string_view json) {
  json = WithoutByteOrderMarks(json);
  // Blank text becomes a null value, which `JsonDeserialize` turns into nothing instead of an
  // error.
  return json.find_first_not_of(" \t\r\n") == std::string_view::npos ? Data() : Data::Parse(json);
}

}  // namespace vandrel
