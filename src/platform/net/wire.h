// How values travel: little-endian, fixed width, a record as its fields in order. docs/protocol.md has the table.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/text.h"
#include "platform/core/vec2.h"

// Lists a record's fields, once, in wire order.
#define MORVANE_FIELDS(...)                                                      \
  [[maybe_unused]] static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }                                \
  auto Fields() const { return std::tie(__VA_ARGS__); }

// The same for a message, whose identifier follows from its name.
#define MORVANE_MESSAGE(Name, ...)                        \
  static constexpr std::string_view kMessageName = #Name; \
  MORVANE_FIELDS(__VA_ARGS__)

namespace morvane {

static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<uint8_t>;

// Bytes that are not what they should be, or a value that cannot be written.
struct WireError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The identifier of a message, command or call: the 32-bit FNV-1a hash of its name, folded to 16 bits.
constexpr uint16_t WireId(std::string_view name) {
  uint32_t hash = 2166136261;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
  return static_cast<uint16_t>(hash ^ hash >> 16);
}

// A type with a form of its own specialises this with
// `static void Write(Writer&, const T&)` and `static T Read(Reader&)`.
template <class T>
struct Wire;

class Writer {
 public:
  static constexpr size_t kLongestText = 32767;

  template <class... T>
  void Write(const T&... values) {
    (Wire<T>::Write(*this, values), ...);
  }
  void WriteRaw(const void* data, size_t size);
  void WriteText(std::string_view text);
  // Seven bits a byte; only the networking layer's own framing uses it.
  void WriteVarint(uint64_t value);

  const Bytes& Data() const { return _bytes; }
  void Clear() { _bytes.clear(); }

 private:
  Bytes _bytes;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : _left(bytes) {}

  template <class T>
  T Read() {
    return Wire<T>::Read(*this);
  }
  std::span<const uint8_t> ReadRaw(size_t size);
  Text ReadText();
  uint64_t ReadVarint();
  // An array's count, or none for an absent array. Refuses a count that the bytes left cannot hold.
  std::optional<size_t> ReadCount();

  size_t Remaining() const { return _left.size(); }
  void ExpectEnd() const;

 private:
  std::span<const uint8_t> _left;
};

// An enumeration arrives unvalidated: whoever receives one checks it.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Wire<T> {
  static void Write(Writer& writer, T value) { writer.WriteRaw(&value, sizeof value); }
  static T Read(Reader& reader) {
    T value;
    std::memcpy(&value, reader.ReadRaw(sizeof value).data(), sizeof value);
    return value;
  }
};

template <>
struct Wire<bool> {
  static void Write(Writer& writer, bool value) { writer.Write<uint8_t>(value); }
  static bool Read(Reader& reader) { return reader.Read<uint8_t>() != 0; }
};

template <>
struct Wire<Text> {
  static void Write(Writer& writer, const Text& text) { text ? writer.WriteText(*text) : writer.Write<uint16_t>(0); }
  static Text Read(Reader& reader) { return reader.ReadText(); }
};

// Reads an absent text as an empty one.
template <>
struct Wire<std::string> {
  static void Write(Writer& writer, const std::string& text) { writer.WriteText(text); }
  static std::string Read(Reader& reader) { return reader.ReadText().value_or(""); }
};

template <>
struct Wire<Vec2> {
  static void Write(Writer& writer, Vec2 v) { writer.Write(v.x, v.y); }
  static Vec2 Read(Reader& reader) { return Vec2{reader.Read<float>(), reader.Read<float>()}; }
};

template <>
struct Wire<Vec3> {
  static void Write(Writer& writer, Vec3 v) { writer.Write(v.x, v.y, v.z); }
  static Vec3 Read(Reader& reader) { return Vec3{reader.Read<float>(), reader.Read<float>(), reader.Read<float>()}; }
};

template <class T>
struct Wire<Array<T>> {
  static void Write(Writer& writer, const Array<T>& values) {
    values ? writer.Write(*values) : writer.Write<int32_t>(-1);
  }
  static Array<T> Read(Reader& reader) {
    const auto count = reader.ReadCount();
    if (!count) return std::nullopt;
    std::vector<T> values;
    while (values.size() < *count) values.push_back(reader.Read<T>());
    return values;
  }
};

// Reads an absent array as an empty one.
template <class T>
struct Wire<std::vector<T>> {
  static void Write(Writer& writer, const std::vector<T>& values) {
    writer.Write(static_cast<int32_t>(values.size()));
    for (const T& value : values) writer.Write(value);
  }
  static std::vector<T> Read(Reader& reader) { return reader.Read<Array<T>>().value_or(std::vector<T>{}); }
};

template <class T>
requires requires(T record) { record.Fields(); }
struct Wire<T> {
  static void Write(Writer& writer, const T& record) {
    std::apply([&](const auto&... fields) { writer.Write(fields...); }, record.Fields());
  }
  static T Read(Reader& reader) {
    T record{};
    std::apply([&]<class... F>(F&... fields) { ((fields = reader.Read<F>()), ...); }, record.Fields());
    return record;
  }
};

// A number in seven bits a byte, lowest first, the top bit set on all but the last.
struct Varint {
  uint64_t value = 0;
};

template <>
struct Wire<Varint> {
  static void Write(Writer& writer, Varint number) { writer.WriteVarint(number.value); }
  static Varint Read(Reader& reader) { return {reader.ReadVarint()}; }
};

template <class T>
Bytes ToBytes(const T& value) {
  Writer writer;
  writer.Write(value);
  return writer.Data();
}

// The one value that the bytes hold.
template <class T>
T FromBytes(std::span<const uint8_t> bytes) {
  Reader reader(bytes);
  T value = reader.Read<T>();
  reader.ExpectEnd();
  return value;
}

}  // namespace morvane
