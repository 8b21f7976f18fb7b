/*
 * Plays a known sine through the audio system and measures the recorded samples: how loud, how
 * long and how high it sounds. Playing starts a source and Listen records while simulated time
 * runs, so a setting changed between two Listen calls shows up when their results are compared.
 * The last test runs in a child process, as it needs a sound library that hasn't started yet.
 */
#include <numeric>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "support/engine_test.h"
#include "support/sound_measures.h"

namespace vandrel {
namespace {

class Audio : public EngineTest {
 protected:
  AudioClipPtr Hum(float seconds, float frequency = 400) {
    // The samples are made when the clip asks for them, and the count shows whether that happened.
    // The callback holds this, so the clip must not be synthesised after the fixture is gone.
    return std::make_shared<AudioClip>("Hum", seconds, 1, [=, this] {
      ++syntheses;
      std::vector<float> samples(seconds * kSampleRate);
      for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(2 * kPi * frequency * i / kSampleRate);
      return samples;
    });
  }

  AudioSource& Playing(float seconds, Vec3 position = kZero) {
    auto& source = Make<AudioSource>(position);
    source.clip = Hum(seconds);
    source.Play();
    return source;
  }

  std::vector<float> Listen(double seconds, int channel = 0) {
    AudioSystem::Current().StartRecording();
    RunSeconds(seconds);
    return Channel(AudioSystem::Current().StopRecording(), channel);
  }

  int syntheses = 0;
};

TEST_F(Audio, PitchTwoHalvesAClipAndPitchZeroHoldsIt) {
  AudioSource& source = Playing(1);
  source.pitch = 0;
  EXPECT_EQ(Peak(Listen(0.2)), 0);
  source.pitch = 2;
  const std::vector<float> heard = Listen(1);
  // The whole clip is still there to be heard, half a second at double speed, which shows that
  // pitch 0 didn't use up any of it.
  EXPECT_NEAR(SoundingSeconds(heard), 0.5, 0.01);
  EXPECT_NEAR(Frequency(heard), 800, 10);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, GroupsAndTheListenerScaleWhatIsHeard) {
  Playing(10).group = "Music";
  AudioMixer& mixer = AudioMixer::Current();
  const float full = Peak(Listen(0.1));
  ASSERT_GT(full, 0.05f);
  mixer.SetDecibels("Effects", -80);
  mixer.SetDecibels("Music", -6);
  EXPECT_NEAR(Peak(Listen(0.1)) / full, 0.5, 0.01);
  mixer.SetDecibels(AudioMixer::kMaster, -6);
  AudioListener::SetVolume(0.5f);
  // The group, the master and the listener each halve the sound: 0.5 x 0.5 x 0.5 = 0.125.
  EXPECT_NEAR(Peak(Listen(0.1)) / full, 0.125, 0.01);
  mixer.SetDecibels("Music", -80);
  // At -80 decibels the result has to be true silence, not a gain of 0.0001.
  EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST_F(Audio, OneShotsDoNotCutEachOther) {
  auto& source = Make<AudioSource>();
  source.PlayOneShot(Hum(0.1f));
  const float alone = Peak(Listen(0.2));
  source.PlayOneShot(Hum(0.5f));
  source.PlayOneShot(Hum(0.1f));
  const std::vector<float> heard = Listen(1);
  EXPECT_NEAR(Peak(heard) / alone, 2, 0.05);
  EXPECT_NEAR(SoundingSeconds(heard), 0.5, 0.01);
}

TEST_F(Audio, UnheardSoundsMoveOnWithoutBeingSynthesised) {
  AudioSource& source = Playing(1);
  // The time scale must not hold sounds back: with game time at a standstill the loop still moves
  // on by 1.25 seconds and stands at 0.25.
  Time::SetScale(0);
  source.loop = true;
  RunSeconds(1.25);
  EXPECT_NEAR(source.Time(), 0.25, 0.001);
  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(syntheses, 0);

  source.UnPause();
  source.loop = false;
  EXPECT_NEAR(SoundingSeconds(Listen(1)), 0.75, 0.01);
  source.SetTime(0.8f);
  source.Play();
  EXPECT_NEAR(SoundingSeconds(Listen(1)), 0.2, 0.01);
}

TEST_F(Audio, WhateverEndsASoundFadesItWithoutAClick) {
  const std::function<void(AudioSource&)> endings[] = {&AudioSource::Stop, &AudioSource::Pause,
                                                       [](AudioSource& source) { source.clip = nullptr; },
                                                       [](AudioSource& source) { source.object.Destroy(); }};
  for (const auto& end : endings) {
    AudioSource& source = Playing(5);
    AudioSystem::Current().StartRecording();
    RunFrames(13);  // Not a whole number of cycles.
    end(source);
    RunSeconds(0.3);
    const std::vector<float> heard = Channel(AudioSystem::Current().StopRecording(), 0);
    EXPECT_NEAR(SoundingSeconds(heard), 0.22, 0.03);
    std::vector<float> slopes(heard.size());
    // adjacent_difference copies the first sample as it is, so a jump at the start counts as a
    // slope too.
    std::adjacent_difference(heard.begin(), heard.end(), slopes.begin());
    EXPECT_LT(Peak(slopes), 0.02f);
  }
}

TEST_F(Audio, ASoundInSpaceHasASideADistanceAndADopplerShift) {
  // Facing back turns the listener's right towards negative x, so the source is louder on channel
  // 1.
  Make<AudioListener>().object.LookAlong(kBack);
  AudioSource& source = Playing(10, {-8, 0, 0});
  source.spatialBlend = 1;
  const float right = Peak(Listen(0.1, 1));
  EXPECT_GT(right, 2 * Peak(Listen(0.1, 0)));
  source.object.SetPosition({-32, 0, 0});
  EXPECT_NEAR(Peak(Listen(0.1, 1)) / right, 0.25, 0.01);
  source.object.SetPosition({-200, 0, 0});
  EXPECT_EQ(Peak(Listen(0.1, 1)), 0);

  // The source was silent at this distance; inside its minimum distance it is audible again, so
  // its pitch can be measured.
  source.minDistance = 300;
  AudioSystem::Current().StartRecording();
  for (int frame = 0; frame < fps; ++frame) {
    source.object.Translate(kRight * (34.3f / static_cast<float>(fps)));  // A tenth of the speed of sound.
    RunFrames();
  }
  EXPECT_NEAR(Frequency(Channel(AudioSystem::Current().StopRecording(), 1)), 400 / 0.9, 4);
}

TEST_F(Audio, WithoutASoundDeviceTheGameRunsSilent) {
  // OpenAL reads its settings once per process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Runs in the child that the death test starts, so the changed environment doesn't reach other
  // tests. Exit code 0 needs the sound to have ended and no fault to have been counted.
  const auto play = [this] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    host.info.offscreen = false;
    AudioSource& source = Playing(0.1f);
    RunSeconds(0.2);
    std::_Exit(source.IsPlaying() || FaultCount() > 0);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace vandrel
