/*
 * Builds a scene's achievements screen: a modal menu with a grid of rows, and two popups that
 * share one chime. SteamAchievements gets a handle on whatever it has to switch later: the menu,
 * the rows, their sprites and the popups. Achievement numbers start at 1 and index both lists, so
 * a row, its icon and its term must come from the same number. AddPopup names its disc "Medal",
 * and AddAchievements finds the disc by that name to put a picture in it.
 */
#include "content/screens/achievements/achievements_panel.h"

#include "content/screens/kit/menu_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "framework/data/constant_scriptable.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/watcher.h"
#include "world/achievements_ugui.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kRowWidth = 390, kRowHeight = 58, kIconSize = 46;
constexpr int kColumns = 3;
constexpr Vec2 kPopupSize{520, 96};
/// How far a popup slides up out of sight.
constexpr Vec2 kPopupRise{0, 180};

// The enumerator's own name ends the key, so renaming a value of ACHVType also changes the term
// that is looked up.
std::string Term(int type) { return fmt::format("achievements.{}", EnumName(static_cast<ACHVType>(type))); }

AchievementsUGUI& AddRow(Object& grid, int type) {
  Object& card = AddPlate(grid, std::string(EnumName(static_cast<ACHVType>(type))), Theme::Card).object;
  AchievementsUGUI& row = card.Add<AchievementsUGUI>();
  row.colorOn = Theme::Accent;
  row.colorOff = Theme::Groove;
  // Set before the icon, which goes inside this object. The disc spans 8 to 54 from the left, so
  // the name, which starts at 46 + 20 = 66, stays 12 clear of it.
  row.title = AddPlate(card, "Medal", Theme::Groove, Place::At(Anchor::Left, {8, 0}, Vec2(kIconSize)), Image::kRound);
  AddIcon(row.title->object, AchievementIcon(type), Place::Fill(8), Theme::Light);
  row.AchievementName = AddLabel(card, Term(type), Place::Inset(kIconSize + 20, 4, 52, 4),
                                 {.size = Theme::SmallSize, .align = Anchor::Left, .name = "Name"});
  // Takes 12 + 32 = 44 from the right edge; the name's inset of 52 leaves 8 between them.
  row.toggle = AddIcon(card, "Check", Place::At(Anchor::Right, {-12, 0}, {32, 32}), Theme::Good).object;

  // What a hidden one shows until it is unlocked.
  Object& cover = AddPlate(card, "Secret", Theme::Groove, Place::Fill()).object;
  // The middle of the lock, 19 + 24 / 2 = 31, is also the middle of the medal, 8 + 46 / 2.
  AddIcon(cover, "Lock", Place::At(Anchor::Left, {19, 0}, {24, 24}), Theme::FaintInk);
  AddLabel(cover, "achievements.secret", Place::Inset(kIconSize + 20, 4, 12, 4),
           {.size = Theme::SmallSize, .color = Theme::FaintInk, .align = Anchor::Left});
  row.secret = cover;
  return row;
}

UIAnimationPopup& AddPopup(Object& screen, std::string name, const Words& words, float below) {
  Object& card = AddPanel(screen, std::move(name), Place::At(Anchor::Top, {0, -below}, kPopupSize));
  UIAnimationPopup& popup = card.Add<UIAnimationPopup>();
  // Adding `below` cancels the card's own distance from the top, so both popups end equally far
  // beyond the edge, whatever their resting place.
  popup.move = Vec3(kPopupRise + Vec2(0, below), 0);
  popup.ease = Ease::OutBack;
  AddPlate(card, "Medal", Theme::Accent, Place::At(Anchor::Left, {14, 0}, {68, 68}), Image::kRound);
  AddLabel(card, words, Place::Inset(96, 8, 16, 8), {.size = Theme::BodySize, .align = Anchor::Left});
  return popup;
}

}  // namespace

SteamAchievements& AddAchievements(Scene& scene) {
  Object& screen = AddScreen(scene.Create("Achievements"), CanvasOrder::Dialog);
  SteamAchievements& manager = screen.Add<SteamAchievements>();
  AchievementsCall& call = screen.Add<AchievementsCall>();

  const Menu menu = AddMenu(screen, "Achievements Panel", "common.achievements",
                            kColumns * kRowWidth + (kColumns - 1) * Theme::Gap + 2 * Theme::Margin);
  manager.AchievementsParent = menu.parent;
  Object& grid = AddGrid(menu.body, "Rows", kColumns, {kRowWidth, kRowHeight});
  // Sized by the highest number plus one, so that a number is its own index. Slot 0 keeps what
  // `resize` gave it, as the loop starts at 1.
  manager.AchievementsUGUIs.resize(SteamAchievements::AchievementMaxNum);
  manager.Sprites.resize(SteamAchievements::AchievementMaxNum);
  for (int type = 1; type < SteamAchievements::AchievementMaxNum; ++type) {
    manager.AchievementsUGUIs[type] = AddRow(grid, type);
    manager.Sprites[type] = IconSprite(AchievementIcon(type));
  }
  // The button goes through the AchievementsCall, the back control straight to the manager. Both
  // lambdas hold references to components of this screen and must not outlive it.
  AddMenuButton(menu.body, "Close", "common.close", [&call] { call.DoAchievements(false); },
                {.place = Place::Sized(320, Theme::RowHeight), .primary = true});
  MakeModal(menu.parent.object, "common.close", [&manager] { manager.DoAchievements(false); });

  manager.popup = AddPopup(screen, "Popup", "achievements.unlocked", Theme::Margin);
  manager.popupImage = AddIcon(*manager.popup->object.FindChild("Medal"), "Trophy", Place::Fill(10), Theme::Light);
  // The first popup ends at Margin + 96 from the top; this one starts a further Margin below, so
  // both can show at once.
  manager.popupAll = AddPopup(screen, "Popup All", "achievements.all", 2 * Theme::Margin + kPopupSize.y);
  AddIcon(*manager.popupAll->object.FindChild("Medal"), AchievementIcon(1), Place::Fill(10), Theme::Light);

  auto& chime = screen.Add<AudioSource>();
  chime.group = ConstantScriptable::Sound_SE;
  // One condition covers both popups, and the callback ignores `false`, so hiding them makes no
  // sound.
  screen.Add<Watcher>().Watch([&manager] { return manager.popup->IsActive() || manager.popupAll->IsActive(); },
                              [&chime, clip = AudioClip::At("Audio/UI/Achievement")](bool shown) {
                                if (shown) chime.PlayOneShot(clip);
                              });
  return manager;
}

}  // namespace vandrel
