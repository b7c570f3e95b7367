// From a model object to its automation object.

#include "annomodel/leaders.h"
#include "annotations/core/lookups.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "basekit/preferences.h"
#include "core/exposure.h"
#include "core/factory/routes/areas.h"
#include "core/factory/routes/topology.h"
#include "core/model/kinds.h"
#include "dsgmodel/part.h"
#include "dsgmodel/part_service.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"

namespace {

bool ReadForceFlatApi() {
  bool forced = false;
  UTxUtil::GetSheetMetalPreferencesKey().Read(L"ForceFlatAPI", forced);
  return forced;
}

// Such as the flat pattern, which lives beside the document's own part.
bool LiesInSecondaryPart(const RDxObject* object) {
  const RDxFragment* fragment = object ? object->GetFragment() : nullptr;
  const RDxPart* part = fragment ? KxMetaCast<RDxPart>(fragment->GetContainer()) : nullptr;
  const IFxPart* service = KxGetInterface<IFxPart>(part);
  return service && service->GetPart() != part;
}

bool IsWithinReach(const RSeIDed* object) {
  static const bool forceFlatApi = ReadForceFlatApi();
  return forceFlatApi || UTxUtil::GetPartRepID() != kNoPartRepID ||
         !LiesInSecondaryPart(KxMetaCast<RDxObject>(object));
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetObjectFromRef(RSeIDed* object, REFIID iid, void** result) {
  return GetObjectFromRefInContext(object, nullptr, iid, result);
}

HRESULT CCalvoraPvtFactory::GetObjectFromRefInContext(RSeIDed* object,
                                                      IKxComponentOccurrence* context, REFIID iid,
                                                      void** result) {
  KX_CLEAR_OUT(result);
  // A definition in memory, or a list, may still refer to what an edit or an undo took away.
  KX_REQUIRE(object && !object->IsDeleted(), KxFailReferenceGone());
  KX_REQUIRE(!KxIsHiddenFromApi(object),
             KxFailBecause(E_INVALIDARG,
                           L"what it refers to is kept by the model for itself, "
                           L"and no object of the interface stands for it"));
  KX_REQUIRE(IsWithinReach(object), E_FAIL);

  const KxObjectRequest request = {*this, object, nullptr, context, iid, result};
  if (!context && KxStandsForTopology(*object))
    return KxAnswerWithTopology(request);

  if (const KxRoute* route =
          KxFindAreaRoute(&KxAreaRoutes::byReference, object->GetTypeCode(), request))
    return route->Follow(request);
  if (auto* tree = KxMetaCast<DUxLeaderNodeTree>(object)) {
    CComPtr<IDispatch> leader;
    KX_TRY(Kx3daUtil::GetLeaderObject(*this, tree, context, &leader));
    return KxHandOut(leader, iid, result);
  }
  if (auto* node = KxMetaCast<DUxLeaderNode>(object)) {
    CComPtr<IDispatch> leaderNode;
    KX_TRY(Kx3daUtil::GetLeaderNodeObject(*this, node, context, &leaderNode));
    return KxHandOut(leaderNode, iid, result);
  }
  return E_NOTIMPL;
}
