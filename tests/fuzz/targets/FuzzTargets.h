// FuzzTargets.h: the fuzz targets. Each takes one input's bytes through the game's own
// readers of outside input; a fault is a crash, a sanitizer report or a failed check. The
// libFuzzer programs and the corpus replay test call the same functions.
#pragma once
#include <cstddef>
#include <cstdint>

// Bytes as the settings save and as a village save: loaded, repaired, unpacked into the
// tribe, settled, lived through frames and ticks, saved, and loaded again.
int FuzzSaveFile(const uint8_t* data, size_t size);
// Bytes as brc.ini: every key the game reads, through the code that reads it.
int FuzzSettingsFile(const uint8_t* data, size_t size);
// Bytes as a PNG, a JPEG and a BMP file: an image or a refusal, and a draw of what loaded.
int FuzzPictureFile(const uint8_t* data, size_t size);
// Bytes as the score server's reply, whole and in splits the bytes choose: the same status
// and record either way.
int FuzzScoreReply(const uint8_t* data, size_t size);
// A template and a villager name from the bytes: the event dialogs' expansion into buffers
// of every size they use, the title and body, and a draw.
int FuzzEventText(const uint8_t* data, size_t size);

// A target by its corpus folder's name ("save_file", ...); null for an unknown name.
using FuzzTarget = int (*)(const uint8_t* data, size_t size);
FuzzTarget FindFuzzTarget(const char* name);
