// What a piece of reference geometry follows.

#include "apikit/object_factory.h"
#include "basekit/part_representation.h"
#include "components/derived/derived_part_components.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/projected_cut.h"
#include "dsgmodel/sketch/projection.h"
#include "modelquery/fbx_object.h"
#include "paramcore/attribute.h"
#include "sheetmodel/flat_pattern_sketches.h"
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

// A face that is no longer there gives nothing, as does the source of a projection.
HRESULT GetCutFace(const CCalvoraPvtFactory& factory, const MIxENTITY& face,
                   IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_REQUIRE(face.Kind() == MIxKind::kFace, S_FALSE);
  KX_REQUIRE(face, S_OK);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(face, occurrence, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT CKxSketchGeometryBase::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (HasSketchOccPath()) {
    return S_OK;
  }
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  // A copy in a sheet-metal part's flat pattern stands for the geometry of the folded model that
  // it copies, which the API works in from then on.
  KxAttributeCursor cursor{geometry};
  if (KxNextAttribute<MBxTransposeSketchCopyNodeAttribute>(cursor)) {
    const auto* copy =
        static_cast<MBxTransposeSketchCopyNodeAttribute*>(cursor.current.GetTarget());
    if (!copy->GetSourceNode().IsEmpty()) {
      auto* source = KxMetaCast<RDxNode>(copy->GetSourceNode().GetTarget());
      KX_REQUIRE(source && !source->IsDeleted(), E_FAIL);
      UTxUtil::SetPartRepID(kNoPartRepID);
      return Factory()->GetObjectFromRefInContext(source, nullptr, KX_IID_AND_OUT(result));
    }
  }
  if (geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag)) {
    return KxGetDerivedSourceOf(*geometry, KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(geometry->IsGeomFlagOn(RDxGeometry::kReferenceFlag), S_FALSE);

  if (const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxReferenceId>(*geometry)) {
    return GetProjectedObject(*Factory(), *id->GetSource(), Occurrence(), result);
  }
  if (const auto* cut = RDxFragment::GetImmediateKindOfPredecessor<RDxProjectCutEdges>(*geometry)) {
    return GetCutFace(*Factory(), cut->GetSourceOf(*geometry), Occurrence(), result);
  }
  return S_FALSE;
}
