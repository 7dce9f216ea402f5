#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "battlefield/GRIVClassicProperties.h"
#include "platform/files/Files.h"

namespace orv::test {

// A campaign record whose layers are filled from a seed: every layer has tiles, ids of its own kind, and a
// few maps carry fortresses. The same number always gives the same record.
GRIVClassicProperties FixtureRecord(int number);

struct FixturePackContents {
  int classicMaps = 12;  // Map_1.json ...
  int niceMaps = 3;      // MapNice_1.json ...
  bool sounds = false;   // the effects and music the sound service loads, each a short silence
};

// A short silent WAV, so that the sound service has a clip for every effect and plays can be recorded.
Bytes SilentWav();

// The six packs as archives before scrambling, by pack name, with the scenes the game expects.
std::map<std::string, Bytes> BuildFixturePacks(const FixturePackContents& contents);
// The same packs scrambled with the file key and written into `folder` under their scrambled names; returns
// each pack's file by pack name.
std::map<std::string, std::filesystem::path> WriteFixturePacks(const std::filesystem::path& folder,
                                                               const FixturePackContents& contents);
// Scrambles archive bytes with the file key and writes them as the pack file of `pack` in `folder`.
std::filesystem::path WriteScrambledPack(const std::filesystem::path& folder, const std::string& pack,
                                         Bytes archive);

}  // namespace orv::test
