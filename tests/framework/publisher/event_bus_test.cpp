/*
 * Tests the event bus and the application state's bound actions. A listener component records the
 * keys it hears, so the order and number of the calls can be read from one list. The second test
 * posts focus and background changes and collects the actions that ran in a string.
 */
#include "framework/lm_app_state.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

using EventBus = EngineTest;
using enum TEventLayer::LayerEnum;

enum class Topic { First = 0, Last = 65536, TooHigh = 70000 };

struct Listener : Component {
  void Hear(int key, EventParams) { heard.push_back(key); }
  // Unsubscribes while the bus is still sending; the handler that was added after it must be
  // called all the same.
  void HearOnce(int key, EventParams) {
    heard.push_back(-1);
    GameEventMgr::Instance().Unsubscribe(Topic::First, {*this, &Listener::HearOnce}, UI_EVT);
  }
  std::vector<int> heard;
};

TEST_F(EventBus, HandlersHearTheirOwnKeyAndLayerOnce) {
  GameEventMgr& bus = GameEventMgr::Instance();
  auto& listener = Make<Listener>();
  const OnEvent hear(listener, &Listener::Hear);
  EXPECT_TRUE(bus.Subscribe(Topic::First, {listener, &Listener::HearOnce}, UI_EVT));
  EXPECT_TRUE(bus.Subscribe(Topic::First, hear, UI_EVT));
  EXPECT_FALSE(bus.Subscribe(Topic::First, hear, UI_EVT));
  EXPECT_FALSE(bus.Subscribe(Topic::TooHigh, hear, UI_EVT));
  // No handler of this key is on the audio layer, so nothing is reached.
  EXPECT_FALSE(bus.Send(Topic::First, AUDIO_EVT));
  EXPECT_TRUE(bus.Send(Topic::First, UI_EVT));
  EXPECT_TRUE(bus.Send(Topic::Last, KERNEL_EVT));  // The same event id.
  // First arrives under the key 65536, not 0. HearOnce adds its -1 in the first send alone, and
  // the send to KERNEL_EVT reaches the handler on UI_EVT.
  EXPECT_EQ(listener.heard, (std::vector{-1, 65536, 65536}));

  bus.Subscribe(TGlobalEvents::UI_LOCALIZE, hear, AUDIO_EVT);
  bus.CleanUp(UI_EVT);
  EXPECT_FALSE(bus.Send(Topic::First, UI_EVT));
  listener.object.Destroy();
  RunFrames();
  // A destroyed listener need not be unsubscribed first; the send still returns true.
  EXPECT_TRUE(bus.Send(TGlobalEvents::UI_LOCALIZE, AUDIO_EVT));
}

TEST_F(EventBus, BoundActionsRunOnlyForTheBackgroundAndTheReturn) {
  std::string ran;
  LMAppState& state = *LMAppState::Instance();
  state.BindEvent_OnGameInBackgroud([&] { ran += "old "; }, "a");
  state.BindEvent_OnGameInBackgroud([&] { ran += "away "; }, "a");
  state.BindEvent_OnGameIsFocused([&] { ran += "back "; }, "a");
  state.BindEvent_OnGameIsFocused([&] { ran += "unbound "; }, "b");
  state.UnBindEvent("b");
  application->PostFocus(false);
  application->PostFocus(true);
  application->PostBackground(true);
  application->PostBackground(false);
  RunFrames();
  // Binding "a" again replaced "old", and the loss and return of focus ran nothing.
  EXPECT_EQ(ran, "away back ");
}

}  // namespace
}  // namespace vandrel
