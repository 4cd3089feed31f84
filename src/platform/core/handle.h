// A reference to a behaviour that may outlive it: once the behaviour is gone, the handle reads as absent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace morvane {

// The world keeps one slot for each living behaviour and advances its generation when the behaviour goes.
struct HandleSlot {
  uint64_t generation = 0;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : _target(&target), _slot(&target.Slot()), _generation(_slot->generation) {}
  Handle(T* target) {
    if (target) *this = Handle(*target);
  }

  T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("The object behind a handle is gone");
    return *_target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  const HandleSlot* _slot = nullptr;
  uint64_t _generation = 0;
};

}  // namespace morvane
