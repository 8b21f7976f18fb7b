/*
 * Assembles coloured polygon faces and turns them into a triangle mesh. A Piece is a range of
 * indices into its model's face list, so it stays valid when faces are appended, and its
 * operations edit those faces in place; Move, Turn and Scale go through Transform, which goes
 * through Bend. Neighbouring faces hold their own copies of a shared corner, so whatever moves
 * corners must depend on position alone or cracks open.
 */
#include "content/art/model.h"

#include <span>

#include "engine/core/random.h"

namespace vandrel {
namespace {

/// The same numbers for the same place, so that corners which meet get the same.
RandomSource RandomAt(Vec3 place, int seed) {
  // Positions are rounded to steps of 1/487, which absorbs most tiny float differences: 0.1 and
  // 0.1001 both give 49.
  uint64_t hash = seed;
  for (int axis = 0; axis < 3; ++axis) hash = hash * 1000003 + static_cast<uint64_t>(RoundToInt(place[axis] * 487));
  return RandomSource(hash);
}

Mat4 About(Vec3 pivot, const Mat4& change) { return Compose(pivot, {}) * change * Compose(-pivot, {}); }

}  // namespace

std::string OtherSide(std::string bone) {
  if (bone.ends_with(".L") || bone.ends_with(".R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

auto Piece::Faces() const { return std::span(model->faces).subspan(first, last - first); }

Piece Piece::Move(Vec3 offset) { return Transform(Compose(offset, {})); }

Piece Piece::Turn(Quat rotation, std::optional<Vec3> pivot) {
  return Transform(About(pivot ? *pivot : GetBounds().Center(), Compose(kZero, rotation)));
}

Piece Piece::Scale(Vec3 factor, std::optional<Vec3> pivot) {
  return Transform(About(pivot ? *pivot : GetBounds().Center(), Compose(kZero, {}, factor)));
}

Piece Piece::Transform(const Mat4& matrix) {
  // A mirroring matrix turns the winding round, and with it the normal that Area derives from it;
  // reversing the corners keeps the faces pointing outward.
  if (glm::determinant(matrix) < 0) {
    for (auto& face : Faces()) std::ranges::reverse(face.corners);
  }
  return Bend([&](Vec3 corner) { return TransformPoint(matrix, corner); });
}

Piece Piece::Bend(const std::function<Vec3(Vec3)>& move) {
  for (auto& face : Faces()) {
    for (auto& corner : face.corners) corner.position = move(corner.position);
  }
  return *this;
}

Piece Piece::Roughen(float amount, int seed) {
  return Bend([=](Vec3 corner) { return corner + RandomAt(corner, seed).InsideUnitSphere() * amount; });
}

Piece Piece::Paint(Color color) {
  for (auto& face : Faces()) face.color = color;
  return *this;
}

Piece Piece::Paint(Color color, const std::function<bool(Vec3, Vec3)>& where) {
  for (auto& face : Faces()) {
    if (where(face.Middle(), glm::normalize(face.Area()))) face.color = color;
  }
  return *this;
}

Piece Piece::PaintBands(Color color) {
  for (auto& face : Faces()) {
    if (face.band % 2 == 1) face.color = color;
  }
  return *this;
}

Piece Piece::Mottle(float amount) {
  for (auto& face : Faces()) face.color = face.color * (1 + RandomAt(face.Middle(), 1).Range(-amount, amount));
  return *this;
}

Piece Piece::Slot(int materialSlot) {
  for (auto& face : Faces()) face.slot = materialSlot;
  return *this;
}

Piece Piece::Bone(const std::string& name) {
  const uint8_t bone = model->BoneIndex(name);
  for (auto& face : Faces()) {
    for (auto& corner : face.corners) corner = {corner.position, {bone, bone}};
  }
  return *this;
}

Piece Piece::Duplicate() const {
  // Copied out first, because the insert may move the vector's storage and must not be given
  // iterators into that same vector.
  const std::vector copies(Faces().begin(), Faces().end());
  model->faces.insert(model->faces.end(), copies.begin(), copies.end());
  return model->Since(model->faces.size() - copies.size());
}

Piece Piece::Mirror() {
  const Piece image = Duplicate().Scale({-1, 1, 1}, kZero);
  for (auto& face : image.Faces()) {
    for (auto& corner : face.corners) {
      for (uint8_t& bone : corner.bones) bone = model->BoneIndex(OtherSide(model->boneNames[bone]));
    }
  }
  // Runs to the end of the model, so faces added between this piece and this call are answered
  // too. Repeat does the same.
  return model->Since(first);
}

Piece Piece::Repeat(int count, const Mat4& step) {
  Piece latest = *this;
  // Steps add up: with a turn of 120 degrees and a count of 3, the pieces stand at 0, 120 and 240.
  for (int made = 1; made < count; ++made) latest = latest.Duplicate().Transform(step);
  return model->Since(first);
}

Bounds Piece::GetBounds() const {
  Bounds bounds;
  for (const auto& face : Faces()) {
    for (const auto& corner : face.corners) bounds.Include(corner.position);
  }
  return bounds;
}

Vec3 Model::Face::Middle() const {
  Vec3 sum;
  for (const Corner& corner : corners) sum += corner.position;
  return sum / static_cast<float>(corners.size());
}

Vec3 Model::Face::Area() const {
  Vec3 area;
  const Vec3 hub = corners[0].position;
  for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1].position - hub, corners[i].position - hub);
  return area;
}

uint8_t Model::BoneIndex(const std::string& name) {
  const auto index = std::ranges::find(boneNames, name) - boneNames.begin();
  if (index == std::ssize(boneNames)) boneNames.push_back(name);
  // One byte leaves room for 256 names, the empty one at 0 included; the next would wrap round to
  // 0.
  return static_cast<uint8_t>(index);
}

void Model::AddFace(Loop corners, Vec3 outward, Color color, int band) {
  const auto together = [](const Corner& a, const Corner& b) { return IsZero(a.position - b.position); };
  // A quad with two neighbouring corners in one spot becomes a triangle here. The last corner is
  // compared with the first separately, as `unique` does not look round the end, and a face left
  // with fewer than three is dropped silently.
  corners.erase(std::unique(corners.begin(), corners.end(), together), corners.end());
  if (corners.size() > 1 && together(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() < 3) return;

  Face face{std::move(corners), color, 0, band};
  if (Dot(face.Area(), outward) < 0) std::ranges::reverse(face.corners);
  faces.push_back(std::move(face));
}

Piece Model::Add(const Model& other) {
  const size_t first = faces.size();
  // Taken by value because bone numbers hold only for the other model's names and are looked up
  // again here. `other` must not be this model, as the loop would grow the list it walks.
  for (Face face : other.faces) {
    for (Corner& corner : face.corners) {
      for (uint8_t& bone : corner.bones) bone = BoneIndex(other.boneNames[bone]);
    }
    faces.push_back(std::move(face));
  }
  return Since(first);
}

Piece Model::Group(const std::function<void()>& build) {
  const size_t first = faces.size();
  build();
  return Since(first);
}

Mesh Model::Build() const {
  Mesh mesh;
  mesh.slots.resize(1);
  for (const Face& face : faces) {
    const Vec3 area = face.Area();
    const auto hub = static_cast<uint32_t>(mesh.positions.size());
    for (const Corner& corner : face.corners) {
      mesh.positions.push_back(corner.position);
      // A face without area has no direction, and normalizing a zero vector would give NaN.
      mesh.normals.push_back(SquaredLength(area) > 0 ? glm::normalize(area) : kUp);
      mesh.colors.push_back(face.color);
    }
    if (face.slot >= std::ssize(mesh.slots)) mesh.slots.resize(face.slot + 1);
    // A fan from the first corner, which suits convex faces: four corners starting at vertex 8
    // give (8, 9, 10) and (8, 10, 11).
    for (uint32_t i = 2; i < face.corners.size(); ++i) {
      mesh.slots[face.slot].insert(mesh.slots[face.slot].end(), {hub, hub + i - 1, hub + i});
    }
  }
  mesh.RecalculateBounds();
  return mesh;
}

Mesh Model::Build(const std::vector<std::string>& bones) const {
  std::vector<uint8_t> numbers;
  for (const std::string& name : boneNames) {
    // Every name the model has registered is looked up, even if no face uses it any more.
    const auto found = name.empty() ? bones.begin() : std::ranges::find(bones, name);
    if (found == bones.end()) throw std::out_of_range("the skeleton has no bone " + name);
    numbers.push_back(static_cast<uint8_t>(found - bones.begin()));
  }
  Mesh mesh = Build();
  // Must walk faces and corners in the same order as the other Build, since the weights line up
  // with its vertices by position in the list. A blend of 0.25 gives weights of 0.75 and 0.25.
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) {
      mesh.boneWeights.push_back(
          {{numbers[corner.bones[0]], numbers[corner.bones[1]]}, {1 - corner.blend, corner.blend}});
    }
  }
  return mesh;
}

}  // namespace vandrel
