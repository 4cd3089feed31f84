// The values that content sets on a template or a placed object. A missing or ill-typed one is an error naming its
// file and key.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Properties {
 public:
  Properties() = default;
  static Properties Parse(std::string_view json, const std::string& origin);

  // T is a bool, a number, std::string, Vec2, Properties (a nested value of any shape) or a std::vector of those.
  template <class T>
  T Get(std::string_view key) const {
    return Child(key).As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }
  bool Has(std::string_view key) const;
  // Its own keys, without the inherited ones, sorted.
  std::vector<std::string> Keys() const;

  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }

  // These values, falling back to `base` for the keys they lack.
  Properties Over(const Properties& base) const;
  // As JSON text.
  std::string Dump() const;
  // Throws a ContentError that says where these values stand.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Node;

  Properties Child(std::string_view key) const;
  std::vector<Properties> Elements() const;
  int64_t WholeNumber(int64_t lowest, int64_t highest) const;
  void ReadInto(bool& value) const;
  void ReadInto(float& value) const;
  void ReadInto(double& value) const;
  void ReadInto(std::string& value) const;
  void ReadInto(Vec2& value) const;
  void ReadInto(Properties& value) const { value = *this; }
  template <std::integral T>
  void ReadInto(T& value) const {
    constexpr int64_t kHighest = sizeof(T) < sizeof(int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
    value = static_cast<T>(WholeNumber(std::numeric_limits<T>::min(), kHighest));
  }
  template <class T>
  void ReadInto(std::vector<T>& values) const {
    for (const Properties& element : Elements()) values.push_back(element.As<T>());
  }

  std::shared_ptr<const Node> _node;
  std::shared_ptr<const Properties> _base;
};

}  // namespace morvane
