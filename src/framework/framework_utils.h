#pragma once

#include "engine/storage/bytes.h"
#include "engine/storage/codec.h"

namespace vandrel {

/// JSON for the publisher layer. A `T` is anything with a `Codec`.
class FrameworkUtils {
 public:
  template <class T>
  static std::string JsonSerialize(const T& object, bool isIntend = false) {
    return ToData(object).ToJson(isIntend);
  }

  /// Empty on any failure.
  template <class T>
  static std::string JsonSerializeWithBase64(const T& object) try {
    return ToBase64(JsonSerialize(object));
  } catch (const std::exception&) {
    return "";
  }

  /// Nothing for text that holds no value; throws `DataError` for text that is malformed.
  template <class T>
  static std::optional<T> JsonDeserialize(std::string_view json) {
    const Data data = Parse(json);
    return data.IsNull() ? std::nullopt : std::optional(FromData<T>(data));
  }

  /// Nothing on any failure.
  template <class T>
  static std::optional<T> JsonDeserializeWithBase64(std::string_view text) try {
    return JsonDeserialize<T>(FromBase64(WithoutByteOrderMarks(text)).value_or(""));
  } catch (const DataError&) {
    return std::nullopt;
  }

  /// Made on first use and kept among the preferences.
  static std::string GetRandomUserId();

 private:
  static std::string_view WithoutByteOrderMarks(std::string_view text);
  static Data Parse(std::string_view json);
};

}  // namespace vandrel
