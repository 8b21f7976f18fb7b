#include "content/art/lettering.h"

namespace vandrel {
namespace {

constexpr int kRows = 5, kColumns = 3, kAdvance = 4;
/// One digit for each row from the top; its bits are the row's cells from the left.
constexpr std::string_view kGlyphs[] = {"75755", "65656", "74447", "65556", "74647", "74644", "74557", "55755", "72227",
                                        "11157", "55655", "44447", "57755", "75555", "75557", "75744", "75571", "75655",
                                        "74717", "72222", "55557", "55552", "55775", "55255", "55722", "71247"};

}  // namespace

Piece Lettering(Model& model, std::string_view text, Vec3 center, float height, Color color) {
  const float cell = height / kRows;
  // Read from +z, a line runs toward -x.
  Vec3 topLeft = center + Vec3((text.size() * kAdvance - 1) * cell / 2, height / 2, 0);
  const auto addGlyph = [&](std::string_view glyph) {
    for (int column = 0; column < kColumns; ++column) {
      const auto filled = [&](int row) { return row < kRows && ((glyph[row] - '0') >> (kColumns - 1 - column) & 1); };
      for (int row = 0, end = 0; row < kRows; row = ++end) {
        while (filled(end)) ++end;
        if (end == row) continue;
        model.Panel(topLeft - Vec3(column + 0.5f, (row + end) / 2.f, 0) * cell, Vec2(1, end - row) * cell, kForward,
                    color);
      }
    }
  };
  return model.Group([&] {
    for (char letter : text) {
      if (letter >= 'A' && letter <= 'Z') addGlyph(kGlyphs[letter - 'A']);
      topLeft.x -= kAdvance * cell;
    }
  });
}

}  // namespace vandrel
