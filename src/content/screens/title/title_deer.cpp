#include "content/screens/title/title_deer.h"

#include "content/actors/animals/deer.h"
#include "content/actors/rig/quadruped.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/title/title_head_move.h"
#include "framework/ui/controller/cursor_controller.h"

namespace vandrel {
namespace {

constexpr int kNeckSections = 22;
constexpr float kNeckRadius = 0.085f;
constexpr float kHeadScale = 1.5f;
constexpr float kHeadDepth = 4.1f;
/// How far right of the cursor the head keeps, in screen heights: just clear of the menu.
constexpr float kHeadOffset = 0.5f;
/// And how far above it.
constexpr float kHeadLift = 0.1f;
/// The part of the screen that the head stays in, antlers and all.
constexpr Rect kHeadRoom{{0.5f, 0.3f}, {0.9f, 0.68f}};

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const Vec3 middle = Lerp(b, c, t);
  return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

/// Puts the head where the lure is, turns it to the cursor, and bends a neck up to it. Its object is at the origin.
class LongNeck : public Component {
 public:
  Ref<TitleHeadMove> lure;
  Ref<Object> shoulders;
  Ref<Object> head;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

 private:
  void OnLateFrame() override {
    lure->x = kHeadOffset * Screen::Height();
    PlaceHead(*Camera::Main());
    const uint32_t version = mesh->version;
    *mesh = Neck().Build();
    mesh->version = version + 1;
  }

  void PlaceHead(const Camera& camera) {
    const Vec2 wanted = Vec2(camera.WorldToViewportPoint(lure->object.Position())) + Vec2{0, kHeadLift};
    const Vec3 place = camera.ViewportToWorldPoint({glm::clamp(wanted, kHeadRoom.min, kHeadRoom.max), kHeadDepth});
    head->SetPosition(place + kUp * 0.025f * std::sin(1.7f * Time::Now()));

    // Half to the cursor and half to the player, with a curious tilt.
    const Vec3 sight = camera.ScreenToWorldPoint({lure->cursor->cursor->ScreenPosition(), 0.55f * kHeadDepth});
    const Quat gaze = LookRotation(sight - place) * Euler(0, 0, 9 * std::sin(0.9f * Time::Now()));
    head->SetRotation(Slerp(head->Rotation(), gaze, Damping(8, Time::Delta())));
  }

  Model Neck() const {
    const Vec3 from = shoulders->Position(), to = head->Position();
    const float length = Distance(from, to);
    const Vec3 rise = from + kUp * (0.3f + 0.7f * length);
    const Vec3 nape = to + (kDown * 0.15f - head->Forward()) * (0.25f + 0.3f * length);
    std::vector<Section> sections;
    for (int i = 0; i <= kNeckSections; ++i) {
      const float t = static_cast<float>(i) / kNeckSections;
      const float sway = 0.025f * length * std::sin(kPi * t) * std::sin(7 * t - 2 * Time::Now());
      sections.push_back(
          {Bezier(from, rise, nape, to, t) + kUp * sway, Vec2(SmoothStep(1.4f, 1, 5 * t) * kNeckRadius)});
    }
    Model neck;
    neck.Loft(sections, DeerLook().coat);
    return neck;
  }
};

/// Its own neck and head shrink to nothing inside the shoulders.
QuadrupedLook HeadlessDeer() {
  QuadrupedLook look = DeerLook(Antlers::Separate);
  look.name = "Deer without a head";
  look.neck *= 0.05f;
  look.head.radius *= 0.05f;
  return look;
}

}  // namespace

void AddTitleDeer(Scene& scene, Vec3 position, float yaw, CursorController& cursor) {
  Object& deer = scene.Create("Deer");
  const Body body = Quadruped(deer, HeadlessDeer());
  deer.SetPositionAndRotation(position, Euler(0, yaw, 0));

  LongNeck& neck = scene.Create("Deer Neck").Add<LongNeck>();
  neck.object.Add<MeshRenderer>(neck.mesh);
  neck.shoulders = body.Bone("Neck");
  neck.head = scene.Create("Deer Head", kZero, deer.Rotation());
  neck.head->SetLocalScale(Vec3(kHeadScale));
  neck.head->Add<MeshRenderer>(Shared<Mesh>("Title/Head", [] { return AnimalHead(DeerHead()).Build(); }));

  neck.lure = scene.Create("Deer Lure", neck.shoulders->Position() + kUp * 0.5f).Add<TitleHeadMove>();
  neck.lure->cursor = cursor;
  neck.lure->z = kHeadDepth;
}

}  // namespace vandrel
