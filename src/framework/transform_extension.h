/*
 * Generates small inline functions in pairs from one macro, a setter and an adder for one axis of
 * a position, rotation or local scale. The setter reads the whole vector, replaces one component
 * and writes the vector back. The adder works out a sum and goes through the setter, so both end
 * in the same write.
 */
#pragma once

#include "engine/core/component.h"

/// Sets or shifts one axis of a transform: `SetPositionY(object, 5)`, `AddLocalEulerAngleX(object, 10)`. Euler angles
/// are read back from the rotation first, so the other two may come out normalised.
namespace vandrel::TransformExtension {

// `axis` is pasted in as a member of `Vec3`, `Read` and `Write` as methods of `Object`. With x at
// 2, `AddPositionX(object, 3)` calls `SetPositionX(object, 5)`.
#define VANDREL_AXIS(Set, Add, axis, Read, Write) \
  inline void Set(Object& object, float value) {  \
    Vec3 whole = object.Read();                   \
    whole.axis = value;                           \
    object.Write(whole);                          \
  }                                               \
  inline void Add(Object& object, float value) { Set(object, object.Read().axis + value); }

// Reader and writer must belong to the same space: a local reader with a world writer would still
// compile, but would disturb the other two axes.
VANDREL_AXIS(SetPositionX, AddPositionX, x, Position, SetPosition)
VANDREL_AXIS(SetPositionY, AddPositionY, y, Position, SetPosition)
VANDREL_AXIS(SetPositionZ, AddPositionZ, z, Position, SetPosition)
VANDREL_AXIS(SetLocalPositionX, AddLocalPositionX, x, LocalPosition, SetLocalPosition)
VANDREL_AXIS(SetLocalPositionY, AddLocalPositionY, y, LocalPosition, SetLocalPosition)
VANDREL_AXIS(SetLocalPositionZ, AddLocalPositionZ, z, LocalPosition, SetLocalPosition)
VANDREL_AXIS(SetEulerAngleX, AddEulerAngleX, x, EulerAngles, SetEulerAngles)
VANDREL_AXIS(SetEulerAngleY, AddEulerAngleY, y, EulerAngles, SetEulerAngles)
VANDREL_AXIS(SetEulerAngleZ, AddEulerAngleZ, z, EulerAngles, SetEulerAngles)
VANDREL_AXIS(SetLocalEulerAngleX, AddLocalEulerAngleX, x, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(SetLocalEulerAngleY, AddLocalEulerAngleY, y, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(SetLocalEulerAngleZ, AddLocalEulerAngleZ, z, LocalEulerAngles, SetLocalEulerAngles)
VANDREL_AXIS(SetLocalScaleX, AddLocalScaleX, x, LocalScale, SetLocalScale)
VANDREL_AXIS(SetLocalScaleY, AddLocalScaleY, y, LocalScale, SetLocalScale)
VANDREL_AXIS(SetLocalScaleZ, AddLocalScaleZ, z, LocalScale, SetLocalScale)

#undef VANDREL_AXIS

}  // namespace vandrel::TransformExtension
