// A growable list that can announce what is appended to it; its ordinary operations announce nothing.
#pragma once

#include <vector>

#include "platform/core/signal.h"

namespace morvane {

template <class T>
class ListWithCallback : public std::vector<T> {
 public:
  void AddWithCallback(T item) {
    this->push_back(item);
    Callback.EmitOrThrow(item);
  }

  Signal<const T&> Callback;
};

}  // namespace morvane
