/*
 * Builds three hidden dialogs about ads and connects their buttons to the scene's AdManager.
 * AddOffer makes the part they share: the picture, the note, the modal behaviour and the delay
 * before input. AddAdOffers then adds the buttons and gives the manager its handles, through which
 * the dialogs are shown. The callbacks keep a reference to the manager, so they are valid only as
 * long as it exists.
 */
#include "content/screens/hud/ad_offers.h"

#include "content/screens/kit/menu_kit.h"
#include "framework/ui/ui_animation.h"

namespace vandrel {
namespace {

constexpr float kWidth = 620;
constexpr float kPictureSize = 150;

/// Offers take input after a moment, so that a jump meant for the game chooses nothing.
constexpr float kOfferDelay = 0.3f;

// Nothing refers to this variable; the dialogs ask for the picture by the name "ShiningChest",
// which must match. The shapes are listed from back to front: first the rays, then the chest, its
// bands and the lock.
const IconRecipe kShiningChest("ShiningChest", [](Drawing& d) {
  d.Ink(Palette::Butter).Fill(StarPoints({50, 50}, 12, 48, 36), 1.5f);
  d.Ink(Palette::Brown).Box({20, 26}, {80, 60}, 15).Box({20, 46}, {80, 76}, 3);
  d.Ink(Palette::DarkBrown).Box({20, 63}, {80, 64.5f}).Box({20, 45}, {80, 52});
  d.Ink(Palette::Gold).Box({18, 43}, {82, 47.5f}, 1.5f).Box({18, 49.5f}, {82, 54}, 1.5f).Box({18, 73}, {82, 78}, 1.5f);
  d.Mirror().Box({29, 25}, {36, 76}, 1.5f).Mirror(false).Box({42, 42}, {58, 62}, 3.5f);
  d.Ink(Palette::DarkBrown).Disc({50, 50}, 2.8f).Line({{50, 50}, {50, 56}}, 2.6f);
});

/// A hidden dialog with a picture and the terms `topic`.title and `topic`.note. The menu and back controls answer it
/// with `back`, as the button of `backWords` does.
Dialog AddOffer(Object& screen, std::string name, const std::string& topic, const char* icon, const Words& backWords,
                std::function<void()> back, Color color = kWhite) {
  // A topic of "ads.box" gives the terms "ads.box.title" and "ads.box.note", so a new topic needs
  // both.
  const Dialog dialog = AddDialog(screen, std::move(name), topic + ".title", kWidth);
  AddIcon(AddGroup(dialog.body, "Picture", RowPlace(kPictureSize)), icon, Place::Sized(kPictureSize, kPictureSize),
          color);
  AddLabel(dialog.body, topic + ".note", RowPlace(76), {.size = 24, .color = Theme::FaintInk, .name = "Note"});
  MakeModal(dialog.root, backWords, std::move(back)).offerButtonsAfter = kOfferDelay;
  dialog.root.SetActive(false);
  return dialog;
}

// Gives a dialog the UIAnimation that the manager expects for its popups. With a duration of 0 it
// appears and goes at once.
UIAnimation& AsPopup(const Dialog& dialog) {
  auto& popup = dialog.root.Add<UIAnimation>();
  popup.duration = 0;
  return popup;
}

}  // namespace

AdManager& AddAdOffers(Scene& scene) {
  Object& screen = AddScreen(scene.Create("Ad Offers"), CanvasOrder::Popup);
  auto& ads = screen.Add<AdManager>();

  // One callback serves both the button and the back control, so the two ways out cannot drift
  // apart.
  const auto decline = [&ads] { ads.DeclineBox(); };
  const Dialog box = AddOffer(screen, "Ad Box", "ads.box", "ShiningChest", "ads.box.decline", decline);
  AddMenuButton(box.body, "Accept Gift", "ads.box.accept", [&ads] { ads.Get_Inter_Box(); },
                {.icon = "Film", .primary = true});
  AddMenuButton(box.body, "Decline Gift", "ads.box.decline", decline);
  // The box is handed over as a plain object, unlike the two popups below, which go through
  // AsPopup.
  ads.panel_Interstitial = box.root;

  const auto leave = [&ads] { ads.CancelPopupCheck(); };
  const Dialog chest = AddOffer(screen, "Treasure Popup", "ads.chest", "ShiningChest", "common.cancel", leave);
  // The two ways to open the chest call different methods: this one starts the rewarded ad, the
  // next takes the treasure without one.
  AddMenuButton(chest.body, "Open With Ad", "ads.chest.watch", [&ads] { ads.ShowReward_Treasure(); },
                {.icon = "Film", .primary = true});
  AddMenuButton(chest.body, "Open Chest", "ads.chest.open", [&ads] { ads.Get_Treasure(); }, {.icon = "Chest"});
  AddMenuButton(chest.body, "Leave Chest", "common.cancel", leave);
  ads.popup_Check = AsPopup(chest);

  const auto dismiss = [&ads] { ads.DismissFailure(); };
  const Dialog failure =
      AddOffer(screen, "Ad Failed Popup", "ads.failed", "Warning", "common.ok", dismiss, Theme::Accent);
  // The only button, with the same words and callback as the back control, so each answer to a
  // failure just dismisses it.
  AddMenuButton(failure.body, "Dismiss Failure", "common.ok", dismiss, {.primary = true});
  ads.popup_Failed = AsPopup(failure);
  return ads;
}

}  // namespace vandrel
