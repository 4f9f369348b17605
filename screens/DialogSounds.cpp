// DialogSounds.cpp: the volumes of the village in memory, handed to the sound manager.
#include "screens/DialogSounds.h"

#include "core/GameState.h"
#include "core/SoundManager.h"

void ApplyVillageVolumes() {
    GameState* game = GameState::Instance();
    SoundManager* sound = SoundManager::Instance();
    sound->SetEffectsVolume(game->effectsVolume);
    sound->SetMusicVolume(game->musicVolume);
}
