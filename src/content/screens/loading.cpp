// The cover of a scene that is being left, and the loading scene: the same picture, still and moving.

#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/ui/widgets/slider.h"
#include "framework/load_scene_acync.h"
#include "framework/scene_changer.h"

namespace vandrel {
namespace {

constexpr float kFigureSize = 220;
constexpr float kNeckWidth = 38;
/// The neck's length at rest, and how much longer a full bar makes it.
constexpr float kRestingNeck = 240;
constexpr float kStretch = 300;
constexpr Vec2 kShoulder{-220, 36};
// Comes to {46, 74}: the resting neck ends at x = -220 + 240 = 20, and the head sits 26 further on
// and 38 higher. A full bar ends the neck at 320 and the clip takes the head to 346, so the head
// is 26 ahead at both ends.
constexpr Vec3 kRestingHead{kShoulder.x + kRestingNeck + 26, kShoulder.y + 38, 0};

Sprite Body() {
  Drawing body;
  body.Ink(Palette::Brown).Line({{30, 55}, {33, 72}, {31, 90}}, 6).Line({{66, 55}, {72, 73}, {70, 90}}, 6);
  body.Ink(Palette::Fawn).Line({{21, 50}, {15, 71}, {17, 90}}, 7).Line({{62, 52}, {59, 73}, {57, 90}}, 7);
  body.Ink(Palette::DarkBrown);
  for (float hoof : {17.f, 31.f, 57.f, 70.f}) body.Box({hoof - 4, 88}, {hoof + 4.5f, 95}, 1.5f);
  body.Ink(Palette::White).Oval({8, 28}, {5, 9}, -30);
  body.Ink(Palette::Fawn).Line({{27, 45}, {63, 43}}, 34);
  body.Ink(Palette::Cream).Oval({44, 58}, {17, 3.5f});
  for (Vec2 spot : {Vec2{24, 37}, {35, 34}, {47, 36}, {31, 44}, {42, 44}, {57, 34}}) body.Disc(spot, 2.2f);
  return body.ToSprite(384);
}

Sprite Head() {
  Drawing head;
  head.Ink(Palette::Cream).Line({{44, 54}, {39, 36}, {28, 24}, {26, 10}}, 4.5f).Line({{39, 36}, {45, 22}}, 4);
  head.Line({{32, 28}, {17, 25}}, 4).Line({{51, 54}, {55, 37}, {65, 25}, {66, 11}}, 4.5f).Line({{58, 33}, {73, 32}}, 4);
  head.Ink(Palette::Brown).Oval({28, 50}, {11, 5}, 30).Ink(Palette::Pink).Oval({28, 50}, {6.5f, 2.3f}, 30);
  head.Ink(Palette::Fawn).Disc({46, 65}, 15).Fill({{48, 56}, {74, 67}, {74, 72}, {48, 76}}, 4);
  head.Ink(Palette::Cream).Line({{62, 75}, {73, 73}}, 6);
  head.Ink(Palette::Black).Disc({77, 67}, 3.8f).Disc({52, 62}, 3).Ink(Palette::White).Disc({53, 61}, 1);
  return head.ToSprite(384);
}

// The sprite is shared under a key made from the name, such as "Loading/Head", so the cover and
// the loading scene ask for the same picture. Two figures with different drawings need different
// names.
void AddFigure(Object& parent, const char* name, Sprite (*draw)(), Vec2 position) {
  Image& image = AddPlate(parent, name, kWhite, Place::At(Anchor::Center, position, Vec2(kFigureSize)), 0);
  image.sprite = Shared<Sprite>(fmt::format("Loading/{}", name), draw);
}

/// Fills `screen` with a deer whose neck is the bar.
Slider& Picture(Object& screen, int order) {
  Image& sky = AddPlate(AddScreen(screen, order), "Sky", Palette::Sky, Place::Fill(-1), 0);
  sky.bottomColor = Palette::Ice;
  // Presses on the cover stop at the sky instead of reaching what lies behind it.
  sky.catchesPointer = true;
  AddPlate(screen, "Lawn", Palette::Grass, {.anchorMax = {1, 0.5f}, .position = {0, -37}, .size = {2, -72}}, 0);
  AddLabel(screen, "loading.label", Place::At(Anchor::Center, {0, -160}, {800, 70}),
           {.size = Theme::TitleSize, .overGame = true});

  // The bar's own area is only the stretch, not the whole neck. It starts where the resting neck
  // ends, at x = 20, and is 300 wide, so it reaches x = 320.
  const Place reach{
      Anchor::Center, Anchor::Center, Anchor::Left, kShoulder + Vec2{kRestingNeck, 0}, {kStretch, kNeckWidth}};
  Slider& bar = AddGroup(screen, "Bar", reach).Add<Slider>();
  bar.interactable = false;
  // The negative inset starts the neck 278 units left of the bar, at x = -258. That is one neck
  // width behind the shoulder, so the round end is hidden in the body.
  const Place neck = Place::Inset(-kRestingNeck - kNeckWidth, 0, 0, 0);
  bar.fill = AddPlate(bar.object, "Neck", Palette::Fawn, neck, Image::kRound).object.Get<UiRect>();
  // Starts the bar empty: with both side anchors at the bar's left edge, only the 278 units of the
  // inset show.
  bar.fill->anchorMax.x = 0;
  // The body and the head are added after the neck so that they lie over its two ends.
  AddFigure(screen, "Body", Body, kShoulder + Vec2{-44, -32});
  AddFigure(screen, "Head", Head, Vec2(kRestingHead));
  return bar;
}

AnimatorController HeadMotion() {
  AnimationClip clip;
  // The bone is named after the figure that Picture adds, so the two names must change together.
  // The head travels exactly kStretch between the keys, the same distance as the end of the neck.
  clip.Bone("Head").position = {{0, kRestingHead}, {1, kRestingHead + kRight * kStretch}};
  AnimatorController controller;
  controller.State(LoadSceneAcync::kPictureState, Share(std::move(clip)));
  return controller;
}

void Loading(Scene& scene) {
  Object& screen = scene.Create("Loading Screen");
  // One above the cover's order, so that this screen lies over a cover that is still up.
  Slider& bar = Picture(screen, CanvasOrder::Cover + 1);
  Animator& animator = screen.Add<Animator>(Shared<AnimatorController>("Loading/Motion", HeadMotion));
  LoadSceneAcync& loader = screen.Add<LoadSceneAcync>();
  loader.loadSlider = bar;
  loader.animator = animator;
  loader.Warning =
      AddLabel(screen, "loading.notice", Place::At(Anchor::Bottom, {0, 40}, {1100, 60}), {.name = "Warning"}).object;
}

// The cover gets no animator and no loader, so its neck stays at rest.
const TemplateRecipe kCover(SceneChanger::kCoverPath, [](Object& cover) { Picture(cover, CanvasOrder::Cover); });
const SceneRecipe kLoading(SceneName::LoadScene, Loading);

}  // namespace
}  // namespace vandrel
