/*
 * Draws widgets and compares the pixels read back from the host's frame. A test builds its scene,
 * calls Draw to refresh the fixture's copy of the pixels, and samples that copy in coordinates
 * that count from the bottom left, as the widget boxes do. After a change to the scene the samples
 * still show the former frame until Draw is called again.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/ui/text.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class UiDrawingTest : public WidgetTest {
 protected:
  void Draw() {
    // The frame has to be asked for before it runs, or ReadPixels would have no new picture to
    // copy.
    host.DrawNextFrame();
    RunFrames();
    pixels = host.ReadPixels();
  }

  /// From the bottom left.
  Vec3 At(int x, int y) const {
    // Rows are stored from the top and a pixel takes four bytes, so y is turned over: at a height
    // of 720, y = 0 reads row 719.
    const uint8_t* pixel = &pixels.at(((host.size.height - 1 - y) * host.size.width + x) * 4);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255;
  }

  int CountWhite() const {
    int count = 0;
    // Three full channels add up to 765, so 750 allows for slight rounding but leaves out greys
    // and pure colours.
    for (size_t i = 0; i < pixels.size(); i += 4) count += pixels[i] + pixels[i + 1] + pixels[i + 2] > 750;
    return count;
  }

  std::vector<uint8_t> pixels;
};

TEST_F(UiDrawingTest, ShapesFillsSpritesAndTextAreBatched) {
  Solid(screen, {}).color = kBlack;
  Solid(screen, Box(0, 0, 100, 100)).cornerRadius = 40;
  // Fills from x = 200 to 230, which the samples at 225 and 235 straddle.
  Solid(screen, Box(200, 0, 100, 100)).fillAmount = 0.3f;
  Image& dial = Solid(screen, Box(400, 0, 100, 100));
  dial.fill = Image::Fill::Clockwise;
  // The sweep starts at the top, so a quarter covers the upper right of the box, and the upper
  // left stays empty.
  dial.fillAmount = 0.25f;
  Solid(screen, Box(600, 0, 100, 100)).sprite =
      std::make_shared<Sprite>(Sprite::Shaded(16, 16, [](Vec2 at) { return at.y > 0.5f ? kRed : kBlue; }));
  Solid(screen, Box(800, 0, 100, 100)).object.Add<CanvasGroup>().alpha = 0.5f;
  Text& bar = AddRect(screen, "Text", Box(0, 300, 400, 400)).object.Add<Text>();
  bar.text = "I";
  bar.fontSize = 200;
  Draw();

  // The direction vectors serve as colours here: kRight is red (1, 0, 0) and kForward is blue (0,
  // 0, 1).
  const struct {
    const char* what;
    int x, y;
    Vec3 color;
  } kExpected[] = {
      {"rounded body", 50, 3, kOne},   {"rounded corner", 3, 3, kZero},      {"filled part", 225, 50, kOne},
      {"empty part", 235, 50, kZero},  {"first quarter", 495, 95, kOne},     {"last quarter", 425, 75, kZero},
      {"sprite top", 650, 90, kRight}, {"sprite bottom", 650, 10, kForward}, {"faded", 850, 50, Vec3(0.5f)},
      {"letter", 200, 500, kOne},      {"beside it", 260, 500, kZero}};
  for (const auto& point : kExpected) EXPECT_TRUE(Near(At(point.x, point.y), point.color, 0.02f)) << point.what;
  EXPECT_EQ(Rendering::Stats().draws, 2) << "the backdrop, then all the rest";
}

TEST_F(UiDrawingTest, AClipCutsItsChildrenOnly) {
  Solid(screen, {}).color = kBlack;
  Object& window = AddRect(screen, "Window", Box(100, 100, 50, 20)).object;
  window.Add<UiClip>();
  // Reaches past the window on every side, so the clip leaves 50 * 20 = 1000 white pixels of it.
  // The square outside the window adds its 100 uncut.
  Solid(window, Place::Fill(-200));
  Solid(screen, Box(600, 600, 10, 10));
  Draw();
  EXPECT_EQ(CountWhite(), 50 * 20 + 10 * 10);
}

TEST_F(UiDrawingTest, SpritesStillShowAfterTheAtlasHasFilledUp) {
  Image& image = Solid(screen, Box(0, 0, 700, 700));
  // Each round has its own grey, from 40 to 240, so a picture left over from the round before
  // would be noticed.
  for (int i = 1; i <= 6; ++i) {
    const uint8_t grey = i * 40;
    image.sprite = std::make_shared<Sprite>(900, 900, [=] {
      Sprite::Pixels bytes(900 * 900 * 4, grey);
      // The fill set the alpha bytes to grey as well; they are made opaque so that the background
      // does not mix into the sample.
      for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
      return bytes;
    });
    Draw();
    EXPECT_TRUE(Near(At(350, 350), Vec3(grey / 255.f), 0.02f)) << i;
  }
}

TEST_F(UiDrawingTest, ASignIsHiddenByWhatStandsBeforeItAndHasNoBack) {
  Camera& camera = Make<Camera>({0, 0, -5});
  camera.clear = Camera::Clear::Color;
  Canvas& sign = Make<Canvas>();
  sign.mode = Canvas::Mode::World;
  sign.referenceSize = {400, 200};
  Solid(sign.object, {}).color = kBlue;
  Solid(sign.object, Place::At(Anchor::Left, {}, {100, 0})).color = kRed;

  const auto wall = std::make_shared<Mesh>();
  // The triangle stands at z = -1, between the camera and the sign. The line of sight to x = 1.5
  // on the sign crosses it at 1.5 * 4 / 5 = 1.2, right of its edge at 0.5, while the one to x = 0
  // passes beside it.
  wall->positions = {{0.5f, -9, -1}, {0.5f, 9, -1}, {9, 0, -1}};
  wall->colors.assign(3, kBlack);
  wall->slots = {{0, 1, 2}};
  wall->RecalculateNormals();
  wall->RecalculateBounds();
  Make<MeshRenderer>().mesh = wall;

  const auto at = [&](float x) { return At(camera.WorldToScreenPoint({x, 0, 0}).x, 360); };
  Draw();
  EXPECT_TRUE(Near(at(-1.5f), kRight, 0.02f));
  EXPECT_TRUE(Near(at(0), kForward, 0.02f));
  // It is enough that the sign's blue does not show through; the wall's own shade is left open.
  EXPECT_LT(at(1.5f).b, 0.2f);

  // The half turn shows the camera the sign's back, which is not drawn. Billboard mode then faces
  // the camera despite this rotation, with the red strip on the left again.
  sign.object.SetEulerAngles({0, 180, 0});
  Draw();
  EXPECT_TRUE(Near(at(0), kZero, 0.02f));
  sign.mode = Canvas::Mode::Billboard;
  Draw();
  EXPECT_TRUE(Near(at(-1.5f), kRight, 0.02f));
}

}  // namespace
}  // namespace vandrel
