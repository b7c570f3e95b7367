#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/profile/profile.h"
#include "idl/sketch/profiles.h"

class CKxProfile;

// A sketch curve as a path of a profile runs over it.
class CKxProfileEntity final : public KxTwin<KxNodeObject, ProfileEntity, ProfileEntityProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kProfileEntityProxyObject : kProfileEntityObject;
  }

  KX_MEMBERS(ProfileEntityProxy);

 private:
  using PointGetter = RDxSketchOccGeom (RDxCurve2Traversal::*)() const;

  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  CKxProfile& GetOwnerProfile() const;
  // S_FALSE and null for a curve without ends.
  HRESULT GetPointObject(PointGetter getter, SketchPoint** result);
};
