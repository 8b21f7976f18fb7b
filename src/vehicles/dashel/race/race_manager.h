#pragma once

#include <map>

#include "vehicles/dashel/base_controller.h"
#include "vehicles/dashel/race/camera_controller.h"

namespace vandrel {

class Button;
class Text;

}  // namespace vandrel

namespace vandrel::inline Brinmark::Dashel {

struct RacePlayerInfo {
  /// Its key among the racers, and its controller id.
  int Position = 0;
  std::string Name;
  /// A template under "vehicles/".
  std::string VehicleName;
  int VehicleSelectedIndex = -1;
  bool IsBot = false;
};

/// Lines the racers up, counts down, ranks them and shows the result. Any of its widgets may be left out.
class RaceManager : public Component {
 public:
  std::vector<Vec3> StartPositions;
  int StartAngleDegree = 0;
  bool BotsFirstInStartingLine = true;
  bool DynamicCameras = false;
  Refs<CameraController> CameraControllers;
  Ref<Text> StartGameCountdown, EndGameRanking;
  /// The columns of the running order: rank, name and lap.
  Ref<Text> ScoreText1, ScoreText2, ScoreText3;
  /// Without it there is no countdown, no ranking and no end.
  Ref<Object> EndGamePanel;
  Ref<Button> BackButton, BackToMenuButton, CameraChangeButton, RespawnButton;
  int Laps = 3;
  int StartGameCountDownTime = 3;
  bool NoCollisions = false;
  Refs<Object> Checkpoints;
  Ref<Object> AIWaypoints;
  /// When nobody has been entered, a racer is made from the template of each of these objects' names.
  Refs<Object> TestHumanPlayers, TestBotPlayers;
  std::map<int, Ref<BaseController>> Players;
  std::string LobbySceneName;

  /// For a lobby, before the race starts.
  void Enter(RacePlayerInfo racer) { _playersInfo.push_back(std::move(racer)); }
  void ReturnToMenu();
  void OnCameraChange();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void InitTestMode();
  void ManagerStart();
  void UpdateNoPlayersCollisions();
  void InitPlayers();
  /// False when a camera is missing.
  bool InitCameras(const Refs<Object>& humans, const Refs<Object>& bots);
  void ChangeActiveCameraController(size_t index);
  void InitRespawnButton(Object& racer);
  Routine StartGameCountdownRoutine();
  void UpdateCountdownText(std::string text);
  void EnableControlForPlayers() { SetControls(&BaseController::EnableControls); }
  void DisableControlForPlayers() { SetControls(&BaseController::DisableControls); }
  void SetControls(void (BaseController::*operation)(int));
  /// Best first.
  Refs<BaseController> Ranking() const;
  void UpdatePlayersList(const Refs<BaseController>& ranking);
  void ShowFinalRanking(const Refs<BaseController>& ranking);
  void ShowEndGameScreen(std::string text);

  float _currentGameTime = 0;
  size_t _currentCamera = 0;
  Refs<CameraController> _cameraControllersAvailable;
  bool _isPlaying = false;
  bool _testMode = false;
  std::vector<RacePlayerInfo> _playersInfo;
};

}  // namespace vandrel::inline Brinmark::Dashel
