/*
 * Turns sliding wheels into strips of quads in one mesh of fixed size. A grounded, sliding wheel
 * passes its contact point and the index it got last time; the manager stores a section, joins it
 * to the earlier one and returns the new index, which the wheel must hand back to go on. Indices
 * run round a ring, so new marks replace the oldest. The mesh is flagged as changed at most once a
 * frame, in the late step, however many wheels added to it.
 */
#include "vehicles/dashel/skidmarks_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/dashel/solid_wheel_behaviour.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

/// Marks may be anywhere, so the mesh is never culled.
constexpr Bounds kEverywhere{Vec3(-5000), Vec3(5000)};
constexpr Vec2 kQuadUvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr uint32_t kQuadCorners[] = {0, 2, 1, 2, 3, 1};

}  // namespace

void SkidmarksManager::Setup() {
  brakeAudio = object.Get<AudioSource>();
  _skidmarksArray.assign(MaxMarksNumber, {});
  // A repeated setup goes on from the same index, brought back into range in case the ring has
  // become smaller.
  markIndex %= MaxMarksNumber;
  _mesh = std::make_shared<Mesh>();
  _mesh->positions.resize(4 * MaxMarksNumber);
  _mesh->normals.resize(4 * MaxMarksNumber);
  _mesh->colors.resize(4 * MaxMarksNumber);
  _mesh->uvs.resize(4 * MaxMarksNumber);
  _mesh->slots.emplace_back(6 * MaxMarksNumber);
  object.Get<MeshRenderer>()->mesh = _mesh;
}

int SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
  const bool continues = lastIndex != kNewStrip;
  // A wheel that has moved less than half a metre gets its old index back, so slow movement does
  // not use up the ring.
  if (continues && Distance(position, _skidmarksArray.at(lastIndex).Position) < DistanceBetweenMarks) return lastIndex;

  Section& section = _skidmarksArray[markIndex];
  section.Position = position + normal * GroundDistance;
  section.Normal = normal;
  section.Intensity = static_cast<uint8_t>(Clamp01(intensity) * 255);
  section.LastIndex = lastIndex;
  if (continues) {
    Section& last = _skidmarksArray[lastIndex];
    const Vec3 side = Normalized(Cross(section.Position - last.Position, normal)) * MarkWidth;
    section.PositionLeft = section.Position + side;
    section.PositionRight = section.Position - side;
    // The first section of a strip had no direction when it was stored, so it borrows the edges of
    // the second.
    if (last.LastIndex == kNewStrip) {
      last.PositionLeft = section.PositionLeft;
      last.PositionRight = section.PositionRight;
    }
    UpdateMesh();
  }
  return std::exchange(markIndex, (markIndex + 1) % MaxMarksNumber);
}

void SkidmarksManager::UpdateMesh() {
  const Section& section = _skidmarksArray[markIndex];
  const uint32_t first = 4 * markIndex;
  for (int corner = 0; corner < 4; ++corner) {
    const Section& end = corner < 2 ? _skidmarksArray[section.LastIndex] : section;
    _mesh->positions[first + corner] = corner % 2 == 0 ? end.PositionLeft : end.PositionRight;
    _mesh->normals[first + corner] = end.Normal;
    _mesh->colors[first + corner] = kBlack.WithAlpha(end.Intensity / 255.f);
    _mesh->uvs[first + corner] = kQuadUvs[corner];
  }
  // Section 3, say, owns vertices 12 to 15 and fills indices 18 to 23 with 12, 14, 13, 14, 15, 13.
  for (int i = 0; i < 6; ++i) _mesh->slots[0][6 * markIndex + i] = first + kQuadCorners[i];
  _needNewSkidmark = true;
}

void SkidmarksManager::OnLateFrame() {
  if (brakeAudio) brakeAudio->SetEnabled(_needNewSkidmark);
  if (!std::exchange(_needNewSkidmark, false)) return;
  _mesh->bounds = kEverywhere;
  _mesh->MarkChanged();
}

void SolidWheelSkidmarks::OnStart() {
  SkidMarksObject = Find<SkidmarksManager>();
  if (!SkidMarksObject) LogWarning("This class needs a SkidmarksManager in the scene. Please add one.");
  _wheel = object.Get<SolidWheelBehaviour>();
}

void SolidWheelSkidmarks::OnFrame() {
  if (!SkidMarksObject) return;
  const float slide = std::abs(_wheel->VehicleController->SlideSpeed);
  const RayHit& ground = _wheel->PhysicsHit();
  // Lifting off or sliding too slowly forgets the index, so the next mark starts a strip of its
  // own and no quad spans the gap.
  lastSkid =
      _wheel->IsGrounded && slide > MinimalSkidMarksSlideSpeed
          ? SkidMarksObject->AddSkidMark(ground.point, ground.normal, InverseLerp(0, MaxSkidIntensity, slide), lastSkid)
          : SkidmarksManager::kNewStrip;
}

}  // namespace vandrel::inline Brinmark::Dashel
