/*
 * Plays the hospital ending, the credits and the promotional tour in real scenes and checks what a
 * player would see and where each one leads. The tests drive a PlayThrough with text commands and
 * waits, then read the live components, here mostly through Ending() and Roll(). Control runs from
 * the hospital's timeline to the credit roll, whose buttons lead to the title. The title in turn
 * starts the tour when left idle, and the tour ends at the city or back at the title.
 */
#include "combat/enemies/enemy_controller.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/language/language_utility.h"
#include "packages/localization/localization.h"
#include "packages/timeline/timeline.h"
#include "play/play_through.h"
#include "vehicles/traffic/node_route.h"
#include "world/ending/credit_scroller2.h"
#include "world/ending/hospital.h"

namespace vandrel {
namespace {

// Looks the component up anew at each call, so a test may load a scene between two uses. The
// result is dereferenced unchecked: the current scene must hold a Hospital.
Hospital& Ending() { return *Find<Hospital>(); }
CreditScroller2& Roll() { return *Find<CreditScroller2>(); }

TEST(Hospital, TheFirstEndingCannotBeSkippedAndItsCreditsLeadToTheTitle) {
  PlayThrough game{{.scene = "Hospital"}};
  game.Wait(1);
  // The ending runs while the game's own time stands still, so its progress has to be read from
  // the timeline's Time().
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Ending().isTimelinePlaying);
  game.Do("key Escape");
  game.Wait(0.5);
  // Only 1.5 seconds have been waited, so a timeline that ignored the key is still short of 3.
  EXPECT_LT(Ending().ending->Time(), 3) << "Menu does nothing before the ending has been seen";

  ASSERT_TRUE(game.WaitUntil([] { return Roll().isStarted; }, 50));
  // The title card and the pause take three seconds each after kCreditsTime; the 0.1 allows for
  // the frame on which the start is noticed.
  EXPECT_GE(Ending().ending->Time(), Hospital::kCreditsTime + 3 + 3 - 0.1f) << "after the title card and the pause";
  EXPECT_TRUE(Roll().hospitalImage->ActiveSelf());
  ASSERT_TRUE(game.WaitUntil([] { return Roll().ButtonParent->ActiveSelf(); }, 2.5));
  game.Do("click Faster");
  EXPECT_TRUE(Roll().isFast);
  ASSERT_TRUE(game.WaitUntil([] { return Roll().isFin; }, 15)) << "five times as fast";
  game.Do("click \"To Title\"");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Title"; }, 10));
}

TEST(Hospital, ASkipJumpsToTheCreditsOnce) {
  PlayThrough game{{.scene = "Hospital"}};
  game.Wait(2);
  Ending().SkipTimeline();
  EXPECT_NEAR(Ending().ending->Time(), Hospital::kCreditsTime, 0.001f);
  game.Wait(1);
  Ending().SkipTimeline();
  // A second has passed since the first skip, so the timeline stands near kCreditsTime + 1. A skip
  // that worked twice would have thrown it back to kCreditsTime, below this bound.
  EXPECT_GT(Ending().ending->Time(), Hospital::kCreditsTime + 0.5f) << "a later skip does nothing";
  ASSERT_TRUE(game.WaitUntil([] { return Roll().isStarted; }, 7));
}

TEST(Hospital, TheBlindRollsUpAsThePatientWakesAndStaysUpAfterASkip) {
  PlayThrough game{{.scene = "Hospital"}};
  // Finds the blind by name at each call, because the scene is loaded a second time further down
  // and the first blind goes with it.
  const auto height = [] { return FindNamed("Blind")->Position().y; };
  game.Wait(1);
  const float down = height();
  ASSERT_TRUE(game.WaitUntil([] { return Ending().ending->Time() > 17.5f; }, 20));
  EXPECT_GT(height(), down + 0.1f) << "rising";
  ASSERT_TRUE(game.WaitUntil([] { return Ending().ending->Time() > 21; }, 5));
  EXPECT_NEAR(height(), down + 1.4f, 0.01f);

  game.Do("load Hospital");
  game.Wait(2);
  EXPECT_NEAR(height(), down, 0.01f);
  // Skipping jumps over the blind's rise, yet it must end 1.4 up, just as when the rise is watched
  // to its end.
  Ending().SkipTimeline();
  game.Wait(0.1);
  EXPECT_NEAR(height(), down + 1.4f, 0.01f);
}

TEST(Hospital, TheBedsideTableIsLaidEitherWayRound) {
  PlayThrough game{{.scene = "Hospital"}};
  int mirrored = 0, plain = 0;
  for (int visit = 0; visit < 8; ++visit) {
    if (visit > 0) game.Do("load Hospital");
    game.Wait(0.5);
    const Vec3 scale = FindNamed("Table")->LocalScale();
    // Only x may be negated: the table is mirrored by a scale of -1 along x and keeps its size.
    EXPECT_EQ(Vec3(std::abs(scale.x), scale.y, scale.z), kOne);
    ++(scale.x < 0 ? mirrored : plain);
  }
  // If both ways are equally likely and visits independent, eight visits come out all alike about
  // once in 128 runs.
  EXPECT_GT(mirrored, 0);
  EXPECT_GT(plain, 0);
}

TEST(Hospital, ComingBackToTheGameDuringTheEndingGoesStraightToTheCredits) {
  PlayThrough game{{.scene = "Hospital"}};
  game.Wait(4);
  game.Do("background");
  game.Do("foreground");
  game.Wait(0.2);
  EXPECT_FALSE(Ending().isTimelinePlaying);
  EXPECT_EQ(Time::Scale(), 1);
  // After a plain skip the roll still waits for the title card and the pause; here it must have
  // started within 0.2 seconds of the return.
  EXPECT_TRUE(Roll().isStarted);
  ASSERT_TRUE(game.WaitUntil([] { return Roll().ButtonParent->ActiveSelf(); }, 2.5));
}

TEST(Credits, TheRollStartsByItselfWithoutATitleCard) {
  PlayThrough game{{.scene = "Credits"}};
  game.Wait(0.5);
  EXPECT_TRUE(Roll().isStarted);
  EXPECT_FALSE(Roll().title->ActiveSelf());
  ASSERT_TRUE(game.WaitUntil([] { return Roll().ButtonParent->ActiveSelf(); }, 2.5));
}

TEST(Credits, TheCastComesByNameBetweenTheDeerAndThePatient) {
  PlayThrough game{{.scene = "Credits"}};
  game.Wait(0.5);
  std::vector<std::string> roles;
  std::vector<float> heights;
  for (const Ref<Object>& line : FindNamed("Cast")->Children()) {
    roles.push_back(line->Name());
    heights.push_back(line->Get<UiRect>()->ScreenRect().Center().y);
  }
  // At least four lines leave two or more between the first and the last, without which the check
  // of their order would prove nothing.
  ASSERT_GT(roles.size(), 3u);
  EXPECT_EQ(roles.front(), LanguageTextUtility::GetTermTextCurrentLanguage("credits.deer"));
  EXPECT_EQ(roles.back(), LanguageTextUtility::GetTermTextCurrentLanguage("credits.patient"));
  EXPECT_TRUE(std::ranges::is_sorted(roles.begin() + 1, roles.end() - 1));
  // Finds the first line that is not strictly higher on the screen than the next, y growing
  // upward. Heights of 300, 260, 260 would stop at the equal pair; reaching the end means that
  // each line is below the one before.
  EXPECT_TRUE(std::ranges::adjacent_find(heights, std::less_equal()) == heights.end())
      << "shown top to bottom in that order";
  EXPECT_EQ(game.State()["music"].Text(), "Jukebox") << "the roll's own music wins";
}

}  // namespace
}  // namespace vandrel

namespace vandrel {
namespace {

/// The words of the tour's only prompt and the key that it names.
std::pair<std::string, std::string> TourPrompt() {
  // Both texts sit in an object called "Label", one directly under the prompt and one under its
  // "Key", so each is looked up from its own parent.
  const Ref<Object> prompt = FindNamed("PV Overlay")->FindChild("Play");
  return {prompt->FindChild("Label")->Get<Text>()->text,
          prompt->FindDescendant("Key")->FindChild("Label")->Get<Text>()->text};
}

TEST(PromotionalVideo, AnIdleTitleShowsTheTourAndMenuLeavesItForTheCity) {
  PlayThrough game;
  game.Wait(59);
  EXPECT_EQ(game.State()["scene"].Text(), "Title");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "PV Scene"; }, 8));
  game.Wait(10);
  EXPECT_TRUE(Find<Timeline>()->IsPlaying());
  // The prompt says where its key leads, and not what the title's own start button says.
  const auto [words, key] = TourPrompt();
  EXPECT_EQ(key, "Esc");
  EXPECT_EQ(words, Localization::Translate("title.playInTown"));
  EXPECT_NE(words, Localization::Translate("title.start"));
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "City Future"; }, 15));
}

TEST(PromotionalVideo, AFingerLeavesItForTheCityToo) {
  PlayThrough game{{.scene = "PV Scene"}};
  game.Wait(1);
  game.Do("click \"Pause Button\"");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "City Future"; }, 15));
}

TEST(PromotionalVideo, TheTourFindsTheTownGoingAboutItsDay) {
  PlayThrough game{{.scene = "PV Scene"}};
  game.Wait(1);
  // How many of them have gone more than `metres` in two seconds.
  const auto goers = [&](const auto& things, float metres) {
    // Positions are copied before the wait and compared after it, so each call plays two more
    // seconds. The comparison adds 0 or 1 per thing, measured in a straight line from where it
    // was.
    std::vector<Vec3> were;
    for (const auto& thing : things) were.push_back(thing->object.Position());
    game.Wait(2);
    size_t went = 0;
    for (size_t i = 0; i < things.size(); ++i) went += Distance(things[i]->object.Position(), were[i]) > metres;
    return went;
  };
  const auto people = FindAll<EnemyController>();
  const auto traffic = FindAll<NodeRoute>();
  EXPECT_GE(people.size(), 20u);
  EXPECT_GE(traffic.size(), 6u);
  EXPECT_GE(goers(people, 1), people.size() / 2) << "people stroll";
  EXPECT_GE(goers(traffic, 3), traffic.size() / 2) << "traffic drives";

  const Ref<Object> deer = FindNamed("Deer");
  ASSERT_TRUE(deer);
  const Object& lens = Camera::Main()->object;
  EXPECT_LT(Angle(lens.Forward(), deer->Position() - lens.Position()), 15) << "the opening shot is of the deer";
}

/// The plaza's props, the parked scooter among them, are neither in front of the deer nor in its way as it walks.
TEST(PromotionalVideo, TheOpeningShotSeesTheDeerWalkPastThePlazasProps) {
  PlayThrough game{{.scene = "PV Scene"}};
  game.Wait(0.1);
  const Ref<Object> deer = FindNamed("Deer");
  ASSERT_TRUE(deer);
  std::vector<std::pair<std::string, Bounds>> props;
  for (const Ref<Renderer>& part : FindAll<Renderer>()) {
    const Bounds box = part->WorldBounds();
    const Vec3 size = box.Size();
    // Leaves out ground and buildings, whose large boxes could enclose the camera or the deer
    // without hiding anything.
    const bool small = Max(size.x, Max(size.y, size.z)) < 4;
    const bool nearby = Length(Flat(box.Center() - deer->Position())) < 25;
    // The deer's own parts must go, since the sight line ends inside them; people are left out
    // because they move while the boxes are taken once.
    if (small && nearby && !part->object.GetInParent<EnemyController>() && !part->object.IsChildOf(*deer)) {
      props.emplace_back(part->object.Path(), box);
    }
  }
  // With no props found the loops below would pass without checking anything.
  ASSERT_FALSE(props.empty());
  for (int step = 0; step < 24; ++step) {
    game.Wait(0.25);
    const Vec3 eye = Camera::Main()->object.Position(), feet = deer->Position(), subject = feet + kUp;
    for (const auto& [name, box] : props) {
      EXPECT_FALSE(box.Contains(feet + kUp * 0.3f)) << name << " at step " << step;
      // Samples 41 points from the camera to one metre above the deer's feet; at 20 metres they
      // are half a metre apart. ASSERT ends the test at the first hit rather than reporting
      // neighbouring points too.
      for (int i = 0; i <= 40; ++i) ASSERT_FALSE(box.Contains(Lerp(eye, subject, i / 40.f))) << name << " at " << step;
    }
  }
}

TEST(PromotionalVideo, TheTourEndsBackAtTheTitle) {
  PlayThrough game{{.scene = "PV Scene"}};
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Title"; }, 75));
}

}  // namespace
}  // namespace vandrel
