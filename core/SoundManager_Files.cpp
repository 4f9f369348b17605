// SoundManager_Files.cpp: the file of every sound effect by its number, and the music.
#include "core/SoundManager.h"

// Entry n - 1 is the file of SoundEffectId n; .wav and .ogg files both load as samples.
const char* const SoundManager::kEffectFiles[SoundEffectId::kCount] = {
    "babygurgle2.wav",     // 1 BabyGurgle2
    "beaker.wav",          // 2 Beaker
    "BIRD1.wav",           // 3 Bird1
    "bird1b.wav",          // 4 Bird1b
    "bIRD2.wav",           // 5 Bird2
    "bird2b.wav",          // 6 Bird2b
    "bird3.wav",           // 7 Bird3
    "bird4.wav",           // 8 Bird4
    "bird5b.wav",          // 9 Bird5b
    "bird6.wav",           // 10 Bird6
    "insect.ogg",          // 11 Insect
    "bush3.wav",           // 12 Bush3
    "chimeslow.wav",       // 13 ChimeSlow
    "chiselloop.wav",      // 14 ChiselLoop
    "cough1.wav",          // 15 Cough1
    "cough2.wav",          // 16 Cough2
    "cough3.wav",          // 17 Cough3
    "creek1.ogg",          // 18 Creek1
    "drop.ogg",            // 19 Drop
    "dirtcrunch2.wav",     // 20 DirtCrunch2
    "drip.wav",            // 21 Drip
    "femaleno1.wav",       // 22 FemaleNo1
    "femaleno2.wav",       // 23 FemaleNo2
    "hammerwoodloop.wav",  // 24 HammerWoodLoop
    "kiss.wav",            // 25 Kiss
    "maleno1.wav",         // 26 MaleNo1
    "maleno3.wav",         // 27 MaleNo3
    "menubutton3.wav",     // 28 MenuButton3
    "msg-gratz.wav",       // 29 MsgGratz
    "ocean.ogg",           // 30 Ocean
    "ohkid1.wav",          // 31 OhKid1
    "ohkid2.wav",          // 32 OhKid2
    "ohkid3.wav",          // 33 OhKid3
    "kislaugh2.ogg",       // 34 KisLaugh2
    "kiswee4.ogg",         // 35 KisWee4
    "kiswhoah3.ogg",       // 36 KisWhoah3
    "kidhey3.ogg",         // 37 KidHey3
    "kidhum.ogg",          // 38 KidHum
    "kidyay2.ogg",         // 39 KidYay2
    "kishehe.ogg",         // 40 KisHehe
    "kishuh.ogg",          // 41 KisHuh
    "ohman2.wav",          // 42 OhMan2
    "ohman3.wav",          // 43 OhMan3
    "ohman4.wav",          // 44 OhMan4
    "ohman5.wav",          // 45 OhMan5
    "maleoh4.ogg",         // 46 MaleOh4
    "malehey3.ogg",        // 47 MaleHey3
    "malehey7.ogg",        // 48 MaleHey7
    "malehey8.ogg",        // 49 MaleHey8
    "malehey13.ogg",       // 50 MaleHey13
    "malehuh2.ogg",        // 51 MaleHuh2
    "ohwoman1.wav",        // 52 OhWoman1
    "ohwoman2.wav",        // 53 OhWoman2
    "ohwoman3.wav",        // 54 OhWoman3
    "ohwoman4.wav",        // 55 OhWoman4
    "femaleoh3.ogg",       // 56 FemaleOh3
    "femaleoh4.ogg",       // 57 FemaleOh4
    "femaleoh5.ogg",       // 58 FemaleOh5
    "splash1.ogg",         // 59 Splash1
    "spray.wav",           // 60 Spray
    "stoneb.wav",          // 61 StoneB
    "wind1.wav",           // 62 Wind1
    "chime3bX.ogg",        // 63 Chime3bX
    "boing.ogg",           // 64 Boing
    "flick.ogg",           // 65 Flick
    "gong1.ogg",           // 66 Gong1
    "hou.ogg",             // 67 Hou
    "ping.ogg",            // 68 Ping
    "pulm.ogg",            // 69 Pulm
    "puwump.ogg",          // 70 Puwump
    "sock.ogg",            // 71 Sock
    "tap.ogg",             // 72 Tap
    "thump.ogg",           // 73 Thump
    "teachangelY.ogg",     // 74 TeachAngelY
};

const char* const SoundManager::kMenuTrackFile = "menu.ogg";
const char* const SoundManager::kSongFiles[3] = {"song1.ogg", "song2.ogg", "song3.ogg"};
