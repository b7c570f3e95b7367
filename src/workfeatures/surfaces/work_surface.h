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

  KX_MEMBERS(WorkSurfaceProxy);

 private:
  // One that has a shape at present, or else E_FAIL.
  HRESULT GetDrawnSurface(RDxBody*& surface) const;

  // The body of a getter of something that only a derived surface has.
  template <class Interface>
  HRESULT GetOfDerivation(Interface** result) const;
};
