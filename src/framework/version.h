#pragma once

namespace vandrel {

inline constexpr char kGameVersion[] = "1.0.0";

}  // namespace vandrel
