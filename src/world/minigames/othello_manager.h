#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class Othello;
class SelectableButtonParent;
class Text;

/// The Reversi scene's pages, its choice between the cow and a second player, its texts and its result panel.
class OthelloManager : public SingletonBehaviour<OthelloManager> {
 public:
  enum class Phase { Discription = 0, ChooseMode = 1, Battle = 2, Result = 3 };

  AudioClipPtr BGM;
  Ref<Object> DiscrptionObject;
  Ref<SelectableButtonParent> BattleChoiceObject;
  Ref<SelectableButtonParent> ResultObject;
  Ref<Othello> othello;
  Ref<Object> TextObj_YouWin, TextObj_CowWin, TextObj_Player1Win, TextObj_Player2Win, TextObj_Draw;
  Ref<Object> TextObj_YouTurn, TextObj_CowTurn, TextObj_Player1Turn, TextObj_Player2Turn;
  Ref<Object> TextObj_CantPutBlack, TextObj_CantPutWhite;
  Ref<Text> CowCountText_Black, CowCountText_White;
  Phase currentPhase = Phase::Discription;
  Refs<Object> DiscriptionObjList;
  int currentDiscriptionIndex = 0;
  /// False for the one frame after the pause menu closed, so that the press that closed it plays no stone.
  bool isMenuClosed = true;
  /// 0 against the cow, 1 two players, -1 not chosen yet.
  int choosedIndex = -1;

  // The scene's buttons.
  void CloseDiscription();
  /// True against the cow.
  void ChooseMode(bool single) { choosedIndex = single ? 0 : 1; }
  void RetryButton();
  void QuitButton();

  // What the board calls.
  static void TurnTextUpdate(Ref<Object> turnTextObj);
  static void TurnTextClear();
  static void CantPutTextClear();
  static void CountStonesTextUpdate(int count_b, int count_w);
  void GoResult(Ref<Object> resultTextObj);

 private:
  void OnStart() override;
  void OnFrame() override;
  void CloseAll();
  void _TurnTextUpdate(Ref<Object> turnTextObj);
  void _TurnTextClear();
  void _CantPutTextClear();
  void _CountStonesTextUpdate(int count_b, int count_w);
};

}  // namespace vandrel
