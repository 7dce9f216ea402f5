// orvello_sound: synthesises the game's effects and music loops from the recipes under content/sound.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SoundRecipe.h"
#include "Synth.h"
#include "WavFile.h"

namespace {

// Creates missing parent folders and replaces an existing file. A failed open also leaves the
// stream in a failed state, so the one check after the write covers both.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Peak and RMS level in dBFS, printed with each file so the balance of effects and music can be read off.
std::string Levels(const orv::sound::Pcm& pcm) {
  // RMS runs over all samples of both channels together. The floors keep the logarithm finite:
  // silence reads −180 dBFS, while a peak of 0.89 reads about −1.0.
  double peak = 0;
  double sum = 0;
  for (float s : pcm.samples) {
    peak = std::max(peak, static_cast<double>(std::abs(s)));
    sum += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(pcm.samples.size(), 1)));
  char text[64];
  std::snprintf(text, sizeof text, "peak %.1f dBFS, rms %.1f dBFS", 20 * std::log10(std::max(peak, 1e-9)),
                20 * std::log10(std::max(rms, 1e-9)));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Synthesises Orvello's sound effects and music loops (WAV) from the sound recipes."};
  std::string sourceDir;
  std::string outDir;
  std::vector<std::string> expected;
  app.add_option("--source", sourceDir, "folder of the .sound recipes (content/sound)")->required();
  app.add_option("--out", outDir, "folder that receives sounds/<effect>.wav and music/<piece>.wav")
      ->required();
  app.add_option("--expect", expected,
                 "the build's list of files (sounds/NAME, music/NAME); any difference is an error");
  // The macro returns from main itself on help or bad arguments, before any recipe is read.
  CLI11_PARSE(app, argc, argv);
  try {
    const orv::sound::SoundBook book = orv::sound::SoundBook::LoadFolder(sourceDir);
    // The comparison is exact, including order and duplicates: effects first, then music, each in
    // the book's order. It runs before rendering, so a mismatch writes no files. Without --expect
    // it is skipped.
    if (!expected.empty()) {
      std::vector<std::string> made;
      for (const orv::sound::Effect& effect : book.effects) made.push_back("sounds/" + effect.name);
      for (const orv::sound::Music& piece : book.music) made.push_back("music/" + piece.name);
      if (made != expected) throw std::runtime_error("the build's sound list differs from the recipes");
    }
    const std::size_t total = book.effects.size() + book.music.size();
    // Counts across both loops, so with 3 effects and 2 pieces the first piece prints as 4/5.
    std::size_t done = 0;
    for (const orv::sound::Effect& effect : book.effects) {
      const orv::sound::Pcm pcm = orv::sound::RenderEffect(effect);
      WriteFile(std::filesystem::path(outDir) / "sounds" / (effect.name + ".wav"),
                orv::sound::EncodeWav(pcm));
      std::printf("sound [%zu/%zu] sounds/%s.wav (%.3f s, %s)\n", ++done, total, effect.name.c_str(),
                  effect.length, Levels(pcm).c_str());
    }
    for (const orv::sound::Music& piece : book.music) {
      const orv::sound::Pcm pcm = orv::sound::RenderMusic(piece);
      WriteFile(std::filesystem::path(outDir) / "music" / (piece.name + ".wav"), orv::sound::EncodeWav(pcm));
      // A piece has no length field, so the duration comes from the rendered frames; Frames()
      // counts a left and right pair once.
      std::printf("sound [%zu/%zu] music/%s.wav (%.3f s loop, %s)\n", ++done, total, piece.name.c_str(),
                  static_cast<double>(pcm.Frames()) / orv::sound::kSampleRate, Levels(pcm).c_str());
    }
  } catch (const std::exception& error) {
    // Recipe, token and write errors all end here with exit code 1. Files written before the error
    // stay on disk.
    std::fprintf(stderr, "orvello_sound: %s\n", error.what());
    return 1;
  }
  return 0;
}
