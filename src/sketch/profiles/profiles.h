#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "idl/sketch/profiles.h"
#include "sketch/profiles/profile.h"

class CKxSketchBase;
class IKxSketchProfileOperations;

// The profiles of a sketch. It keeps their objects, so that one profile of one sketch object is
// one object.
class CKxProfiles final
    : public KxCollection<KxAutomation<KxObject, Profiles>, Profile, RDxSketch2dGeomTraverser*> {
 public:
  explicit CKxProfiles(CKxSketchBase& sketch);

  LONG TypeCode() const override { return kProfilesObject; }

  HRESULT AddRegionProfile(Profile** result) override;
  HRESULT AddRegionProfileFromEntities(VARIANT_BOOL combine, VARIANT entities, VARIANT reserved,
                                       Profile** result) override;
  HRESULT AddOpenProfile(Profile** result) override;
  HRESULT AddOpenProfileFromEntity(VARIANT entity, Profile** result) override;

  CKxSketchBase& GetOwnerSketch() const;

  HRESULT GetProfileObject(RDxSketch2dGeomTraverser* profile, REFIID iid, void** result);
  // Both give E_FAIL for what belongs to none of the sketch's profiles.
  HRESULT GetProfilePathObject(RDxLoop& loop, REFIID iid, void** result);
  HRESULT GetProfileEntityObject(RDxCurve2Traversal& traversal, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& profiles) override;
  HRESULT WrapItem(RDxSketch2dGeomTraverser* const& profile, Profile** result) override;

  CComPtr<CKxProfile> GetOrCreateProfileObject(RDxSketch2dGeomTraverser& profile);
  HRESULT FindProfileOf(const RDxCurve2Traversal& traversal, CComPtr<CKxProfile>& result);

  // Runs one building operation of the service, with the inputs that it takes after the sketch.
  template <class Operation, class... Inputs>
  HRESULT Build(Profile** result, Operation operation, const Inputs&... inputs);

  KxCache<RSeFatTransactedRef, CKxProfile> profiles_;
};
