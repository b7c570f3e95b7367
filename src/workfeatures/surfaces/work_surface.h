#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "idl/workfeatures/work_surfaces.h"

class RDxBody;

// A sheet that a feature makes, seen directly or through an occurrence.
class CKxWorkSurface final : public KxTwin<KxNodeObject, WorkSurface, WorkSurfaceProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kWorkSurfaceProxyObject : kWorkSurfaceObject;
  }

  HRESULT get_Parent(ComponentDefinition** parent) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_SurfaceBody(SurfaceBody** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;
  HRESULT get_SourceObject(WorkSurface** result) override;
  HRESULT get_LinkedToSource(VARIANT_BOOL* value) override;
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override;
  HRESULT get_Visible(VARIANT_BOOL* value) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT get_SurfaceFlag(VARIANT_BOOL* value) override;
  HRESULT put_SurfaceFlag(VARIANT_BOOL value) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT get_Exported(VARIANT_BOOL* value) override;
  HRESULT put_Exported(VARIANT_BOOL value) override;

 private:
  // One that has a shape at present, or else E_FAIL.
  HRESULT GetDrawnSurface(RDxBody*& surface) const;

  // The body of a getter of something that only a derived surface has.
  template <class Interface>
  HRESULT GetOfDerivation(Interface** result) const;
};
