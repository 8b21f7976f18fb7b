/*
 * Runs a race from the starting grid to the final ranking. OnStart prepares the widgets, falls
 * back to test racers if none were entered, then creates the racers with their controls off and
 * starts the countdown routine. When that ends it sets _isPlaying, and from then on OnFrame keeps
 * the time and ranks the racers until the leader has finished. _playersInfo holds who was entered,
 * while Players maps each Position to the vehicle made for it.
 */
#include "vehicles/dashel/race/race_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/layers.h"
#include "vehicles/dashel/race/vehicle_ai.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

constexpr int kFrameRate = 300;
// How long the start message stays up; the race is already running by then.
constexpr float kGoSeconds = 1;

}  // namespace

void RaceManager::OnWake() {
  if (Checkpoints.empty()) Log("List of checkpoints should be initialized in RaceManager gameobject inspector.");
  if (StartPositions.empty()) Log("List of StartPositions is empty. You should provide at least one start position");
  Application::Current().SetTargetFrameRate(kFrameRate);
}

void RaceManager::OnStart() {
  if (EndGamePanel) EndGamePanel->SetActive(false);
  if (CameraChangeButton) CameraChangeButton->clicked.Add(*this, &RaceManager::OnCameraChange);
  for (const auto& column : {ScoreText1, ScoreText2, ScoreText3}) {
    if (column) column->text.clear();
  }
  if (RespawnButton) RespawnButton->object.SetActive(false);
  for (const auto& button : {BackButton, BackToMenuButton}) {
    if (button) button->clicked.Add(*this, &RaceManager::ReturnToMenu);
  }
  _cameraControllersAvailable = CameraControllers;
  if (DynamicCameras) ChangeActiveCameraController(0);
  // Racers have to be entered before this point, or the test racers take their place.
  if (_playersInfo.empty()) InitTestMode();
  ManagerStart();
  // Checked only after ManagerStart, since InitCameras may have left some cameras out.
  if (CameraChangeButton && _cameraControllersAvailable.size() <= 1) CameraChangeButton->object.SetActive(false);
}

void RaceManager::InitTestMode() {
  _testMode = true;
  const auto enter = [this](const Object& model, bool isBot) {
    // The count so far serves as the key, so humans and bots share one run of numbers: two humans
    // and a bot get 0, 1 and 2, with names ending in 1, 2 and 3.
    const int position = static_cast<int>(_playersInfo.size());
    Enter({.Position = position,
           .Name = model.Name() + std::to_string(position + 1),
           .VehicleName = model.Name(),
           .IsBot = isBot});
  };
  for (const Ref<Object>& human : TestHumanPlayers) {
    if (human->Get<BaseController>()) {
      enter(*human, false);
    } else {
      Log("{} can't be instantiated for test mode. Test mode needs a prefab with a BaseController Component.",
          human->Name());
    }
  }
  for (const Ref<Object>& bot : TestBotPlayers) {
    if (bot->Get<BaseController>() && bot->Get<VehicleAI>()) {
      enter(*bot, true);
    } else {
      Log("{} can't be instantiated for test mode. AI Test mode needs a prefab with a BaseController and VehicleAI "
          "Component.",
          bot->Name());
    }
  }
}

// The racers must exist before their controls can be disabled, and the controls must be off before
// the countdown begins.
void RaceManager::ManagerStart() {
  InitPlayers();
  UpdateNoPlayersCollisions();
  DisableControlForPlayers();
  Run(StartGameCountdownRoutine());
}

// Changes the contact rule for the whole Actors layer, so it affects everything on that layer and
// not just the racers.
void RaceManager::UpdateNoPlayersCollisions() {
  if (NoCollisions) Physics::SetLayerContact(Layer::Actors, LayerMask::Of(Layer::Actors), LayerContact::None);
}

void RaceManager::InitPlayers() {
  // Only the grid order changes, and it stays stable within each group: human 0, bot 1, human 2,
  // bot 3 line up as 1, 3, 0, 2. Each Position stays as it was, so keys and controller ids are
  // unaffected.
  if (BotsFirstInStartingLine) std::ranges::stable_partition(_playersInfo, &RacePlayerInfo::IsBot);
  // With too few places nobody is created and Players gains no entries; SetControls then skips the
  // missing racers. Spare places are simply left empty.
  if (StartPositions.size() < _playersInfo.size()) {
    return Log(
        "You only have {} start positions in your scene but have {} players ready to start. Either remove players or "
        "add more Start positions in your scene.",
        StartPositions.size(), _playersInfo.size());
  }

  Refs<Object> humans, bots;
  for (size_t slot = 0; slot < _playersInfo.size(); ++slot) {
    const RacePlayerInfo& info = _playersInfo[slot];
    Object& racer = Template::At("vehicles/" + info.VehicleName)
                        .Instantiate({StartPositions[slot], AngleAxis(StartAngleDegree, kUp)});
    racer.SetName(info.Name);
    Players[info.Position] = racer.Get<BaseController>();
    // A human may drive a model that carries a VehicleAI, so it is switched off for anyone who is
    // not a bot.
    if (const auto ai = racer.Get<VehicleAI>()) ai->Active = info.IsBot;
    (info.IsBot ? bots : humans).push_back(racer);
  }

  // A missing camera ends the setup here, with the racers already created but no respawn button
  // and no camera chosen.
  if (!InitCameras(humans, bots)) return;
  if (humans.size() == 1) InitRespawnButton(*humans.front());
  if (DynamicCameras && _cameraControllersAvailable.empty()) {
    LogError("No camera available found. Please ensure at least one camera is configurated in RaceManager inspector.");
  }
  ChangeActiveCameraController(0);
}

bool RaceManager::InitCameras(const Refs<Object>& humans, const Refs<Object>& bots) {
  _cameraControllersAvailable.clear();
  for (const Ref<CameraController>& camera : CameraControllers) {
    if (!camera) return false;
    camera->object.SetActive(false);
    // A camera that follows one racer cannot serve several humans, so it stays inactive and out of
    // the rotation.
    if (humans.size() > 1 && camera->IsSinglePlayerCamera) continue;
    camera->HumanPlayers = humans;
    camera->BotPlayers = bots;
    // Makes the camera close in slowly until the countdown routine sets this again.
    camera->GameHasStarted = false;
    camera->RefreshTargets();
    _cameraControllersAvailable.push_back(camera);
  }
  return true;
}

// Only a SolidController gets the button; for other vehicles it stays hidden, as OnStart left it.
void RaceManager::InitRespawnButton(Object& racer) {
  const auto car = racer.Get<SolidController>();
  if (!RespawnButton || !car) return;
  RespawnButton->clicked.Add(*car, &SolidController::Respawn);
  RespawnButton->object.SetActive(true);
}

void RaceManager::ChangeActiveCameraController(size_t index) {
  _currentCamera = index;
  for (size_t i = 0; i < _cameraControllersAvailable.size(); ++i) {
    if (const auto camera = _cameraControllersAvailable[i]) camera->object.SetActive(i == index);
  }
}

void RaceManager::OnCameraChange() {
  const size_t count = _cameraControllersAvailable.size();
  if (count > 0) ChangeActiveCameraController((_currentCamera + 1) % count);
}

Routine RaceManager::StartGameCountdownRoutine() {
  // Without an end panel this starts at 0 and the loop is skipped. With 3 it reads "Start in 2"
  // for about a second, then "Start in 1", and the race begins once 1 or less remains, after about
  // two seconds.
  for (float remaining = EndGamePanel ? StartGameCountDownTime : 0; remaining > 1;) {
    remaining -= Time::Delta();
    UpdateCountdownText(fmt::format("Start in {}", FloorToInt(remaining)));
    co_await NextFrame();
  }
  _isPlaying = true;
  for (const auto& camera : _cameraControllersAvailable) {
    if (camera) camera->GameHasStarted = true;
  }
  EnableControlForPlayers();
  UpdateCountdownText("GO !");
  // There is no wait between setting _isPlaying and this line, so OnFrame cannot add time in
  // between.
  _currentGameTime = 0;
  co_await Seconds(kGoSeconds);
  UpdateCountdownText("");
}

void RaceManager::UpdateCountdownText(std::string text) {
  if (!StartGameCountdown) return;
  StartGameCountdown->object.SetActive(!text.empty());
  StartGameCountdown->text = std::move(text);
}

// Applies one operation to every entered racer that exists. Bots are passed kNoController in place
// of their Position, as they take no input from the InputManager.
void RaceManager::SetControls(void (BaseController::*operation)(int)) {
  for (const RacePlayerInfo& info : _playersInfo) {
    const auto racer = Players.find(info.Position);
    if (racer == Players.end() || !racer->second) continue;
    (*racer->second.*operation)(info.IsBot ? BaseController::kNoController : info.Position);
  }
}

void RaceManager::OnFrame() {
  if (!_isPlaying) return;
  _currentGameTime += Time::Delta();
  // Without the panel only the clock runs: no ranking is made and the race does not end.
  if (!EndGamePanel) return;
  const Refs<BaseController> ranking = Ranking();
  UpdatePlayersList(ranking);
  // The leader alone decides the end; the others are placed by how far they have come at that
  // moment.
  if (ranking.empty() || !ranking.front()->HasFinished()) return;
  DisableControlForPlayers();
  _isPlaying = false;
  ShowFinalRanking(ranking);
}

Refs<BaseController> RaceManager::Ranking() const {
  Refs<BaseController> ranking;
  for (const auto& [position, racer] : Players) {
    if (racer) ranking.push_back(racer);
  }
  // The score is negated so that the highest comes first, and equal scores are split by the
  // shorter distance to the next checkpoint. With 10 checkpoints, lap 1 and waypoint 3 score 13
  // and beat lap 0 and waypoint 9, which score 9. Full ties keep the order of Position.
  std::ranges::stable_sort(
      ranking, {}, [](const auto& racer) { return std::pair(-racer->Score(), racer->DistanceToNextWaypoint()); });
  return ranking;
}

// Needs all three columns, since each racer is one row spread across them.
void RaceManager::UpdatePlayersList(const Refs<BaseController>& ranking) {
  if (!ScoreText1 || !ScoreText2 || !ScoreText3) return;
  ScoreText1->text = ScoreText2->text = ScoreText3->text = "";
  for (int rank = 1; const Ref<BaseController>& racer : ranking) {
    ScoreText1->text += fmt::format("{}\r\n", rank++);
    ScoreText2->text += fmt::format("| {}\r\n", racer->object.Name());
    // CurrentLap counts completed laps, so the lap being driven is one more. The cap keeps a
    // finisher of 3 laps at 3/3 instead of 4/3.
    ScoreText3->text += fmt::format("lap {0}/{1}\r\n", std::min(racer->CurrentLap + 1, Laps), Laps);
  }
}

void RaceManager::ShowFinalRanking(const Refs<BaseController>& ranking) {
  std::string text = fmt::format("--- finished in {:.2f} secs. ---", _currentGameTime);
  for (const Ref<BaseController>& racer : ranking) text += "\r\n" + racer->object.Name();
  ShowEndGameScreen(std::move(text));
}

void RaceManager::ShowEndGameScreen(std::string text) {
  if (EndGameRanking) EndGameRanking->text = std::move(text);
  // Used without a check because OnFrame only gets this far when the panel exists.
  EndGamePanel->SetActive(true);
}

// Test racers did not come from a lobby, so in test mode this only logs. Otherwise it loads the
// lobby scene if one is named.
void RaceManager::ReturnToMenu() {
  if (_testMode) return Log("In Test Mode, you can't quit current scene.");
  if (!LobbySceneName.empty()) Scenes::Load(LobbySceneName);
}

}  // namespace vandrel::inline Brinmark::Dashel
