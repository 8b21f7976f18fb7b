#pragma once

namespace vandrel {

/// What the human form is holding.
enum class GrabType {
  Other = 0,
  Katana = 1,
  Lightsaber = 2,
};

}  // namespace vandrel
