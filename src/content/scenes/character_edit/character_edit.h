#pragma once

#include "engine/core/scene.h"
#include "player/human/avatar/character_customization.h"
#include "player/human/avatar/ui_controller_demo.h"

namespace vandrel {

class Texture;

/// What a choice is worn on, which decides what its picture shows beside it.
enum class ChoiceKind { Head, Top, Legs, Feet };

/// Photographs each choice of the editor's panels once, in the first frame that its panel shows, in a studio far under
/// the lawn that only its own cameras see.
class ChoiceStudio {
 public:
  explicit ChoiceStudio(Scene& scene) : scene(scene) {}
  /// The garment or hair on `model`'s bare body part; without one, the bare part, which is the picture of none.
  std::shared_ptr<Texture> Photograph(Object& panel, const CharacterCustomization& model, ChoiceKind kind,
                                      const ClothPreset* preset);

 private:
  Scene& scene;
  int taken = 0;
};

/// The pages, panels and buttons for editing, on `screen`.
void AddEditorPanels(Object& screen, UIControllerDEMO& editor);
/// The cut-scene that follows the editor, with its question. It hides `editing` when it starts.
void AddAcornCutScene(Scene& scene, UIControllerDEMO& editor, Object& editing);

}  // namespace vandrel
