#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "objstore/change.h"
#include "objstore/edit.h"
#include "objstore/handle.h"
#include "objstore/meta_type.h"
#include "platform/com.h"
#include "platform/export.h"

class RSeDatabase;

// Whether a change of a field stamps its object (see `RSeIDed::ChangeStamp`). What is not part of
// what the object gives, as the list of those that read it, leaves the stamp.
enum class RSeStamping { kStamps, kLeavesStamp };

// An object of the store. Its memory lasts as long as its database, even when it is deleted, so a
// plain pointer is safe within a call; whoever keeps one for longer uses a reference.
// paramcore/node.h shows how to write a stored class.
class KX_HOST_API RSeIDed {
 public:
  using MetaClass = RSeIDed;

  static constexpr LONG kGenericTypeCode = 0x7F00000D;

  RSeIDed();
  RSeIDed(const RSeIDed&) = delete;
  RSeIDed& operator=(const RSeIDed&) = delete;
  virtual ~RSeIDed();

  static const RSeMetaType& Meta();
  virtual const RSeMetaType& GetMeta() const;

  // What the automation object that stands for this one reports as its `Type`.
  virtual LONG GetTypeCode() const { return kGenericTypeCode; }

  RSeObjID ObjID() const { return id_; }
  const std::shared_ptr<RSeIRef>& IRef() const { return handle_; }

  // Null for an object that no database made, and within the constructor.
  RSeDatabase* Database() const { return database_; }

  // Deleted, undone, or in a closed database.
  bool IsDeleted() const { return deleted_; }

  // Above the database's `LastStamp()` of any moment before the object was last changed, made,
  // erased or noted changed; 0 for one that no database made. Undo, redo and abort stamp the
  // objects whose fields they change back, as the changes did; a stamp given without a change
  // (`NoteChanged`) is not given again.
  std::uint64_t ChangeStamp() const { return stamp_; }
  // Stamps the object, for what it gives may have changed though none of its fields did.
  void NoteChanged();

  // `RSeDatabase::Transact` on this object's database; E_FAIL for a deleted object.
  HRESULT Transact(std::wstring_view name, RSeEdit edit) const;

  // Makes references to this object null. Nodes are deleted through `RDxNode::Delete`.
  void Erase();

  // How fields change: calls `toggle` now, and again on every undo and redo. `effect` says
  // whether it puts in another value than the one that it takes out.
  template <class Function>
  void Apply(Function toggle, RSeStamping stamping = RSeStamping::kStamps,
             RSeEffect effect = RSeEffect::kChanges) {
    if (NeedsJournal(stamping)) {
      Journal(std::make_unique<RSeChangeOf<Function>>(std::move(toggle), effect), stamping);
    } else {
      toggle();
    }
  }

 protected:
  // The object has joined its database, and may now make others.
  virtual void OnCreated() {}

 private:
  friend class RSeDatabase;

  bool NeedsJournal(RSeStamping stamping) const;
  void Journal(std::unique_ptr<RSeChange> change, RSeStamping stamping);
  void ToggleExistence();
  // Points the handle at this object, or at nothing.
  void SetPresent(bool present);

  std::shared_ptr<RSeIRef> handle_;
  RSeDatabase* database_ = nullptr;
  std::uint64_t birthEpoch_ = 0;
  // What the handle says, kept here as well: recomputing a model asks it of every input, and
  // the handle lies elsewhere in memory.
  RSeObjID id_ = 0;
  // Not journaled: a stamp only grows.
  mutable std::uint64_t stamp_ = 0;
  bool deleted_ = false;
};

template <class... Kinds>
bool KxIsA(const RSeIDed* object) {
  return object && KxIsA<Kinds...>(object->GetMeta());
}

// The object as a `T`, or null when it is null or of another kind.
template <class T>
T* KxMetaCast(RSeIDed* object) {
  return KxIsA<T>(object) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* KxMetaCast(const RSeIDed* object) {
  return KxIsA<T>(object) ? static_cast<const T*>(object) : nullptr;
}
