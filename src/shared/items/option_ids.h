// The equipment options of an item: a byte array that may be absent, never changes and is shared by copies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace morvane {

class OptionIds {
 public:
  using Bytes = std::vector<uint8_t>;

  OptionIds() = default;
  OptionIds(Bytes ids) : _ids(std::make_shared<const Bytes>(std::move(ids))) {}
  OptionIds(std::optional<Bytes> ids) : OptionIds(ids ? OptionIds(std::move(*ids)) : OptionIds()) {}

  bool has_value() const { return _ids != nullptr; }
  std::optional<Bytes> ToArray() const { return _ids ? std::optional(*_ids) : std::nullopt; }

  // An absent array walks like an empty one.
  size_t size() const { return _ids ? _ids->size() : 0; }
  const uint8_t* begin() const { return _ids ? _ids->data() : nullptr; }
  const uint8_t* end() const { return begin() + size(); }

  bool operator==(const OptionIds& other) const {
    return _ids == other._ids || (_ids && other._ids && *_ids == *other._ids);
  }

 private:
  std::shared_ptr<const Bytes> _ids;
};

}  // namespace morvane
