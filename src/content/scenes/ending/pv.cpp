// The promotional video, which the title plays when nobody touches anything: a camera tour of the town.

#include "content/actors/animals/deer.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/screens/hud/touch_layer.h"
#include "content/screens/kit/kit.h"
#include "content/screens/kit/prompts.h"
#include "content/screens/title/logo.h"
#include "engine/render/camera.h"
#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/title/promotional_video.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/timeline/storyboard.h"
#include "world/crowd_presence.h"

namespace vandrel {
namespace {

struct Leg {
  Vec3 from, to, look;
};

// From the plaza through downtown to the farm, the power plant, the arena, the airstrip and the harbour.
constexpr Leg kTour[] = {
    {{-15, 2.8f, -16.5f}, {10, 3.2f, -14.5f}, {0, 1.5f, -8}},
    {{-30, 70, 20}, {-30, 80, 60}, {0, 20, 110}},
    {{-20, 20, -74}, {-82, 24, -62}, {-50, 2, -40}},
    {{-90, 14, 80}, {-140, 10, 90}, {-120, 1, 110}},
    {{55, 22, -125}, {58, 26, -90}, {110, 3, -100}},
    {{60, 20, 50}, {120, 24, 60}, {90, 1, 90}},
    {{-40, 8, 150}, {40, 10, 160}, {14, 2, 177}},
    {{40, 10, -200}, {120, 16, -204}, {88, 2, -222}},
    {{150, 90, -150}, {90, 110, 10}, {0, 0, 0}},
};
constexpr float kLegSeconds = 6.5f;
// Each leg keeps clear of buildings, trees and masts, and the tour cuts from one to the next rather than flying
// low across the town between them.

void AddOverlay(Scene& scene) {
  Object& screen = AddScreen(scene.Create("PV Overlay"));
  Object& corner =
      AddGroup(screen, "Logo", Place::At(Anchor::TopLeft, {Theme::Margin, -Theme::Margin}, {kLogoSize.x, kLogoSize.y}));
  corner.SetLocalScale(Vec3(0.5f));
  const Logos logos = AddLogos(corner);
  logos.traditional.SetActive(false);
  logos.simplified.SetActive(false);
  AddPrompt(screen, "Play", {{PromptAction::Menu, "title.playInTown"}}, Anchor::BottomRight,
            {-Theme::Margin, Theme::Margin});
  // What the prompt shows a finger.
  AddPauseButton(AddScreen(scene.Create("PV Controls"), CanvasOrder::TouchControls));
}

/// The tour opens on the deer trotting across the plaza.
constexpr Vec3 kDeerFrom{-8, 0, -10.5f}, kDeerTo{5, 0, -6};

void PromotionalVideo(Scene& scene) {
  BuildCity(scene, EraType::Normal, CityStage::Ground, CityStage::Scenery);
  // The town going about its day: people on the pavements, traffic in the streets, cows at pasture, planes on the
  // airstrip, the ship at sea.
  BuildCityFeatures(
      scene, EraType::Normal,
      {"Navigation", "Vehicle managers", "Civilians", "Vehicles", "Quay props", "Sea area", "Plaza mascot", "Mounts"});
  Object& lens = scene.Create("Main Camera", kTour[0].from);
  lens.SetTag(std::string(Camera::kMainTag));
  lens.Add<Camera>();
  lens.Add<CameraBrain>();

  Object& video = scene.Create("Video");
  Timeline& tour = video.Add<Timeline>();
  tour.unscaledTime = false;
  tour.playOnStart = true;
  const float ground = Sites::kPlayerStart.position.y;
  const Body actor = AddActor(video, DeerLook(), kDeerFrom + kUp * ground, Yaw(kDeerTo - kDeerFrom));
  Object& deer = actor.owner;
  // The people on the plaza make way for it, as they do for the player.
  actor.Bone("Chest").AddChild("Crowd presence").Add<CrowdPresence>();
  Storyboard board(tour);
  board.Play(deer, "Move").Walk(deer, kDeerTo + kUp * ground, kLegSeconds);
  for (const Leg& leg : kTour) {
    const bool opening = &leg == &kTour[0];
    board.Shot(kLegSeconds, {.from = leg.from,
                             .to = leg.to,
                             .subject = opening ? Ref<Object>(deer) : Ref<Object>(),
                             .look = opening ? kUp : leg.look,
                             .fieldOfView = 50});
  }
  tour.stopped.Add(video, [](Timeline&) { SceneChanger::Load(SceneName::Title); });
  video.Add<PVScript>().videoPlayer = video;
  AddOverlay(scene);
}

const SceneRecipe kPromotionalVideo(SceneName::PV, PromotionalVideo);

}  // namespace
}  // namespace vandrel
