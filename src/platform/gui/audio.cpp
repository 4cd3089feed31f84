/*
 * Plays .wav clips through QSoundEffect, with the Qt objects held in Voices so that the header
 * needs none of them. Play and PlayMusic both ask Exists first, and both keep their visible
 * results, the Played signal and the Music name, even when no device is audible. The main volume
 * scales effects and music alike, but a running effect keeps the volume it started with, while
 * music follows each change through UpdateMusic.
 */
#include "platform/gui/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>
#include <list>
#include <map>

#include "platform/core/log.h"
#include "platform/gui/qt/convert.h"

namespace morvane {

struct Audio::Voices {
  std::filesystem::path folder;
  bool audible = false;
  std::map<std::string, bool, std::less<>> exists = {};
  std::map<std::string, std::list<QSoundEffect>> effects = {};
  std::unique_ptr<QSoundEffect> music = {};

  std::string File(std::string_view clip) const { return (folder / (std::string(clip) + ".wav")).string(); }
  QUrl Url(std::string_view clip) const { return QUrl::fromLocalFile(ToQt(File(clip))); }
};

Audio::Audio(std::filesystem::path soundsFolder, bool useDevice)
    : _voices(new Voices{std::move(soundsFolder), useDevice && !QMediaDevices::defaultAudioOutput().isNull()}) {}

Audio::~Audio() = default;

bool Audio::Exists(std::string_view clip) {
  if (const auto known = _voices->exists.find(clip); known != _voices->exists.end()) return known->second;
  // A name with a slash is refused before the disk is touched. Either answer is remembered, so a
  // file added later goes unnoticed.
  const bool exists = clip.find('/') == std::string_view::npos && std::filesystem::exists(_voices->File(clip));
  if (!exists) Log::Warning("NoMatch: there is no sound '{}'", clip);
  return _voices->exists[std::string(clip)] = exists;
}

void Audio::Play(std::string_view clip, float volume) {
  // More of one clip at once is only louder.
  constexpr std::size_t kVoicesForAClip = 4;
  if (_paused || !Exists(clip)) return;
  const std::string name(clip);
  Played.Emit(name, volume);
  if (!_voices->audible) return;

  auto& voices = _voices->effects[name];
  auto voice = std::ranges::find_if(voices, [](const QSoundEffect& effect) { return !effect.isPlaying(); });
  if (voice == voices.end()) {
    // Finished voices are reused, so a clip never holds more than four; a fifth overlapping
    // request is dropped, though Played was already raised.
    if (voices.size() == kVoicesForAClip) return;
    voice = voices.emplace(voices.end());
    voice->setSource(_voices->Url(clip));
  }
  voice->setVolume(volume * _mainVolume);
  voice->play();
}

void Audio::PlayMusic(std::string_view clip) {
  if (clip == _music) return;
  // An unknown clip ends the current music too, and leaves Music() empty.
  _music = !clip.empty() && Exists(clip) ? clip : "";
  _voices->music.reset();
  if (_music.empty() || !_voices->audible) return;
  _voices->music = std::make_unique<QSoundEffect>();
  _voices->music->setSource(_voices->Url(clip));
  _voices->music->setLoopCount(QSoundEffect::Infinite);
  UpdateMusic();
  _voices->music->play();
}

void Audio::SetMusicVolume(float volume) {
  _musicVolume = volume;
  UpdateMusic();
}

void Audio::SetMainVolume(float volume) {
  _mainVolume = volume;
  UpdateMusic();
}

void Audio::SetPaused(bool paused) {
  _paused = paused;
  // Pausing cuts effects off for good, whereas music runs on at volume 0 and is heard again
  // afterwards.
  if (paused) _voices->effects.clear();
  UpdateMusic();
}

void Audio::UpdateMusic() {
  if (_voices->music) _voices->music->setVolume(_paused ? 0 : _musicVolume * _mainVolume);
}

}  // namespace morvane
