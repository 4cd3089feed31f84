/*
 * Reads an INI file into a map of strings once, at construction, and answers each later read from
 * that map. The setters for numbers turn them into text and go through SetString, which changes
 * the map and then rewrites the whole file.
 */
#include "platform/gui/device_settings.h"

#include <QSettings>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/parse_number.h"
#include "platform/gui/qt/convert.h"

namespace morvane {

DeviceSettings::DeviceSettings(std::filesystem::path file) : _file(std::move(file)) {
  if (_file.empty()) return;
  const QSettings stored(ToQt(_file.string()), QSettings::IniFormat);
  for (const QString& key : stored.allKeys()) _values[key.toStdString()] = stored.value(key).toString().toStdString();
}

int DeviceSettings::GetInt(std::string_view key, int fallback) const {
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float DeviceSettings::GetFloat(std::string_view key, float fallback) const {
  return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string DeviceSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::string(fallback) : found->second;
}

void DeviceSettings::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

// fmt writes the shortest text that reads back as the same float; std::to_string would stop at six
// decimals and turn 1e-7 into zero.
void DeviceSettings::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void DeviceSettings::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = value;
  Save();
}

void DeviceSettings::Save() const {
  if (_file.empty()) return;
  QSettings stored(ToQt(_file.string()), QSettings::IniFormat);
  // The file becomes an exact copy of the map, so entries that are not in it disappear.
  stored.clear();
  for (const auto& [key, value] : _values) stored.setValue(ToQt(key), ToQt(value));
  // Writes now instead of at some later moment, so that the status below covers this save.
  stored.sync();
  if (stored.status() != QSettings::NoError) Log::Warning("Cannot save the settings to {}", _file.string());
}

}  // namespace morvane
