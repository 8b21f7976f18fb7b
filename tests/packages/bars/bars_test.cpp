/*
 * Checks three kinds of on-screen display: a row of icons filled from a bar's value, a rectangle
 * that follows an object in the world, and short numbers that float over a target. Each test sets
 * values or moves objects, runs frames so that the widgets catch up, and then reads fill amounts,
 * positions, alpha or label texts.
 */
#include "engine/render/camera.h"
#include "packages/bars/floating_numbers.h"
#include "packages/bars/screen_follower.h"
#include "packages/bars/value_bar.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

using BarsTest = WidgetTest;

TEST_F(BarsTest, HeartsEmptyOneAfterAnotherAndFollowTheirCount) {
  Object& row = AddRect(screen, "Hearts").object;
  ValueBar& bar = row.Add<ValueBar>();
  IconRow& hearts = row.Add<IconRow>();
  hearts.buildIcon = [](Object& cell) -> Image& { return cell.Add<Image>(); };
  // Sets count and value together and runs one frame before reading, so a changed count must have
  // its new icons by then.
  const auto fills = [&](int count, int value) {
    hearts.repeatCount = count;
    bar.SetValue(value);
    RunFrames();
    std::vector<float> amounts;
    for (const Ref<Image>& image : row.GetAllInChildren<Image>()) amounts.push_back(image->fillAmount);
    return amounts;
  };
  // Half full over three icons is 1.5 icons: 1, 0.5 and 0. Below, 250 is held at full and -5 at
  // empty.
  EXPECT_EQ(fills(3, 50), (std::vector<float>{1, 0.5f, 0}));
  EXPECT_EQ(fills(4, 250), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(fills(2, -5), (std::vector<float>{0, 0}));
}

TEST_F(BarsTest, AFollowerSitsOverItsTargetAndVanishesBehindTheCamera) {
  const Camera& camera = Make<Camera>({0, 0, -10});
  UiRect& rect = AddRect(screen, "Bar", Place::Sized(10, 10));
  ScreenFollower& follower = rect.object.Add<ScreenFollower>();
  follower.target = Scenes::Active().Create("Sheep", {3, 0, 0});
  follower.offset = kUp;
  host.size = {800, 600};
  RunFrames();
  EXPECT_LT(Distance(rect.ScreenPosition(), Vec2(camera.WorldToScreenPoint({3, 1, 0}))), 0.1f);
  EXPECT_EQ(rect.object.Get<CanvasGroup>()->alpha, 1);
  // The camera stands at z -10 and looks along +z, so z -20 is behind it. The rectangle is hidden
  // through alpha.
  follower.target->SetPosition({0, 0, -20});
  RunFrames();
  EXPECT_EQ(rect.object.Get<CanvasGroup>()->alpha, 0);
}

TEST_F(BarsTest, NumbersAreShortCappedAndOutliveTheirTarget) {
  // Rounding can carry a number into the next unit: 999.7 becomes 1K rather than 1000, and 999999
  // becomes 1M rather than 1000K.
  const std::pair<float, const char*> kForms[] = {{0, "0"},       {33.4f, "33"},  {999, "999"},  {999.7f, "1K"},
                                                  {1250, "1.3K"}, {35200, "35K"}, {999999, "1M"}};
  for (const auto& [value, form] : kForms) EXPECT_EQ(FloatingNumbers::ShortForm(value), form);

  FloatingNumbers& numbers = screen.Add<FloatingNumbers>();
  numbers.limit = 2;
  Object& sheep = Scenes::Active().Create("Sheep");
  for (const char* text : {"1", "2", "3"}) {
    numbers.AddText(text, sheep);
    RunFrames();
  }
  sheep.Destroy();
  RunFrames();
  std::vector<std::string> shown;
  for (const Ref<Text>& label : screen.GetAllInChildren<Text>()) shown.push_back(label->text);
  // With a limit of 2 the third text pushes out "1". The newest label comes first, and both remain
  // after the sheep is gone.
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2"}));
  RunSeconds(1);
  EXPECT_TRUE(screen.GetAllInChildren<Text>().empty());
}

}  // namespace
}  // namespace vandrel
