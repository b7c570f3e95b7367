#include "core/factory/routes/sketches.h"

#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "sketch/factory/sketch_factory.h"

HRESULT KxGetSketchOfRequest(const KxObjectRequest& request, RDxPlanarSketch* sketch,
                             CComPtr<CKxSketchBase>& result) {
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  return sketches->GetSketchObject(sketch, request.context, result);
}

HRESULT KxAnswerWithPlanarSketch(const KxObjectRequest& request) {
  const auto* feature = request.ObjectAs<RDxAssemblySketch>();
  RDxPlanarSketch* sketch = feature ? feature->GetSketch() : request.ObjectAs<RDxPlanarSketch>();
  KX_REQUIRE(sketch, E_FAIL);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  return sketches->GetPlanarSketchObject(*sketch, request.context, request.iid, request.result);
}

HRESULT KxAnswerWithSketchGeometry(const KxObjectRequest& request) {
  const auto* geometry = request.ObjectAs<RDxGeometry2>();
  KX_REQUIRE(geometry, E_FAIL);
  RDxSketchOccPath path;
  if (request.pick) {
    KX_TRY(CCalvoraPvtFactory::GetSketchOccPath(*request.pick, path));
  }
  return request.factory.GetSketchGeometryObject(RDxSketchOccGeom(geometry, path), request.context,
                                                 request.iid, request.result);
}

HRESULT KxAnswerWithBlockDefinition(const KxObjectRequest& request) {
  auto* definition = request.ObjectAs<RDxSketchRigidSetDef>();
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  return sketches->GetBlockDefinitionObject(*definition, request.context, request.iid,
                                            request.result);
}

HRESULT KxAnswerWithSketchBlock(const KxObjectRequest& request) {
  const auto* member = dynamic_cast<const RDxFBxSketchOccPathObject*>(request.pick);
  KX_REQUIRE(member && member->GetSketchOccPath().IsValid(), E_FAIL);
  const RDxSketchOccPath& path = member->GetSketchOccPath();
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(KxGetSketchOfRequest(request, path.GetSketch(), sketch));
  return sketch->GetSketchBlockObject(path, request.iid, request.result);
}

HRESULT KxAnswerWithSketchConstraint(const KxObjectRequest& request) {
  auto* constraint = request.ObjectAs<RDxConstraint2>();
  KX_REQUIRE(constraint, E_FAIL);
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(KxGetSketchOfRequest(request, constraint->GetPlanarSketch(), sketch));
  return sketch->GetConstraintObject(constraint, request.iid, request.result);
}
