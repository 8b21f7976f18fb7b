#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class CubeManager;
class SelectableButtonParent;

/// The puzzle scene's pages, its choice of mode and its pause menu.
class AnimalPuzzleManager : public SingletonBehaviour<AnimalPuzzleManager> {
 public:
  enum class Phase { Discription = 0, ChooseMode = 1, Puzzle = 2 };

  Ref<Object> DiscrptionObject;
  Ref<SelectableButtonParent> ModeChoiceObject;
  Refs<Object> DiscriptionObjList;
  int currentDiscriptionIndex = 0;
  Ref<CubeManager> cubeManager;
  Phase currentPhase = Phase::Discription;

  /// Skips the pages.
  void CloseDiscription();
  /// 0 the deer, any other the dog.
  void ChooseMode(int index);
  /// Back to the choice of mode.
  void PressedChooseModeButton();

 private:
  void OnStart() override;
  void OnFrame() override;
  void CloseAll();
};

}  // namespace vandrel
