/*
 * Registers the looping music during static initialisation; a score is read when its recipe runs,
 * and rendered when the clip calls the inner lambda.
 */
#include "content/audio/music/sequencer.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

/// Registers each score as the clip "Audio/Music/" + its name.
struct TuneRecipes {
  TuneRecipes(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      const std::string path = "Audio/Music/" + name;
      // Copies `name` and `path`, as the list of names is gone once the constructor returns.
      ResourceRecipe<AudioClip>(path, [=] {
        const Score score = Score::Load(name);
        // The length is one loop, without the tail that RenderScore folds in.
        return AudioClip(path, score.seconds, 2, [score] { return RenderScore(score); });
      });
    }
  }
};

const TuneRecipes kTunes{"Title",   "Town",     "LevelD", "LevelC",  "LevelB",   "LevelA",       "Future", "FutureD",
                         "FutureC", "FutureB",  "Koala",  "BossDog", "BossDeer", "BossDeer2",    "Warp",   "Riding",
                         "Jukebox", "Suspense", "Sea",    "Sea2",    "Puzzle",   "PuzzleSolved", "Othello"};

}  // namespace
}  // namespace vandrel
