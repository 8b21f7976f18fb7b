/*
 * Runs the Othello scene through description, choice of mode, battle and result, polling once a
 * frame for what the phase waits on. The static text functions forward to the instance and do
 * nothing without one, so `Othello` can call them without a check. The battle ends when `Othello`
 * calls `GoResult`; the way on from there is to reload the scene or load another.
 */
#include "world/minigames/othello_manager.h"

#include "engine/ui/text.h"
#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "world/minigames/minigame_screens.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_select.h"

namespace vandrel {

void OthelloManager::OnStart() {
  MiniGameScreens::FreeCursor();
  BGMManager::PlayBGM(BGM, 0);
  DiscrptionObject->SetActive(true);
  MiniGameScreens::ShowPage(DiscriptionObjList, currentDiscriptionIndex);
  _TurnTextClear();
  _CantPutTextClear();
}

void OthelloManager::OnFrame() {
  switch (currentPhase) {
    case Phase::Discription:
      if (MiniGameScreens::StepPages(DiscriptionObjList, currentDiscriptionIndex)) CloseDiscription();
      break;
    case Phase::ChooseMode:
      // Below 0 nothing is chosen yet; 0 starts a game against the cow and any other index one
      // between two people.
      if (choosedIndex < 0) break;
      CloseAll();
      othello->Init(choosedIndex == 0);
      currentPhase = Phase::Battle;
      break;
    case Phase::Battle:
      if (MiniGameScreens::IsMenuOpen()) break;
      // The first frame after the menu closes is skipped, so a press that closed it does not also
      // reach the board in that frame.
      if (!isMenuClosed) {
        isMenuClosed = true;
        break;
      }
      othello->OthelloSelectScript->Update_Select();
      if (InputUtility::GetButtonDown("Menu")) {
        MiniGameScreens::OpenMenuOnPress();
        isMenuClosed = false;
      }
      break;
    case Phase::Result:
      break;
  }
}

void OthelloManager::CloseAll() {
  DiscrptionObject->SetActive(false);
  BattleChoiceObject->SetActive(false);
  ResultObject->SetActive(false);
  MiniGameScreens::CloseMenu();
}

void OthelloManager::CloseDiscription() {
  currentDiscriptionIndex = 0;
  CloseAll();
  BattleChoiceObject->SetActive(true);
  currentPhase = Phase::ChooseMode;
}

// `Othello::Init` destroys the template square it copies, so another game starts from a reloaded
// scene.
void OthelloManager::RetryButton() { SceneChanger::Reload(); }

void OthelloManager::QuitButton() { SceneChanger::Load(SceneName::City); }

void OthelloManager::TurnTextUpdate(Ref<Object> turnTextObj) {
  if (const auto front = Instance()) front->_TurnTextUpdate(turnTextObj);
}

void OthelloManager::TurnTextClear() {
  if (const auto front = Instance()) front->_TurnTextClear();
}

void OthelloManager::CantPutTextClear() {
  if (const auto front = Instance()) front->_CantPutTextClear();
}

void OthelloManager::CountStonesTextUpdate(int count_b, int count_w) {
  if (const auto front = Instance()) front->_CountStonesTextUpdate(count_b, count_w);
}

void OthelloManager::_TurnTextUpdate(Ref<Object> turnTextObj) {
  // Hides only the four turn texts, so a notice that a side cannot move, shown through here too,
  // stays up beside the next turn text.
  _TurnTextClear();
  turnTextObj->SetActive(true);
}

void OthelloManager::_TurnTextClear() {
  for (const Ref<Object>& text : {TextObj_YouTurn, TextObj_CowTurn, TextObj_Player1Turn, TextObj_Player2Turn}) {
    text->SetActive(false);
  }
}

void OthelloManager::_CantPutTextClear() {
  TextObj_CantPutBlack->SetActive(false);
  TextObj_CantPutWhite->SetActive(false);
}

void OthelloManager::_CountStonesTextUpdate(int count_b, int count_w) {
  CowCountText_Black->text = std::to_string(count_b);
  CowCountText_White->text = std::to_string(count_w);
}

void OthelloManager::GoResult(Ref<Object> resultTextObj) {
  _TurnTextClear();
  // The last `Change` has just put up a notice that a side cannot move, which must not stay behind
  // the result.
  _CantPutTextClear();
  for (const Ref<Object>& text :
       {TextObj_YouWin, TextObj_CowWin, TextObj_Player1Win, TextObj_Player2Win, TextObj_Draw}) {
    text->SetActive(false);
  }
  resultTextObj->SetActive(true);
  ResultObject->SetActive(true);
  currentPhase = Phase::Result;
}

}  // namespace vandrel
