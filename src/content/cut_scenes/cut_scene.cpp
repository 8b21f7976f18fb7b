/*
 * Registers cut-scenes cheaply and builds them on first use. `AddCutSceneStage` makes an inactive
 * object holding a timeline and a `Stagehand`; the first activation wakes the `Stagehand`, which
 * adds the letterbox and lets the script write its storyboard onto that timeline. The
 * `AddCutScene` overloads file the timeline in the city manager's tables, and `CueEffect` is a
 * helper for scripts to call.
 */
#include "content/cut_scenes/cut_scene.h"

#include "combat/effects/effect_components.h"
#include "content/screens/kit/kit.h"
#include "engine/particles/particle_system.h"
#include "framework/data/data_asset_manager.h"
#include "world/city_timeline_manager.h"

namespace vandrel {
namespace {

constexpr float kLetterboxHeight = 64;

void AddLetterbox(Object& stage) {
  Object& screen = AddScreen(stage.AddChild("Letterbox"));
  for (const Vec2& edge : {Anchor::Top, Anchor::Bottom}) {
    AddPlate(screen, "Bar", Palette::Black, Place::At(edge, {}, {0, kLetterboxHeight}), 0);
  }
}

/// Runs the script as the stage first wakes.
class Stagehand : public Component {
 public:
  explicit Stagehand(CutSceneScript script) : script(std::move(script)) {}

 private:
  void OnWake() override {
    WakeTogether([this] {
      // Needs a timeline on the same object, which `AddCutSceneStage` has added before this
      // component.
      Storyboard board(*object.Get<Timeline>());
      AddLetterbox(object);
      script(object, board);
    });
  }

  CutSceneScript script;
};

void PlayUnpaused(Object& effect) {
  for (const auto& layer : effect.GetAllInChildren<ParticleSystem>()) layer->unscaledTime = true;
  // A glare fades in game time.
  for (const auto& glare : effect.GetAllInChildren<LightTimer>()) glare->object.SetActive(false);
}

}  // namespace

Timeline& AddCutSceneStage(std::string_view name, CutSceneScript script) {
  Object& stage = Object::Create(fmt::format("Cut-scene {}", name));
  // Must come before the components are added: on an active object the `Stagehand` would wake at
  // once and build the whole cut-scene while the scene loads.
  stage.SetActive(false);
  Timeline& timeline = stage.Add<Timeline>();
  stage.Add<Stagehand>(std::move(script));
  return timeline;
}

Timeline& AddCutScene(PlayableType type, CutSceneScript script) {
  // The slot is assigned, so a second cut-scene for the same type takes the place of the first.
  return *(Find<CityTimelineManager>()->NormalPlayables[type] = AddCutSceneStage(EnumName(type), std::move(script)));
}

Timeline& AddCutScene(DisasterLevel level, CutSceneScript script) {
  return *(Find<CityTimelineManager>()->PolicePlayables[level] = AddCutSceneStage(EnumName(level), std::move(script)));
}

void CueEffect(Storyboard& board, Object& stage, EffectType type, Vec3 point, float scale) {
  const Effect& effect = DataAssetManager::EffectData().EffectList[type];
  if (effect.SoundEffect) board.Sound(effect.SoundEffect.Get());
  // The point is turned into world space when the effect plays, not when it is cued, so it follows
  // wherever the stage stands by then.
  board.Effect([&stage, particles = effect.ParticleObject, point, scale] {
    Object& copy = particles.Instantiate({stage.TransformPoint(point), Quat(), stage}, PlayUnpaused);
    copy.SetLocalScale(Vec3(scale));
    copy.Get<ParticleSystem>()->Emit(1);
    copy.DestroyAfter(Time::kStep);  // Which passes once the game goes on.
  });
}

}  // namespace vandrel
