/*
 * Checks where widgets end up on the screen, and how text is wrapped, shrunk and shaped into
 * glyphs. The layout tests change a place, a size or the screen and compare rectangles straight
 * away without running a frame, so a rectangle that is asked for has to reflect the latest change.
 * The text tests share one Text widget that is given new words, room and language for each case.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/typesetter.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

using UiLayoutTest = WidgetTest;

// Allows 0.01 for rounding. A wrong lower corner is reported first and hides a wrong upper one.
testing::AssertionResult LiesAt(const UiRect& rect, Vec2 min, Vec2 max) {
  const Rect actual = rect.ScreenRect();
  const testing::AssertionResult low = Near(Vec3(actual.min, 0), Vec3(min, 0), 0.01f);
  return low ? Near(Vec3(actual.max, 0), Vec3(max, 0), 0.01f) : low;
}

TEST_F(UiLayoutTest, AnchoredWidgetsKeepTheirCornerAndScaleAtEveryScreenShape) {
  UiRect& corner = AddRect(screen, "Corner", Place::At(Anchor::TopRight, {-20, -10}, {100, 50}));
  const UiRect& inset = AddRect(screen, "Inset", Place::Inset(10, 20, 30, 40));
  // On a screen of 1280 by 720 the right edge is 1280 - 20 = 1260 and the top 720 - 10 = 710.
  EXPECT_TRUE(LiesAt(corner, {1160, 660}, {1260, 710}));
  // The insets go left, top, right, bottom: 1280 - 30 = 1250 and 720 - 20 = 700.
  EXPECT_TRUE(LiesAt(inset, {10, 40}, {1250, 700}));

  host.size = {640, 480};  // The width decides.
  // The smaller ratio is the scale: 640 / 1280 = 0.5 against 480 / 720 = 0.67, so the widget
  // measures 50 by 25.
  EXPECT_TRUE(LiesAt(corner, {580, 450}, {630, 475}));
  host.size = {3360, 1440};  // The height decides.
  EXPECT_TRUE(LiesAt(corner, {3120, 1320}, {3320, 1420}));

  // The position is that of the top right corner, by which the widget is anchored. The scale is
  // still 2, so it extends 200 to the left and 100 down.
  corner.SetScreenPosition({500, 400});
  EXPECT_TRUE(LiesAt(corner, {300, 300}, {500, 400}));
}

TEST_F(UiLayoutTest, AColumnSharesWhatIsLeftAndCanFitItsContent) {
  UiRect& column = AddRect(screen, "Column", Box(0, 0, 200, 400));
  StackLayout& stack = column.object.Add<StackLayout>();
  stack.padding = {10, 20};
  stack.spacing = 5;
  const UiRect& head = AddRect(column.object, "Head", Place::Sized(0, 50));
  UiRect& body = AddRect(column.object, "Body");
  const UiRect& foot = AddRect(column.object, "Foot", Place::Sized(60, 30));
  EXPECT_TRUE(LiesAt(head, {10, 330}, {190, 380}));
  // The body gets what the others leave: 400 - 2 * 20 padding - 50 - 30 - 2 * 5 spacing = 270. A
  // width of 0 stretches to the column, while the foot keeps its 60 and is centred.
  EXPECT_TRUE(LiesAt(body, {10, 55}, {190, 325}));
  EXPECT_TRUE(LiesAt(foot, {70, 20}, {130, 50}));

  body.object.SetActive(false);
  column.size.y = kFit;
  // The inactive body takes neither room nor a gap: 20 + 50 + 5 + 30 + 20 = 125.
  EXPECT_TRUE(LiesAt(column, {0, 0}, {200, 125}));
  EXPECT_TRUE(LiesAt(head, {10, 55}, {190, 105}));
}

class TypesettingTest : public WidgetTest {
 protected:
  // The result is a reference into the shared widget, so read or copy what is needed before the
  // next call.
  const TextBlock& Set(std::string words, Vec2 room = {1000, 200}, std::string language = "") {
    text.text = std::move(words);
    text.language = std::move(language);
    text.object.Get<UiRect>()->size = room;
    return text.Block();
  }

  Text& text = AddRect(screen, "Text", Box(0, 0, 1, 1)).object.Add<Text>();
};

TEST_F(TypesettingTest, WrapsAtWordsThenShrinksAndSaysWhenItCannotFit) {
  const float oneLine = Set("deer crossing").size.x;
  EXPECT_EQ(Set("deer crossing", {oneLine - 1, 200}).lines, 2);
  // Two lines fit the height, so wrapping was enough and the font keeps its size.
  EXPECT_EQ(text.Block().fontSize, text.fontSize);
  EXPECT_EQ(Set("deer\ncrossing").lines, 2);

  // With a height of 36 the words are shrunk onto one line instead of being wrapped.
  const TextBlock& shrunk = Set("deer crossing", {oneLine * 0.8f, 36});
  EXPECT_TRUE(shrunk.fits && shrunk.lines == 1 && shrunk.size.x <= oneLine * 0.8f);
  EXPECT_FALSE(Set("deer crossing", {20, 10}).fits);

  // Scripts without spaces wrap too.
  for (const char* sentence : {"ごく普通の鹿が街へ向かう", "กวางธรรมดาตัวหนึ่งมุ่งหน้าเข้าเมือง"}) {
    const TextBlock& block = Set(sentence, {120, 300});
    EXPECT_TRUE(block.fits && block.lines > 1) << sentence;
  }
}

TEST_F(TypesettingTest, ShapesEachScriptInItsOwnFont) {
  const std::pair<const char*, const char*> hanFonts[] = {{"ja", "JP"}, {"zh-TW", "TC"}, {"zh-CN", "SC"}, {"ko", "KR"}};
  for (const auto& [language, suffix] : hanFonts) {
    // The Han sign is the same character in each round, so the language alone picks its font,
    // while the A stays in the Latin one.
    const TextBlock& block = Set("A直", {1000, 200}, language);
    EXPECT_EQ(block.glyphs.at(0).font->Family(), "Noto Sans");
    EXPECT_TRUE(block.glyphs.at(1).font->Family().ends_with(suffix)) << language;
  }

  // Three letters join into one sign, and a short i is written before its consonant.
  EXPECT_EQ(Set("क्ष").glyphs.size(), 1u);
  const uint32_t consonant = Set("क").glyphs.at(0).id;
  EXPECT_EQ(Set("कि").glyphs.at(1).id, consonant);

  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape.
  EXPECT_EQ(Set("a\xff"
                "b")
                .glyphs.size(),
            3u)
      << "a broken byte costs one sign";
}

}  // namespace
}  // namespace vandrel
