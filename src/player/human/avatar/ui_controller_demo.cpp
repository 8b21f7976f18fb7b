/*
 * Carries values between the editor's widgets and the current model, and leads from editing
 * through the cut-scene to the next scene. Handlers ask `ccc` for the model at each call, so after
 * a change of gender they act on the new one. Changes that the sliders and swatches did not make
 * themselves end in `ShowModel`, which reads the model back into them. `isTimelinePlaying`
 * separates the two phases: while it is set, frames no longer turn the model or switch cameras.
 */
#include "player/human/avatar/ui_controller_demo.h"

#include "engine/host/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/slider.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/ui/controller/cursor_controller.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/sound_manager.h"
#include "packages/timeline/timeline.h"
#include "player/human/avatar/character_custom_controller.h"
#include "player/human/avatar/character_customization.h"
#include "player/human/you_manager.h"

namespace vandrel {
namespace {

bool IsHeld(Key letter, Key arrow) { return Input::KeyState(letter).IsPressed() || Input::KeyState(arrow).IsPressed(); }

}  // namespace

// Goes through the singleton, so callers such as the colour picker need a living editor with its
// cursor controller set.
Vec2 UIControllerDEMO::CursorPosition() { return Instance()->cursorController->cursor->ScreenPosition(); }
CharacterCustomization& UIControllerDEMO::Model() const { return ccc->CurrentCharacter(); }
Object& UIControllerDEMO::ByGender(Ref<Object> hers, Ref<Object> his) const { return ccc->IsFemale ? *hers : *his; }

// The array follows the values of `BodyShapeType`, not the order in which the sliders are
// declared. A new shape needs its slider at the matching place.
Slider& UIControllerDEMO::SliderOf(BodyShapeType shape) const {
  return *std::array{fatSlider, musclesSlider, slimnessSlider, thinSlider, breastSlider}.at(ToInt(shape));
}

void UIControllerDEMO::OnWake() {
  SingletonBehaviour::OnWake();
  Screen::SetCursorVisible(true);
  Screen::SetCursorLocked(false);
  // Has to come before `ShowModel`, which reads the current model.
  ccc->Setup();
  ChoiceDisabled();
  ShowBaseEdit();
  ShowModel();
  // The fight button stays hidden until a save says that space was reached; with no such save the
  // answer is false.
  fightButton->SetActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
}

void UIControllerDEMO::OnFrame() {
  if (isTimelinePlaying) {
    if (skipButton->IsActive() && InputUtility::GetButtonDown("Menu")) Skip();
    return;
  }
  camFar->SetActive(currentPanelIndex == 0);
  camNear->SetActive(currentPanelIndex != 0);
  const InputDevice& pad = InputUtility::ActiveDevice();
  // Held keys count as 1 or 0, so opposite keys cancel out. One key held for 0.02 seconds at 100
  // degrees a second turns the model by 2 degrees.
  const float turn = IsHeld(Key::D, Key::Right) - IsHeld(Key::A, Key::Left) - pad.RightStick().x - pad.LeftStick().x;
  Charactor->Rotate(Euler(0, turn * Time::Delta() * rotateSoeed, 0));
}

void UIControllerDEMO::ShowPage(bool face) {
  HideAllPanels();
  BaseEditPanel->SetActive(!face);
  FaceEditPanel->SetActive(face);
  // Set after `HideAllPanels`, which puts the index back to 0. The face page gives 1 and so the
  // near camera.
  currentPanelIndex = face;
}

void UIControllerDEMO::HideAllPanels() {
  for (const Ref<Object>& panel :
       {HairPanel, ShirtPanel, PantsPanel, ShoesPanel, HatPanel, AccessoryPanel, HairPanel_M, ShirtPanel_M,
        PantsPanel_M, ShoesPanel_M, HatPanel_M, AccessoryPanel_M, BeardPanel, SkinColorPanel, EyeColorPanel,
        HairColorPanel, UnderpantsColorPanel, hideAllPanelsButton}) {
    // Panels that were not assigned are passed over. The two page panels are not in the list and
    // stay as they are.
    if (panel) panel->SetActive(false);
  }
  currentPanelIndex = 0;
}

// Closes the other panels first, so at most one is open. Closing gives index 0 even for a close-up
// panel, which brings back the far camera.
void UIControllerDEMO::ShowPanel(Object& panel, bool shown, bool closeUp) {
  HideAllPanels();
  hideAllPanelsButton->SetActive(shown);
  panel.SetActive(shown);
  currentPanelIndex = shown && closeUp;
}

void UIControllerDEMO::HairChange_Event(int index) { Model().SetHairByIndex(index); }
void UIControllerDEMO::BeardChange_Event(int index) { Model().SetBeardByIndex(index); }
void UIControllerDEMO::Wear(ClothesPartType type, int index) { Model().SetElementByIndex(type, index); }

void UIControllerDEMO::Reshape(BodyShapeType shape) {
  HideAllPanels();
  Model().SetBodyShape(shape, SliderOf(shape).Value());
}

// Unlike `Reshape`, limits the change to the named body parts and the shirt.
void UIControllerDEMO::BodyBreast() {
  HideAllPanels();
  Model().SetBodyShape(BodyShapeType::BreastSize, breastSlider->Value(), {"Chest", "Stomach", "Head"},
                       {ClothesPartType::Shirt});
}

void UIControllerDEMO::SetFaceShape(int index) {
  // The same number serves as enum value and slider index. One past the sliders makes `at` throw
  // before the model is touched.
  Model().SetFaceShape(static_cast<FaceShapeType>(index), faceShapeSliders.at(index)->Value());
}

void UIControllerDEMO::Recolor(BodyColorPart part, Color color) {
  Model().SetBodyColor(part, color);
  ShowModel();
}

void UIControllerDEMO::ShowModel() {
  const CharacterCustomization& model = Model();
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    faceShapeSliders[ToInt(shape)]->SetValueSilently(model.GetBodyShapeWeight(EnumName(shape)));
  }
  const BodyInfo body = model.GetBodyInfo();
  for (BodyShapeType shape : EnumValues<BodyShapeType>())
    SliderOf(shape).SetValueSilently(body.BodyShapes[ToInt(shape)]);
  // A clear skin colour means that none has been set; the three swatches then keep what they show.
  if (body.Colors[0] != kClear) {
    SkinColorButtonColor->color = body.Colors[0];
    HairColorButtonColor->color = body.Colors[1];
    EyeColorButtonColor->color = body.Colors[2];
  }
  for (const Ref<Object>& his : {BeardButton, ThinButton, maleText}) his->SetActive(!ccc->IsFemale);
  for (const Ref<Object>& hers : {BreastButton, SlimButton, femaleText}) hers->SetActive(ccc->IsFemale);
}

void UIControllerDEMO::PlayVoice() const { SoundManager::PlaySound(ccc->IsFemale ? voice_Female : voice_Male); }

void UIControllerDEMO::Randomize() {
  Model().Randomize(ccc->IsFemale);
  ShowModel();
}

void UIControllerDEMO::ClearFromFile() {
  Model().ResetAll();
  ShowModel();
}

void UIControllerDEMO::ChangeGender() {
  // An open panel may belong to the gender that is being left.
  HideAllPanels();
  ccc->ChangeGender();
  ShowModel();
}

void UIControllerDEMO::SaveAndGo() {
  touchControlCam->SetEnabled(false);
  YouManager::SaveYou(*ccc);
  timeline->Play();
  isTimelinePlaying = true;
  cursorController->IsEnable = false;
}

// Goes straight to space, without the cut-scene and its question.
void UIControllerDEMO::SaveAndFight() {
  YouManager::SaveYou(*ccc);
  SceneChanger::Load(SceneName::Space);
}

void UIControllerDEMO::Skip() {
  if (!isTimelinePlaying) return;
  // Jumps close to the end, so a cut-scene of 12 seconds resumes at 11.9, and the question opens
  // at once.
  timeline->SetTime(timeline->Duration() - 0.1f);
  ChoiceEnable();
}

void UIControllerDEMO::ChoiceEnable() {
  // The flag is cleared as it is read, so after a skip a second call does not open the question
  // again.
  if (std::exchange(isTimelinePlaying, false)) selectableButtonParent->Open();
}

void UIControllerDEMO::ChoiceDisabled() { selectableButtonParent->Close(); }

void UIControllerDEMO::ButtonYes() {
  Log("yes");
  ChoiceDisabled();
  // Both flags are saved before the scene changes.
  SaveDataManager::Instance()->Save(SaveKeyUtility::DoneCharaEdit, true);
  SaveDataManager::Instance()->Save(SaveKeyUtility::CharaEditAfter, true);
  SceneChanger::Load(SceneName::CityFuture);
}

void UIControllerDEMO::ButtonNo() {
  Log("no");
  ChoiceDisabled();
  fader->SetActive(false);
  deadText->SetActive(true);
  SoundManager::PlaySound(SoundNumber::Death);
  Run(WaitAndLoad());
}

Routine UIControllerDEMO::WaitAndLoad() {
  // Leaves the death text on screen for four seconds.
  co_await Seconds(4);
  SceneChanger::Load(SceneName::Title);
}

}  // namespace vandrel
