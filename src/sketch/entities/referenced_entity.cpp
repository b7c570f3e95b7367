// What a piece of reference geometry follows.

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "dsgmodel/sketch/projection.h"
#include "modelquery/fbx_object.h"
#include "sketch/base/source_object.h"
#include "sketch/entities/geometry_base.h"

namespace {

// What lies in the sketch's own document is handed out as it is seen there, even to a proxy.
HRESULT GetProjectedObject(const CCalvoraPvtFactory& factory, const RDxSketchSource& source,
                           IKxComponentOccurrence* occurrence, IDispatch** result) {
  const FBxPathedObject& object = source.GetPathedObject();
  KX_REQUIRE(occurrence || !source.IsCrossPart(), S_FALSE);
  KX_REQUIRE(!object.As<MIxFBxObject>() || source.GetEntity(), S_OK);

  FBxPath context;
  if (occurrence && !source.IsCrossPart() && !object.Path().IsNull()) {
    KX_TRY(occurrence->GetPath(&context));
  }
  return KxGetSourceObject(factory, source, context, result);
}

}  // namespace

HRESULT CKxSketchGeometryBase::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (HasSketchOccPath()) {
    return S_OK;
  }
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  KX_REQUIRE(!geometry->GetPlanarSketch()->IsFPTransCopiedSketch(),
             KxNotYetAvailable("sheet metal"));
  KX_REQUIRE(!geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag), KxNotYetAvailable("components"));
  KX_REQUIRE(geometry->IsGeomFlagOn(RDxGeometry::kReferenceFlag), S_FALSE);

  if (const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxReferenceId>(*geometry)) {
    return GetProjectedObject(*Factory(), *id->GetSource(), Occurrence(), result);
  }
  return S_FALSE;
}
