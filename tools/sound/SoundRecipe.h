#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orv::sound {

// One oscillator or noise source with its envelope; the parameters of a tone of an effect or of an
// instrument.
struct Voice {
  std::string wave = "sine";  // sine, square, triangle, saw, noise, kick
  double start = 0;           // seconds after the effect starts (effects only)
  double length = 0.1;        // seconds (effects; for notes the note's length)
  double from = 440;          // frequency at the start, Hz; for noise the filter cutoff
  double to = 440;            // frequency at the end (sweeps are exponential)
  double gain = 0.5;
  double attack = 0.003;       // seconds of linear rise
  double release = 0.05;       // seconds of fall after a note's length (instruments)
  double curve = 1.5;          // decay shape of an effect voice over its length: 0 flat, higher falls sooner
  double duty = 0.5;           // square waves
  double vibrato = 0;          // semitone depth of a 6 Hz vibrato
  std::string filter = "low";  // noise: "low" or "high" pass at the cutoff
  double pan = 0;              // music: −1 left … 1 right
};

struct Effect {
  std::string name;
  double length = 0.1;  // seconds; the rendered sound has exactly this many samples
  double peak = 0.89;   // normalised peak level
  std::vector<Voice> voices;
};

struct Track {
  std::string instrument;
  int stepsPerToken = 1;  // tokens count in sixteenth notes
  std::vector<std::string>
      tokens;  // note (C4, F#3, Bb2), "x" (hit at the instrument's pitch), "-" hold, "." rest
};

struct Music {
  std::string name;
  double tempo = 120;  // quarter notes per minute
  int bars = 8;        // of four quarter notes
  double peak = 0.45;
  std::map<std::string, Voice> instruments;
  std::vector<Track> tracks;
};

// The sound recipes under content/sound: "effect NAME SECONDS" blocks of "tone key=value ..." lines and
// "music NAME" blocks with tempo, bars, peak, "instrument NAME key=value ..." and "track INSTRUMENT tokens"
// lines.
struct SoundBook {
  std::vector<Effect> effects;
  std::vector<Music> music;

  // Reads every *.sound file of the folder in name order. Throws std::runtime_error naming file and line.
  static SoundBook LoadFolder(const std::filesystem::path& folder);
  void Parse(const std::string& text, const std::string& origin);
};

}  // namespace orv::sound
