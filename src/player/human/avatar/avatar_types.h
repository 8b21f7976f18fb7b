/*
 * Numbers the clothes, colours and shapes of an avatar. The numbers serve as array indexes and the
 * shape names as lookup keys, so neither can change alone.
 */
#pragma once

namespace vandrel {

// Wardrobe lookup and the record of worn items are indexed by these values.
enum class ClothesPartType { Hat = 0, Shirt = 1, Pants = 2, Shoes = 3, Accessory = 4 };
enum class BodyColorPart { Skin = 0, Eye = 1, Hair = 2, Underpants = 3, OralCavity = 4, Teeth = 5 };
enum class ExcludeItem { Hair = 0, Beard = 1, Hat = 2, Accessory = 3, Shirt = 4, Pants = 5, Shoes = 6 };

// The name of each shape is also the name of its blend shape.

enum class BodyShapeType { Fat = 0, Muscles = 1, Slimness = 2, Thin = 3, BreastSize = 4 };

// clang-format off
enum class FaceShapeType {
  // Names without a number continue from the one before: Ear_Size is 1 and Chin_Offset 7, just
  // below Eye_Width.
  Neck_Width = 0, Ear_Size, Ear_Angle, Jaw_Width, Jaw_Offset, Jaw_Shift, Cheek_Size, Chin_Offset,
  Eye_Width = 8, Eye_Form, Eye_InnerCorner, Eye_Corner, Eye_Rotation, Eye_ScaleX, Eye_ScaleY, Eye_Size, Eye_Close,
  Eye_Height, Eye_Offset, Eye_OffsetH,
  Brow_Height = 20, Brow_Shape, Brow_Thickness, Brow_Length,
  Nose_Length = 24, Nose_Size, Nose_Angle, Nose_Offset, Nose_Bridge, Nose_Hump,
  Mouth_Offset = 30, Mouth_Width, Mouth_Size, Mouth_Open, Mouth_Bulging, LipsCorners_Offset,
  Face_Form = 36, Chin_Width, Chin_Form,
  Smile = 39, Sadness, Surprise, Thoughtful, Angry,
};
// clang-format on

inline constexpr int kBodyShapeCount = 5;
// Angry, the last shape, is 39 + 4 = 43, and counting starts at 0.
inline constexpr int kFaceShapeCount = 44;

}  // namespace vandrel
