/*
 * Appends texts, raw bytes and variable-length numbers to a growing buffer and takes them back
 * from the front of a shrinking view, with every read going through the bounds check in ReadRaw.
 */
#include "platform/net/wire.h"

namespace morvane {

void Writer::WriteRaw(const void* data, size_t size) {
  const auto* first = static_cast<const uint8_t*>(data);
  _bytes.insert(_bytes.end(), first, first + size);
}

void Writer::WriteText(std::string_view text) {
  if (text.size() > kLongestText) throw WireError("A text is too long to be sent");
  // One more than the length is sent, which leaves 0 for an absent text: "abc" sends 4, an empty
  // text 1.
  Write(static_cast<uint16_t>(text.size() + 1));
  WriteRaw(text.data(), text.size());
}

void Writer::WriteVarint(uint64_t value) {
  // 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7.
  for (; value >= 0x80; value >>= 7) _bytes.push_back(static_cast<uint8_t>(value | 0x80));
  _bytes.push_back(static_cast<uint8_t>(value));
}

std::span<const uint8_t> Reader::ReadRaw(size_t size) {
  // Checked first, because `first` and `subspan` are undefined past the end.
  if (size > _left.size()) throw WireError("a value runs past the end of its data");
  const auto taken = _left.first(size);
  _left = _left.subspan(size);
  return taken;
}

Text Reader::ReadText() {
  const size_t field = Read<uint16_t>();
  if (field == 0) return std::nullopt;
  if (field - 1 > Writer::kLongestText) throw WireError("a text is too long");
  const auto bytes = ReadRaw(field - 1);
  std::string text(bytes.begin(), bytes.end());
  if (!IsValidUtf8(text)) throw WireError("a text is not UTF-8");
  return text;
}

uint64_t Reader::ReadVarint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = Read<uint8_t>();
    value |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return value;
  }
  throw WireError("a number is too long");
}

std::optional<size_t> Reader::ReadCount() {
  const auto count = Read<int32_t>();
  // Any negative count, not just the -1 that is written, reads as an absent array.
  if (count < 0) return std::nullopt;
  if (static_cast<size_t>(count) > Remaining()) throw WireError("an array runs past the end of its data");
  return count;
}

void Reader::ExpectEnd() const {
  if (!_left.empty()) throw WireError("bytes are left over");
}

}  // namespace morvane
