/*
 * Tests the services around the game: analytics, ads, sharing, review requests and screen shapes.
 * Phone tests put a recording device under the game, prepare its answers, and compare the calls it
 * received, in order, with the expected ones. What the device would report back is posted as
 * messages to a named receiver and delivered by running frames. Desktop tests have no such device
 * and look at the host instead. TakeCalls hands over the calls so far and clears them, so each
 * comparison covers what came since the last one.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "framework/framework_utils.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/publisher/ads/lumoras_ad_mgr.h"
#include "framework/publisher/analytics/lumoras_tracker_mgr.h"
#include "framework/publisher/camera_aspect_components.h"
#include "framework/publisher/game_consts.h"
#include "framework/publisher/lm_core_utils.h"
#include "framework/publisher/lumoras_native_share.h"
#include "framework/publisher/orvane_rec.h"
#include "framework/publisher/request_store_review.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/xprefs.h"
#include "framework/sound_pause_components.h"
#include "support/engine_test.h"
#include "support/recording_device.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Phone : public EngineTest {
 protected:
  // Starts the services and throws away the calls this makes, so that a test sees just its own.
  void Start() {
    Launch({.runLaunchHooks = false});
    Make<OrvaneRec>();
    device->TakeCalls();
  }

  // Posts the whole list before a frame runs, so the reports arrive one after another in the given
  // order.
  void Send(const char* receiver, std::initializer_list<const char*> methods) {
    for (const char* method : methods) application->PostMessage(receiver, method);
    RunFrames();
  }

  // Needs the host of the base class, which is built before this member.
  std::shared_ptr<RecordingDevice> device = RecordingDevice::Install(host);
};

TEST_F(Phone, TheStartMakesItsCallsInOrderAndOnce) {
  device->answers["readTextFileFromAssets"] = R"({"AnalyticsAppID": "app", "AnalyticsChannelID": "shop"})";
  device->answers["getDeviceCRC"] = "c0ffee";
  Make<OrvaneRec>();
  // A second OrvaneRec destroys itself and adds no calls to the list below.
  EXPECT_TRUE(Make<OrvaneRec>().IsDestroyed());
  LumorasTrackerMgr::Instance()->GetPlugin().OnRecordEvent("DiePolice_Sheep");
  // Both values from the file go into "start", and the device's checksum, after "android", becomes
  // the user's name. The recorded event makes no call to the device.
  EXPECT_THAT(device->TakeCalls(),
              ElementsAre(R"(readTextFileFromAssets ["KQConf.json"])", R"(start ["app","shop",""])", "getDeviceCRC",
                          R"(registerUser ["androidc0ffee",{"name":"androidc0ffee","type":"anonymous"},""])",
                          "getFilesDir", "getCanonicalPath [null]", "initialize", "setBannerLayoutGravity [87]"));
  EXPECT_EQ(LumorasTrackerMgr::Instance()->GetChannelID(), "shop");
}

TEST_F(Phone, AMalformedAnalyticsFileIsLoggedAndTheStartGoesOn) {
  device->answers["readTextFileFromAssets"] = "{oops}";
  device->broken = {"getDeviceCRC"};
  Make<OrvaneRec>();
  EXPECT_EQ(log.Count("KQConf.json: "), 1);
  // Without the file's values "start" gets empty strings, and without a checksum the user is
  // "androidunknown". The other calls do not matter here.
  EXPECT_THAT(device->TakeCalls(), testing::IsSupersetOf<testing::Matcher<std::string>>(
                                       {R"(start ["","",""])", testing::HasSubstr("androidunknown"), "initialize"}));
}

TEST_F(Phone, StartsWithANetworkAreCountedAndTheSixthAndSeventhPrompt) {
  const struct {
    bool network;
    // Without a network the count stays at 5. With one it rises by 1, and reaching 6 or 7 prompts,
    // but reaching 8 does not. At 100 it no longer rises.
    int before, after, prompts;
  } table[] = {{false, 5, 5, 0}, {true, 4, 5, 0}, {true, 5, 6, 1},
               {true, 6, 7, 1},  {true, 7, 8, 0}, {true, 100, 100, 0}};
  for (const auto& row : table) {
    host.info.networkReachable = row.network;
    log.lines.clear();
    Start();
    // Still in time after the start, since the count is read and raised later, within the 2.1
    // seconds that follow.
    XPrefs::SetInt("APPSTART_TIMES", row.before);
    RunSeconds(2.1);
    EXPECT_EQ(XPrefs::GetInt("APPSTART_TIMES"), row.after);
    EXPECT_EQ(log.Count("Show RateApp"), row.prompts) << row.before;
    EXPECT_EQ(log.Count("was saved") > 0 && log.Count("app start times") > 0, row.network);
  }
}

TEST_F(Phone, AnInterstitialEndsOnceWithItsFirstOutcome) {
  Start();
  GameAdManager& ads = *GameAdManager::Instance();
  Time::SetScale(0);
  ads.m_time = 50;
  ads.ShowBanner();
  ads.RemoveBanner();
  ads.ShowInterstitial();
  // The failure comes first and ends the ad with one broadcast; the close and the second failure
  // find nothing left to end.
  Send("LMADVessaMgr", {"onShowFailedCallback", "onADCloseCallback", "onShowFailedCallback"});
  EXPECT_THAT(device->TakeCalls(),
              ElementsAre("showBannerAd", "hideBannerAd", "showInterstitialAd", R"(broadcastCommand [1003,""])"));
  // A failed interstitial leaves m_time alone, while the video below sets it to 0.
  EXPECT_EQ(ads.m_time, 50);

  int rewards = 0;
  device->answers["isValidPositionID"] = true;
  ads.ShowVideo([&] { ++rewards; }, [] { FAIL(); });
  // Showing the video does not pay yet; the reward waits for the device's reports.
  EXPECT_EQ(rewards, 0);
  // The second close must not pay again, and the late failure must not reach the callback that
  // fails the test.
  Send("LMADVessaMgr", {"onShowSuccessCallback", "onADCloseCallback", "onADCloseCallback", "onShowFailedCallback"});
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.m_time, 0);
}

TEST_F(Phone, ASlotConfiguredOffSucceedsAtOnceWhileTheOthersUseTheDevice) {
  LumorasAdMgr::GetConfig()->AndroidInstPlatform = E_AndroidAdPlatform::NONE;
  bool seen = false;
  LumorasAdMgr& manager = *LumorasAdMgr::Instance();
  manager.GetInstPlugin().ShowInterstitial([&] { seen = true; }, {});
  manager.GetRewardPlugin().ShowRewardAd({}, {});
  manager.GetBannerPlugin().SetBannerLayout(LumorasAdBannerGravity::TOP, 320, 50);
  manager.GetBannerPlugin().SetBannerLayout(LumorasAdBannerGravity{17}, 320, 50);
  // NONE reports success without a call to the device; "showVideoAd" below comes from the reward
  // slot.
  EXPECT_TRUE(seen);
  // TOP becomes 48. A gravity that is not known, such as 17, becomes 87, the value also set at the
  // start.
  EXPECT_THAT(device->TakeCalls(),
              ElementsAre("showVideoAd", "setBannerLayoutGravity [48]", "setBannerLayoutGravity [87]"));
}

TEST_F(Phone, ThePauseAroundAnAdPutsBackWhatItFound) {
  Start();
  auto& source = Make<AudioSource>();
  // An empty entry in the list must be passed over.
  Make<SoundPauseComponents>().CAudiosources = {nullptr, source};
  for (float scale : {0.5f, 0.f}) {
    Time::SetScale(scale);
    // The second pause finds the scale already at 0 and must not remember that, or 0.5 would not
    // come back. In the second round the game was at 0 before the ad and has to stay there.
    Send("LumorasAdMgr", {"SEND_GAME_PAUSE", "SEND_GAME_PAUSE"});
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(source.pitch, 0);
    Send("LumorasAdMgr", {"SEND_GAME_LIVE"});
    EXPECT_EQ(Time::Scale(), scale);
    EXPECT_EQ(source.pitch, 1);
  }
  Send("LumorasAdMgr", {"SEND_GAME_PAUSE"});
  Time::SetScale(1);  // As a reward does, if the ad's closing is reported first.
  Send("LumorasAdMgr", {"SEND_GAME_LIVE"});
  // The scale was 0 before this pause. Since it was changed during the ad, the new value stays and
  // the 0 is not put back.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Phone, FlagsFallBackToTheirDefaults) {
  // A byte order mark before the object is skipped. Empty text, text cut short and an array each
  // give the defaults; so do fields that the object leaves out, as the last check shows for the
  // first row.
  const std::pair<const char*, bool> table[] = {
      {"\xEF\xBB\xBF{\"ShowContact\": true}", true}, {"", false}, {"{\"ShowContact\": tr", false}, {"[]", false}};
  for (const auto& [text, showContact] : table) {
    device->answers["readTextFileFromAssets"] = text;
    const GameConf flags = LMCoreUtils::GetGameConf();
    EXPECT_EQ(flags.ShowContact, showContact) << text;
    EXPECT_TRUE(flags.ShowOrvaneAd && flags.ShowFcm && !flags.ShowExternalLinks) << text;
  }
}

TEST_F(Phone, TheReviewIsAskedForOncePerSave) {
  SaveDataManager::CreateSaveDataManager();
  auto& review = Make<RequestStoreReview>();
  review.RequestReview();
  // The first task is not done, and further frames must not ask again.
  RunFrames(3);
  EXPECT_THAT(device->TakeCalls(), ElementsAre("requestReviewFlow"));
  *device->tasks.at(0) = {.done = true, .result = "ticket"};
  RunFrames();
  *device->tasks.at(1) = {.done = true, .errorCode = "StoreMissing"};
  RunFrames();
  // The launch failed, but the request counts as made, so this call reaches no device.
  review.RequestReview();
  EXPECT_THAT(device->TakeCalls(), ElementsAre(R"(launchReviewFlow ["ticket"])"));
  EXPECT_EQ(log.Count("レビュー依頼エラー StoreMissing"), 1);
}

TEST_F(Phone, SharingWritesTheScreenAndThenOpensTheDialog) {
  host.size = {64, 48};
  LumorasNativeShare::Instance()->ShareScreenShot("Look", "a deer", "url");
  // Time alone is not enough: the picture is taken from a drawn frame, and until there is one
  // neither file nor dialog appears.
  RunSeconds(0.5);
  EXPECT_THAT(device->TakeCalls(), IsEmpty());
  host.DrawNextFrame();
  RunSeconds(0.3);
  const std::string path = host.info.dataDirectory + "/datas/screencapture.jpg";
  // A JPEG file begins with these two bytes.
  EXPECT_THAT(host.disk->Read(path).value_or(""), testing::StartsWith("\xFF\xD8"));
  EXPECT_THAT(device->TakeCalls(), ElementsAre(R"(openShareDialog ["【Look】\na deer url",")" + path + "\"]"));
}

TEST_F(Phone, TheUserIdLastsAndStaysOutOfTheLog) {
  const std::string id = FrameworkUtils::GetRandomUserId();
  EXPECT_THAT(id, testing::MatchesRegex("android[0-9a-f]{32}"));
  // The id must come from storage now, as the copy that made it is gone.
  Launch({.runLaunchHooks = false});
  EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
  EXPECT_EQ(log.Count(id), 0);
}

using Desktop = EngineTest;

TEST_F(Desktop, AnswersTheBridgeItselfAndOpensNoEmptyAddress) {
  Make<OrvaneRec>();
  EXPECT_EQ(LumorasTrackerMgr::Instance()->GetChannelID(), "orvane8");
  EXPECT_THAT(LMCoreUtils::ReadTextFileFromAssets("GameConf.json"), testing::HasSubstr("ShowFcm"));
  LMCoreUtils::BroadcastCommand(LMCoreUtils::kGameStarted);
  LMCoreUtils::ShowAlertDialog("title", "text");
  EXPECT_THAT(host.messages, ElementsAre(std::pair("title", "text")));
  // The text is encoded as it stands, without undoing the percent signs, and the byte 0xFF shows
  // that it need not be valid UTF-8. Seven bytes give twelve characters, two of them padding.
  EXPECT_EQ(LMCoreUtils::EncodeBase64("%7B%7D\xFF"), "JTdCJTdE/w==");
  EXPECT_EQ(LMCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // No address was set on this component.
  Make<GoToWebURL>().Go();
  EXPECT_THAT(host.openedLinks, IsEmpty());
}

TEST_F(Desktop, APortraitDesignIsLetterboxedOnAWideScreen) {
  auto& camera = Make<Camera>();
  camera.object.Add<CameraAspectComponents>();
  // The view is 0.66 - 0.34 = 0.32 of the width, centred, at full height.
  EXPECT_TRUE(Near({camera.viewport.min, 0}, {0.34, 0, 0}));
  EXPECT_TRUE(Near({camera.viewport.max, 0}, {0.66, 1, 0}));
  // The component removes itself once the viewport is set.
  EXPECT_FALSE(camera.object.Get<CameraAspectComponents>());
}

TEST_F(Desktop, AnOrthographicViewWidensOnlyOnAScreenNarrowerThanItsDesign) {
  const struct {
    PixelSize screen;
    // 1080 x 1920 is still wide enough and gets the fixed size 5. 1080 x 2400 is narrower: the
    // size is half the height of a view 640 units wide, 2400 / 1080 * 640 / 2 = 711.1, and the
    // background's alpha drops to 0.1.
    float size, alpha;
  } table[] = {{{1920, 1080}, 5, 1}, {{1080, 1920}, 5, 1}, {{1080, 2400}, 2400.f / 1080 * 640 / 2, 0.1f}};
  for (const auto& row : table) {
    host.size = row.screen;
    auto& camera = Make<Camera>();
    camera.orthographicSize = 1;
    camera.object.Add<CameraAspectComponents2>();
    EXPECT_NEAR(camera.orthographicSize, row.size, 1e-3f) << row.screen.height;
    EXPECT_NEAR(camera.background.a, row.alpha, 1e-6f) << row.screen.height;
  }
}

}  // namespace
}  // namespace vandrel
