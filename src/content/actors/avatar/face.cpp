// The face is modelled once at rest and once for each shape; the differences are its blend shapes.

#include "content/actors/avatar/figure.h"

namespace vandrel {
namespace {

using enum FaceShapeType;

/// The plane of the face, ahead of the bone "Head".
constexpr float kFace = 0.125f;

// Models one head, either at rest or with a single shape at full strength. Shapes may move corners
// but must not add, drop or reorder any, because FaceWithShapes subtracts the heads vertex by
// vertex.
class Face {
 public:
  Face(Figure& figure, std::optional<FaceShapeType> shown) : figure(figure), model(figure.model), shown(shown) {}

  void Add() {
    const Vec3 neck = figure.skeleton.At("Neck");
    const float radius = figure.female ? 0.043f : 0.052f;
    // Bound to "Neck" and kept outside OnHead, which binds to "Head"; Figure::Build widens just
    // the vertices on the neck bone.
    model.Tube(neck + kDown * 0.02f, neck + kUp * 0.12f, radius * 1.1f, radius, Own::Skin * 0.95f).Bone("Neck");
    figure.OnHead([&] {
      figure.Skull({-0.16f, 0.16f}, Own::Skin);
      // Eye, brow and ear are modelled on the positive x side; the mirror supplies the other.
      model
          .Group([&] {
            AddEye();
            AddBrow();
            AddEar();
          })
          .Mirror();
      AddNose();
      AddMouth();
    });
  }

 private:
  /// 1 for the shape that is being modelled, else 0.
  float Of(FaceShapeType shape) const { return shape == shown; }

  // Flat patches are layered by `lift`, so that each stands clear of the one behind: white 0.004,
  // iris 0.0055, pupil 0.007, lashes 0.0085, brow 0.01.
  Piece Patch(const std::vector<Vec2>& outline, float lift, Color color) {
    std::vector<Vec3> corners;
    for (Vec2 corner : outline) corners.emplace_back(corner, kFace + lift);
    return model.Polygon(corners, kForward, color);
  }

  // AddBrow starts from this too, so the brow follows when the eye moves.
  Vec3 EyePlace() const { return {0.05f + 0.008f * Of(Eye_Offset), 0.008f + 0.012f * Of(Eye_Height), 0}; }

  void AddEye() {
    const float size = 1 + 0.16f * Of(Eye_Size) + 0.12f * Of(Surprise);
    // A closed eye keeps 0.3 of its height, so it shrinks to a slit and never turns inside out.
    // With Eye_ScaleY alone the factor is 1.18.
    const Vec3 scale{size * (1 + 0.16f * Of(Eye_ScaleX)), size * (1 + 0.18f * Of(Eye_ScaleY) - 0.7f * Of(Eye_Close)),
                     1};
    const float half = 0.025f + 0.005f * Of(Eye_Width), round = 0.012f + 0.006f * Of(Eye_Form), top = 0.017f;
    const Vec2 inner{-half, 0.007f * Of(Eye_InnerCorner)}, outer{half, 0.007f * Of(Eye_Corner)};
    const Vec2 glance = Vec2(0, 0.004f) * Of(Thoughtful);
    const auto disc = [&](float radius, float lift, Color color) {
      Patch({glance + Vec2(-radius, -radius * 0.6f), glance + Vec2(0, -radius * 1.2f),
             glance + Vec2(radius, -radius * 0.6f), glance + Vec2(radius, radius * 0.6f),
             glance + Vec2(0, radius * 1.2f), glance + Vec2(-radius, radius * 0.6f)},
            lift, color);
    };
    // The parts are modelled round the eye's own centre and moved into place last, so size and
    // tilt work about that centre. The depth scale stays 1 to keep the lifts.
    model
        .Group([&] {
          Patch({inner, {-round, -top}, {round, -top}, outer, {round, top}, {-round, top}}, 0.004f, Palette::White);
          disc(0.013f, 0.0055f, Own::Eye);
          disc(0.0075f, 0.007f, Palette::Black);
          const float lash = figure.female ? 0.007f : 0.003f;
          Patch({{-round - 0.003f, top - 0.002f},
                 {round + 0.003f, top - 0.002f},
                 {round + lash * 1.8f, top + lash},
                 {-round, top + lash * 0.6f}},
                0.0085f, Palette::Black);
        })
        .Transform(
            Compose(EyePlace() + kForward * 0.003f * Of(Eye_OffsetH), Euler(0, 0, 12 * Of(Eye_Rotation)), scale));
  }

  void AddBrow() {
    const float half = 0.026f + 0.008f * Of(Brow_Length),
                thick = (figure.female ? 0.007f : 0.011f) * (1 + 0.55f * Of(Brow_Thickness));
    const Vec2 middle = Vec2(EyePlace()) + Vec2(0.002f, 0.037f + 0.007f * Of(Brow_Height) + 0.008f * Of(Surprise));
    // Sadness raises the inner end by 0.008 and anger lowers it by 0.009; the outer end goes the
    // other way.
    const Vec2 inner = middle + Vec2(-half, 0.008f * Of(Sadness) - 0.009f * Of(Angry));
    const Vec2 peak = middle + Vec2(0.006f, 0.004f + 0.006f * Of(Brow_Shape));
    const Vec2 outer =
        middle + Vec2(half, -0.003f + 0.005f * Of(Angry) - 0.005f * Of(Sadness) + 0.005f * Of(Thoughtful));
    // Two patches that share the edge at the peak, so the brow stays joined however its ends move.
    for (Vec2 end : {inner, outer})
      Patch({end, peak, peak + Vec2(0, thick), end + Vec2(0, thick * 0.8f)}, 0.01f, Own::Hair * 0.8f);
  }

  void AddEar() {
    // Turned about x 0.12, close to the side of the skull, so the ear stays attached. The turn is
    // 35 degrees at rest and 3 with Ear_Angle.
    model.Box({0.14f, -0.015f, 0}, {0.04f, 0.062f, 0.022f}, Own::Skin * 0.96f, 0.008f)
        .Scale(Vec3(1 + 0.35f * Of(Ear_Size)))
        .Turn(Euler(0, 35 - 32 * Of(Ear_Angle), 0), Vec3(0.12f, 0, 0));
  }

  void AddNose() {
    const float size = (figure.female ? 0.85f : 1) * (1 + 0.25f * Of(Nose_Size)),
                out = (0.028f + 0.014f * Of(Nose_Length)) * size;
    const float base = -0.048f + 0.007f * Of(Nose_Offset);
    // Runs from 0.008 inside the face to `depth` in front of it, so no gap opens behind the nose.
    // A depth of 0.028 gives centre 0.135 and radius 0.018, hence 0.117 to 0.153.
    const auto section = [&](float y, float depth, float width) {
      return Section{{0, y, kFace + depth / 2 - 0.004f}, {width, depth / 2 + 0.004f}};
    };
    model.Loft({section(base, out * 0.55f, 0.016f * size),
                section(base + 0.011f + 0.006f * Of(Nose_Angle), out, 0.017f * size),
                section(base + 0.032f, out * (0.6f + 0.3f * Of(Nose_Hump)), 0.011f * size),
                section(0.014f, 0.007f + 0.006f * Of(Nose_Bridge), 0.008f)},
               Own::Skin * 0.94f, 4);
  }

  void AddMouth() {
    // Tied to kAvatarMouth, so that whatever is placed at that point meets the modelled mouth.
    const float size = 1 + 0.2f * Of(Mouth_Size), y = kAvatarMouth.y + 0.007f * Of(Mouth_Offset);
    const float half = (0.03f + 0.009f * Of(Mouth_Width) + 0.004f * Of(Smile) - 0.005f * Of(Surprise)) * size;
    // The height of the corners: 0.004 at rest, 0.013 in a smile, -0.003 when sad.
    const float curl =
        0.004f + 0.006f * Of(LipsCorners_Offset) + 0.009f * Of(Smile) - 0.007f * Of(Sadness) - 0.003f * Of(Angry);
    // The upper edge stays put as the gap grows, so the mouth opens downwards.
    const float gap = 0.003f * size + 0.03f * Of(Mouth_Open),
                lip = (figure.female ? 0.007f : 0.004f) * size * (1 + 0.7f * Of(Mouth_Bulging));
    // One middle patch and two mirrored sides. It is drawn twice: the lips, widened by `lip`, and
    // in front of them the dark opening with no margin.
    const auto band = [&](float margin, float lift, Color color) {
      const Vec2 upper{half * 0.45f, y + 0.002f + margin}, lower{half * 0.45f, y - gap - margin};
      Patch({upper, {half + margin, y + curl + 0.002f}, {half + margin, y + curl - gap * 0.6f}, lower}, lift, color)
          .Mirror();
      Patch({upper, lower, lower * Vec2(-1, 1), upper * Vec2(-1, 1)}, lift, color);
    };
    band(lip, 0.005f, Own::Skin * Color{0.95f, 0.66f, 0.66f});
    band(0, 0.007f, Palette::Maroon * 0.55f);
  }

  Figure& figure;
  Model& model;
  std::optional<FaceShapeType> shown;
};

Mesh FaceWithShapes(bool female) {
  Figure atRest(female);
  Face(atRest, std::nullopt).Add();
  Mesh mesh = atRest.Build();
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    Figure shaped(female);
    Face(shaped, shape).Add();
    // Takes the bare model, since the differences need positions and not the blend shapes that
    // Figure::Build would add.
    const std::vector<Vec3> positions = shaped.model.Build().positions;

    // The figure has already given it the shapes that move the skull.
    auto found = std::ranges::find(mesh.blendShapes, EnumName(shape), &Mesh::BlendShape::name);
    // Figure::Build leaves out shapes that move nothing, so most features of the face need a new
    // entry, starting from zero. insert returns the new element, which keeps `found` valid if the
    // vector reallocates.
    if (found == mesh.blendShapes.end()) {
      found = mesh.blendShapes.insert(found, {std::string(EnumName(shape)), std::vector<Vec3>(mesh.positions.size())});
    }
    // Added, not assigned: for Mouth_Open the entry already lowers the chin, and this opens the
    // lips as well. at() throws if the shaped head has fewer vertices than the one at rest.
    for (size_t i = 0; i < mesh.positions.size(); ++i) found->offsets[i] += positions.at(i) - mesh.positions[i];
  }
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> FaceMesh(bool female) {
  return Shared<Mesh>(female ? "Avatar/Woman/Head" : "Avatar/Man/Head", [=] { return FaceWithShapes(female); });
}

}  // namespace vandrel
