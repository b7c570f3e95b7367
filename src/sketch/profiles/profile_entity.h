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

  HRESULT get_Parent(ProfilePath** result) override;
  HRESULT get_Curve(IDispatch** result) override;
  HRESULT get_CurveType(Curve2dTypeEnum* type) override;
  HRESULT get_SketchEntity(SketchEntity** result) override;
  HRESULT get_StartSketchPoint(SketchPoint** result) override;
  HRESULT get_EndSketchPoint(SketchPoint** result) override;
  HRESULT get_Reversed(VARIANT_BOOL* value) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }

 private:
  using PointGetter = RDxSketchOccGeom (RDxCurve2Traversal::*)() const;

  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  CKxProfile& GetOwnerProfile() const;
  // S_FALSE and null for a curve without ends.
  HRESULT GetPointObject(PointGetter getter, SketchPoint** result);
};
