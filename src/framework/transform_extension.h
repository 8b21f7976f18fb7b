#pragma once

#include "engine/core/component.h"

/// Sets or shifts one axis of a transform: `SetPositionY(object, 5)`, `AddLocalEulerAngleX(object, 10)`. Euler angles
/// are read back from the rotation first, so the other two may come out normalised.
namespace vandrel::TransformExtension {

#define VANDREL_AXIS(Name, axis, Read, Write)          \
  inline void Set##Name(Object& object, float value) { \
    Vec3 whole = object.Read();                        \
    whole.axis = value;                                \
    object.Write(whole);                               \
  }                                                    \
  inline void Add##Name(Object& object, float value) { Set##Name(object, object.Read().axis + value); }

VANDREL_AXIS(PositionX, x, Position, SetPosition)
VANDREL_AXIS(PositionY, y, Position, SetPosition)
VANDREL_AXIS(PositionZ, z, Position, SetPosition)
VANDREL_AXIS(LocalPositionX, x, LocalPosition, SetLocalPosition)
VANDREL_AXIS(LocalPositionY, y, LocalPosition, SetLocalPosition)
VANDREL_AXIS(LocalPositionZ, z, LocalPosition, SetLocalPosition)
VANDREL_AXIS(EulerAngleX, x, EulerAngles, SetEulerAngles)
VANDREL_AXIS(EulerAngleY, y, EulerAngles, SetEulerAngles)
VANDREL_AXIS(EulerAngleZ, z, EulerAngles, SetEulerAngles)
VANDREL_AXIS(LocalEulerAngleX, x, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(LocalEulerAngleY, y, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(LocalEulerAngleZ, z, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(LocalScaleX, x, LocalScale, SetLocalScale)
VANDREL_AXIS(LocalScaleY, y, LocalScale, SetLocalScale)
VANDREL_AXIS(LocalScaleZ, z, LocalScale, SetLocalScale)

#undef VANDREL_AXIS

}  // namespace vandrel::TransformExtension
