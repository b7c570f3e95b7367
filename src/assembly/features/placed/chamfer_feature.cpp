#include "assembly/features/placed/chamfer_feature.h"

#include "apikit/occurrence.h"
#include "core/object_paths.h"
#include "objpaths/path.h"

// Without participants the edges are seen from the feature's own place, and so none are listed.
HRESULT CKxAssemblyChamferFeature::GetEdgesOccurrence(CComPtr<IKxComponentOccurrence>& occurrence) {
  occurrence.Release();
  RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  KX_REQUIRE(feature, E_FAIL);
  const auto participants = feature->GetAffectedParticipants();
  if (participants.empty()) {
    occurrence = Occurrence();
    return S_OK;
  }
  FBxPath path;
  KX_TRY(KxCombineObjectPath(Occurrence(), participants.front()->GetPassivePath(), path));
  KX_REQUIRE(!path.IsNull(), E_FAIL);
  return KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence));
}
