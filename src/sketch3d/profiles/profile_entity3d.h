#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/profile/profile3.h"
#include "idl/sketch3d/profiles.h"

// A curve of a 3D sketch as a path of a 3D profile runs over it.
class CKxProfileEntity3D final
    : public KxTwin<KxNodeObject, ProfileEntity3D, ProfileEntity3DProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kProfileEntity3DProxyObject : kProfileEntity3DObject;
  }

  KX_MEMBERS(ProfileEntity3DProxy);

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  // A traversal whose curve is there.
  HRESULT GetTraversal(RDxCurve3Traversal*& traversal) const;
  HRESULT GetGeometryObject(RDxGeometry3* geometry, REFIID iid, void** result);
};
