/*
 * Runs the game without a window: the caller posts events, moves the clock and asks for single
 * pictures. An OpenGL context is made only for the first picture or for an unusually large screen,
 * so a run that draws nothing at an ordinary size needs no graphics device. For a picture,
 * DrawNextFrame comes first, then RunFrame, in which BeginDrawing uses up the request, and then
 * ReadPixels.
 */
#include "engine/host/offscreen_host.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/fault.h"
#include "engine/input/input_system.h"

namespace vandrel {
namespace {

/// Every device with OpenGL ES 3.0 draws a screen this wide and this high.
constexpr int kSureSize = 2048;

}  // namespace

/// An OpenGL ES context whose screen is a buffer in memory.
struct OffscreenHost::Surface {
  Surface() {
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_RED_SIZE, 8, EGL_DEPTH_SIZE, 24,
        EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    if (eglInitialize(display, nullptr, nullptr) && eglChooseConfig(display, wanted, &config, 1, &count) && count > 0) {
      context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    }
    // The context is made current without a surface, because the limits below can be asked for
    // only through a current context and decide which buffers are allowed.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      throw FatalError("Vandrel needs OpenGL ES 3.0, which this machine does not offer.");
    }
    // The device may make a buffer larger than it can draw, and then fail in the middle of a frame.
    GLint viewport[2] = {}, texture = 0, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    // Each side is held to the tightest limit: a viewport of 32768 with textures and renderbuffers
    // of 16384 allows 16384.
    largest = {std::min({viewport[0], texture, renderbuffer}), std::min({viewport[1], texture, renderbuffer})};
  }

  ~Surface() {
    // The context is released first, since EGL puts off destroying a context or surface that is
    // still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display, buffer);
    eglDestroyContext(display, context);
  }

  void Resize(PixelSize wanted) {
    if (wanted == size) return;
    if (wanted.width > largest.width || wanted.height > largest.height) {
      throw FatalError(fmt::format("The drawing device takes a screen of at most {}x{} pixels, not {}x{}.",
                                   largest.width, largest.height, wanted.width, wanted.height));
    }
    size = wanted;
    const EGLint dimensions[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    // The old buffer is kept until the context has moved to the new one, and is destroyed only
    // then.
    const EGLSurface old = std::exchange(buffer, eglCreatePbufferSurface(display, config, dimensions));
    if (buffer == EGL_NO_SURFACE || !eglMakeCurrent(display, buffer, buffer, context)) {
      throw FatalError("There is no room for a screen that size.");
    }
    if (old != EGL_NO_SURFACE) eglDestroySurface(display, old);
  }

  // The surfaceless platform needs no display server. Field initialisers run before the
  // constructor's body, so the display is there when it starts.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface buffer = EGL_NO_SURFACE;
  PixelSize size;
  PixelSize largest;
};

OffscreenHost::OffscreenHost(PixelSize size, std::string dataDirectory) : size(size) {
  // A screen that the device may not take is refused now, rather than at the first picture.
  if (size.width > kSureSize || size.height > kSureSize) {
    surface = std::make_unique<Surface>();
    surface->Resize(size);
  }
  if (dataDirectory.empty()) {
    temporaryDirectory = std::filesystem::temp_directory_path() / "vandrel-XXXXXX";
    // mkdtemp writes the name it chose over the X's in place, so temporaryDirectory then holds the
    // real path, which the destructor removes.
    if (!mkdtemp(temporaryDirectory.data())) throw FatalError("Cannot create " + temporaryDirectory);
    dataDirectory = temporaryDirectory;
  }
  info.dataDirectory = std::move(dataDirectory);
  info.offscreen = true;
}

OffscreenHost::~OffscreenHost() {
  std::error_code ignored;
  if (!temporaryDirectory.empty()) std::filesystem::remove_all(temporaryDirectory, ignored);
}

Disk& OffscreenHost::GetDisk() {
  // Checked at each call, because both the disk and the info are public and may be replaced
  // between frames.
  if (disk->DataFolderPath() != info.dataDirectory) disk->UseDataFolder(info.dataDirectory);
  return *disk;
}

void OffscreenHost::RunFrame(Application& application, double seconds) {
  now += seconds;
  application.RunFrame();
}

void OffscreenHost::DrawNextFrame() {
  if (!surface) surface = std::make_unique<Surface>();
  surface->Resize(size);
  // Set last, so that a failure above leaves no drawing requested.
  drawNextFrame = true;
}

std::vector<uint8_t> OffscreenHost::ReadPixels() const {
  if (!surface) throw std::logic_error("nothing has been drawn");
  // The size is the buffer's own, as the host's may have been changed since the frame was drawn.
  const auto [width, height] = surface->size;
  const ptrdiff_t row = width * 4;
  std::vector<uint8_t> pixels(row * height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first, so rows trade places from the outside in. With a height
  // of 3, rows 0 and 2 are swapped and the middle one stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
  }
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return pixels;
}

void OffscreenHost::PollEvents(Application& application, InputSystem& input) {
  // The queue is emptied before the first event is posted, so an event added meanwhile waits for
  // the next poll.
  for (InputEvent& event : std::exchange(events, {})) input.Post(std::move(event));
}

void OffscreenHost::SetWindow(PixelSize wanted, bool wantsFullScreen) {
  // Only recorded: ScreenSize goes on reporting the unchanged size, while IsFullScreen does report
  // the new wish.
  requestedSize = wanted;
  fullScreen = wantsFullScreen;
}

}  // namespace vandrel
