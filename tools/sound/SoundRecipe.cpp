/*
 * Reads .sound recipe texts into a SoundBook of effects and pieces of music. LoadFolder feeds the
 * files of a folder to Parse in name order, and Parse appends to the one book. Parse goes line by
 * line and tracks which block is open; inside a block, each line changes the last effect or piece
 * added. Words splits a line, Number and ParseVoice turn words into checked values, and Fail
 * reports the file and line by throwing. An error therefore ends the whole load.
 */
#include "SoundRecipe.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::sound {
namespace {

// Reading with >> yields no empty word, so word[0] exists. A blank line or one with only a comment
// gives an empty list, which Parse skips.
std::vector<std::string> Words(const std::string& line) {
  // A word starting with "#" begins a comment; sharps inside notes ("F#4") are not comments.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word && word[0] != '#';) words.push_back(word);
  return words;
}

// Being noreturn lets Number end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw std::runtime_error(where + ": " + message);
}

double Number(const std::string& text, const std::string& where) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // stod accepts a number with text after it, so "0.5s" is caught by comparing lengths. A text
    // that is no number, or one too large, throws and ends in the same message.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  Fail(where, "not a number: \"" + text + "\"");
}

// key=value settings after the first `skip` words.
Voice ParseVoice(const std::vector<std::string>& words, std::size_t skip, Voice voice,
                 const std::string& where) {
  // Settings apply from left to right over the voice passed in, so those not named keep their
  // values and a repeated key takes its last one.
  for (std::size_t i = skip; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    if (equals == std::string::npos) Fail(where, "expected key=value, got \"" + words[i] + "\"");
    const std::string key = words[i].substr(0, equals);
    const std::string value = words[i].substr(equals + 1);
    if (key == "wave") {
      static const std::vector<std::string> kWaves = {"sine", "square", "triangle", "saw", "noise", "kick"};
      if (std::find(kWaves.begin(), kWaves.end(), value) == kWaves.end())
        Fail(where, "unknown wave " + value);
      voice.wave = value;
    } else if (key == "filter") {
      if (value != "low" && value != "high") Fail(where, "filter is low or high");
      voice.filter = value;
    } else {
      const double number = Number(value, where);
      // Picks the field to write by key; an unknown key gives null and fails before the write.
      double* field = key == "start"     ? &voice.start
                      : key == "length"  ? &voice.length
                      : key == "from"    ? &voice.from
                      : key == "to"      ? &voice.to
                      : key == "gain"    ? &voice.gain
                      : key == "attack"  ? &voice.attack
                      : key == "release" ? &voice.release
                      : key == "curve"   ? &voice.curve
                      : key == "duty"    ? &voice.duty
                      : key == "vibrato" ? &voice.vibrato
                      : key == "pan"     ? &voice.pan
                      : key == "freq"    ? &voice.from
                                         : nullptr;
      if (!field) Fail(where, "unknown setting \"" + key + "\"");
      *field = number;
      // "freq" sets both ends, so order matters: "freq=440 to=880" leaves from at 440 and to at
      // 880, while "to=880 freq=440" leaves both at 440.
      if (key == "freq") voice.to = number;
    }
  }
  // Checked once all settings are in, defaults included. Duty must lie strictly between 0 and 1,
  // while pan may be exactly -1 or 1.
  if (voice.length <= 0 || voice.from <= 0 || voice.to <= 0 || voice.gain < 0 || voice.attack < 0 ||
      voice.release < 0 || voice.duty <= 0 || voice.duty >= 1 || voice.pan < -1 || voice.pan > 1) {
    Fail(where, "setting out of range");
  }
  return voice;
}

}  // namespace

SoundBook SoundBook::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".sound") files.push_back(entry.path());
  }
  if (files.empty()) throw std::runtime_error(folder.string() + ": no .sound recipes");
  // Gives the book the same order on each machine, whatever the directory yields.
  std::sort(files.begin(), files.end());
  SoundBook book;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    book.Parse(text.str(), file.filename().string());
  }
  return book;
}

// May be called repeatedly on one book. A throw leaves the book with what was read so far,
// including the unfinished block.
void SoundBook::Parse(const std::string& text, const std::string& origin) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  enum class Block { None, Effect, Music } block = Block::None;
  // Captures by reference, so each call names the line being read at that moment, as in
  // "shots.sound:12".
  auto where = [&] { return origin + ":" + std::to_string(number); };
  while (std::getline(in, line)) {
    ++number;
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    // A block is checked for content only when it closes, as its tones or tracks come on later
    // lines.
    if (words[0] == "end") {
      if (block == Block::None) Fail(where(), "\"end\" outside a block");
      if (block == Block::Effect && effects.back().voices.empty()) Fail(where(), "effect without tones");
      if (block == Block::Music && music.back().tracks.empty()) Fail(where(), "music without tracks");
      block = Block::None;
      continue;
    }
    if (block == Block::None) {
      if (words[0] == "effect" && words.size() == 3) {
        // Adds the effect with a peak of 0.89, which a "peak" line can change, and no voices yet.
        effects.push_back({words[1], Number(words[2], where()), 0.89, {}});
        if (effects.back().length <= 0 || effects.back().length > 10) Fail(where(), "length out of range");
        block = Block::Effect;
      } else if (words[0] == "music" && words.size() == 2) {
        music.push_back({});
        music.back().name = words[1];
        block = Block::Music;
      } else {
        Fail(where(), "expected \"effect NAME SECONDS\" or \"music NAME\"");
      }
      continue;
    }
    if (words[0] == "peak" && words.size() == 2) {
      // A block is open from here on, so anything but an effect is a piece of music.
      double& peak = block == Block::Effect ? effects.back().peak : music.back().peak;
      peak = Number(words[1], where());
      if (peak <= 0 || peak > 1) Fail(where(), "peak is in (0, 1]");
    } else if (block == Block::Effect && words[0] == "tone") {
      effects.back().voices.push_back(ParseVoice(words, 1, Voice{}, where()));
    } else if (block == Block::Music && words[0] == "tempo" && words.size() == 2) {
      music.back().tempo = Number(words[1], where());
      if (music.back().tempo < 30 || music.back().tempo > 300) Fail(where(), "tempo out of range");
    } else if (block == Block::Music && words[0] == "bars" && words.size() == 2) {
      // The cast drops the fraction before the range check: 4.7 becomes 4, and 0.9 becomes 0 and
      // is refused.
      music.back().bars = static_cast<int>(Number(words[1], where()));
      if (music.back().bars < 1 || music.back().bars > 64) Fail(where(), "bars out of range");
    } else if (block == Block::Music && words[0] == "instrument" && words.size() >= 2) {
      // Naming an instrument again replaces its earlier settings.
      music.back().instruments[words[1]] = ParseVoice(words, 2, Voice{}, where());
    } else if (block == Block::Music && words[0] == "track" && words.size() >= 3) {
      Music& piece = music.back();
      // An instrument must be defined above the first track that uses it, within the same piece.
      if (!piece.instruments.count(words[1])) Fail(where(), "no instrument \"" + words[1] + "\"");
      std::size_t first = 2;
      int steps = 1;
      // The step is optional: "track lead step=2 C4 E4" takes its tokens from word 3 on, while
      // "track lead C4 E4" has step 1 and takes them from word 2.
      if (words[2].rfind("step=", 0) == 0) {
        steps = static_cast<int>(Number(words[2].substr(5), where()));
        if (steps < 1 || steps > 16) Fail(where(), "step out of range");
        first = 3;
      }
      // A track line continues the previous line of the same instrument and step.
      if (piece.tracks.empty() || piece.tracks.back().instrument != words[1] ||
          piece.tracks.back().stepsPerToken != steps) {
        // Only the last track is compared, so lines for lead, bass and lead again make three
        // tracks.
        piece.tracks.push_back({words[1], steps, {}});
      }
      for (std::size_t i = first; i < words.size(); ++i) {
        // A "|" standing alone is dropped, so bar lines can be drawn anywhere without adding a
        // token.
        if (words[i] != "|") piece.tracks.back().tokens.push_back(words[i]);
      }
    } else {
      Fail(where(), "unknown line \"" + words[0] + "\"");
    }
  }
  // The text has ended, so the message names the file without a line.
  if (block != Block::None) Fail(origin, "block without \"end\"");
}

}  // namespace orv::sound
