#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "sketch3d/profiles/profile3d.h"

// The profiles of a 3D sketch. It keeps their objects, so that one profile of one sketch object
// is one object.
class CKxProfiles3D final
    : public KxCollection<KxAutomation<KxObject, Profiles3D>, Profile3D, RDxProfile3d*> {
 public:
  explicit CKxProfiles3D(CKxSketch3D& sketch);

  LONG TypeCode() const override { return kProfiles3DObject; }

  HRESULT AddFromSketch(Profile3D** result) override;
  HRESULT AddFromSketchInPart(Profile3D** result) override;

  CKxSketch3D& GetOwnerSketch() const;

  HRESULT GetProfileObject(RDxProfile3d* profile, REFIID iid, void** result);
  // Both give E_FAIL for what belongs to none of the sketch's profiles.
  HRESULT GetPathObjectForLoop(RDxLoop3& loop, REFIID iid, void** result);
  HRESULT GetEntityObjectForTraversal(RDxCurve3Traversal& traversal, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& profiles) override;
  HRESULT WrapItem(RDxProfile3d* const& profile, Profile3D** result) override;

  CComPtr<CKxProfile3D> GetOrCreateProfileObject(RDxProfile3d& profile);
  HRESULT FindProfileOf(const RDxCurveTraversal& traversal, CComPtr<CKxProfile3D>& result);

  KxCache<RSeFatTransactedRef, CKxProfile3D> profiles_;
};
