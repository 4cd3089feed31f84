// State that the server changes and the observing clients follow: variables, lists and maps.
//
// They are members of a NetworkObject, constructed from it, and travel in the order they are declared, each to the
// audience declared beside it:
//
//   Synced<int> hp{*this};
//   Synced<uint64_t> coins{*this, Audience::Owner};
//   SyncedList<GameItem> inventory{*this, Audience::OwnerAndPeer};
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/signal.h"
#include "platform/net/wire.h"

namespace morvane {

class NetworkObject;

// Who is sent a member, declared beside it; the default is every observer. Each sees what the ones before it see.
enum class Audience : uint8_t {
  Everyone,
  // The player's own client, and the one it names as its peer (a trade partner) while that lasts.
  OwnerAndPeer,
  Owner,
};

// A variable or a collection of an object's state, numbered in the order of declaration.
class SyncedMember {
 public:
  SyncedMember(const SyncedMember&) = delete;
  Audience GetAudience() const { return _audience; }

  virtual void WriteAll(Writer& writer) const = 0;
  virtual void ReadAll(Reader& reader) = 0;
  // What changed since the changes were last forgotten; for a variable, its value.
  virtual void WriteChange(Writer& writer) const = 0;
  virtual void ReadChange(Reader& reader) = 0;
  // The whole member in the form of a change, for a client whose copy is out of date.
  virtual void WriteAllAsChange(Writer& writer) const = 0;
  virtual void ForgetChanges() {}
  // What a client of this sight is sent of it; only a member that others see in part tells them apart.
  virtual void WriteAllFor(Writer& writer, Audience /*sight*/) const { WriteAll(writer); }
  virtual void WriteChangeFor(Writer& writer, Audience /*sight*/) const { WriteChange(writer); }

 protected:
  // One without an owner stands alone: it works the same and sends nothing.
  SyncedMember() = default;
  SyncedMember(NetworkObject& owner, Audience audience);
  ~SyncedMember() = default;

  void MarkDirty();
  void MarkTurned();
  bool IsObserved() const;

 private:
  NetworkObject* _owner = nullptr;
  uint8_t _number = 0;
  Audience _audience = Audience::Everyone;
};

// Declared beside a member that everyone observes but only its owner sees whole: the part that every other client
// is sent, because it is all that a stranger's client shows.
template <class T>
struct PartSeenByOthers {
  std::function<T(const T&)> part;
};

template <class Key, class Value>
struct EntriesSeenByOthers {
  std::function<bool(const Key&, const Value&)> shown;
};

template <class T>
class Synced final : public SyncedMember {
 public:
  explicit Synced(NetworkObject& owner, T start = T{}, Audience audience = Audience::Everyone)
      : SyncedMember(owner, audience), _value(std::move(start)) {}
  Synced(NetworkObject& owner, Audience audience) : Synced(owner, T{}, audience) {}
  Synced(NetworkObject& owner, PartSeenByOthers<T> others)
      : SyncedMember(owner, Audience::Everyone), _value{}, _others(std::move(others.part)) {}

  const T& Get() const { return _value; }
  operator const T&() const { return _value; }
  const T* operator->() const { return &_value; }

  // Setting the value it already holds sends nothing.
  void Set(T value) {
    if (value == _value) return;
    _value = std::move(value);
    MarkDirty();
  }
  void operator=(T value) { Set(std::move(value)); }
  void operator=(const Synced& other) { Set(other._value); }
  void operator+=(const T& amount) { Set(static_cast<T>(_value + amount)); }
  void operator-=(const T& amount) { Set(static_cast<T>(_value - amount)); }

  void WriteAll(Writer& writer) const override { writer.Write(_value); }
  void ReadAll(Reader& reader) override {
    const T before = std::exchange(_value, reader.Read<T>());
    if (!(before == _value)) Changed.Emit(before, _value);
  }
  void WriteChange(Writer& writer) const override { WriteAll(writer); }
  void ReadChange(Reader& reader) override { ReadAll(reader); }
  void WriteAllAsChange(Writer& writer) const override { WriteAll(writer); }
  void WriteAllFor(Writer& writer, Audience sight) const override {
    if (!_others || sight == Audience::Owner) return WriteAll(writer);
    writer.Write(_others(_value));
  }
  void WriteChangeFor(Writer& writer, Audience sight) const override { WriteAllFor(writer, sight); }

  // Old and new value. Raised on clients only, for the first state too.
  Signal<const T&, const T&> Changed;

 private:
  T _value;
  std::function<T(const T&)> _others;
};

// A direction that travels in the Motion frames, not in changes: a walker faces its way, which its velocity says, and
// one that turns where it stands is sent a Motion frame too. The whole state carries it exactly, a Motion frame to
// within a 256th of a turn.
class SyncedFacing final : public SyncedMember {
 public:
  SyncedFacing(NetworkObject& owner, Vec2 start);

  const Vec2& Get() const { return _value; }
  operator const Vec2&() const { return _value; }
  void Set(Vec2 value) {
    if (value == _value) return;
    _value = value;
    MarkTurned();
  }
  void operator=(Vec2 value) { Set(value); }

  void WriteAll(Writer& writer) const override { writer.Write(_value); }
  void ReadAll(Reader& reader) override { Receive(reader.Read<Vec2>()); }
  void WriteChange(Writer& writer) const override { WriteAll(writer); }
  void ReadChange(Reader& reader) override { ReadAll(reader); }
  void WriteAllAsChange(Writer& writer) const override { WriteAll(writer); }
  // On a client: what a Motion frame says.
  void Receive(Vec2 value) {
    if (value == _value) return;
    const Vec2 before = std::exchange(_value, value);
    Changed.Emit(before, _value);
  }

  // Old and new direction. Raised on clients only, for the first state too.
  Signal<const Vec2&, const Vec2&> Changed;

 private:
  Vec2 _value;
};

enum class SyncOperation : uint8_t { Add, Clear, Insert, Remove, Set };

class SyncedCollection : public SyncedMember {
 public:
  // Empties it without a callback or a record.
  virtual void Reset() = 0;

  void WriteChange(Writer& writer) const final;
  void ReadChange(Reader& reader) final;
  void WriteAllAsChange(Writer& writer) const final;
  void ForgetChanges() final;

 protected:
  SyncedCollection() = default;
  SyncedCollection(NetworkObject& owner, Audience audience) : SyncedMember(owner, audience) {}
  ~SyncedCollection() = default;

  virtual void ReadOperation(SyncOperation operation, Reader& reader) = 0;
  // An Add of each element; says how many.
  virtual size_t WriteAdds(Writer& writer) const = 0;

  template <class... T>
  void Record(SyncOperation operation, const T&... values) {
    if (!IsObserved()) return;
    _changes.Write(operation, values...);
    ++_changeCount;
    MarkDirty();
  }

 private:
  Writer _changes;
  size_t _changeCount = 0;
};

// Elements are values: to change one, copy it and Set it back. An index out of range throws.
template <class T>
class SyncedList final : public SyncedCollection {
 public:
  SyncedList() = default;
  explicit SyncedList(NetworkObject& owner, Audience audience = Audience::Everyone)
      : SyncedCollection(owner, audience) {}

  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  int Count() const { return static_cast<int>(_items.size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  const T& operator[](size_t index) const { return _items.at(index); }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  void Add(T item) {
    Record(SyncOperation::Add, item);
    _items.push_back(item);
    Callback.Emit(SyncOperation::Add, Count() - 1, T{}, item);
  }
  void Insert(int index, T item) {
    if (index < 0 || index > Count()) throw std::out_of_range("An insertion lies outside its list");
    Record(SyncOperation::Insert, index, item);
    _items.insert(_items.begin() + index, item);
    Callback.Emit(SyncOperation::Insert, index, T{}, item);
  }
  void Set(int index, T item) {
    const T before = _items.at(index);
    Record(SyncOperation::Set, index, item);
    _items[index] = item;
    Callback.Emit(SyncOperation::Set, index, before, item);
  }
  void RemoveAt(int index) {
    const T before = _items.at(index);
    Record(SyncOperation::Remove, index);
    _items.erase(_items.begin() + index);
    Callback.Emit(SyncOperation::Remove, index, before, T{});
  }
  // Removes the first equal element; false when there is none.
  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int>(found - begin()));
    return true;
  }
  void Clear() {
    Record(SyncOperation::Clear);
    _items.clear();
    Callback.Emit(SyncOperation::Clear, 0, T{}, T{});
  }

  void WriteAll(Writer& writer) const override { writer.Write(_items); }
  void ReadAll(Reader& reader) override { _items = reader.Read<std::vector<T>>(); }
  void Reset() override { _items.clear(); }

  // Operation, index, old and new element, after the change. Raised on both sides, but not for a client's first state.
  Signal<SyncOperation, int, const T&, const T&> Callback;

 private:
  size_t WriteAdds(Writer& writer) const override {
    for (const T& item : _items) writer.Write(SyncOperation::Add, item);
    return _items.size();
  }
  void ReadOperation(SyncOperation operation, Reader& reader) override {
    if (operation == SyncOperation::Clear) return Clear();
    if (operation == SyncOperation::Add) return Add(reader.Read<T>());
    const auto index = reader.Read<int>();
    if (operation == SyncOperation::Remove) return RemoveAt(index);
    operation == SyncOperation::Insert ? Insert(index, reader.Read<T>()) : Set(index, reader.Read<T>());
  }

  std::vector<T> _items;
};

// Enumerates its (key, value) pairs in the order the keys were added. Made for small tables: a look-up walks them.
template <class Key, class Value>
class SyncedMap final : public SyncedCollection {
 public:
  SyncedMap() = default;
  explicit SyncedMap(NetworkObject& owner, Audience audience = Audience::Everyone)
      : SyncedCollection(owner, audience) {}
  // Another client is sent the shown entries, whole at each change, since what is shown may change by itself.
  SyncedMap(NetworkObject& owner, EntriesSeenByOthers<Key, Value> others)
      : SyncedCollection(owner, Audience::Everyone), _others(std::move(others.shown)) {}

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  int Count() const { return static_cast<int>(_entries.size()); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  // Valid until the map changes.
  const Value* Find(const Key& key) const {
    const size_t place = PlaceOf(key);
    return place < size() ? &_entries[place].second : nullptr;
  }
  // Throws for a key that is not there.
  const Value& At(const Key& key) const { return _entries.at(PlaceOf(key)).second; }
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  // Adds or replaces; the callback says which.
  void Set(Key key, Value value) {
    const size_t place = PlaceOf(key);
    const auto operation = place < size() ? SyncOperation::Set : SyncOperation::Add;
    Record(operation, key, value);
    if (operation == SyncOperation::Add) _entries.emplace_back(key, Value{});
    const Value before = std::exchange(_entries[place].second, value);
    Callback.Emit(operation, key, before, value);
  }
  bool Remove(Key key) {
    const size_t place = PlaceOf(key);
    if (place == size()) return false;
    const Value before = _entries[place].second;
    Record(SyncOperation::Remove, key);
    _entries.erase(_entries.begin() + place);
    Callback.Emit(SyncOperation::Remove, key, before, Value{});
    return true;
  }
  void Clear() {
    Record(SyncOperation::Clear);
    _entries.clear();
    Callback.Emit(SyncOperation::Clear, Key{}, Value{}, Value{});
  }

  void WriteAll(Writer& writer) const override {
    writer.Write(Count());
    for (const auto& [key, value] : _entries) writer.Write(key, value);
  }
  void ReadAll(Reader& reader) override {
    _entries.clear();
    for (size_t left = reader.ReadCount().value_or(0); left > 0; --left) {
      Key key = reader.Read<Key>();
      _entries.emplace_back(std::move(key), reader.Read<Value>());
    }
  }
  void Reset() override { _entries.clear(); }
  void WriteAllFor(Writer& writer, Audience sight) const override {
    if (!_others || sight == Audience::Owner) return WriteAll(writer);
    writer.Write(static_cast<int>(std::ranges::count_if(_entries, [&](const auto& entry) { return Shown(entry); })));
    for (const auto& entry : _entries) {
      if (Shown(entry)) writer.Write(entry.first, entry.second);
    }
  }
  void WriteChangeFor(Writer& writer, Audience sight) const override {
    if (!_others || sight == Audience::Owner) return WriteChange(writer);
    Writer adds;
    size_t count = 0;
    for (const auto& entry : _entries) {
      if (!Shown(entry)) continue;
      adds.Write(SyncOperation::Add, entry.first, entry.second);
      ++count;
    }
    writer.WriteVarint(count + 1);
    writer.Write(SyncOperation::Clear);
    writer.WriteRaw(adds.Data().data(), adds.Data().size());
  }
  // Sends the others what they are shown now, when that has changed without a change to the map.
  void ShowOthersAgain() { MarkDirty(); }

  // Operation, key, old and new value, after the change. Raised on both sides, but not for a client's first state.
  Signal<SyncOperation, const Key&, const Value&, const Value&> Callback;

 private:
  bool Shown(const std::pair<Key, Value>& entry) const { return _others(entry.first, entry.second); }
  size_t PlaceOf(const Key& key) const {
    size_t place = 0;
    while (place < size() && !(_entries[place].first == key)) ++place;
    return place;
  }

  size_t WriteAdds(Writer& writer) const override {
    for (const auto& [key, value] : _entries) writer.Write(SyncOperation::Add, key, value);
    return _entries.size();
  }
  void ReadOperation(SyncOperation operation, Reader& reader) override {
    if (operation == SyncOperation::Clear) return Clear();
    Key key = reader.Read<Key>();
    if (operation == SyncOperation::Remove) {
      Remove(std::move(key));
    } else {
      Set(std::move(key), reader.Read<Value>());
    }
  }

  std::vector<std::pair<Key, Value>> _entries;
  std::function<bool(const Key&, const Value&)> _others;
};

}  // namespace morvane
