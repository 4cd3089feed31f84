// The player's preferences on this device: a small key-value store that outlives the program.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace morvane {

class DeviceSettings {
 public:
  // With an empty path nothing is read or written. Every change is saved at once.
  explicit DeviceSettings(std::filesystem::path file = {});

  // A missing or malformed value reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

 private:
  void Save() const;

  std::filesystem::path _file;
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace morvane
