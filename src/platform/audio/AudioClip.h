#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orv {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound held as its WAV file's bytes (16-bit PCM effects and music loops), checked and measured on load.
class AudioClip {
 public:
  // nullptr, with a log line, when the bytes are no readable WAV.
  static AudioClipPtr FromWav(std::string name, std::vector<std::uint8_t> bytes);

  AudioClip(std::string name, std::vector<std::uint8_t> bytes, int frequency, int channels, float duration);
  const std::string& name() const { return name_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  float duration() const { return duration_; }  // seconds
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  int frequency_;
  int channels_;
  float duration_;
  std::uint64_t id_;
};

}  // namespace orv
