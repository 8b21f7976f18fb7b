/*
 * Builds the credits as one long scrolling page on the right of the screen, with a row of buttons
 * and a title card. FillPage adds its parts from top to bottom, so the order of its calls is the
 * order in which the player reads them. CreditScroller2 receives the scrollbar, the canvas groups
 * and the few objects it shows or hides, and runs the roll from there. Since the whole tree hangs
 * under one canvas group with alpha 0, nothing is visible at first.
 */
#include "content/screens/credits/credits_roll.h"

#include "content/screens/kit/menu_kit.h"
#include "content/screens/title/logo.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/scene_changer.h"
#include "framework/ui/language/language_utility.h"

namespace vandrel {
namespace {

// Becomes the roll's speed as 1 / 50 = 0.02, so a larger value makes the roll slower.
constexpr float kRollSeconds = 50;
/// The first and last cards are a screen high, so that each stands alone when the page is at rest.
constexpr float kCardHeight = 720;
// Also gives the height of the cast column, so the role rows and that column must go on using the
// same value.
constexpr float kLineHeight = 40;

// These are translation terms, partly shared with the enemies' names in battle, and each becomes
// one row in this order.
constexpr const char* kCast[] = {"credits.deer",      "enemy.Sheep",       "enemy.Car_Panda", "enemy.Rabbit",
                                 "enemy.Cow_Big",     "enemy.Horse_Big",   "enemy.Eel",       "enemy.Elephant",
                                 "enemy.TVMAN",       "enemy.Koala_Big",   "enemy.BigSaru",   "enemy.BossDog",
                                 "enemy.SheepMuscle", "enemy.Deer_Future", "credits.acorn"};
// Proper names, passed through Verbatim so that they are shown as written and not looked up as
// terms.
constexpr const char* kLibraries[] = {"SDL2",     "OpenGL ES",     "Bullet",     "Recast & Detour", "OpenAL Soft",
                                      "FreeType", "HarfBuzz",      "fontconfig", "libunibreak",     "GLM",
                                      "fmt",      "nlohmann-json", "zlib",       "libmd",           "stb"};

void AddLine(Object& parent, const Words& words, float size = Theme::BodySize, float height = kLineHeight) {
  AddLabel(parent, words, RowPlace(height), {.size = size, .color = Theme::Light});
}

void AddHeading(Object& page, const Words& words) {
  AddLabel(page, words, RowPlace(130), {.size = 36, .color = Theme::Accent, .align = Anchor::Bottom});
}

/// Named after its role as the player reads it, by which the credits scene sorts the cast.
void AddRole(Object& page, const char* role, const Words& player) {
  // The name is resolved once, in the language current at this moment, while the labels below get
  // the term itself. A role without a translation falls back to its key, so that the row never has
  // an empty name.
  const std::string name = LanguageTextUtility::GetTermTextCurrentLanguage(role);
  Object& row = AddRow(page, name.empty() ? role : name, RowPlace(kLineHeight), 28);
  AddLabel(row, role, {}, {.color = Theme::Light, .align = Anchor::Right});
  AddLabel(row, player, {}, {.size = 22, .color = Palette::Sky, .align = Anchor::Left});
}

void AddLogo(Object& parent, float scale) {
  Object& holder = AddGroup(parent, "Logo", Place::Sized(kLogoSize.x, kLogoSize.y));
  // The holder keeps the logo's full size and only its scale differs: 0.78 in the opening, 1.25 on
  // the title card.
  holder.SetLocalScale(Vec3(scale));
  const Logos logos = AddLogos(holder);
  // The credits use the Latin logo in every language, so the other two are switched off
  // explicitly.
  logos.latin.SetActive(true);
  logos.traditional.SetActive(false);
  logos.simplified.SetActive(false);
}

Object& AddGetWellCard(Object& parent) {
  Object& card = AddPanel(parent, "Get-well Card", Place::Sized(280, 190));
  card.SetLocalEulerAngles({0, 0, 4});
  AddIcon(card, "Deer", Place::At(Anchor::Top, {-30, -18}, {104, 104}), Palette::Fawn);
  AddIcon(card, "Heart", Place::At(Anchor::Top, {58, -44}, {56, 56}), Palette::Red);
  AddLabel(card, "credits.getWell", Place::At(Anchor::Bottom, {0, 14}, {250, 48}));
  return card;
}

void FillPage(Object& page, CreditScroller2& roll) {
  Object& opening = AddColumn(page, "Opening", RowPlace(kCardHeight));
  AddLogo(opening, 0.78f);
  AddLine(opening, "common.tagline", 22, 64);
  // Built in place but hidden; the roll holds the handle with which to show it.
  roll.hospitalImage = AddGetWellCard(opening);
  roll.hospitalImage->SetActive(false);

  AddHeading(page, "credits.cast");
  // The height is fixed in advance: 15 roles and the patient make 16 rows of 40, or 640. The
  // spacing must stay 0, and another row added by hand needs a larger count here.
  Object& cast = AddColumn(page, "Cast", RowPlace((std::size(kCast) + 1) * kLineHeight), 0);
  for (const char* role : kCast) AddRole(cast, role, "credits.itself");
  AddRole(cast, "credits.patient", "credits.you");

  AddHeading(page, "credits.libraries");
  for (const char* library : kLibraries) AddLine(page, Verbatim(library));
  AddHeading(page, "credits.fonts");
  AddLine(page, Verbatim("Noto Sans"));
  AddLine(page, "credits.disclaimer", 22, 260);
  // The icon's 64, the gap of 4 and the line's 40 add up to 108, within the 120 reserved.
  Object& forum = AddColumn(page, "Forum", RowPlace(120), 4);
  AddIcon(forum, "Speech", Place::Sized(64, 64), Theme::Accent);
  AddLine(forum, "title.forum", 22);
  roll.forumLogo = forum;

  Object& closing = AddColumn(page, "Closing", RowPlace(kCardHeight));
  AddIcon(closing, "Deer", Place::Sized(150, 150), Theme::Accent);
  Text& thanks = AddLabel(closing, "credits.thanks", RowPlace(120), {.size = Theme::TitleSize, .color = Theme::Light});
  // A canvas group of its own lets the roll fade the thanks apart from the rest of the page.
  roll.thankYou = thanks.object.Add<CanvasGroup>();
}

void AddPage(Object& root, CreditScroller2& roll) {
  Object& sheet = AddPlate(root, "Sheet", Theme::Glass, Place::At(Anchor::Right, {}, {kCreditsPageWidth, 0}), 0).object;
  // The sheet only displays the roll, so it lets the pointer through.
  sheet.Add<CanvasGroup>().blocksPointer = false;
  const ScrollView& list = AddScrollList(sheet, "Page", Place::Inset(Theme::Margin, 0, 8, 0));
  // Made transparent instead of being removed, because the roll takes this bar as its handle on
  // the page.
  list.bar->object.Add<CanvasGroup>().alpha = 0;
  roll.scrollbar = list.bar;
  FillPage(list.content->object, roll);
}

void AddButtons(Object& root, CreditScroller2& roll) {
  // The width fits the buttons, so each of them sets its own and only the height comes from the
  // row.
  Object& row = AddRow(root, "Buttons", Place::At(Anchor::BottomLeft, Vec2(Theme::Margin), {kFit, Theme::RowHeight}));
  row.Add<SelectableButtonParent>();
  AddMenuButton(row, "Faster", "credits.faster", [&roll] { roll.ChangeSpeed(); },
                {.place = Place::Sized(250, 0), .icon = "Skip"});
  AddMenuButton(row, "To Title", "menu.title", [] { SceneChanger::Load(SceneName::Title); },
                {.place = Place::Sized(290, 0), .icon = "Home", .primary = true});
  roll.ButtonParent = row;
}

}  // namespace

CreditScroller2& AddCreditsRoll(Scene& scene) {
  // One above the menus' order, so the credits lie over a menu screen.
  Object& root = AddScreen(scene.Create("Credits Roll"), CanvasOrder::Menu + 1);
  auto& roll = root.Add<CreditScroller2>();
  roll.speed = 1 / kRollSeconds;
  roll.canvasGroup = root.Add<CanvasGroup>();
  // Hides the page, the buttons and the title card together, as all three are children of this
  // root.
  roll.canvasGroup->alpha = 0;
  AddPage(root, roll);
  AddButtons(root, roll);

  // Added after the page and the buttons and covering the full screen, with one unit to spare
  // beyond the edges.
  roll.title = AddPlate(root, "Title Card", Theme::Ink, Place::Fill(-1), 0).object;
  AddLogo(*roll.title, 1.25f);
  return roll;
}

}  // namespace vandrel
