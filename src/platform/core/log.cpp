/*
 * Filters, escapes and hands out log entries. Write first asks the thread's current Source, if
 * there is one, whether the entry still fits its peer's share, then escapes the message if needed,
 * and WriteNow passes it to the console and the thread's listeners. Shares counts what was written
 * and dropped per peer; a share starts afresh only after Summarize erases it, which happens as a
 * new Source is made. Sources and listeners register in thread-local variables, so each must be
 * destroyed on the thread that made it.
 */
#include "platform/core/log.h"

#include <map>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/core/text.h"

namespace morvane::Log {
namespace {

thread_local std::vector<Listener*> listeners;
thread_local Source* source = nullptr;

void WriteNow(LogType type, std::string_view message);

// True for each byte of a multi-byte UTF-8 character as well, so Escape decides which of those
// stay.
bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte >= 0x7f; }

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

void WriteNow(LogType type, std::string_view message) {
  Console().log(LevelOf(type), spdlog::string_view_t(message.data(), message.size()));
  for (Listener* listener : listeners) listener->Receive(type, message);
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view kind) {
  if (source && !source->Fits(kind.empty() ? message : kind)) return;
  if (std::ranges::none_of(message, [](char byte) { return NeedsEscape(static_cast<unsigned char>(byte)); })) {
    return WriteNow(type, message);
  }
  WriteNow(type, Escape(message));
}

std::string Escape(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (!NeedsEscape(byte) || byte == '\t') {
      shown += static_cast<char>(byte);
      ++at;
      continue;
    }
    if (byte == '\n' || byte == '\r') {
      shown += byte == '\n' ? "\\n" : "\\r";
      ++at;
      continue;
    }
    // A whole UTF-8 sequence stays, unless it is a control character or breaks a line.
    const int length = byte >= 0xf0 && byte <= 0xf4 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc2 && byte < 0xe0 ? 2 : 0;
    // At the end of the text substr returns fewer bytes, and the length check turns a cut-off
    // sequence away.
    const std::string_view sequence = text.substr(at, length);
    if (length > 0 && std::ssize(sequence) == length && IsValidUtf8(sequence)) {
      // U+0080 to U+009F are encoded as c2 80 to c2 9f.
      const bool c1 = sequence[0] == '\xc2' && static_cast<unsigned char>(sequence[1]) < 0xa0;
      const bool lineBreak = sequence == "\u2028" || sequence == "\u2029";
      if (!c1 && !lineBreak) {
        shown += sequence;
        at += length;
        continue;
      }
      for (char part : sequence) shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(part));
      at += length;
      continue;
    }
    // Only this byte is escaped and reading resumes at the next, so a valid character right after
    // a broken one survives.
    shown += fmt::format("\\x{:02x}", byte);
    ++at;
  }
  return shown;
}

void UseConsole(bool on) { Console().set_level(on ? spdlog::level::info : spdlog::level::off); }

void WriteToConsole(LogType type, std::string_view message) {
  Console().log(LevelOf(type), spdlog::string_view_t(message.data(), message.size()));
}

bool Shares::Fits(uint64_t peer, const std::string& address, double now, std::string_view kind) {
  Share& share = _peers[peer];
  if (share.written.empty() && share.dropped.empty()) {
    share.start = now;
    share.address = address;
  }
  auto written = share.written.find(kind);
  // The twentieth kind still gets a counter; the twenty-first does not, and its entries are
  // counted as "any other".
  if (written == share.written.end() && std::ssize(share.written) < kMostKinds) {
    written = share.written.emplace(std::string(kind), 0).first;
  }
  // Of 13 entries of one kind, 10 are written and 3 are counted as dropped under that kind.
  if (written != share.written.end() && written->second < kMostOfAKind) {
    ++written->second;
    return true;
  }
  const std::string_view counted = written == share.written.end() ? std::string_view("any other") : kind;
  const auto dropped = share.dropped.find(counted);
  if (dropped == share.dropped.end()) {
    share.dropped.emplace(std::string(counted), 1);
  } else {
    ++dropped->second;
  }
  return false;
}

void Shares::Summarize(double now) {
  _nextSummary = now + 1;
  std::erase_if(_peers, [now](const auto& entry) {
    const auto& [peer, share] = entry;
    if (now - share.start < kMinute) return false;
    for (const auto& [kind, count] : share.dropped) {
      // WriteNow rather than Write, since this runs within a Source and the summary would count
      // against that peer's share.
      WriteNow(LogType::Warning, Escape(fmt::format("Left out {} more entries like \"{}\" for {} (connection {}) in "
                                                    "the last minute",
                                                    count, kind, share.address, peer)));
    }
    return true;
  });
}

Source::Source(Shares& shares, uint64_t peer, const std::string& address, double now)
    : _shares(shares), _peer(peer), _address(address), _now(now), _outer(source) {
  // Sources nest: the newest one decides, and its destructor restores the outer one, so they must
  // end in reverse order.
  source = this;
  // Each frame that a peer sends comes here, so the counts of a flood that has stopped are still written.
  if (now >= shares._nextSummary) shares.Summarize(now);
}

Source::~Source() { source = _outer; }

Listener::Listener(std::function<void(LogType, std::string_view)> receive) : _receive(std::move(receive)) {
  listeners.push_back(this);
}

Listener::~Listener() { std::erase(listeners, this); }

}  // namespace morvane::Log
