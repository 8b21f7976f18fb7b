/*
 * Holds the effects and the music to measurable limits, then tests the score parser by itself. The
 * library tests walk the registered clips and the score assets, so a new effect or score is
 * covered without a new line here. The parser tests feed short texts to Score::Parse and compare
 * the timed notes, the rendered pitch or the refusal.
 */
#include <gmock/gmock.h>

#include "content/audio/music/sequencer.h"
#include "content/audio/synth/mixdown.h"
#include "engine/core/resources.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"
#include "support/sound_measures.h"

namespace vandrel {
namespace {

using SoundLibrary = EngineTest;

/// Fails if the clip is silent, clips, or jumps where its end meets its start, as it does in a loop or against silence.
void ExpectClean(const AudioClip& clip) {
  SCOPED_TRACE(clip.Name());
  const std::vector<float> samples = Channel(clip.Samples(), 0, clip.Channels());
  EXPECT_THAT(PeakLoudness(samples), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.45f)));
  EXPECT_LT(Peak(samples), 0.96f);

  // The steepest step between neighbouring samples near both ends is the yardstick for the join: a
  // wave that moves 0.05 a sample there may jump by 0.061. The clip must hold at least 400
  // samples, or late - 1 runs below zero.
  constexpr size_t kNearTheJoin = 400;
  float steepest = 0;
  for (size_t i = 1; i < kNearTheJoin; ++i) {
    const size_t late = samples.size() - i;
    steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[late] - samples[late - 1])});
  }
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.2f + 1e-3f);
}

TEST_F(SoundLibrary, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
  for (const std::string& path : Resources::Paths<AudioClip>()) {
    if (!path.starts_with("Audio/Music/")) ExpectClean(*AudioClip::At(path));
  }
}

TEST_F(SoundLibrary, EveryScoreIsATuneAndTwinsAreEquallyLong) {
  const auto tune = [](const std::string& name) { return AudioClip::At("Audio/Music/" + name); };
  for (const std::string& file : ListAssets("scores")) {
    // With no slash rfind gives npos, and adding 1 wraps to 0, so a bare file name works too.
    const size_t start = file.rfind('/') + 1;
    EXPECT_GT(tune(file.substr(start, file.rfind('.') - start))->Length(), 10) << file;
  }
  EXPECT_EQ(tune("BossDeer")->Frames(), tune("BossDeer2")->Frames());
  EXPECT_EQ(tune("Sea")->Frames(), tune("Sea2")->Frames());
  ExpectClean(*tune("Warp"));
}

TEST(Scores, StepsChordsAndSectionsBecomeTimedNotes) {
  // At tempo 60 a step here lasts a second, and - lengthens the note before it. Section B keeps
  // A's chords: 1 over C and 3 over Am are both the note C, here 48, and +12 and the transpose of
  // 2 make it 62.
  const Score score = Score::Parse(R"(
      tempo: 60
      $tune: bb4 - . f#5
      section: A
      chords: C Am
      flute: $tune
      section: B from A
      flute: .
      transpose: 2
      tuba +12 50%: 1.3-
      play: A B)");
  std::vector<std::string> notes;
  for (const ScoreNote& note : score.notes) {
    notes.push_back(
        fmt::format("{} {} at {} for {} x{}", note.instrument->name, note.pitch, note.start, note.seconds, note.gain));
  }
  EXPECT_THAT(notes, testing::ElementsAre("flute 70 at 0 for 2 x1", "flute 78 at 3 for 1 x1", "tuba 62 at 4 for 1 x0.5",
                                          "tuba 62 at 6 for 2 x0.5"));
  EXPECT_EQ(score.seconds, 8);
}

TEST(Scores, ANoteSoundsAtItsPitch) {
  const Score score = Score::Parse("section: A\nchords: A\nflute: a4\nplay: A");
  EXPECT_NEAR(Frequency(Channel(RenderScore(score), 0)), 440, 5);
}

TEST(Scores, MistakesAreRefused) {
  for (const char* line : {"kazoo: c4", "flute: h4", "flute: c4 d4 e4 f4 g4", "flute: $lost", "flute: . | . | .",
                           "chords: Cwhat", "tempo: 0", "play: B", "flute c4"}) {
    EXPECT_THROW(Score::Parse(fmt::format("section: A\nchords: C | G\nplay: A\n{}", line)), DataError) << line;
  }
}

}  // namespace
}  // namespace vandrel
