// Sound effects and one looping piece of music, by clip name. Without a sound device everything works, silently.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/signal.h"

namespace morvane {

class Audio {
 public:
  Audio(std::filesystem::path soundsFolder, bool useDevice);
  ~Audio();

  // Raised with the name and the volume of every clip that plays, heard or not.
  Signal<const std::string&, float> Played;

  // Plays to its end whatever becomes of the caller. A clip that does not exist is logged once.
  void Play(std::string_view clip, float volume = 1);

  // Starts `clip` unless it is the one playing.
  void PlayMusic(std::string_view clip);
  void StopMusic() { PlayMusic({}); }
  // "" when there is none.
  const std::string& Music() const { return _music; }
  void SetMusicVolume(float volume);
  float MusicVolume() const { return _musicVolume; }

  void SetMainVolume(float volume);
  float MainVolume() const { return _mainVolume; }
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

 private:
  struct Voices;

  bool Exists(std::string_view clip);
  void UpdateMusic();

  std::unique_ptr<Voices> _voices;
  std::string _music;
  float _musicVolume = 1;
  float _mainVolume = 1;
  bool _paused = false;
};

}  // namespace morvane
