/*
 * Cycles the screen material through a list of channels with a burst of noise between them. The
 * first update picks a random channel, and later ones step on after each interval. The current
 * index also selects the voice played on damage.
 */
#include "combat/enemies/tv_man.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {

void TVMan::Initialize() {
  isInitialized = true;
  lastChangedTime = Time::Now();
  Run(ChangeTV(true));
}

void TVMan::UpdateMe() {
  if (!isInitialized) return Initialize();
  if (Time::Now() - lastChangedTime <= DataAssetManager::TVManData().TVChangeInterval) return;
  // The clock restarts before the noise, so the noise time is part of the interval.
  lastChangedTime = Time::Now();
  Run(ChangeTV(false));
}

Routine TVMan::ChangeTV(bool isRandom) {
  tvMeshRenderer->SetMaterial(DataAssetManager::TVManData().TVNoiseMaterial, kScreenSlot);
  co_await Seconds(DataAssetManager::TVManData().TVNoiseTime);
  const std::vector<TVManAsset>& channels = DataAssetManager::TVManData().TVManAssets;
  const int count = static_cast<int>(channels.size());
  // The index moves only after the noise, so a hit during it still plays the old channel's voice.
  // With four channels, 3 is followed by 0.
  currentTVIndex = isRandom ? Random().Int(0, count) : currentTVIndex + 1 < count ? currentTVIndex + 1 : 0;
  tvMeshRenderer->SetMaterial(channels.at(currentTVIndex).TMaterial, kScreenSlot);
}

void TVMan::PlayVoice() const {
  SoundManager::PlaySound_OneShot_Soft(DataAssetManager::TVManData().TVManAssets.at(currentTVIndex).TVoice);
}

void TVMan::GetDamage(float damage) {
  EnemyController::GetDamage(damage);
  PlayVoice();
}

}  // namespace vandrel
