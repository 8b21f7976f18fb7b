/*
 * Assembles the play scene's HUD from its parts and returns the pieces that the scene needs to
 * reach. UIManager is the shared hub: each helper stores in it the widgets it will have to move,
 * fill or hide. The health bar, the HUD and the menus are separate screens, so they can be layered
 * and hidden independently. AddHud calls the helpers in an order that matters, since later parts
 * use the touch controls, the badge and the pause menu made before them. The icons of the level
 * letters and the aiming marks are drawn here and found by name.
 */
#include "content/screens/achievements/achievements_panel.h"
#include "content/screens/hud/ad_offers.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/hud/pause_menu.h"
#include "content/screens/hud/touch_layer.h"
#include "content/screens/kit/bars.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/watcher.h"
#include "packages/bars/floating_numbers.h"
#include "packages/localization/localized_text.h"

namespace vandrel {
namespace {

constexpr int kHearts = 3;
// The number of missile brackets made in advance; no more than this many targets have a mark
// ready.
constexpr int kMissileMarks = 8;
constexpr float kFadeSeconds = 1;
constexpr float kLetterStroke = 19;

void Letter(Drawing& d, const std::vector<Points>& strokes) {
  for (const Points& stroke : strokes) d.Line(stroke, kLetterStroke);
}

/// The stroke that bulges to the right in a D or a B.
Points Bowl(float top, float bottom, float right) {
  return Smooth({{26, top}, {48, top}, {right, top}, {right, bottom}, {48, bottom}, {26, bottom}}, false);
}

// Draws one corner and stamps it four times, a quarter turn apart around the centre, with a dot in
// the middle.
void Brackets(Drawing& d) {
  const Drawing corner = Drawing().Line({{10, 32}, {10, 10}, {32, 10}}, 7);
  for (const float turn : {0, 90, 180, 270}) d.Stamp(corner, {50, 50}, 1, turn);
  d.Disc({50, 50}, 6);
}

/// Dark behind, so that it shows on any wall or sky.
void AimMark(Drawing& d) {
  // The dark copy is wider by the same amount all round: (15 - 8) / 2 = 3.5 on each side of the
  // ring, and 11.5 - 8 = 3.5 around the disc.
  d.Ring({50, 50}, 32, 8).Disc({50, 50}, 8).InkBehind(Theme::Glass).Ring({50, 50}, 32, 15).Disc({50, 50}, 11.5f);
}

// LevelLetters and AddLevelLetter build or use these names as strings, so a renamed entry must be
// renamed there as well.
const IconRecipe kIcons[] = {
    {"LevelE",
     [](Drawing& d) {
       Letter(d, {{{74, 11}, {28, 11}, {28, 89}, {74, 89}}, {{28, 50}, {66, 50}}});
     }},
    {"LevelD",
     [](Drawing& d) {
       Letter(d, {{{26, 11}, {26, 89}}, Bowl(11, 89, 80)});
     }},
    {"LevelC",
     [](Drawing& d) {
       // The arc covers 400 - 140 = 260 degrees, which leaves a gap of 100 for the opening of the
       // C.
       d.Arc({56, 50}, 39, 140, 400, kLetterStroke);
     }},
    {"LevelB",
     [](Drawing& d) {
       Letter(d, {{{26, 11}, {26, 89}}, Bowl(11, 48, 71), Bowl(48, 89, 77)});
     }},
    {"LevelA",
     [](Drawing& d) {
       Letter(d, {{{18, 89}, {50, 11}, {82, 89}}, {{30, 68}, {70, 68}}});
     }},
    {"LevelS",
     [](Drawing& d) {
       Letter(d, {Smooth({{74, 19}, {50, 7}, {23, 17}, {27, 44}, {74, 55}, {78, 83}, {50, 93}, {24, 81}}, false)});
     }},
    {"Brackets", Brackets},
    {"AimMark", AimMark},
};

void AddHealth(Scene& scene, UIManager& hud) {
  // The hearts have a screen of their own, so the canvas group that hides the HUD on death does
  // not touch them.
  Object& screen = AddScreen(scene.Create("Health"));
  hud.DeerHPBarCanvas = screen.Get<Canvas>();
  hud.HPBar = AddHearts(screen, "HP Bar", kHearts, Place::At(Anchor::TopLeft, {Theme::Margin, -18}, {kFit, kFit}));
}

void AddMarks(UIManager& hud) {
  Object& screen = hud.object;
  hud.ShotTargetImage = AddIcon(screen, "AimMark", Place::Sized(56, 56), kWhite);
  hud.ShotTargetImage->object.SetName("Aim Mark");
  // Only the image is disabled; its object stays active.
  hud.ShotTargetImage->SetEnabled(false);

  hud.MissileTargetParent = AddGroup(screen, "Missile Targets");
  for (int i = 0; i < kMissileMarks; ++i)
    AddIcon(*hud.MissileTargetParent, "Brackets", Place::Sized(64, 64), Theme::Danger);

  Object& sight = AddGroup(screen, "Robot Sight", Place::Sized(260, 260));
  AddIcon(sight, "Brackets", {}, Palette::Cyan.WithAlpha(0.6f));
  AddIcon(sight, "Crosshair", Place::Sized(96, 96), Palette::Cyan);
  hud.TargetRobo = Slides(sight, {});
  // The sight has no move and changes its scale instead as it comes and goes.
  hud.TargetRobo->scaleChange = true;

  hud.UnequipTimer = AddPlate(screen, "Unequip Timer", Theme::Accent, Place::Sized(110, 110), Image::kRound);
  hud.UnequipTimer->ringWidth = 14;
  hud.UnequipTimer->fill = Image::Fill::Clockwise;
  // Starts as an empty ring that fills clockwise as the amount goes from 0 to 1.
  hud.UnequipTimer->fillAmount = 0;
}

/// Answers the badge's disc. It lies below the hearts.
Object& AddLevelPanel(UIManager& hud) {
  Object& panel = AddGroup(hud.object, "Level", Place::At(Anchor::TopLeft, {Theme::Margin + 4, -88}, {250, 108}));
  hud.ThirilLevel = Slides(panel, {-300, 0});
  Object& disc = AddPlate(panel, "Badge", Theme::Glass, Place::At(Anchor::Left, {}, {108, 108}), Image::kRound).object;
  AddPlate(disc, "Rim", Theme::Light, {}, Image::kRound).ringWidth = 4;
  AddLabel(panel, "hud.level", Place::Inset(118, 20, 0, 20), {.size = 22, .align = Anchor::Left, .overGame = true});
  return disc;
}

// One layer of the badge's letter. It starts as an E, and its fill rises from the bottom, so a
// coloured layer can cover the pale one by degrees.
Image& AddLevelLetter(Object& disc, const char* name, Color color, float filled) {
  Image& letter = AddIcon(disc, "LevelE", Place::Fill(21), color);
  letter.object.SetName(name);
  letter.fill = Image::Fill::FromBottom;
  letter.fillAmount = filled;
  return letter;
}

Text& AddClock(Object& corner) {
  Object& pill = AddPlate(corner, "Clock", Theme::Glass, Place::Sized(124, 36), Image::kRound).object;
  AddIcon(pill, "Clock", Place::At(Anchor::Left, {8, 0}, {24, 24}), Theme::Light);
  // The pill is the direct parent of this text, and AddHud relies on that to hide the whole clock.
  return AddLabel(pill, {}, Place::Inset(32, 0, 8, 0), {.size = 22, .color = Theme::Light, .name = "Time"});
}

Object& AddMarkers(UIManager& hud) {
  Object& markers = AddGroup(hud.object, "Markers");
  // Indexing creates the "default" entry, and the reference then edits it in place. The offset
  // puts a number 2.5 units above its point.
  FloatingNumbers::Style& style = markers.Add<FloatingNumbers>().styles["default"];
  style.offset = {0, 2.5f, 0};
  style.color = Palette::Yellow;
  style.outlineColor = Palette::Maroon;
  return markers;
}

}  // namespace

// Gives a widget the animation by which the HUD shows and hides it. A zero move keeps it in place,
// as for the death panel.
UIAnimation& Slides(Object& widget, Vec2 move) {
  UIAnimation& panel = widget.Add<UIAnimation>();
  panel.move = Vec3(move, 0);
  return panel;
}

std::vector<SpritePtr> LevelLetters() {
  std::vector<SpritePtr> letters;
  // Ordered from the lowest level to the highest, so index 0 is E and index 5 is S. The
  // string_view leaves out the literal's closing null, which a loop over the bare literal would
  // visit as a seventh letter.
  for (const char letter : std::string_view("EDCBAS")) letters.push_back(IconSprite(fmt::format("Level{}", letter)));
  return letters;
}

Hud AddHud(Scene& scene, const HudOptions& options) {
  // Comes first because the prompt panels below take the touch manager.
  TouchButtonManager& touch = AddTouchControls(scene);
  Object& screen = AddScreen(scene.Create("HUD"));
  UIManager& hud = screen.Add<UIManager>();
  Object& markers = AddMarkers(hud);
  AddHealth(scene, hud);
  AddMarks(hud);

  Object& badge = AddLevelPanel(hud);
  hud.ThirilLevel->object.SetActive(options.showLevel);
  Object& corner = AddColumn(screen, "Map And Clock", Place::At(Anchor::TopRight, {-104, -20}, {160, kFit}), 8);
  if (options.mapArea) AddMinimap(scene, corner, *options.mapArea);
  Text& clock = AddClock(corner);
  // Hides the pill with its icon; switching off the text alone would leave both on screen.
  clock.object.Parent()->SetActive(options.showClock);
  AddPromptPanels(hud, touch);
  AddNoticePanels(hud, options.showTutorial);
  AddDebugPanel(screen);
  // Added after the HUD's other parts and reaching past the screen's edges.
  hud.FadeIn = AddPlate(screen, "Fade", Palette::Black, Place::Fill(-1), 0).object.Add<FadeIn>();
  hud.FadeIn->duration = kFadeSeconds;

  Object& menus = AddScreen(scene.Create("Menus"), CanvasOrder::Menu);
  menus.Add<MenuManager>();
  // Goes on the menus' screen, because the panel fades out the HUD's own object while it is shown.
  AddDeathPanel(hud, menus, options.diedNote);
  AddAdOffers(scene);
  AddAchievements(scene);
  hud.MenuParent = AddPauseMenu(menus);
  hud.MenuGuid = Slides(
      AddPrompt(hud.MenuParent->object, "Menu Guide", {{PromptAction::Menu, "menu.resume"}}, Anchor::Bottom, {0, 6}),
      {0, -60});
  // The watcher sits on the menus' screen, not on the guide, which it switches off. The guide
  // shows only with the menu open and a last input other than touch.
  menus.Add<Watcher>().Watch([] { return MenuManager::IsOpen() && Input::LastUsed() != InputKind::Touch; },
                             [&hud](bool shown) { hud.MenuGuid->SetActive(shown); });
  // Needs both the pause menu and its guide, so it has to follow their creation.
  SayBackOverAnotherScreen(*hud.MenuParent->object.Get<ModalScreen>(),
                           *hud.MenuGuid->object.GetInChildren<LocalizedText>());

  // Braces evaluate their items from left to right, so the letters are created as Back, Front 2,
  // Front. The back one starts full and the two coloured ones empty.
  return {hud,
          screen,
          markers,
          AddLevelLetter(badge, "Back", Theme::Light, 1),
          AddLevelLetter(badge, "Front 2", Palette::Yellow, 0),
          AddLevelLetter(badge, "Front", Theme::Accent, 0),
          clock};
}

}  // namespace vandrel
