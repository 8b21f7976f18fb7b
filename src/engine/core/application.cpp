/*
 * Runs the game from launch to quit and fixes the order of work in a frame: input, physics steps,
 * frame hooks, animation, late hooks, cameras and sound, then drawing. Modules join in through the
 * event of each phase, while components are driven by Lifecycle and its scheduler. Messages from
 * outside are queued in posted and delivered at one point early in the frame, so their effects do
 * not land in the middle of other work.
 */
#include "engine/core/application.h"

#include "engine/core/clock.h"
#include "engine/core/enum.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object_index.h"
#include "engine/core/phase.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/scene_loader.h"
#include "engine/host/host.h"
#include "engine/input/input_system.h"

namespace vandrel {
namespace {

using LaunchHooks = Registry<std::function<void()>, LaunchHook>;

// Not cleared when a run ends, so Current asks the process store first instead of testing this.
Application* current = nullptr;

struct Phases {
  Event<> events[ToInt(Phase::Count)];
};

void Enter(Phase phase) { AtPhase(phase)(); }

/// Calls `hook` for every woken component on an active object.
void NotifyAll(auto hook) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    // Tested right before each call, because an earlier hook may have destroyed this component.
    if (component->IsAwake() && !component->IsDestroyed()) Guarded(component.Get(), [&] { hook(*component); });
  }
}

}  // namespace

Event<>& AtPhase(Phase phase) { return ProcessState<Phases>().events[ToInt(phase)]; }

LaunchHook::LaunchHook(const std::string& name, std::function<void()> hook) { LaunchHooks::Add(name, std::move(hook)); }

Application::Application(Host& host, const LaunchOptions& options) : host(host), launchedAt(host.Now()) {
  current = this;
  detail::ResetFaultCount();
  Random() = RandomSource(options.seed);
  try {
    ProcessState<InputSystem>();
    ProcessState<SceneLoader>().Launch(options.firstScene, [&] {
      if (!options.runLaunchHooks) return;
      for (const auto& [name, hook] : LaunchHooks::All()) Guarded(nullptr, hook);
    });
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was already built is unloaded
    // here, while store still exists.
    Shutdown();
    throw;
  }
}

Application::~Application() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
  Shutdown();
}

void Application::Shutdown() { ProcessState<SceneLoader>().UnloadAll(); }

Application& Application::Current() {
  detail::ProcessStore::Current();  // Throws when none is running.
  return *current;
}

void Application::RunFrame() {
  Lifecycle& life = Lifecycle::Current();
  InputSystem& input = ProcessState<InputSystem>();

  ProcessState<Clock>().BeginFrame(host.Now() - launchedAt);
  ProcessState<SceneLoader>().FinishLoads();
  host.PollEvents(*this, input);
  // Comes after polling, so what the host posts there is delivered in this same frame. The queue
  // is emptied first: a delivery that posts again adds to the next frame's queue and leaves this
  // loop undisturbed.
  for (const auto& deliver : std::exchange(posted, {})) deliver();
  input.ReadEvents();
  Enter(Phase::TouchControls);
  input.CommitDevices();
  life.StartPending();
  Enter(Phase::Pointer);

  life.StartPending();
  RunPhysicsSteps();

  life.RunFrameHooks();
  life.scheduler.Resume(Wait::Kind::Frame);
  for (Phase phase : {Phase::Tweens, Phase::Timelines, Phase::Navigation, Phase::Animation, Phase::Posing}) {
    Enter(phase);
  }
  life.RunLateHooks();
  for (Phase phase : {Phase::Cameras, Phase::Particles, Phase::Audio}) Enter(phase);
  life.FreeDestroyed();

  if (host.BeginDrawing()) {
    Enter(Phase::Draw);
    host.Present();
  }
  // Outside the drawing branch, so routines waiting for the end of the frame go on even when
  // nothing is drawn.
  life.scheduler.Resume(Wait::Kind::EndOfFrame);
}

void Application::RunPhysicsSteps() {
  Lifecycle& life = Lifecycle::Current();
  Enter(Phase::BeforeSteps);
  // A short frame may have no step due and a long one several; the phases around the loop run once
  // either way.
  while (ProcessState<Clock>().NextStep()) {
    life.RunPhysicsHooks();
    Enter(Phase::Simulate);
    life.scheduler.Resume(Wait::Kind::Step);
  }
  Enter(Phase::AfterSteps);
}

void Application::Run() {
  while (!quitRequested) {
    RunFrame();
    host.WaitForNextFrame(targetFrameRate);
  }
}

void Application::PostMessage(std::string objectName, std::string method, std::string argument) {
  posted.push_back([=] {
    const Ref<Object> receiver = FindNamed(objectName);
    receiver ? receiver->SendMessage(method, argument)
             : LogWarning("No object \"{}\" to receive {}", objectName, method);
  });
}

void Application::PostBackground(bool background) {
  posted.push_back([this, background] {
    if (std::exchange(inBackground, background) == background) return;
    // A desktop window has usually lost its focus before it is minimised; the order must hold all the same.
    hasFocus = background;
    // SetFocus reports only changes, so hasFocus was first set to the opposite. A window that lost
    // focus and is then minimised thus reports the pause and, after it, the loss of focus once
    // more.
    if (!background) SetFocus(true);
    NotifyAll([=](Component& component) { component.OnApplicationPause(background); });
    if (background) SetFocus(false);
  });
}

void Application::PostFocus(bool focused) {
  posted.push_back([this, focused] {
    // Checked on delivery, since a background change queued earlier may have just taken effect.
    // While in the background, focus is left to PostBackground, which reports it on return.
    if (!inBackground) SetFocus(focused);
  });
}

void Application::SetFocus(bool focused) {
  if (std::exchange(hasFocus, focused) == focused) return;
  NotifyAll([=](Component& component) { component.OnApplicationFocus(focused); });
}

}  // namespace vandrel
