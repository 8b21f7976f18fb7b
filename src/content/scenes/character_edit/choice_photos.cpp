#include "content/scenes/character_edit/character_edit.h"

#include "content/art/palette.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "framework/layers.h"
#include "player/human/avatar/character_customization.h"

namespace vandrel {
namespace {

constexpr int kPixels = 128;
/// Far under the lawn, and the pieces far enough apart that each camera sees only its own.
constexpr Vec3 kStudio{0, -200, 0};
constexpr float kSpacing = 4;
constexpr float kCameraDistance = 3;

std::shared_ptr<Mesh> PartMesh(const CharacterCustomization& model, std::string_view name) {
  for (const CharacterPart& part : model.characterParts) {
    if (part.name == name) return part.originalMesh;
  }
  return nullptr;
}

/// The bare body under each kind of choice, which is also the picture of choosing none.
std::vector<std::string_view> Underneath(ChoiceKind kind) {
  switch (kind) {
    case ChoiceKind::Head:
      return {"Head"};
    case ChoiceKind::Top:
      return {"Chest", "Stomach", "Arms"};
    case ChoiceKind::Legs:
      return {"Hips", "Thighs", "Shins"};
    case ChoiceKind::Feet:
      return {"Feet"};
  }
  return {};
}

/// Lets a panel's cameras take their pictures in the first frame that it shows, so that opening the editor does not
/// wait for every panel's.
class PhotosOnShow : public Component {
 public:
  Refs<Camera> cameras;

 private:
  void OnFrame() override {
    for (const Ref<Camera>& camera : cameras) {
      if (camera) camera->SetEnabled(true);
    }
    SetEnabled(false);
  }
};

}  // namespace

std::shared_ptr<Texture> ChoiceStudio::Photograph(Object& panel, const CharacterCustomization& model, ChoiceKind kind,
                                                  const ClothPreset* preset) {
  // Shoes show their shape from the side, where the pair stands as one.
  const float turn = kind == ChoiceKind::Feet ? 235 : 155;
  Object& piece =
      scene.Create("Choice photo", kStudio + kRight * kSpacing * static_cast<float>(taken++), Euler(0, turn, 0));
  piece.SetLayer(Layer::Studio);
  Bounds framed;
  const auto show = [&](const std::shared_ptr<Mesh>& mesh, bool frames) {
    if (!mesh) return;
    Object& look = piece.AddChild("Look");
    look.SetLayer(Layer::Studio);
    auto& renderer = look.Add<MeshRenderer>(mesh, model.bodyMaterial);
    renderer.castShadows = false;
    if (frames) framed.Include(mesh->bounds);
  };
  const std::shared_ptr<Mesh> worn = preset ? preset->mesh() : nullptr;
  // A garment is framed alone; what is worn on the head, with the head.
  for (const std::string_view part : Underneath(kind)) show(PartMesh(model, part), !worn || kind == ChoiceKind::Head);
  show(worn, true);

  // The camera looks along +z, so what it frames is the turned bounds' width and height.
  const Bounds seen = framed.Transformed(piece.LocalToWorld());
  const Vec3 centre = seen.Center();
  const Vec3 size = seen.Size();
  Object& lens = piece.AddChild("Camera");
  lens.SetPositionAndRotation(centre + kBack * kCameraDistance, LookRotation(kForward));
  Camera& camera = lens.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = std::max(size.x, size.y) * 0.58f;
  camera.customAspect = 1;
  camera.nearClip = 0.5f;
  camera.farClip = 2 * kCameraDistance;
  camera.cullingMask = LayerMask::Of(Layer::Studio);
  camera.clear = Camera::Clear::Color;
  camera.background = Palette::Cream;
  camera.shadows = camera.pointLights = camera.fog = false;
  camera.targetTexture = std::make_shared<Texture>(kPixels, kPixels, Texture::Format::Target);
  // Taken once: the garments never change.
  camera.SetEnabled(false);
  Rendering::Overlay().Add(camera, [&camera] { camera.SetEnabled(false); });
  PhotosOnShow* taker = panel.Get<PhotosOnShow>().Get();
  (taker ? *taker : panel.Add<PhotosOnShow>()).cameras.push_back(camera);
  return camera.targetTexture;
}

}  // namespace vandrel
