// From a model object to its automation object.

#include "basekit/preferences.h"
#include "core/exposure.h"
#include "core/factory/routes/parameters.h"
#include "core/factory/routes/part_features.h"
#include "core/factory/routes/profiles.h"
#include "core/factory/routes/sketch_items.h"
#include "core/factory/routes/sketch_patterns.h"
#include "core/factory/routes/sketches.h"
#include "core/factory/routes/topology.h"
#include "core/factory/routes/waiting_routes.h"
#include "core/factory/routes/work_features.h"
#include "core/model/kinds.h"
#include "dsgmodel/part.h"
#include "dsgmodel/part_service.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"

namespace {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT Refuse(const KxObjectRequest&) {
  return E_FAIL;
}

// By the object's type code.
constexpr KxRoute kRoutes[] = {
    {kBody, KxAnswerWithBody},

    {kParameter, KxAnswerWithParameter, kDirectOnly},
    {kDerivedParameterTable, KxAnswerWithDerivedParameterTable, kInContextOnly},

    {kWorkPlane, KxAnswerWithWorkPlane},
    {kWorkAxis, KxAnswerWithWorkAxis},
    {kWorkPoint, KxAnswerWithWorkPoint},
    {kWorkSurface, KxAnswerWithWorkSurface},
    {kCoordinateSystem, KxAnswerWithCoordinateSystem},

    {kPlanarSketch, KxAnswerWithPlanarSketch},
    {kSketchGeometry, KxAnswerWithSketchGeometry, kGenericWhenDeclined},
    {kProfile, KxAnswerWithProfile, kGenericWhenDeclined},
    {kProjectedCut, KxAnswerWithProjectedCut},

    {kSketchConstraint, KxAnswerWithSketchConstraint, kGenericWhenDeclined},
    {kNativeSketchConstraint, KxAnswerWithSketchConstraint, kGenericWhenDeclined | kDirectOnly},
    {kSketchImage, KxAnswerWithSketchImage},
    {kSketchPattern, KxAnswerWithSketchPattern, kDirectOnly},
    {kTextBox, KxAnswerWithTextBox},
    {kBlockDefinition, KxAnswerWithBlockDefinition},

    {kEndOfFeatures, KxAnswerWithEndOfFeatures, kDirectOnly},
    {kFeature, KxAnswerWithFeature},
    {kFeatureOfPartOrAssembly, KxAnswerWithFeature},

    {kASide, KxAwaitSheetMetal},

    {kSketch3d, KxAwaitSketches3d},
    {kSketch3dGeometry, KxAwaitSketches3d, kGenericWhenDeclined},
    {kSketch3dConstraint, KxAwaitSketches3d, kGenericWhenDeclined},
    {kProfile3d, KxAwaitSketches3d},
    {kProfileEntity3d, KxAwaitSketches3d},
    {kSilhouetteCurve, KxAwaitSketches3d},
    {kIntersectionCurve, KxAwaitSketches3d},
    {kOnFaceCurve, KxAwaitSketches3d},

    {kAssemblyConstraint, KxAwaitAssemblyConstraints, kGenericWhenDeclined},
    {kNativeAssemblyConstraint, KxAwaitAssemblyConstraints, kGenericWhenDeclined | kDirectOnly},
    {kCompositeConstraint, KxAwaitAssemblyConstraints, kGenericWhenDeclined | kDirectOnly},
    {kJoint, KxAwaitAssemblyConstraints, kGenericWhenDeclined},

    {kOccurrencePattern, KxAwaitOccurrencePatterns, kGenericWhenDeclined},
    {kOccurrenceMirrorPattern, KxAwaitOccurrencePatterns},

    {kDerivedPart, KxAwaitComponents},
    {kDerivedAssembly, KxAwaitComponents},
    {kShrinkwrap, KxAwaitComponents},
    {kImportedComponent, KxAwaitComponents},

    {kDwgUnderlay, KxAwaitUnderlays, kGenericWhenDeclined},
    {kPointCloud, KxAwaitUnderlays},
    {kMeshFeature, KxAwaitUnderlays},
    {kMeshFolder, KxAwaitUnderlays},
    {kMeshBody, KxAwaitUnderlays},

    {kModelStates, KxAwaitModelStates},

    {kModelState, Refuse},

    {kModelAnnotations, KxAwaitAnnotations},
    {kAnnotation, KxAwaitAnnotations},
    {kAnnotationPlane, KxAwaitAnnotations, kDirectOnly},
    {kDatum, KxAwaitAnnotations},
    {kToleranceFeature, KxAwaitAnnotations},
    {kToleranceFeatures, KxAwaitAnnotations},
    {kDatumReferenceFrame, KxAwaitAnnotations},
    {kDatumReferenceFrames, KxAwaitAnnotations},
};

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
  KX_REQUIRE(!KxIsHiddenFromApi(object), E_INVALIDARG);
  KX_REQUIRE(IsWithinReach(object), E_FAIL);

  const KxObjectRequest request = {*this, object, nullptr, context, iid, result};
  if (!context && KxStandsForTopology(*object))
    return KxAnswerWithTopology(request);

  if (const KxRoute* route = KxFindRoute(kRoutes, object->GetTypeCode(), request))
    return route->Follow(request);
  return KxIsLeaderNodeRef(object) ? KxNotYetAvailable("annotations") : E_NOTIMPL;
}
