/*
 * Breaks an object into loose pieces that fade by themselves. `Explode` gathers what the target
 * shows into one `Shard`, `Shatter` cuts that up, and `MakePiece` and `Throw` turn each part into
 * a moving body. Components on the piece then shrink and remove it. The settings and the list of
 * lying pieces are process state that all breaks share, so a new break can push out the pieces of
 * an earlier one.
 */
#include "packages/fracture/fracture.h"

#include <deque>

#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "packages/fracture/shard.h"

namespace vandrel::Fracture {
namespace {

constexpr int kFewestPieces = 3;
/// What keeps a break within a frame: an intricate mesh is cut in its simple form, and into fewer pieces.
constexpr int kMostTrianglesInFull = 1500;
// Checked before each cut, so the last cut may go past it.
constexpr size_t kMostAddedFaces = 6000;
/// How far a cut strays from halving a shard across its longest side.
constexpr float kCutTilt = 0.55f;
constexpr float kCutShift = 0.15f;
/// Kilograms for each cubic metre of a piece's bounds.
constexpr float kDensity = 40;
constexpr float kShrinkSeconds = 0.6f;

/// The pieces that lie about, oldest first.
struct Rubble {
  std::deque<Ref<Object>> pieces;
};

/// Lets its piece lie for a while, then shrinks what is seen of it into the ground.
class FadingPiece final : public Component {
 public:
  FadingPiece(Object& look, float seconds) : look(look), goneAt(Time::Now() + seconds + kShrinkSeconds) {}

 private:
  void OnFrame() override {
    // Above 1 while the piece lies, then from 1 down to 0 as it shrinks. With 0.3 s to go it is
    // 0.5, which gives half size.
    const float left = (goneAt - Time::Now()) / kShrinkSeconds;
    if (left <= 0) return object.Destroy();
    if (left >= 1) return;
    const float size = SmoothStep(0, 1, left);
    const Vec3 middle = object.Position();
    // The collider sits on the parent and keeps its size, so the piece rests as before while its
    // look sinks to the bottom of the collider's bounds.
    look->SetLocalScale(Vec3(size));
    look->SetPosition({middle.x, Lerp(object.Get<Collider>()->GetBounds().min.y, middle.y, size), middle.z});
  }

  Ref<Object> look;
  float goneAt;
};

/// Scales its piece down to `share` of its size by about when it has fallen `height`.
class CrumblingPiece final : public Component {
 public:
  // A piece 12 m up takes 0.45 + (12 - 6) / 6 = 1.45 s; up to 6 m it takes 0.45 s.
  CrumblingPiece(float share, float height)
      : share(share), seconds(kQuickestCrumble + Max(height - kCrumblesAtOnce, 0) / kCrumbleSpeed) {}

 private:
  static constexpr float kQuickestCrumble = 0.45f;
  /// What is within this height of the foot goes first, and the rest follows at this many metres a second.
  static constexpr float kCrumblesAtOnce = 6, kCrumbleSpeed = 6;

  void OnFrame() override {
    age += Time::Delta();
    const float left = 1 - Clamp01(age / seconds);
    object.SetLocalScale(Vec3(Lerp(share, 1, left * left)));
    // Ends this component alone. The piece keeps its final scale until `FadingPiece` removes it.
    if (left == 0) Destroy();
  }

  float share;
  float seconds;
  float age = 0;
};

/// All that an object shows, in metres along its own axes.
class Whole {
 public:
  // Scale is left out, so the shard holds the size that was seen and the pieces need no scale of
  // their own.
  explicit Whole(const Object& target) : toLocal(glm::inverse(Compose(target.Position(), target.Rotation()))) {
    for (const Ref<MeshRenderer>& renderer : target.GetAllInChildren<MeshRenderer>()) {
      if (!renderer->Enabled() || !renderer->mesh) continue;
      const bool simplify = renderer->simpleMesh && renderer->mesh->TriangleCount() > kMostTrianglesInFull;
      const Mesh& mesh = simplify ? *renderer->simpleMesh : *renderer->mesh;
      std::vector<Vec3> positions = mesh.positions;
      for (Vec3& position : positions) position = renderer->object.TransformPoint(position);
      Add(*renderer, mesh, positions);
    }
    for (const Ref<SkinnedMeshRenderer>& renderer : target.GetAllInChildren<SkinnedMeshRenderer>()) {
      if (renderer->Enabled() && renderer->mesh) Add(*renderer, *renderer->mesh, renderer->WorldPositions());
    }
  }

  Shard shard;
  std::vector<std::shared_ptr<Material>> materials;

 private:
  void Add(const Renderer& renderer, const Mesh& mesh, const std::vector<Vec3>& worldPositions) {
    const auto corner = [&](uint32_t index) {
      return Shard::Corner{TransformPoint(toLocal, worldPositions[index]),
                           mesh.colors.empty() ? renderer.tint : mesh.colors[index] * renderer.tint.WithAlpha(1),
                           mesh.uvs.empty() ? Vec2() : mesh.uvs[index]};
    };
    // A mirroring transform turns triangles inside out. As 1, this swaps the second and third
    // corners below, so that the faces look outward again.
    const int mirrored = glm::determinant(renderer.object.LocalToWorld()) < 0;
    for (size_t slot = 0; slot < mesh.slots.size(); ++slot) {
      const std::shared_ptr<Material> material = renderer.SharedMaterial(slot);
      if (material && material->blend != Blend::Opaque) continue;
      // Renderers with the same material share a slot. An index equal to the size means that it is
      // new.
      const int ownSlot = static_cast<int>(std::ranges::find(materials, material) - materials.begin());
      if (ownSlot == std::ssize(materials)) materials.push_back(material);
      const std::vector<uint32_t>& indices = mesh.slots[slot];
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        shard.Add(
            {{corner(indices[i]), corner(indices[i + 1 + mirrored]), corner(indices[i + 2 - mirrored])}, ownSlot});
      }
    }
  }

  Mat4 toLocal;
};

/// Halves the biggest shard again and again.
std::vector<Shard> Shatter(Shard whole, int count, const CutFace& look) {
  std::vector<Shard> shards;
  // Options can ask for a count below one, which would become a huge size here. The whole then
  // stays uncut.
  shards.reserve(std::max(count, 1));
  shards.push_back(std::move(whole));
  size_t addedFaces = 0;
  // A cut may miss a sparse shard.
  for (int tries = 2 * count; std::ssize(shards) < count && addedFaces < kMostAddedFaces && tries > 0; --tries) {
    Shard& biggest = *std::ranges::max_element(shards, {}, [](const Shard& one) { return Length(one.bounds.Size()); });
    const Vec3 size = biggest.bounds.Size();
    const Vec3 longest = size.x >= Max(size.y, size.z) ? kRight : size.y >= size.z ? kUp : kForward;
    // The tilt is shorter than the unit axis, so the sum is never zero and the cut leans by at
    // most about 33 degrees.
    const Vec3 normal = Normalized(longest + Random().OnUnitSphere() * kCutTilt);
    // On a side of 10 m the point strays at most 1.5 m from the middle.
    const Vec3 point = biggest.bounds.Center() + Random().InsideUnitSphere() * size * kCutShift;
    auto [behind, before] = biggest.Split(point, normal, look);
    // The shard stays whole, and the next try cuts it along another random plane.
    if (behind.faces.empty() || before.faces.empty()) continue;
    // Needs the old face count, so it comes before `biggest` is replaced.
    addedFaces += behind.faces.size() + before.faces.size() - biggest.faces.size();
    biggest = std::move(behind);
    shards.push_back(std::move(before));
  }
  return shards;
}

Object& MakePiece(const Shard& shard, const Object& target, const std::vector<std::shared_ptr<Material>>& materials) {
  Object& piece = Object::Create("Piece of " + target.Name());
  // `ToMesh` and `Outline` measure from the centre of the bounds, so the piece's origin must lie
  // there.
  piece.SetPositionAndRotation(target.Position() + target.Rotation() * shard.bounds.Center(), target.Rotation());
  Object& look = piece.AddChild("Look");
  // Comes after the child is added, so that the look gets the layer too.
  piece.SetLayerWithChildren(Settings().pieceLayer);
  look.Add<MeshRenderer>(std::make_shared<Mesh>(shard.ToMesh(materials.size()))).materials = materials;
  piece.Add<MeshCollider>(std::make_shared<Mesh>(shard.Outline()), MeshFit::Convex);
  // Keeps a flat sheet from weighing nothing: 2 by 1 m with no thickness counts as 0.1 m thick, or
  // 8 kg.
  const Vec3 size = glm::max(shard.bounds.Size(), 0.1f);
  auto& body = piece.Add<RigidBody>();
  body.SetMass(kDensity * size.x * size.y * size.z);
  body.angularDrag = 0.4f;
  // Spread out, so that the pieces of one break do not all vanish together: 5 s becomes 3.5 to
  // 6.5.
  piece.Add<FadingPiece>(look, Settings().pieceSeconds * Random().Range(0.7f, 1.3f));
  return piece;
}

/// Outward and up. Big pieces turn more slowly.
void Throw(RigidBody& piece, float size, Vec3 from, Vec3 carried, float speed) {
  const Vec3 outward = Normalized(Normalized(piece.Position() - from) + Random().InsideUnitSphere() * 0.5f);
  const float sideways = Random().Range(0.5f, 1.1f);
  piece.SetVelocity(carried + (outward * sideways + kUp * Random().Range(0.4f, 1)) * speed);
  // At speed 5, a piece up to 1 m across spins at 7.5 and one of 3 m at 2.5.
  piece.SetAngularVelocity(Random().OnUnitSphere() * (speed * 1.5f / Max(size, 1)));
}

}  // namespace

FractureSettings& Settings() { return ProcessState<FractureSettings>(); }

Refs<Object> Explode(Object& target) {
  // A target that has already exploded is inactive, so a second call breaks nothing.
  if (!target.IsActive()) return {};
  Whole whole(target);
  const Ref<RigidBody> body = target.GetInParent<RigidBody>();
  Vec3 carried = body ? body->Velocity() : kZero;
  // Happens even when there turns out to be nothing opaque to cut.
  target.SetActive(false);
  if (whole.shard.faces.empty()) return {};

  const FractureSettings& settings = Settings();
  const Ref<FractureOptions> options = target.Get<FractureOptions>();
  // A copy, since the shard is moved into `Shatter` before the loop needs these bounds.
  const Bounds bounds = whole.shard.bounds;
  // An object 3 m across its diagonal gets 3 + 3 * 2 = 9 pieces by default.
  int count = kFewestPieces + RoundToInt(Length(bounds.Size()) * settings.targetFragments);
  if (options) count = options->pieceCount.value_or(count);
  // The limits also hold for a count from the options.
  count = std::min({count, settings.maxPiecesPerObject, settings.maxPieces});

  const float speed = options ? options->burstSpeed.value_or(settings.burstSpeed) : settings.burstSpeed;
  const float largest = options ? options->largestPiece : kInfinity;
  if (options) carried += options->push;

  Refs<Object> made;
  for (const Shard& shard : Shatter(std::move(whole.shard), count, options ? options->cutFace : CutFace())) {
    Object& piece = MakePiece(shard, target, whole.materials);
    RigidBody& loose = *piece.Get<RigidBody>();
    const float size = Length(shard.bounds.Size());
    Throw(loose, Min(size, largest), target.Position() + target.Rotation() * bounds.Center(), carried, speed);
    if (size > largest) {
      loose.SetGroup(target.Serial());
      // For a piece of 10 m and a largest of 2 m, the share is 0.12 to 0.2. The height is taken
      // from the target's foot, so lower pieces crumble first.
      piece.Add<CrumblingPiece>(largest / size * Random().Range(0.6f, 1), shard.bounds.Center().y - bounds.min.y);
    }
    made.push_back(piece);
  }

  auto& lying = ProcessState<Rubble>().pieces;
  // Pieces that have faded away must not count towards the limit.
  std::erase_if(lying, [](const Ref<Object>& piece) { return !piece || piece->IsDestroyed(); });
  lying.insert(lying.end(), made.begin(), made.end());
  // New pieces are at the back, so the oldest go: with 110 lying and 24 new, a limit of 120
  // removes 14.
  for (; std::ssize(lying) > settings.maxPieces; lying.pop_front()) lying.front()->Destroy();
  return made;
}

}  // namespace vandrel::Fracture
