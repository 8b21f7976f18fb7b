/*
 * Copies finished frames out of the screen's framebuffer and turns textures into JPEG bytes.
 * `CaptureScreen` queues an empty optional that the caller shares, and the photographer fills it
 * in the draw phase, after the frame drawer has had its turn.
 */
#include "engine/render/screenshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/host/screen.h"
#include "engine/render/gl/gl.h"
#include "engine/render/rendering.h"

namespace vandrel {
namespace {

struct Photographer {
  Photographer() {
    Rendering::Stats();  // Brings the drawer to life first, so that its turn comes before this one.
    AtPhase(Phase::Draw).Add([this] { Shoot(); });
  }

  void Shoot() {
    // The queue is emptied as it is taken, so each request is filled once.
    for (const auto& request : std::exchange(requests, {})) {
      Texture& picture = request->emplace(Screen::Width(), Screen::Height());
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.EditBytes().data());
    }
  }

  std::vector<std::shared_ptr<std::optional<Texture>>> requests;
};

}  // namespace

std::shared_ptr<const std::optional<Texture>> CaptureScreen() {
  return ProcessState<Photographer>().requests.emplace_back(std::make_shared<std::optional<Texture>>());
}

std::string EncodeJpeg(const Texture& texture) {
  constexpr int kQuality = 85;
  if (texture.GetFormat() != Texture::Format::Rgba) throw std::invalid_argument("the texture has no colours to encode");
  std::string file;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  // The texture's bottom row comes first but a JPEG starts at the top, hence the flip. The setting
  // is global to the library, so it is put back for other writers.
  stbi_flip_vertically_on_write(true);
  stbi_write_jpg_to_func(append, &file, texture.Width(), texture.Height(), 4, texture.Bytes().data(), kQuality);
  stbi_flip_vertically_on_write(false);
  return file;
}

}  // namespace vandrel
