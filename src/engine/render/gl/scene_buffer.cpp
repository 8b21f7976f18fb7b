/*
 * Chooses the size and sample count that the world is drawn at, and carries the result to the
 * screen. `Prepare` runs before drawing and rebuilds the buffers only when something has changed;
 * `Resolve` runs after it. When neither scaling nor anti-aliasing is wanted, no buffers are made
 * and drawing goes straight to framebuffer 0.
 */
#include "engine/render/gl/scene_buffer.h"

#include "engine/host/screen.h"
#include "engine/render/view.h"

namespace vandrel {
namespace {

constexpr float kLeastScale = 0.1f;

/// Without a graphics card, anti-aliasing would halve the frame rate.
bool IsTooSlowToAntiAlias() {
  // llvmpipe is Mesa's software renderer. The query needs a current context.
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return !Host::Current().Info().offscreen && device.find("llvmpipe") != std::string_view::npos;
}

// Works on whichever framebuffer is bound, so bind the right one first. With 0 samples the storage
// is an ordinary single-sampled one.
void Attach(GlRenderbuffer& buffer, GLenum attachment, GLenum format, PixelSize size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void Copy(GLuint from, PixelSize fromSize, GLuint to, PixelSize toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.width, fromSize.height, 0, 0, toSize.width, toSize.height, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void SceneBuffer::Prepare() {
  const QualityTier& tier = QualityTier::Current();
  const float scale = Clamp(Quality().renderScale, kLeastScale, 1);
  const PixelSize wantedScreen = Host::Current().ScreenSize();
  // Rounded up, so a screen with any pixels never gets an empty buffer: 1005 at scale 0.5 becomes
  // 503.
  const PixelSize wanted{CeilToInt(wantedScreen.width * scale), CeilToInt(wantedScreen.height * scale)};
  const int wantedSamples = IsTooSlowToAntiAlias() ? 0 : tier.samples;
  if (wantedScreen == screen && wanted == size && wantedSamples == samples) return;
  *this = {};
  // The reset has swapped the old OpenGL objects into a temporary, which deleted them, so
  // everything is recorded and built afresh from here.
  screen = wantedScreen;
  size = wanted;
  samples = wantedSamples;
  if (IsScreen()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, drawn.Name());
  Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  // Without samples, `Resolve` can stretch the drawn buffer directly.
  if (samples == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, resolved.Name());
  Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
}

void SceneBuffer::Resolve() {
  if (IsScreen()) return;
  // Samples can only be merged into a buffer of the same size and format, which the screen need not be.
  if (samples > 0) Copy(drawn.Name(), size, resolved.Name(), size);
  // Merging and stretching are separate steps; this one may change the size.
  Copy(samples > 0 ? resolved.Name() : drawn.Name(), size, 0, screen);
}

}  // namespace vandrel
