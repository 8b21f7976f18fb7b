/*
 * Takes a new player through the avatar editor to the city with each kind of input, then looks at
 * the editor's parts and at a crowd of avatars. Press turns a widget's name into a touch, a mouse
 * click or a stick-steered cursor, so that one test body serves for all of them. The InTheEditor
 * tests start in the editor scene and either click as a player would or call its event methods
 * directly. Several check the save file: a finished avatar is kept, leaving for the title stores
 * nothing, and bad values are skipped.
 */
#include "content/actors/avatar/avatar.h"
#include "content/screens/kit/theme.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/scene_name.h"
#include "framework/ui/language/language_utility.h"
#include "play/play_through.h"
#include "player/human/avatar/character_customization.h"
#include "player/human/avatar/ui_controller_demo.h"
#include "player/human/you_manager.h"
#include "player/skins/v_mesh.h"
#include "player/vandrel_manager.h"
#include "support/text_fit.h"
#include "world/mouse_laser_controller.h"

namespace vandrel {
namespace {

// Valid only while the editor is there; elsewhere Instance() is empty, which Press uses to tell
// where it is.
UIControllerDEMO& Editor() { return *UIControllerDEMO::Instance(); }
CharacterCustomization& Edited() { return Editor().ccc->CurrentCharacter(); }
bool IsIn(const char* scene) { return Scenes::Active().Name() == scene; }

/// Presses the widget of that name with one kind of input.
void Press(Driver& game, InputKind kind, const std::string& name) {
  const Vec2 place = FindNamed(name)->Get<UiRect>()->ScreenRect().Center();
  if (kind == InputKind::Touch) {
    game.Do(fmt::format("click \"{}\"", name));
  } else if (kind == InputKind::KeyboardAndMouse) {
    // The mouse line takes fractions of the screen with y counted from the top, while ScreenRect
    // counts from the bottom: a widget at height 0.25 is sent as 0.75.
    const Vec2 at = place / Screen::Size();
    for (const char* edge : {"down", "up"}) game.Do(fmt::format("mouse {} {} left {}", at.x, 1 - at.y, edge));
  } else {
    // Outside the editor, the button wanted here is already the selected one.
    for (int frame = 0; UIControllerDEMO::Instance() && name != "Yes" && frame < 600; ++frame) {
      // The push weakens near the target: 60 pixels away it is full, 10 pixels away it is 0.5, and
      // under 4 pixels the loop ends. The frame limit ends it if the cursor never gets there.
      const Vec2 push = ClampLength((place - UIControllerDEMO::CursorPosition()) / 20, 1);
      if (Length(push) < 0.2f) break;
      game.Do(fmt::format("pad LeftStick {} {}", push.x, push.y));
    }
    // Centring the stick first stops the cursor, so the press lands where it was steered.
    for (const char* line : {"pad LeftStick 0 0", "pad Action1 1", "pad Action1 0"}) game.Do(line);
  }
  game.Wait(0.3);
}

class NewPlayer : public testing::TestWithParam<InputKind> {};

TEST_P(NewPlayer, GoesThroughTheEditorToTheCityAndKeepsTheAvatar) {
  PlayThrough game;
  const auto press = [&](const char* name) { Press(game, GetParam(), name); };
  game.Wait(0.5);
  press("Start");
  ASSERT_TRUE(game.WaitUntil([] { return IsIn(SceneName::CharacterEdit); }, 2));
  game.Wait(0.2);

  for (const char* name : {"Gender", "Random", "hat", "hat 6", "eyes"}) press(name);
  const Color before = Edited().GetBodyColor(BodyColorPart::Eye);
  press("eyes colours");
  // A copy, since the editor and its character go away with the scene.
  const CharacterCustomizationSetup made = *Edited().GetSetup();
  EXPECT_EQ(made.Hat, 6);
  EXPECT_NE(made.EyeColor, before);

  press("Done");
  ASSERT_TRUE(game.WaitUntil([] { return !Editor().isTimelinePlaying; }, 15));
  game.Wait(0.3);
  press("Yes");
  ASSERT_TRUE(game.WaitUntil([] { return IsIn(SceneName::City); }, 2));

  // After a restart the avatar can only come from storage, which is what the comparison below
  // relies on.
  game.Do("restart");
  game.Do("load Test/Yard");
  game.Wait(1);
  VMesh& meshes = *VandrelManager::Instance()->VMeshScript;
  meshes.SkinChange_ByType(SkinType::You);
  const auto& worn = *meshes.DLC_NormalSet[VMesh::SetIndex(SkinType::You)]->Get<CharacterCustomController>();
  EXPECT_TRUE(worn.IsFemale);
  EXPECT_TRUE(worn.CurrentCharacter().GetSetup() == made);
}

// Runs the whole journey once for each input kind and names the run after it.
INSTANTIATE_TEST_SUITE_P(Avatar, NewPlayer, testing::ValuesIn(EnumValues<InputKind>()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

struct InTheEditor : testing::Test {
  InTheEditor() { game.Wait(0.2); }
  bool Shows(const char* part) { return Edited().GetCharacterPart(part)->skinnedMesh->Enabled(); }
  PlayThrough game{{.scene = SceneName::CharacterEdit}};
};

TEST_F(InTheEditor, TheTitlesTunePlaysOnWhenTheEditorIsEnteredStraightAway) {
  EXPECT_EQ(game.State()["music"].Text(), "Title");
}

TEST_F(InTheEditor, SkippingAndSayingNoLeadsBackToTheTitle) {
  for (const char* line : {"click Done", "wait 1", "key Escape", "wait 0.5", "click No", "wait 3"}) game.Do(line);
  EXPECT_TRUE(Editor().deadText->IsActive());
  EXPECT_TRUE(game.WaitUntil([] { return IsIn(SceneName::Title); }, 2));
  EXPECT_FALSE(SaveFile().KeyExists("DoneCharaEdit"));
}

TEST_F(InTheEditor, TheWayBackToTheTitleKeepsNothingAndGivesWayToAnOpenPanel) {
  // Hidden objects are included so that the name resolves to something whose IsActive can be
  // asked.
  const auto shown = [](const char* name) { return FindNamed(name, Inactive::Include)->IsActive(); };
  game.Do("click hair");
  EXPECT_TRUE(shown("hair panel (man)"));
  EXPECT_FALSE(shown("Back To Title"));
  // With a panel open, Escape closes the panel and does not leave the editor.
  for (const char* line : {"click \"Close panel\"", "click hat", "click \"hat 4\"", "key Escape"}) game.Do(line);
  ASSERT_TRUE(shown("Back To Title"));
  game.Do("click \"Back To Title\"");
  EXPECT_TRUE(game.WaitUntil([] { return IsIn(SceneName::Title); }, 2));
  EXPECT_FALSE(SaveFile().KeyExists("DoneCharaEdit") || SaveFile().KeyExists("CharacterCustom"));
}

TEST_F(InTheEditor, OnlyTheTabOfThePageInViewIsMarked) {
  const auto marked = [](const char* tab) {
    return FindNamed(tab)->Get<Button>()->face.As<Image>()->color == Theme::Accent;
  };
  EXPECT_TRUE(marked("Body") && !marked("Face"));
  game.Do("click Face");
  EXPECT_TRUE(marked("Face") && !marked("Body"));
}

TEST_F(InTheEditor, EveryChoiceIsAPictureOfItsOwnPieceInView) {
  std::map<const Texture*, const Camera*> cameras;
  for (const Ref<Camera>& camera : FindAll<Camera>(Inactive::Include)) {
    // The pictures are drawn by cameras, so a texture leads back to the camera that films the
    // piece.
    if (camera->targetTexture) cameras[camera->targetTexture.get()] = camera.Get();
  }
  const Ref<Object> panels[] = {Editor().HairPanel,    Editor().HairPanel_M,    Editor().ShirtPanel,
                                Editor().ShirtPanel_M, Editor().PantsPanel,     Editor().PantsPanel_M,
                                Editor().ShoesPanel,   Editor().ShoesPanel_M,   Editor().HatPanel,
                                Editor().HatPanel_M,   Editor().AccessoryPanel, Editor().AccessoryPanel_M,
                                Editor().BeardPanel};
  std::set<const Texture*> pictures;
  for (const Ref<Object>& panel : panels) {
    for (const Ref<Object>& choice : panel->FindChild("Choices")->Children()) {
      SCOPED_TRACE(choice->Name());
      for (const Ref<Text>& words : choice->GetAllInChildren<Text>(Inactive::Include)) {
        EXPECT_EQ(words->text, "") << "a picture, not a number";
      }
      const Ref<Object> picture = choice->FindChild("Picture");
      ASSERT_TRUE(picture && picture->Get<Image>()->texture);
      const Texture* texture = picture->Get<Image>()->texture.get();
      // insert reports false for a texture already seen, in this panel or an earlier one, so no
      // two choices may share a picture.
      EXPECT_TRUE(pictures.insert(texture).second);
      ASSERT_TRUE(cameras.contains(texture));
      // What was chosen, or the bare body for none, is the last piece before the camera, and it lies in its view.
      const Object& studio = *cameras[texture]->object.Parent();
      const Bounds piece = studio.Children()[studio.ChildCount() - 2]->Get<Renderer>()->WorldBounds();
      for (const Vec3& corner : {piece.min, piece.max}) {
        const Vec3 seen = cameras[texture]->WorldToViewportPoint(corner);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0) << seen.x << ", " << seen.y;
      }
    }
  }
  // Keeps the loops above from passing on panels that came up empty.
  EXPECT_GT(pictures.size(), 100u);
}

TEST_F(InTheEditor, EveryShapeMovesTheBodyAndTheShirtFollows) {
  // Gives the longest offset in the named shape, or 0 when the mesh has no such shape, which the
  // lower limits below then catch.
  const auto furthest = [](const Mesh& mesh, std::string_view name) {
    float distance = 0;
    for (const Mesh::BlendShape& shape : mesh.blendShapes) {
      for (Vec3 offset : shape.offsets) distance = Max(distance, shape.name == name ? Length(offset) : 0);
    }
    return distance;
  };
  // The change of gender comes after each pass, so both bodies are measured and the editor ends on
  // the one it started with.
  for (int gender = 0; gender < 2; ++gender, Editor().ChangeGender()) {
    for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
      const float distance = furthest(*Edited().GetCharacterPart("Head")->originalMesh, EnumName(shape));
      EXPECT_TRUE(distance > 0.002f && distance < 0.08f) << EnumName(shape) << " moves " << distance;
    }
    for (BodyShapeType shape : EnumValues<BodyShapeType>()) {
      EXPECT_GT(furthest(*Edited().GetCharacterPart("Chest")->originalMesh, EnumName(shape)), 0.01f) << EnumName(shape);
      EXPECT_GT(furthest(*Edited().getPreset(ClothesPartType::Shirt, 0)->mesh(), EnumName(shape)), 0.01f)
          << EnumName(shape);
    }
  }
}

TEST_F(InTheEditor, ClothesHideWhatTheyCoverAndBadStoredValuesAreSkipped) {
  Editor().ShirtChange_Event(1);
  EXPECT_FALSE(Shows("Chest") || Shows("Forearms"));
  Editor().ShirtChange_Event(0);
  // This shirt leaves the forearms bare, so they have to come back when it replaces the longer
  // one.
  EXPECT_TRUE(Shows("Forearms") && !Shows("Chest"));

  // Each bad value falls back alone: 99 and -7 give 0, as does 1e9 for Fat, while Hat 2 and Smile
  // 40 are taken. One line is logged for each of the three.
  game.Do(R"(save CharacterCustom {"TShirt": 99, "Hair": -7, "Hat": 2, "Fat": 1e9, "Smile": 40})");
  Edited().LoadFromFile();
  const CharacterCustomizationSetup loaded = *Edited().GetSetup();
  EXPECT_EQ(std::tuple(loaded.TShirt, loaded.Hair, loaded.Hat), std::tuple(0, 0, 2));
  EXPECT_EQ(Edited().GetBodyShapeWeight("Fat"), 0);
  EXPECT_EQ(Edited().GetBodyShapeWeight("Smile"), 40);
  EXPECT_EQ(game.Count("index 99 not found") + game.Count("index -7 not found") + game.Count("out of range"), 3);
}

TEST_F(InTheEditor, AModelThatWasNeverSetUpLeavesTheSavedAvatarAlone) {
  Editor().HatChange_Event(3);
  YouManager::SaveYou(*Editor().ccc);
  // Only the flag changes here; the female model has had no setup, so the second save must not
  // replace the first.
  Editor().ccc->IsFemale = true;
  YouManager::SaveYou(*Editor().ccc);
  YouManager::ReloadData();
  EXPECT_FALSE(YouManager::Instance()->IsFemale);
  EXPECT_EQ(YouManager::Instance()->YouSetup->Hat, 3);
}

TEST_F(InTheEditor, EveryPageFitsInEveryLanguage) {
  for (int language = 0; language < 10; ++language) {
    LanguageUtility::SetLanguage(language);
    for (const char* button : {"Body", "Gender", "Face", "head tab", "eyes tab", "nose tab", "mood tab"}) {
      // Invoked without a pointer, so nothing drawn over the button can get in the way. Gender is
      // among them, so successive languages alternate between the two bodies.
      FindNamed(button)->Get<Button>()->clicked();
      game.RunFrame();
      ExpectTextsFit();
    }
  }
}

TEST(Crowd, MouthsOpenInTurnAndCloseAfterTheirLasers) {
  PlayThrough game({.scene = "Test/People"});
  MouseLaserController& crowd = *Find<MouseLaserController>();
  const auto opening = [&](int member) {
    return crowd.CCCs[member]->CurrentCharacter().GetBodyShapeWeight("Mouth_Open");
  };
  // Two calls open the first two mouths, in order, and leave the third shut.
  for (int i = 0; i < 2; ++i) crowd.MouthOpen();
  game.Wait(0.6);
  EXPECT_EQ(std::tuple(opening(0), opening(1), opening(2)), std::tuple(100, 100, 0));
  crowd.LaserStartAll();
  game.Wait(0.1);
  EXPECT_EQ(FindAllNamed("Laser").size(), 10u);
  // With the 0.1 above, 1.7 seconds have passed since the lasers started.
  game.Wait(1.6);
  EXPECT_FALSE(FindNamed("Laser"));
  EXPECT_EQ(opening(0), 0);
}

}  // namespace
}  // namespace vandrel
