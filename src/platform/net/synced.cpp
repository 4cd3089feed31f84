/*
 * Numbers each member as its object constructs it and reports its later changes to that object; a
 * collection's recorded operations leave as a count followed by their bytes, which the reader
 * replays one by one.
 */
#include "platform/net/synced.h"

#include "platform/net/network_object.h"

namespace morvane {

SyncedMember::SyncedMember(NetworkObject& owner, Audience audience) : _owner(&owner), _audience(audience) {
  if (owner._members.size() >= NetworkObject::kMostMembers) {
    throw std::logic_error("An object has more synchronised members than a change can number");
  }
  _number = static_cast<uint8_t>(owner._members.size());
  owner._members.push_back(this);
}

void SyncedMember::MarkDirty() {
  if (!_owner) return;
  _owner->_dirty.set(_number);
  _owner->NoteChange();
}

void SyncedMember::MarkTurned() {
  if (_owner) _owner->NoteTurn();
}

SyncedFacing::SyncedFacing(NetworkObject& owner, Vec2 start) : SyncedMember(owner, Audience::Everyone), _value(start) {
  owner._facing = this;
}

bool SyncedMember::IsObserved() const { return _owner && _owner->HasObservers(); }

void SyncedCollection::WriteChange(Writer& writer) const {
  writer.WriteVarint(_changeCount);
  writer.WriteRaw(_changes.Data().data(), _changes.Data().size());
}

void SyncedCollection::ReadChange(Reader& reader) {
  for (uint64_t left = reader.ReadVarint(); left > 0; --left) {
    const auto operation = reader.Read<SyncOperation>();
    // Checked here because ReadOperation takes whatever it does not recognise for a Set.
    if (operation > SyncOperation::Set) throw WireError("a collection's change is of an unknown kind");
    ReadOperation(operation, reader);
  }
}

void SyncedCollection::WriteAllAsChange(Writer& writer) const {
  Writer adds;
  // Written aside first, since the count must precede the operations. The Clear adds one: three
  // elements announce 4, and the reader drops its old copy before the Adds.
  const size_t count = WriteAdds(adds);
  writer.WriteVarint(count + 1);
  writer.Write(SyncOperation::Clear);
  writer.WriteRaw(adds.Data().data(), adds.Data().size());
}

void SyncedCollection::ForgetChanges() {
  // Bytes and count go together, or the next change would announce a wrong number of operations.
  _changes.Clear();
  _changeCount = 0;
}

}  // namespace morvane
