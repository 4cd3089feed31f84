#include "platform/core/log.h"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace morvane::Log {
namespace {

thread_local std::vector<Listener*> listeners;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("morvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%Y-%m-%d %H:%M:%S %^%l%$: %v");
    return logger;
  }();
  return console;
}

spdlog::level::level_enum LevelOf(LogType type) {
  return type == LogType::Log       ? spdlog::level::info
         : type == LogType::Warning ? spdlog::level::warn
                                    : spdlog::level::err;
}

}  // namespace

void Write(LogType type, std::string_view message) {
  Console().log(LevelOf(type), spdlog::string_view_t(message.data(), message.size()));
  for (Listener* listener : listeners) listener->_receive(type, message);
}

void UseConsole(bool on) { Console().set_level(on ? spdlog::level::info : spdlog::level::off); }

Listener::Listener(std::function<void(LogType, std::string_view)> receive) : _receive(std::move(receive)) {
  listeners.push_back(this);
}

Listener::~Listener() { std::erase(listeners, this); }

}  // namespace morvane::Log
