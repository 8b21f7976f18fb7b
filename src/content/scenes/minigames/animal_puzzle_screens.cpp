/*
 * Builds the puzzle's interface and wires it to the game logic. AddPuzzleScreens fills a play
 * screen first, where the helpers store references to their texts, rows and banners in
 * CubeManager, then a second one at CanvasOrder::Menu, whose pages and mode choice go to
 * AnimalPuzzleManager. Presses travel the other way, through button callbacks that hold plain
 * references to the two managers, so both must outlive the screens. Watchers tie the cube's flags
 * to the shuffle button and to the key prompt.
 */
#include "content/scenes/minigames/animal_puzzle.h"

#include "content/screens/hud/pause_menu.h"
#include "content/screens/minigames/minigame_pages.h"
#include "framework/ui/watcher.h"
#include "packages/tween/tweens.h"
#include "world/minigames/animal_puzzle_manager.h"
#include "world/minigames/cube_manager.h"

namespace vandrel {
namespace {

constexpr PageText kPages[] = {
    {"Cube", "puzzle.page1Title", "puzzle.page1"},
    {"TurnHalf", "puzzle.page2Title", "puzzle.page2"},
    {"Clock", "puzzle.page3Title", "puzzle.page3"},
};

// The order counts: the index of the chosen entry goes unchanged to ChooseMode, 0 for the deer and
// 1 for the dog.
constexpr ModeText kModes[] = {
    {"Deer Mode", "Deer", "puzzle.deer", "puzzle.deerNote"},
    {"Dog Mode", "Dog", "puzzle.dog", "puzzle.dogNote"},
};

std::vector<PromptEntry> PuzzleControls() {
  using enum PromptAction;
  return {{Left, "puzzle.turn1"},    {Up, "puzzle.turn2"},    {Right, "puzzle.turn3"},
          {Mount, "puzzle.shuffle"}, {Jump, "minigame.next"}, {Menu, "controls.menu"}};
}

void AddClock(Object& screen, CubeManager& cube) {
  // Offsets from a top-left anchor run down as they grow more negative. The lower record row
  // starts at -138 and is 40 tall, so it ends 178 down and leaves 18 of the plate's 196 as a
  // margin.
  Image& plate =
      AddPlate(screen, "Clock", Theme::Glass, Place::At(Anchor::TopLeft, {Theme::Margin, -Theme::Margin}, {340, 196}));
  AddIcon(plate.object, "Clock", Place::At(Anchor::TopLeft, {18, -16}, {56, 56}), Theme::Light);
  cube.timer = AddLabel(plate.object, Verbatim("00:00:000"), Place::At(Anchor::TopLeft, {88, -10}, {240, 68}),
                        {.size = 46, .color = Theme::Light, .align = Anchor::Left, .name = "Timer"});
  const auto record = [&](const char* icon, const char* name, float top) -> Ref<Text> {
    AddIcon(plate.object, icon, Place::At(Anchor::TopLeft, {24, top}, {40, 40}), Theme::Light);
    AddIcon(plate.object, "Trophy", Place::At(Anchor::TopLeft, {70, top + 4}, {30, 30}), Palette::Gold);
    return AddLabel(plate.object, Verbatim("00:00:000"), Place::At(Anchor::TopLeft, {110, top}, {200, 40}),
                    {.size = Theme::SmallSize + 4, .color = Theme::Light, .align = Anchor::Left, .name = name});
  };
  // The mode is named by difficulty in the manager: the deer's record belongs to the Easy field
  // and the dog's to the Impossible one. Swapping them would put a time beside the wrong animal.
  cube.recordEasy = record("Deer", "Record Easy", -90);
  cube.recordImpossible = record("Dog", "Record Impossible", -138);
}

void AddTurnButtons(Object& screen, CubeManager& cube) {
  // The width is three buttons of 128 and two gaps of 28, 440 in all. Another button, or another
  // size below, needs this sum changed too.
  Object& row = AddRow(screen, "Rotate Buttons", Place::At(Anchor::Bottom, {0, 40}, {3 * 128 + 2 * 28, 128}), 28);
  const char* icons[] = {"ArrowLeft", "ArrowUp", "ArrowRight"};
  for (int axis = 0; axis < 3; ++axis) {
    // The axis is captured by value because the loop variable is gone by the time of a press.
    // Names count from 1 but Rotate counts from 0, like the Rotators that AddCube fills: "Turn 1"
    // calls Rotate(0).
    AddButton(row, fmt::format("Turn {}", axis + 1), Words(), [&cube, axis] { cube.Rotate(axis); },
              {.place = Place::Sized(128, 128), .icon = icons[axis], .primary = true});
  }
  cube.RotateButtons = row;
}

void AddShuffleButton(Object& screen, CubeManager& cube) {
  Button& shuffle = AddButton(screen, "Shuffle", Words(), [&cube] { cube.Shuffle(); },
                              {.place = Place::At(Anchor::BottomRight, {-Theme::Margin, 40}, {330, 84})});
  AddControlGlyph(shuffle.object, PromptAction::Mount, 44, Anchor::Left, {22, 0});
  // The left inset clears the key glyph, which starts at 22 and is 44 wide: it ends at 66, and the
  // words begin 20 further on.
  const Place label = Place::Inset(86, 0, 16, 0);
  // Both captions fill the same place, so they would print over each other if both were active.
  // CubeManager gets the two objects separately and can switch between them.
  cube.TextStart = AddLabel(shuffle.object, "puzzle.start", label, {.size = 30, .name = "Text Start"}).object;
  cube.TextRestart = AddLabel(shuffle.object, "puzzle.restart", label, {.size = 30, .name = "Text Restart"}).object;
  // A shuffle under way takes no other: the button fades and takes no press.
  constexpr float kFaded = 0.45f;
  shuffle.object.Add<Watcher>().Watch([cube = Ref(&cube)] { return !cube->isShuffling; },
                                      [button = Ref(&shuffle)](bool free) {
                                        button->interactable = free;
                                        // The group is added the first time this runs and found
                                        // again after that. Fading it, and not the button's
                                        // picture alone, takes the glyph and the caption along.
                                        button->object.GetOrAdd<CanvasGroup>().alpha = free ? 1 : kFaded;
                                      });
}

void AddBanners(Object& screen, CubeManager& cube) {
  // This plate and the celebration below hang from the same spot at the top, so the two should not
  // be active together.
  Image& shuffling =
      AddPlate(screen, "Text Shuffling", Theme::Glass, Place::At(Anchor::Top, {0, -Theme::Margin}, {420, 80}));
  AddLabel(shuffling.object, "puzzle.shuffling", Place::Fill(8), {.size = 36, .color = Theme::Light});
  cube.TextShuffling = shuffling.object;

  // The height of 190 holds the 110 of the banner at the top and the 64 of the record plate at the
  // bottom, with 16 between them.
  Object& solved = AddGroup(screen, "Celebration", Place::At(Anchor::Top, {0, -Theme::Margin}, {500, 190}));
  Image& banner = AddPlate(solved, "Banner", Theme::Accent, Place::At(Anchor::Top, {}, {500, 110}), Theme::PanelRadius);
  AddIcon(banner.object, "Star", Place::At(Anchor::Left, {24, 0}, {64, 64}), Palette::Butter);
  AddIcon(banner.object, "Star", Place::At(Anchor::Right, {-24, 0}, {64, 64}), Palette::Butter);
  AddLabel(banner.object, "puzzle.solved", Place::Inset(100, 0, 100, 0), {.size = 60, .color = Theme::Light});
  Image& record = AddPlate(solved, "New Record", Palette::Gold, Place::At(Anchor::Bottom, {}, {360, 64}));
  AddLabel(record.object, "puzzle.newRecord", Place::Fill(6), {.size = 32, .color = Theme::Ink});
  cube.NewRecordText = record.object;
  TweenPlayer& celebration = solved.Add<TweenPlayer>();
  // The player is given a function that makes the tween, not a finished tween, so the punch can be
  // built afresh for the group. It scales the whole group, the record plate included.
  celebration.make = [](Object& group) { return Tweens::PunchScale(group, Vec3(0.3f), 0.8f, 6, 0.6f); };
  cube.completedAnim = celebration;
}

/// Names only the keys that work at the moment: the turns while the cube takes them, the shuffle while none runs.
void AddControlsPrompt(Object& screen, CubeManager& cube) {
  Object& prompt = AddPrompt(screen, "Controls Prompt",
                             {{PromptAction::Left, Words()},
                              {PromptAction::Up, Words()},
                              {PromptAction::Right, "puzzle.turn"},
                              {PromptAction::Mount, "puzzle.shuffle"},
                              {PromptAction::Menu, "controls.menu"}},
                             Anchor::BottomLeft, {Theme::Margin, Theme::Margin});
  // Each entry is a glyph and its words.
  const auto entries = [&prompt](int first, int count) {
    Refs<Object> parts;
    // An entry takes two children, so entries(0, 3) covers children 0 to 5 and entries(3, 1)
    // covers 6 and 7, while the menu entry at 8 and 9 stays as it is. Reordering the prompt, or
    // giving an entry a different number of children, means changing these indices.
    for (int child = 2 * first; child < 2 * (first + count); ++child) parts.push_back(prompt.Child(child));
    // The list is copied into the returned function, since the local one ends with this call.
    return [parts](bool shown) {
      for (const Ref<Object>& part : parts) part->SetActive(shown);
    };
  };
  Watcher& watcher = prompt.Add<Watcher>();
  watcher.Watch([cube = Ref(&cube)] { return cube->hasStarted && !cube->isShuffling && !cube->isCompleted; },
                entries(0, 3));
  // The shuffle depends on one flag only, so its entry also shows before the first start and after
  // the puzzle is solved, when the turns are hidden.
  watcher.Watch([cube = Ref(&cube)] { return !cube->isShuffling; }, entries(3, 1));
}

}  // namespace

void AddPuzzleScreens(Scene& scene, AnimalPuzzleManager& puzzle, CubeManager& cube) {
  Object& screen = AddScreen(scene.Create("Puzzle Screen"));
  AddClock(screen, cube);
  AddTurnButtons(screen, cube);
  AddShuffleButton(screen, cube);
  AddBanners(screen, cube);
  AddButton(screen, "Change Mode", "puzzle.mode", [&puzzle] { puzzle.PressedChooseModeButton(); },
            {.place = Place::At(Anchor::TopRight, {-Theme::Margin - 110, -Theme::Margin}, {250, 70}), .icon = "Cube"});
  AddControlsPrompt(screen, cube);

  Object& menus = AddScreen(scene.Create("Puzzle Menus"), CanvasOrder::Menu);
  const DescriptionPages pages = AddDescriptionPages(menus, kPages, [&puzzle] { puzzle.CloseDiscription(); });
  puzzle.DiscrptionObject = pages.panel;
  puzzle.DiscriptionObjList = pages.pages;
  puzzle.ModeChoiceObject =
      AddModeChoice(menus, "puzzle.chooseMode", kModes, [&puzzle](int index) { puzzle.ChooseMode(index); });
  AddStandalonePauseMenu(scene, {.controls = PuzzleControls(), .achievements = false, .backToCity = true});
}

}  // namespace vandrel
