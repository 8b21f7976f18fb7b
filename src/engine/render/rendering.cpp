/*
 * Draws the world once per frame through the cameras in order, then hands the screen to the
 * overlay. For one camera, culling comes first, then the `OnWillRender` hooks, the filling and
 * upload of the list, the shadows, the picture and the camera's own overlay. The cameras share one
 * list, scene buffer and painter, so one picture must be done with the list before another fills
 * it. The drawer is process state and runs in the draw phase.
 */
#include "engine/render/rendering.h"

#include "engine/core/phase.h"
#include "engine/host/screen.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/scene_buffer.h"
#include "engine/render/renderer.h"

namespace vandrel {
namespace {

class FrameDrawer {
 public:
  FrameDrawer() {
    AtPhase(Phase::Draw).Add([this] { DrawFrame(); });
  }

  void DrawCamera(Camera& camera);

  Event<> overlay;
  Event<Camera&> worldOverlay;
  DrawStats stats;
  Ref<Camera> spectator;
  bool drawing = false;

 private:
  void DrawFrame();
  Refs<Camera> CamerasInOrder() const;
  void Fill(const View& view, const std::vector<View::Member>& members);
  void BeginPicture(const Camera& camera);

  SceneBuffer scene;
  Painter painter;
  DrawList list;
};

Refs<Camera> FrameDrawer::CamerasInOrder() const {
  Refs<Camera> cameras;
  for (Camera* camera : Camera::AllEnabled()) {
    // With a spectator, cameras that draw to the screen drop out, while those with a target
    // texture stay.
    if (camera->targetTexture || !spectator) cameras.push_back(camera);
  }
  if (spectator) cameras.push_back(spectator);
  // False sorts before true, so cameras with a target texture go first and their textures are
  // ready when the screen's cameras draw. The serial settles equal orders.
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
    return std::tuple(!camera->targetTexture, camera->order, camera->object.Serial());
  });
  return cameras;
}

void FrameDrawer::DrawFrame() {
  stats = {};
  painter.Sweep();
  scene.Prepare();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(true);
  glBindFramebuffer(GL_FRAMEBUFFER, scene.Framebuffer());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  drawing = true;
  for (const Ref<Camera>& camera : CamerasInOrder()) Guarded(camera.Owner(), [&] { DrawCamera(*camera); });
  drawing = false;

  scene.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Screen::Width(), Screen::Height());
  overlay();
}

void FrameDrawer::Fill(const View& view, const std::vector<View::Member>& members) {
  list.Clear();
  list.eye = view.eye;
  for (const View::Member& member : members) {
    // A hook run after culling may have switched this renderer off.
    if (!member.renderer->IsActiveAndEnabled()) continue;
    list.subject = member.subject;
    Guarded(member.renderer.Owner(), [&] { member.renderer->Submit(list); });
  }
  list.Finish();
}

void FrameDrawer::BeginPicture(const Camera& camera) {
  const Texture* target = camera.targetTexture.get();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? GpuTexture::Bind(*target).framebuffer.Name() : scene.Framebuffer());
  const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Vec2(scene.Size().width, scene.Size().height);
  // Both edges are rounded, not the size, so neighbouring viewports meet exactly: a split at 0.5
  // of 1001 pixels falls at 501 for both, leaving widths of 501 and 500.
  const glm::ivec2 corner(glm::round(camera.viewport.min * size));
  const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(camera.viewport.max * size)) - corner, 0);
  glViewport(corner.x, corner.y, extent.x, extent.y);
  glScissor(corner.x, corner.y, extent.x, extent.y);
  // glClear heeds the scissor box but not the viewport, so without this a camera with only a part
  // of the target would wipe the rest.
  if (camera.viewport != Rect{{0, 0}, {1, 1}}) glEnable(GL_SCISSOR_TEST);
  glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
  glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void FrameDrawer::DrawCamera(Camera& camera) {
  const View view(camera);
  const std::vector<View::Member> members = view.Cull();
  // These hooks may draw other cameras, so they all come before this picture touches the list.
  for (const View::Member& member : members) {
    if (member.subject.seen)
      member.renderer->object.Notify([&](Component& component) { component.OnWillRender(camera); });
  }
  Fill(view, members);
  painter.Upload(list);
  glDepthFunc(GL_LEQUAL);
  if (view.worldToShadow) painter.PaintShadows(view, list);
  BeginPicture(camera);
  painter.PaintPicture(view, list, camera.clear == Camera::Clear::Sky);
  list.Clear();
  worldOverlay(camera);
}

}  // namespace

Event<>& Rendering::Overlay() { return ProcessState<FrameDrawer>().overlay; }
Event<Camera&>& Rendering::WorldOverlay() { return ProcessState<FrameDrawer>().worldOverlay; }
DrawStats& Rendering::Stats() { return ProcessState<FrameDrawer>().stats; }
void Rendering::SetSpectator(Ref<Camera> camera) { ProcessState<FrameDrawer>().spectator = camera; }

// A camera is what first brings the drawer to life.
void Camera::OnWake() { ProcessState<FrameDrawer>(); }

void Camera::Render() {
  FrameDrawer& drawer = ProcessState<FrameDrawer>();
  // Takes effect only while a frame is being drawn, as from an `OnWillRender` hook, and only with
  // a target texture.
  if (drawer.drawing && targetTexture) drawer.DrawCamera(*this);
}

}  // namespace vandrel
