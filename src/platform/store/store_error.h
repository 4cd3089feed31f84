// The failure of any operation of a document store.
#pragma once

#include <stdexcept>

namespace morvane {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvane
