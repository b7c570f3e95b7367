#pragma once

#include "apikit/host_object.h"
#include "apikit/object_support.h"
#include "apikit/occurrence.h"
#include "apikit/transient/maker.h"
#include "modelquery/entity.h"

// An entity as one automation object shows it: directly, or through an occurrence. It keeps the
// entity's document alive.
class KxEntityView {
 public:
  KxEntityView(const MIxENTITY& entity, IKxComponentOccurrence* occurrence);

  const MIxENTITY& Entity() const { return entity_; }
  IKxComponentOccurrence* Occurrence() const { return occurrence_; }

  // E_FAIL once the entity, or the occurrence, is gone.
  HRESULT Check() const;

  LONG TypeCode() const;
  HRESULT GetHandle(KxObjectHandle* result) const;
  HRESULT GetPathedObject(FBxPathedObject* result) const;
  HRESULT GetDatabaseInterface(IUnknown** result) const;
  HRESULT GetNativeObject(REFIID iid, void** result) const;

  // Hand out neighbours and geometry as seen in the same way.
  HRESULT GetNeighbour(const MIxENTITY& neighbour, REFIID iid, void** result) const;
  HRESULT GetWhole(MIxKind kind, REFIID iid, void** result) const;
  HRESULT ListRelated(MIxKind kind, REFIID iid, void** result) const;

  template <class Value, class Interface>
  HRESULT HandOutPlaced(Value&& value, Interface** result) const {
    ZmGeMatrix3d transform;
    KX_TRY(GetTransform(transform));
    value.transformBy(transform);
    const CComPtr<CKxTransientGeometry> maker = KxNew<CKxTransientGeometry>();
    KX_REQUIRE(maker, E_OUTOFMEMORY);
    return maker->Create(value, KX_IID_AND_OUT(result));
  }

 private:
  HRESULT GetTransform(ZmGeMatrix3d& transform) const;

  const MIxENTITY entity_;
  const CComPtr<IKxComponentOccurrence> occurrence_;
  const CComPtr<IUnknown> document_;
};
