#pragma once

namespace vandrel {

/// How a move gathers and loses speed. After `Linear` they come in threes: slow start, slow end, both.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// Exactly 0 at `t` = 0 and 1 at `t` = 1; between them some eases overshoot.
float Eased(Ease ease, float t);

}  // namespace vandrel
