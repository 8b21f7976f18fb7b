/*
 * Runs the puzzle scene in three phases and polls only the input that the current one needs. The
 * pages lead on to the choice of mode by themselves; the other changes come from calls to
 * `ChooseMode` and `PressedChooseModeButton`, and the latter leaves the cube as it stands.
 */
#include "world/minigames/animal_puzzle_manager.h"

#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "world/minigames/cube_manager.h"
#include "world/minigames/minigame_screens.h"

namespace vandrel {

void AnimalPuzzleManager::OnStart() {
  MiniGameScreens::FreeCursor();
  DiscrptionObject->SetActive(true);
  MiniGameScreens::ShowPage(DiscriptionObjList, currentDiscriptionIndex);
}

void AnimalPuzzleManager::OnFrame() {
  switch (currentPhase) {
    case Phase::Discription:
      if (MiniGameScreens::StepPages(DiscriptionObjList, currentDiscriptionIndex)) CloseDiscription();
      break;
    case Phase::ChooseMode:
      break;
    case Phase::Puzzle:
      // An open menu takes up the whole frame, so a press of "Mount" there does not shuffle the
      // cube behind it.
      if (MiniGameScreens::IsMenuOpen()) break;
      if (InputUtility::GetButtonDown("Mount")) cubeManager->Shuffle();
      MiniGameScreens::OpenMenuOnPress();
      break;
  }
}

void AnimalPuzzleManager::CloseAll() {
  DiscrptionObject->SetActive(false);
  ModeChoiceObject->SetActive(false);
  MiniGameScreens::CloseMenu();
}

void AnimalPuzzleManager::CloseDiscription() {
  currentDiscriptionIndex = 0;
  CloseAll();
  ModeChoiceObject->SetActive(true);
  currentPhase = Phase::ChooseMode;
}

void AnimalPuzzleManager::ChooseMode(int index) {
  CloseAll();
  cubeManager->ChangeMode(index);
  currentPhase = Phase::Puzzle;
}

void AnimalPuzzleManager::PressedChooseModeButton() {
  CloseAll();
  ModeChoiceObject->SetActive(true);
  currentPhase = Phase::ChooseMode;
}

}  // namespace vandrel
