#pragma once

#include "core/automation.h"
#include "core/collection.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "idl/features/surfaces/mid_surface.h"
#include "platform/atl/com_ptr.h"

class CKxPartFeatureBase;
class CKxMidSurfaceThicknesses;

// How thick a thin solid of a mid-surface is at one face, as it was when the list was filled.
class CKxMidSurfaceThickness final : public KxAutomation<KxObject, MidSurfaceThickness> {
 public:
  CKxMidSurfaceThickness(CKxMidSurfaceThicknesses& list, const KxMidSurfaceThickness& value);

  LONG TypeCode() const override { return kMidSurfaceThicknessObject; }

  KX_MEMBERS(MidSurfaceThickness);

 private:
  KxMidSurfaceThickness value_;
};

// The thicknesses of the thin solids that a mid-surface of a part or an assembly reads, body by
// body and face by face. It is filled again once the model has changed since; an item is made as
// it is handed out, and keeps its values.
class CKxMidSurfaceThicknesses final
    : public KxCollection<KxAutomation<KxObject, MidSurfaceThicknesses>, MidSurfaceThickness,
                          KxMidSurfaceThickness> {
 public:
  explicit CKxMidSurfaceThicknesses(CKxPartFeatureBase& feature);

  LONG TypeCode() const override { return kMidSurfaceThicknessesObject; }

  HRESULT get__NewEnum(IUnknown** result);
  CKxPartFeatureBase& Feature() const;

 private:
  HRESULT ListItems(Entries& items) override;
  HRESULT WrapItem(const KxMidSurfaceThickness& value, MidSurfaceThickness** result) override;
};
