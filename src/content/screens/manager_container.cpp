/*
 * Builds the template that holds the game's long-lived managers. The root object carries most of
 * them as components, while sound, music and publisher parts sit on children of their own. The
 * order of the calls matters, because a manager may use only what was added before it. The audio
 * sources are made here too, then handed to the sound manager and to the component that pauses
 * them.
 */
#include "framework/manager_container.h"

#include "framework/data/data_asset_manager.h"
#include "framework/publisher/orvane_rec.h"
#include "framework/save/save_data_manager.h"
#include "framework/sound_pause_components.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/controller/controller_manager.h"
#include "framework/ui/debug/port_components.h"
#include "framework/ui/language/language_utility.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/settings/screen_manager.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/update_manager.h"
#include "player/human/you_manager.h"

namespace vandrel {
namespace {

AudioSource& AddSource(Object& holder, const char* group, float volume) {
  auto& source = holder.Add<AudioSource>();
  source.group = group;
  source.volume = volume;
  return source;
}

void AddSound(Object& container) {
  Object& effects = container.AddChild("Sound");
  auto& sound = effects.Add<SoundManager>();
  // Both pools play in the effects group and differ only in volume: the soft one, at 0.35, has
  // less than half the level of the other, at 0.8.
  sound.pool_OneShot = AddSource(effects, ConstantScriptable::Sound_SE, 0.8f);
  sound.pool_OneShot_Soft = AddSource(effects, ConstantScriptable::Sound_SE, 0.35f);
  // So that every source in the game follows the effects slider and the pause unless it says otherwise.
  sound.audioMixer->defaultGroup = sound.audioMixer_SE;

  Object& music = container.AddChild("Music");
  AudioSource& tune = AddSource(music, ConstantScriptable::Sound_BGM, 0.5f);
  tune.loop = true;
  // Added last, when the source on the same object already has its group, volume and loop.
  music.Add<BGMManager>();

  // Holds the three sources made above. A source added to this function later has to be listed
  // here as well to be handled with them.
  container.Add<SoundPauseComponents>().CAudiosources = {sound.pool_OneShot, sound.pool_OneShot_Soft, tune};
}

/// The managers that every scene can count on. They wake in this order.
void Managers(Object& container) {
  container.Add<SaveDataManager>();
  container.Add<YouManager>();
  container.Add<ManagerContainer>();
  container.Add<UpdateManager>();
  // The tables are read at once, so the managers added below wake with them already loaded.
  container.Add<DataAssetManager>().ReadTables();
  AddSound(container);
  Object& publisher = container.AddChild("Publisher");
  publisher.Add<OrvaneRec>();
  publisher.Add<LocalPositionPrinter>();
  // The consoles' start-up, which has nothing to do here.
  publisher.Add<XboxPluginInitializer>();
  publisher.Add<NXPluginInitializer>();
  container.Add<SelectableButtonManager>();
  container.Add<ControllerManager>();
  container.Add<SettingsManager>();
  container.Add<ScreenManager>();
  container.Add<LanguageTextUtility>();
}

const TemplateRecipe kManagers(ManagerContainer::kTemplatePath, Managers);

}  // namespace
}  // namespace vandrel
