/*
 * Builds the minimap: a still picture of the ground with a marker moving over it. `Photograph`
 * sets up a camera high above the area that draws into a texture and is then switched off, and
 * `AddMinimap` puts that texture in a framed plate. The marker's `DeerMapPosition` gets two
 * opposite corners of the area, both as points in the world and as points on the map, so the two
 * pairs have to describe the same corners. What changes in the world after the picture is taken
 * does not show on the map.
 */
#include "content/screens/hud/hud_parts.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "framework/layers.h"
#include "framework/ui/deer_map_position.h"

namespace vandrel {
namespace {

constexpr float kMapSize = 160;
constexpr float kFrame = 4;
constexpr int kMapPixels = 320;
constexpr float kCameraHeight = 200;

void Marker(Drawing& d) {
  const Points dart{{50, 18}, {76, 80}, {50, 64}, {24, 80}};
  d.Ink(Theme::Light).Fill(dart, 13).Ink(Theme::Danger).Fill(dart, 3);
}

const IconRecipe kMarker("MapMarker", Marker);

/// The map is a photograph from above, taken in the first frame that is drawn.
std::shared_ptr<Texture> Photograph(Object& rig, const Rect& area) {
  // The area's y is the world's z, since the map looks straight down.
  const Vec3 above{area.Center().x, kCameraHeight, area.Center().y};
  Camera& camera = rig.AddChild("Map Camera", above, LookRotation(kDown, kForward)).Add<Camera>();
  camera.orthographic = true;
  // An orthographic size is half the height of the view: an area 60 deep needs 30.
  camera.orthographicSize = area.Size().y / 2;
  // The aspect comes from the area, not from the square target, so an area that is not square is
  // stretched to fill the map.
  camera.customAspect = area.Size().x / area.Size().y;
  // From 200 up, a range of 400 reaches as far below the ground as the camera is above it.
  camera.farClip = 2 * kCameraHeight;
  camera.cullingMask = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Minimap);
  camera.clear = Camera::Clear::Color;
  camera.background = Palette::Sea;
  camera.shadows = camera.pointLights = camera.fog = false;
  camera.targetTexture = std::make_shared<Texture>(kMapPixels, kMapPixels, Texture::Format::Target);
  // Once the camera is off, the texture keeps the picture and the map costs no further drawing of
  // the scene.
  Rendering::Overlay().Add(camera, [&camera] { camera.SetEnabled(false); });
  return camera.targetTexture;
}

}  // namespace

void AddMinimap(Scene& scene, Object& parent, const Rect& area) {
  Object& rig = scene.Create("Minimap Rig");
  Image& frame =
      AddPlate(parent, "Minimap", Theme::Light, Place::Sized(kMapSize, kMapSize), Theme::CardRadius + kFrame);
  frame.shadow = {Palette::Black.WithAlpha(0.3f), {0, -3}, 5};
  Image& map = AddPlate(frame.object, "Map", kWhite, Place::Fill(kFrame));
  map.texture = Photograph(rig, area);
  map.object.Add<UiClip>();

  // The inside of the frame: 160 / 2 - 4 = 76, so the corners lie at -76 and 76 from the centre. A
  // change to the frame has to keep these on the edges of the picture.
  const float half = kMapSize / 2 - kFrame;
  DeerMapPosition& marker =
      AddIcon(map.object, "MapMarker", Place::Sized(26, 26), kWhite).object.Add<DeerMapPosition>();
  marker.object.SetName("Map Marker");
  marker.world00 = rig.AddChild("South West", {area.min.x, 0, area.min.y});
  marker.world11 = rig.AddChild("North East", {area.max.x, 0, area.max.y});
  marker.canvas00 = AddRect(map.object, "South West", Place::At(Anchor::Center, Vec2(-half), {1, 1}));
  marker.canvas11 = AddRect(map.object, "North East", Place::At(Anchor::Center, Vec2(half), {1, 1}));
}

}  // namespace vandrel
