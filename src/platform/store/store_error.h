// The failure of any operation of a document store.
#pragma once

#include <stdexcept>

namespace morvane {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A unique index refused the write, or cannot be made over the documents that are stored.
class StoreDuplicate : public StoreError {
 public:
  using StoreError::StoreError;
};

// The database did not answer in time, so the next call would most likely wait in vain too.
class StoreUnreachable : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace morvane
