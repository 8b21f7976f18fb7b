// The new person admires the day and is flattened by an acorn. A passing deer takes an interest.

#include "content/actors/animals/deer.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/nature/acorn.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/character_edit/character_edit.h"
#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/prompts.h"
#include "engine/ui/widgets/button.h"
#include "framework/ui/bgm_manager.h"
#include "packages/timeline/storyboard.h"
#include "player/human/avatar/character_custom_controller.h"

namespace vandrel {
namespace {

// The person walks here, and the acorn, the dust and the soul are placed from it, so they move
// along when it changes. The deer's path and the cameras' `from` positions are plain coordinates
// and have to be moved by hand.
constexpr Vec3 kFatalSpot{0, 0, -2.6f};

// The profile gives radius and height, and begins and ends at radius 0, which closes the body at
// both ends. One eye is modelled and mirrored for the other. The halo floats 0.15 above the top,
// at 0.45 against 0.3.
void Soul(Model& soul) {
  soul.Lathe(kZero, {{0, -0.4f}, {0.12f, -0.2f}, {0.24f, 0.05f}, {0.2f, 0.22f}, {0, 0.3f}}, Glow(Palette::Ice));
  soul.Ball({0.08f, 0.08f, -0.22f}, 0.03f, Palette::Navy, 4).Mirror();
  soul.Ring(kUp * 0.45f, 0.17f, 0.04f, Glow(Palette::Yellow));
}

// Hands the editor the pieces that it switches later. The fader starts fully transparent, and the
// text and the skip button start inactive. The buttons keep a reference to `editor`, which must
// live as long as the screen does.
void AddQuestion(Object& screen, UIControllerDEMO& editor) {
  editor.fader = AddPlate(screen, "Fader", kWhite.WithAlpha(0), {}, 0).object;
  editor.deadText =
      AddLabel(screen, "avatar.dead", Place::At(Anchor::Center, {0, 170}, {1000, 120}), {.size = 72, .overGame = true})
          .object;
  editor.deadText->SetActive(false);
  editor.skipButton = AddButton(screen, "Skip", "common.skip", [&editor] { editor.Skip(); },
                                {.place = Place::At(Anchor::BottomRight, {-Theme::Margin, Theme::Margin}, {220, 56})})
                          .object;
  AddControlGlyph(*editor.skipButton, PromptAction::Menu, 40, Anchor::Left, {-80, 0});
  editor.skipButton->SetActive(false);

  const Menu question = AddMenu(screen, "Question", "avatar.question", 720);
  // Low, so that the deer and the soul stay in sight above it.
  question.body.Get<UiRect>()->SetPlace(Place::At(Anchor::Bottom, {0, 3 * Theme::Margin}, {720, kFit}));
  editor.selectableButtonParent = question.parent;
  AddMenuButton(question.body, "Yes", "common.yes", [&editor] { editor.ButtonYes(); }, {.primary = true});
  AddMenuButton(question.body, "No", "common.no", [&editor] { editor.ButtonNo(); });
}

}  // namespace

// `editor.ccc` must be set before this is called. The question is built first because the
// storyboard below looks up the skip button and the fader's image while it is being put together,
// not when it plays.
void AddAcornCutScene(Scene& scene, UIControllerDEMO& editor, Object& editing) {
  AddQuestion(AddScreen(scene.Create("Question Screen"), CanvasOrder::Menu), editor);

  Object& stage = scene.Create("Acorn cut-scene");
  auto& music = stage.Add<PlayableBGMController>();
  Object& person = editor.ccc->object;
  Object& acorn = AddStageProp(stage, "Acorn", kFatalSpot + kUp * 26, Acorn);
  Object& soul = AddStageProp(stage, "Soul", kFatalSpot + kUp * 2.2f, Soul);
  Object& deer = AddActor(stage, DeerLook(), {-11, 0, -2}, 90).owner;
  Object& dust = stage.AddChild("Dust", kFatalSpot);
  Fx::Puffs(dust, Palette::Sand, 2.2f, 22);
  Fx::Shockwave(dust, Palette::White, 6);
  // These are made now so that the storyboard can refer to them, and stay hidden until its Show
  // steps bring them in.
  for (Object* late : {&acorn, &soul, &deer, &dust}) late->SetActive(false);

  // The steps are timed against each other across shots. The acorn starts to fall at 3.2 s and
  // takes 2.1, so it lands at 5.3. The third shot starts at 4.8, waits 0.42, and flattens the
  // person in 0.08, so that the dust also comes at 5.3. The deer sets out at 6.1 and arrives at
  // 9.3, just before its bellow at 9.5. The question comes at 12.45, after the fade that ends at
  // 12.4. A change to one length shifts whatever follows it.
  editor.timeline = stage.Add<Timeline>();
  Storyboard(*editor.timeline)
      .Shot(3.2f, {.from = {2.5f, 1.2f, -6.5f},
                   .to = {{1.6f, 1.4f, -6}},
                   .subject = person,
                   .look = kUp * 1.2f,
                   .fieldOfView = 40})
      .Signal([&editor, &editing] {
        // The person is a child of the turntable, so clearing the table's rotation also settles
        // which way the person is turned before the walk.
        editing.SetActive(false);
        editor.Charactor->SetLocalRotation({});
        // Where the camera comes to rest, behind the question.
        editor.currentPanelIndex = 0;
        // Only the position changes. The view keeps the rotation and the field of view that it was
        // given for editing.
        editor.camFar->SetPosition({-0.8f, 2.4f, -14});
      })
      .Show(*editor.skipButton, 12.3f)
      .Sound(AudioClip::At("Audio/Ambience/Birds"))
      .Walk(person, kFatalSpot, 2.4f)

      .Shot(1.6f, {.from = {0.9f, 0.7f, -4.6f},
                   .look = kFatalSpot + kUp * 1.7f,
                   .lookTo = kFatalSpot + Vec3(0, 9, 1),
                   .fieldOfView = 62})
      .Signal([&music] { music.StopBGM(); })
      .Effect([&editor] { editor.ccc->HitSun(), editor.PlayVoice(); })
      .Show(acorn)
      .Move(acorn, kFatalSpot, 2.1f, Ease::InQuad)
      .Rotate(acorn, {0, 170, 8}, 2.1f, Ease::Linear)

      .Shot(2.2f, {.from = {4.5f, 1.5f, -10}, .look = kFatalSpot + kUp * 1.5f, .fieldOfView = 45})
      .Later(0.42f)
      .Scale(person, {1.7f, 0.02f, 1.7f}, 0.08f)
      .Later(0.08f)
      .Show(dust)
      .Shake()
      .Sound(AudioClip::At("Audio/Hits/HeavyImpact"))
      .Later(0.8f)
      .Show(deer)
      .Walk(deer, {-2.1f, 0, -3}, 3.2f)

      .Shot(5.5f, {.from = {-1.5f, 1.4f, -10},
                   .to = {{-1.3f, 2.2f, -8}},
                   .look = {-2, 1.4f, -2.6f},
                   .lookTo = {{-0.9f, 2.3f, -2.6f}}})
      .Later(1.2f)
      .Show(soul)
      .Sound(AudioClip::At("Audio/Actions/Summon"))
      .Move(soul, kFatalSpot + Vec3(-1.3f, 3.6f, -0.6f), 3)
      .Later(1.3f)
      .Play(deer, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Call"))
      .Later(1.6f)
      .Drive(1.3f, [fader = editor.fader->Get<Image>()](float t) { fader->color.a = 0.45f * t; })
      .Later(1.35f)
      .Signal([&editor] { editor.ChoiceEnable(); });
}

}  // namespace vandrel
