#include "platform/net/synced.h"

#include "platform/net/network_object.h"

namespace morvane {
namespace {

constexpr size_t kBitsInMask = 64;

uint8_t NextBit(size_t taken) {
  if (taken >= kBitsInMask) throw std::logic_error("An object has more synchronised members than its mask has bits");
  return static_cast<uint8_t>(taken);
}

}  // namespace

SyncedLevel::SyncedLevel(NetworkObject& owner) { owner._levelBits |= uint64_t{1} << NextBit(owner._variables.size()); }

SyncedVariable::SyncedVariable(NetworkObject& owner) : _owner(owner), _bit(NextBit(owner._variables.size())) {
  owner._variables.push_back(this);
}

void SyncedVariable::MarkDirty() {
  _owner._dirtyBits |= uint64_t{1} << _bit;
  _owner.NoteChange();
}

SyncedCollection::SyncedCollection(NetworkObject& owner) : _owner(&owner) {
  NextBit(owner._collections.size());
  owner._collections.push_back(this);
}

bool SyncedCollection::IsObserved() const { return _owner && _owner->HasObservers(); }

void SyncedCollection::Append(const Writer& change) {
  _changes.WriteRaw(change.Data().data(), change.Data().size());
  ++_changeCount;
  _owner->NoteChange();
}

void SyncedCollection::WriteChanges(Writer& writer) {
  writer.WriteVarint(std::exchange(_changeCount, 0));
  writer.WriteRaw(_changes.Data().data(), _changes.Data().size());
  _changes.Clear();
}

void SyncedCollection::ReadChanges(Reader& reader) {
  for (uint64_t left = reader.ReadVarint(); left > 0; --left) {
    const auto operation = reader.Read<SyncOperation>();
    if (operation > SyncOperation::Set) throw WireError("a collection's change is of an unknown kind");
    ReadChange(operation, reader);
  }
}

}  // namespace morvane
