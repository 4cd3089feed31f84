#include "platform/core/properties.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace morvane {

struct Properties::Node {
  std::shared_ptr<const nlohmann::json> document;
  const nlohmann::json& value;
  // The file and the keys that lead here.
  std::string origin;
};

Properties Properties::Parse(std::string_view json, const std::string& origin) {
  try {
    const auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json));
    Properties parsed;
    parsed._node.reset(new Node{document, *document, origin});
    return parsed;
  } catch (const nlohmann::json::exception& failure) {
    throw ContentError(fmt::format("{}: {}", origin, failure.what()));
  }
}

bool Properties::Has(std::string_view key) const {
  if (_node && _node->value.contains(key)) return !_node->value[key].is_null();
  return _base && _base->Has(key);
}

std::vector<std::string> Properties::Keys() const {
  if (!_node) return {};
  if (!_node->value.is_object()) Fail("is not an object");
  std::vector<std::string> keys;
  for (const auto& entry : _node->value.items()) keys.push_back(entry.key());
  return keys;
}

Properties Properties::Over(const Properties& base) const {
  Properties layered = *this;
  layered._base = std::make_shared<const Properties>(_base ? _base->Over(base) : base);
  return layered;
}

std::string Properties::Dump() const { return _node ? _node->value.dump() : "{}"; }

void Properties::Fail(std::string_view problem) const {
  if (!_node && _base) _base->Fail(problem);
  throw ContentError(fmt::format("{} {}", _node ? _node->origin : "An object without a template", problem));
}

Properties Properties::Child(std::string_view key) const {
  for (const Properties* layer = this; layer; layer = layer->_base.get()) {
    const Node* node = layer->_node.get();
    if (!node || !node->value.contains(key)) continue;
    Properties child;
    child._node.reset(new Node{node->document, node->value[key], fmt::format("{}: {}", node->origin, key)});
    return child;
  }
  Fail(fmt::format("lacks the key \"{}\"", key));
}

std::vector<Properties> Properties::Elements() const {
  if (!_node || !_node->value.is_array()) Fail("is not a list");
  std::vector<Properties> elements(_node->value.size());
  for (size_t i = 0; i < elements.size(); ++i) {
    elements[i]._node.reset(new Node{_node->document, _node->value[i], fmt::format("{}[{}]", _node->origin, i)});
  }
  return elements;
}

int64_t Properties::WholeNumber(int64_t lowest, int64_t highest) const {
  if (!_node || !_node->value.is_number_integer()) Fail("is not a whole number");
  const auto number = _node->value.get<int64_t>();
  if (number < lowest || number > highest) Fail("is out of range");
  return number;
}

void Properties::ReadInto(bool& value) const {
  if (!_node || !_node->value.is_boolean()) Fail("is not true or false");
  value = _node->value.get<bool>();
}

void Properties::ReadInto(float& value) const { value = static_cast<float>(As<double>()); }

void Properties::ReadInto(double& value) const {
  if (!_node || !_node->value.is_number()) Fail("is not a number");
  value = _node->value.get<double>();
}

void Properties::ReadInto(std::string& value) const {
  if (!_node || !_node->value.is_string()) Fail("is not a text");
  value = _node->value.get<std::string>();
}

void Properties::ReadInto(Vec2& value) const {
  const auto numbers = As<std::vector<float>>();
  if (numbers.size() != 2) Fail("is not a point [x, y]");
  value = {numbers[0], numbers[1]};
}

}  // namespace morvane
