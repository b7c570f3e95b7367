#pragma once

#include "core/generic/generic_object.h"
#include "geomlib/point.h"
#include "modelquery/entity.h"
#include "objpaths/passive_occ_path.h"

struct ComponentOccurrence;
struct NameValueMap;

// A generic object that remembers a modeler entity and the path through which it was seen.
class KxGenericEntity : public KxGenericObjectBase {
 public:
  KxGenericEntity(KxObject& owner, const MIxDualCurrency& entity, RDxPassiveOccPath path)
      : KxGenericObjectBase(owner), entity_(entity), path_(std::move(path)) {}

  // Null for the document's own geometry.
  HRESULT GetOccurrence(ComponentOccurrence** result);
  virtual HRESULT GetNativeObject(IDispatch** result) = 0;

  // Adds the entry that describes the entity. `nativeObject` is null unless it was asked for.
  virtual HRESULT Describe(IDispatch* nativeObject, NameValueMap& map) = 0;

 protected:
  // The host's object of an entity at the end of the path. It needs the full host.
  HRESULT GetObjectOf(const MIxENTITY& entity, IDispatch** result);

  const MIxDualCurrency entity_;
  const RDxPassiveOccPath path_;
};

// Stands for a face or an edge.
class CKxCachedGenericObject final : public KxGenericEntity {
 public:
  using KxGenericEntity::KxGenericEntity;

  LONG WrappedTypeCode() const override;
  HRESULT GetNativeObject(IDispatch** result) override;
  HRESULT Describe(IDispatch* nativeObject, NameValueMap& map) override;
};

// Stands for a vertex that is the input of a feature, and may have been consumed by it.
class CKxInactiveGenericObject final : public KxGenericEntity {
 public:
  CKxInactiveGenericObject(KxObject& owner, const MIxDualCurrency& entity, RDxPassiveOccPath path,
                           const ZmGePoint3d& position, RSeIDed* ownerObject)
      : KxGenericEntity(owner, entity, std::move(path)),
        position_(position),
        ownerObject_(ownerObject) {}

  LONG WrappedTypeCode() const override;
  HRESULT GetNativeObject(IDispatch** result) override;
  HRESULT Describe(IDispatch* nativeObject, NameValueMap& map) override;

 private:
  const ZmGePoint3d position_;
  const RSeFatTransactedRef ownerObject_;
};
