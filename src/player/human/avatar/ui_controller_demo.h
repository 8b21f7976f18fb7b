/*
 * Declares the editor's widgets, its state and the handlers that they call. The small inline
 * handlers pass a body part, shape or panel to a few private methods, which do the shared work.
 * Panels, cameras and the cut-scene hang together through `currentPanelIndex` and
 * `isTimelinePlaying`, which the frame update reads.
 */
#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "framework/singleton_behaviour.h"
#include "player/human/avatar/avatar_types.h"

namespace vandrel {

class CharacterCustomController;
class CharacterCustomization;
class CursorController;
class Image;
class SelectableButtonParent;
class Slider;
class Timeline;

/// The avatar editor. Accepting the avatar plays a cut-scene that ends in a question: yes leads to the city, no back to
/// the title. Nothing is saved before that.
class UIControllerDEMO : public SingletonBehaviour<UIControllerDEMO> {
 public:
  // Supplies the current model and its gender, and is what gets saved when the avatar is accepted.
  Ref<CharacterCustomController> ccc;
  /// The turntable, and its degrees a second.
  Ref<Object> Charactor;
  float rotateSoeed = 100;
  Ref<Object> camFar, camNear;
  /// 0 shows the whole body, anything else the face.
  int currentPanelIndex = 0;

  // The two pages of the editor; `ShowPage` shows one and hides the other.
  Ref<Object> BaseEditPanel, FaceEditPanel;
  Ref<Slider> fatSlider, musclesSlider, thinSlider, slimnessSlider, breastSlider;
  // Indexed by `FaceShapeType`. `ShowModel` fills them without a null check, so each one has to be
  // assigned.
  std::array<Ref<Slider>, kFaceShapeCount> faceShapeSliders;
  /// The woman's panels, and the man's.
  Ref<Object> HairPanel, ShirtPanel, PantsPanel, ShoesPanel, HatPanel, AccessoryPanel;
  // The beard panel has no counterpart among the woman's.
  Ref<Object> HairPanel_M, ShirtPanel_M, PantsPanel_M, ShoesPanel_M, HatPanel_M, AccessoryPanel_M, BeardPanel;
  Ref<Object> SkinColorPanel, EyeColorPanel, HairColorPanel, UnderpantsColorPanel;
  // Painted from the model by `ShowModel`. The underpants colour has no swatch here.
  Ref<Image> SkinColorButtonColor, EyeColorButtonColor, HairColorButtonColor;
  // Shown for a man, hidden for a woman.
  Ref<Object> BeardButton, ThinButton, maleText;
  // Shown for a woman, hidden for a man.
  Ref<Object> BreastButton, SlimButton, femaleText;
  Ref<Object> hideAllPanelsButton, fightButton, rebornButton, skipButton, deadText, fader;
  Ref<CursorController> cursorController;
  // Switched off by `SaveAndGo`, before the cut-scene starts.
  Ref<Component> touchControlCam;
  AudioClipPtr voice_Male, voice_Female;

  Ref<Timeline> timeline;
  Ref<SelectableButtonParent> selectableButtonParent;
  // Set by `SaveAndGo` and cleared when the question opens. `Skip` and `ChoiceEnable` do nothing
  // while it is false.
  bool isTimelinePlaying = false;

  /// In screen pixels.
  static Vec2 CursorPosition();

  void ShowBaseEdit() { ShowPage(false); }
  void ShowFaceEdit() { ShowPage(true); }
  void HideAllPanels();
  // False closes the panel. The last argument of `ShowPanel` asks for the near camera, which the
  // colour panels do without.
  void VisibleSkinColorPanel(bool v) { ShowPanel(*SkinColorPanel, v, false); }
  void VisibleEyeColorPanel(bool v) { ShowPanel(*EyeColorPanel, v, false); }
  void VisibleHairColorPanel(bool v) { ShowPanel(*HairColorPanel, v, false); }
  void VisibleUnderpantsColorPanel(bool v) { ShowPanel(*UnderpantsColorPanel, v, false); }
  // Garments of the body are chosen with the far camera.
  void ShirtPanel_Select(bool v) { ShowPanel(ByGender(ShirtPanel, ShirtPanel_M), v, false); }
  void PantsPanel_Select(bool v) { ShowPanel(ByGender(PantsPanel, PantsPanel_M), v, false); }
  void ShoesPanel_Select(bool v) { ShowPanel(ByGender(ShoesPanel, ShoesPanel_M), v, false); }
  // Hair, hats, accessories and beards sit on the head and bring in the near camera.
  void HairPanel_Select(bool v) { ShowPanel(ByGender(HairPanel, HairPanel_M), v, true); }
  void HatPanel_Select(bool v) { ShowPanel(ByGender(HatPanel, HatPanel_M), v, true); }
  void AccessoryPanel_Select(bool v) { ShowPanel(ByGender(AccessoryPanel, AccessoryPanel_M), v, true); }
  void BeardPanel_Select(bool v) { ShowPanel(*BeardPanel, v, true); }

  void HairChange_Event(int index);
  void BeardChange_Event(int index);
  // The index counts the presets of the model's wardrobe, and -1 takes the garment off.
  void ShirtChange_Event(int index) { Wear(ClothesPartType::Shirt, index); }
  void PantsChange_Event(int index) { Wear(ClothesPartType::Pants, index); }
  void ShoesChange_Event(int index) { Wear(ClothesPartType::Shoes, index); }
  void HatChange_Event(int index) { Wear(ClothesPartType::Hat, index); }
  void AccessoryChange_Event(int index) { Wear(ClothesPartType::Accessory, index); }

  // Each takes its slider's value.
  void BodyFat() { Reshape(BodyShapeType::Fat); }
  void BodyMuscles() { Reshape(BodyShapeType::Muscles); }
  void BodyThin() { Reshape(BodyShapeType::Thin); }
  void BodySlimness() { Reshape(BodyShapeType::Slimness); }
  void BodyBreast();
  // `index` is the value of a `FaceShapeType`.
  void SetFaceShape(int index);

  // `ColorPicker` calls these three through a member pointer, so they have to keep the signature
  // `void(Color)`.
  void SetNewSkinColor(Color color) { Recolor(BodyColorPart::Skin, color); }
  void SetNewEyeColor(Color color) { Recolor(BodyColorPart::Eye, color); }
  void SetNewHairColor(Color color) { Recolor(BodyColorPart::Hair, color); }

  void PlayVoice() const;
  void Randomize();
  /// Back to the defaults; the saved avatar is not touched.
  void ClearFromFile();
  // Hides open panels, switches the model and then refreshes the widgets from the new one.
  void ChangeGender();

  void SaveAndGo();
  void SaveAndFight();
  void Skip();
  void ChoiceEnable();
  // Closes the question. It also runs at start-up, so that the editor opens without it.
  void ChoiceDisabled();
  void ButtonYes();
  void ButtonNo();

 private:
  void OnWake() override;
  void OnFrame() override;
  CharacterCustomization& Model() const;
  // Dereferences just the panel it picks, so the other may be unassigned.
  Object& ByGender(Ref<Object> hers, Ref<Object> his) const;
  Slider& SliderOf(BodyShapeType shape) const;
  void ShowPage(bool face);
  void ShowPanel(Object& panel, bool shown, bool closeUp);
  void Wear(ClothesPartType type, int index);
  void Reshape(BodyShapeType shape);
  // Refreshes the swatches after the change, since the colour may come from the picker.
  void Recolor(BodyColorPart part, Color color);
  /// Brings the sliders, swatches and gender buttons in line with the model.
  void ShowModel();
  Routine WaitAndLoad();
};

}  // namespace vandrel
