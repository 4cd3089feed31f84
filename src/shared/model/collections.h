// Eager list operations over any range; none changes its input, and the sorts are stable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/model/numbers.h"

namespace morvane {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <class Range>
auto ToListCustom(Range&& range) {
  std::vector<ElementOf<Range>> list;
  std::ranges::copy(range, std::back_inserter(list));
  return list;
}

template <class Range>
auto ToArrayCustom(const Range& range) {
  return ToListCustom(range);
}

template <class Range, class Predicate>
auto Where(const Range& range, Predicate predicate) {
  std::vector<ElementOf<Range>> matches;
  std::ranges::copy_if(range, std::back_inserter(matches), predicate);
  return matches;
}

template <class Range, class Selector>
auto Select(const Range& range, Selector selector) {
  return ToListCustom(range | std::views::transform(selector));
}

template <class Range, class Predicate>
bool Any(const Range& range, Predicate predicate) {
  return std::ranges::any_of(range, predicate);
}

template <class Range, class Predicate>
int Count(const Range& range, Predicate predicate) {
  return static_cast<int>(std::ranges::count_if(range, predicate));
}

// -1 when no element equals the value.
template <class Range, class Value>
int IndexOf(const Range& range, const Value& value) {
  const auto found = std::find(range.begin(), range.end(), value);
  return found == range.end() ? -1 : static_cast<int>(std::distance(range.begin(), found));
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return IndexOf(range, value) >= 0;
}

template <class Range>
ElementOf<Range> FirstOrDefault(const Range& range) {
  return std::ranges::empty(range) ? ElementOf<Range>{} : *std::ranges::begin(range);
}

// The first match; a second one is not looked for.
template <class Range, class Predicate>
ElementOf<Range> SingleOrDefault(const Range& range, Predicate predicate) {
  const auto found = std::ranges::find_if(range, predicate);
  return found == std::ranges::end(range) ? ElementOf<Range>{} : *found;
}

// The first of a character's stored skills that has the identifier.
template <class Range>
bool TryGetValue(const Range& storedSkills, uint8_t skillId, ElementOf<Range>& value) {
  const auto isWanted = [&](const auto& row) { return row.CharacterSkillType.Id == skillId; };
  value = SingleOrDefault(storedSkills, isWanted);
  return Any(storedSkills, isWanted);
}

// The first of these pointers or handles whose object has exactly that name, or none.
template <class Range>
ElementOf<Range> GetByName(const Range& gameObjects, std::string_view name) {
  return SingleOrDefault(gameObjects, [&](const auto& object) { return object && object->Name() == name; });
}

// The only match; throws when there is none or a second.
template <class Range, class Predicate>
ElementOf<Range> Single(const Range& range, Predicate predicate) {
  const auto end = std::ranges::end(range);
  const auto found = std::ranges::find_if(range, predicate);
  if (found == end) throw std::out_of_range("NoMatch");
  if (std::ranges::any_of(std::next(found), end, predicate)) throw std::runtime_error("MoreThanOneMatch");
  return *found;
}

// The key is taken once for each element, so it may be costly or random.
template <class Range, class Key, class Order = std::ranges::less>
auto OrderBy(const Range& range, Key key, Order order = {}) {
  auto keyed = Select(range, [&](const auto& element) { return std::pair(std::invoke(key, element), &element); });
  using Keyed = ElementOf<decltype(keyed)>;
  std::ranges::stable_sort(keyed, order, &Keyed::first);
  return Select(keyed, [](const Keyed& entry) { return *entry.second; });
}

template <class Range, class Key>
auto OrderByDescending(const Range& range, Key key) {
  return OrderBy(range, key, std::ranges::greater{});
}

// For the entries of a map.
template <class Map, class Key>
auto OrderByDescendingCustom(const Map& map, Key key) {
  return OrderByDescending(map, key);
}

// Wraps around on overflow.
template <class Range, class Selector>
auto Sum(const Range& range, Selector selector) {
  using Number = decltype(+std::invoke(selector, *std::ranges::begin(range)));
  std::make_unsigned_t<Number> sum = 0;
  for (const auto& element : range) sum += std::invoke(selector, element);
  return static_cast<Number>(sum);
}

// Floored; 0 for an empty range. Throws when the sum leaves 32 bits.
template <class Range>
int32_t Average(const Range& range) {
  if (std::ranges::empty(range)) return 0;
  const int64_t sum = Sum(range, [](int32_t value) { return int64_t{value}; });
  if (!std::in_range<int32_t>(sum)) throw std::overflow_error("The sum of an average does not fit 32 bits");
  return RoundFloorToInt(static_cast<float>(sum) / static_cast<float>(std::ranges::distance(range)));
}

// The first occurrence of each element.
template <class Range>
auto Distinct(const Range& range) {
  std::vector<ElementOf<Range>> distinct;
  for (const auto& element : range) {
    if (!Contains(distinct, element)) distinct.push_back(element);
  }
  return distinct;
}

template <class Range, class Order = std::ranges::less>
ElementOf<Range> MaxCustom(const Range& range, Order order = {}) {
  if (std::ranges::empty(range)) throw std::out_of_range("The sequence has no elements");
  return std::ranges::max(range, order);
}

template <class Range>
ElementOf<Range> MinCustom(const Range& range) {
  return MaxCustom(range, std::ranges::greater{});
}

template <class Range>
auto SkipCustom(const Range& range, int count) {
  return ToListCustom(range | std::views::drop(std::max(count, 0)));
}

template <class Range>
auto TakeCustom(const Range& range, int count) {
  return ToListCustom(range | std::views::take(std::max(count, 0)));
}

}  // namespace morvane
