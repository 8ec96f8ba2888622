#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound loaded by asset path: "Sound/shoot" is the file Sound/shoot.wav of the assets. Only its
// header is read here; a backend that plays it decodes the file itself. Clips of one file are shared.
class AudioClip {
 public:
  // nullptr (and a log line) when the file is missing or not a WAV file we can measure.
  static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
  // A clip with no file that lasts `seconds` and sounds like nothing (tests, placeholders).
  static std::shared_ptr<AudioClip> Silent(std::string name, float seconds);

  // The file name without its extension, as authoring tools name clips ("shoot").
  const std::string& name() const { return name_; }
  const std::string& assetPath() const { return assetPath_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Empty for a silent clip.
  const std::filesystem::path& file() const { return file_; }

  AudioClip(std::string assetPath, std::filesystem::path file, float length, int frequency, int channels);

 private:
  std::string assetPath_;
  std::string name_;
  std::filesystem::path file_;
  float length_;
  int frequency_;
  int channels_;
};

}  // namespace engine
