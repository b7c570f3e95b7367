/*
 * Carries out the automation members of a DWG underlay component on its generator node, with
 * changes made through the feature service's underlay operations. The component also keeps what
 * was wrapped of the drawing: blocks by name, the layer list, a drawing stamp, and the flags
 * hasRoot_ and rootLoaded_. Replacing the drawing or breaking its link drops the kept wrappers and
 * counts the stamp up, by which blocks still held by clients know that they are stale. A pick is
 * turned into an entity or a segment by walking its path from the root block.
 */
#include "underlays/dwg/component.h"

#include "apikit/argument_refusal.h"
#include "compmodel/underlays.h"
#include "components/imported/imported_components.h"
#include "core/factory/private_factory.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "dsgmodel/geometry3.h"
#include "dwgsvc/geom_object.h"
#include "featsvc/feature_service.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "objpaths/pathed_object.h"
#include "objstore/database.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"
#include "underlays/dwg/block_definition.h"
#include "underlays/dwg/definitions.h"
#include "underlays/dwg/layers.h"
#include "underlays/meshes/mesh_services.h"

CKxImportedDWGComponentBase::CKxImportedDWGComponentBase(CKxImportedComponents& owner,
                                                         RDxDwgUnderlayGenerator* generator,
                                                         IKxComponentOccurrence* occurrence)
    : CKxImportedComponentBase(owner, generator, occurrence) {}

HRESULT CKxImportedDWGComponentBase::GetGenerator(RDxDwgUnderlayGenerator*& generator) const {
  return GetNode(generator);
}

// The operations are part of the feature service, and the pointer is borrowed from it. The cast is
// there because this method is const while the factory is reached through a non-const object.
HRESULT CKxImportedDWGComponentBase::GetOperations(IKxDwgUnderlayOperations*& operations) const {
  operations = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureService(const_cast<CKxImportedDWGComponentBase*>(this)->Factory(), service));
  operations = &service->DwgUnderlays();
  return S_OK;
}

CComPtr<CKxDWGBlockDefinition> CKxImportedDWGComponentBase::GetOrCreateBlockDefinition(
    const std::wstring& name) {
  // The name serves as cache key and as the block's own name, and the empty name alone makes a
  // root block.
  return blocks_.GetOrCreate(name, *this, name, name.empty());
}

// What clients hold of the old drawing stays alive, and fails from then on.
void CKxImportedDWGComponentBase::DetachDrawing() {
  // Blocks compare their copy of this stamp in CheckCurrent, so counting it up makes all blocks
  // made before fail there. Whether the component still has a root is left to the callers:
  // BreakLink clears hasRoot_ and SetDefinition sets it.
  ++drawingStamp_;
  // Makes the next request for the root block load the new drawing's records.
  rootLoaded_ = false;
  blocks_.Clear();
  layers_.Drop();
}

// Resolves the pick to its entity, then to one segment if the pick names one. It does not need the
// root block to be fully loaded, since ResolvePath wraps what lies on the path.
HRESULT CKxImportedDWGComponentBase::GetEntityObject(const RDxFBxDwgUnderlayGeomObject& pick,
                                                     REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(hasRoot_, E_FAIL);
  const CComPtr<CKxDWGBlockDefinition> root = GetOrCreateBlockDefinition(L"");
  KX_REQUIRE(root, E_OUTOFMEMORY);
  CKxDWGEntityBase* entity = nullptr;
  CKxDWGBlockDefinition* block = nullptr;
  // Any failure of the walk becomes E_FAIL, whatever its own code was.
  KX_REQUIRE(SUCCEEDED(root->ResolvePath(pick.GetGeomPath(), entity, block)) && entity && block,
             E_FAIL);
  // A block's wrappers are shared by all references that insert the block, so the entity is told
  // which path this pick came by.
  entity->SetPath(pick.GetGeomPath());
  auto* complex = dynamic_cast<CKxDWGComplexEntityBase*>(entity);
  // A negative index means that the entity as a whole was picked; 0 and above name a segment of a
  // complex entity.
  if (complex && pick.GetGeomIndexId() >= 0) {
    CComPtr<CKxDWGEntitySegmentsEnumerator> segments;
    KX_REQUIRE(SUCCEEDED(complex->LoadSegments(segments)) && segments, E_FAIL);
    return segments->FindByIndex(pick.GetGeomIndexId(), iid, result);
  }
  // A proxy entity is picked by one of its pieces only.
  KX_REQUIRE(!dynamic_cast<CKxDWGPloxSupportedProxy*>(entity), E_FAIL);
  // The entity base is not handed out directly: the cast crosses over to the KxObject side of the
  // same wrapper.
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(entity)), iid, result);
}

HRESULT CKxImportedDWGComponentBase::get_RootBlockDefinition(DWGBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  KX_REQUIRE(hasRoot_, E_FAIL);
  const CComPtr<CKxDWGBlockDefinition> root = GetOrCreateBlockDefinition(L"");
  KX_REQUIRE(root, E_OUTOFMEMORY);
  // The full load runs once for each drawing. The flag is set after success only, so a load that
  // failed is tried again on the next call.
  if (!rootLoaded_) {
    KX_TRY(root->LoadAll({}));
    rootLoaded_ = true;
  }
  return KxHandOut(root, result);
}

HRESULT CKxImportedDWGComponentBase::get_CropRegion(Box2d** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // No crop is not an error: the caller gets S_OK and a null region.
  if (!generator->IsCropped())
    return S_OK;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  ZmGePoint3d first, second;
  KX_TRY(operations->GetCropCorner(*generator, true, first));
  KX_TRY(operations->GetCropCorner(*generator, false, second));
  // Only x and y of the two corners are kept; the region is flat.
  const ZmGeBoundBlock2d region = {{first.x, first.y}, {second.x, second.y}};
  return KxMakeTransient(Factory(), region, result);
}

// The old crop goes and the new one comes in one transaction of the document, which is undone
// whole where the second step fails.
HRESULT CKxImportedDWGComponentBase::Crop(Box2d* region) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  // A null region asks for the crop to be removed, which fails when there is none.
  KX_REQUIRE(region || generator->IsCropped(), E_FAIL);
  // The region is read before the transaction begins, so an unreadable argument leaves nothing to
  // undo.
  ZmGeBoundBlock2d box;
  if (region)
    KX_TRY(KxReadTransient(region, box));
  RSeDatabase* database = generator->Database();
  KX_REQUIRE(database, E_FAIL);
  KX_TRY(database->Begin(L"Crop Underlay"));
  // The steps run in a lambda so that an early return lands in cropped and the transaction is
  // still ended. Returning straight from the method would leave it open.
  const HRESULT cropped = [&] {
    // An existing crop is deleted even when a new one follows.
    if (generator->IsCropped())
      KX_TRY(operations->DeleteCrop(*generator));
    if (!region)
      return S_OK;
    // The region is given in the drawing's plane, so its corners are taken at z 0 and moved by the
    // underlay's transform. If that shifts by 10 along x, the corner (1, 2) is passed on as (11,
    // 2, 0).
    const ZmGeMatrix3d& transform = generator->GetTransform();
    return operations->SetCrop(*generator,
                               transform * ZmGePoint3d(box.minPoint.x, box.minPoint.y, 0),
                               transform * ZmGePoint3d(box.maxPoint.x, box.maxPoint.y, 0));
  }();
  if (FAILED(cropped)) {
    // Brings back the old crop if it was already deleted when the new one failed.
    database->Abort();
    return cropped;
  }
  return database->Commit();
}

HRESULT CKxImportedDWGComponentBase::get_UnderlayFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  LONG value = 0;
  KX_TRY(operations->GetUnderlayFlag(*generator, value));
  // Only the value 1 reads as true; 0, 2 or any other number gives false.
  return KxGetFlag(value == 1, flag);
}

HRESULT CKxImportedDWGComponentBase::put_UnderlayFlag(VARIANT_BOOL flag) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  // Anything but VARIANT_FALSE counts as true, so a client that passes 1 instead of -1 gets the
  // same result.
  KX_TRY(operations->SetUnderlayFlag(*generator, flag != VARIANT_FALSE));
  return S_OK;
}

// A drawing without layer styles answers E_FAIL once, and the empty list afterwards; a list that
// cannot be filled is not kept.
HRESULT CKxImportedDWGComponentBase::get_Layers(ImportedDWGLayersEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // Also the way the empty list gets out: it was kept by the call that failed, and is found here
  // from the second call on.
  if (CKxImportedDWGLayersEnumerator* layers = layers_.Get())
    return KxHandOut(CComPtr<CKxImportedDWGLayersEnumerator>(layers), result);
  // The list is made with the present drawing stamp, which ties it to this drawing.
  const CComPtr<CKxImportedDWGLayersEnumerator> layers =
      KxNew<CKxImportedDWGLayersEnumerator>(*this, drawingStamp_);
  KX_REQUIRE(layers, E_OUTOFMEMORY);
  const auto& styles = generator->GetLayers();
  if (styles.empty()) {
    layers_.Set(layers);
    return E_FAIL;
  }
  // An early return in this loop leaves layers_ unset, so the next call builds a new list from the
  // start.
  for (std::size_t index = 0; index < styles.size(); ++index)
    KX_TRY(layers->AddLayer(index, styles[index].first));
  layers_.Set(layers);
  return KxHandOut(layers, result);
}

HRESULT CKxImportedDWGComponentBase::get_Grounded(VARIANT_BOOL* grounded) {
  KX_CLEAR_OUT(grounded);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  return KxGetFlag(generator->IsGrounded(), grounded);
}

HRESULT CKxImportedDWGComponentBase::put_Grounded(VARIANT_BOOL grounded) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  KX_TRY(operations->SetGrounded(*generator, grounded != VARIANT_FALSE));
  return S_OK;
}

// The work geometry of the placement, as the component's context sees it.
HRESULT CKxImportedDWGComponentBase::GetWorkGeometry(std::size_t which, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  const std::vector<RDxGeometry3*> geometry = generator->GetPlacementGeometry();
  // The index is checked against what the generator really has: with six items, the request for
  // item 6, the origin point, fails with E_FAIL.
  KX_REQUIRE(which < geometry.size() && Factory(), E_FAIL);
  return Factory()->GetObjectFromRefInContext(geometry[which], Occurrence(), iid, result);
}

// This getter and the six after it rest on the order of the generator's placement geometry: planes
// XY, XZ and YZ at 0 to 2, axes X, Y and Z at 3 to 5, and the origin point at 6. A change of that
// order would hand out the wrong object.
HRESULT CKxImportedDWGComponentBase::get_XYPlane(WorkPlane** result) {
  return GetWorkGeometry(0, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_XZPlane(WorkPlane** result) {
  return GetWorkGeometry(1, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_YZPlane(WorkPlane** result) {
  return GetWorkGeometry(2, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_XAxis(WorkAxis** result) {
  return GetWorkGeometry(3, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_YAxis(WorkAxis** result) {
  return GetWorkGeometry(4, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_ZAxis(WorkAxis** result) {
  return GetWorkGeometry(5, KX_IID_AND_OUT(result));
}
HRESULT CKxImportedDWGComponentBase::get_OriginPoint(WorkPoint** result) {
  return GetWorkGeometry(6, KX_IID_AND_OUT(result));
}

// Gives the box in the component's own space, or in the space of the context when the component is
// seen through an occurrence.
HRESULT CKxImportedDWGComponentBase::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  ZmGeBoundBlock3d box;
  // Starts from an empty box, so that a drawing without extents can be recognised below.
  KxInitEmptyRangeBox(box.minPoint, box.maxPoint);
  KX_TRY(operations->GetRangeBox(*generator, box.minPoint, box.maxPoint));
  // An empty box is replaced by one of zero size before the transform, because the corners of an
  // empty box are no real points and would give a meaningless box once placed.
  if (box.isEmpty())
    box = {ZmGePoint3d(), ZmGePoint3d()};
  if (InContext()) {
    ZmGeMatrix3d placement;
    KX_TRY(GetContextTransform(placement));
    ZmGeBoundBlock3d placed;
    // All eight corners are moved, since two opposite ones do not bound a rotated box: a unit
    // square turned by 45 degrees has its corners (0, 0) and (1, 1) on one vertical line. The bits
    // of the counter choose the side for x, y and z, so corner 5 takes the largest x, the smallest
    // y and the largest z. The result is aligned to the axes and can be larger than the drawing
    // itself.
    for (int corner = 0; corner < 8; ++corner) {
      placed.add(placement * ZmGePoint3d((corner & 1 ? box.maxPoint : box.minPoint).x,
                                         (corner & 2 ? box.maxPoint : box.minPoint).y,
                                         (corner & 4 ? box.maxPoint : box.minPoint).z));
    }
    box = placed;
  }
  return KxMakeTransient(Factory(), box, result);
}

HRESULT CKxImportedDWGComponentBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = {};
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // Stays empty outside a context; within one, the occurrence's path leads to the generator.
  FBxPath path;
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(RDxFBxObject(generator, kImportedDWGComponentObject), std::move(path));
  return S_OK;
}

HRESULT CKxImportedDWGComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // The generator records the broken link, so the answer is its opposite.
  return KxGetFlag(!generator->IsBreakLink(), linked);
}

HRESULT CKxImportedDWGComponentBase::GetName(BSTR* name) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  return CopyToBstr(generator->GetName(), name);
}

// Suppression outweighs the rest, and a node that the end-of-features marker rolled back says so.
HRESULT CKxImportedDWGComponentBase::GetHealthStatus(LONG* status) {
  *status = kUnknownHealth;
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // Remains the answer when the generator is neither healthy, sick nor comatose and is not
  // suppressed.
  LONG health = kUnknownHealth;
  // Decided first and alone: a node beyond the stop node is reported as such even if it is also
  // suppressed, because the suppression test lies in the other branch.
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(*generator)) {
    health = kBeyondStopNodeHealth;
  } else {
    if (generator->IsHealthy()) {
      // Being out of date is asked of a healthy node only; a sick one reports its sickness.
      health = generator->IsOutOfDate() ? kOutOfDateHealth : kUpToDateHealth;
    } else if (generator->IsSick()) {
      health = kSickHealth;
    } else if (generator->IsComatose()) {
      health = kComatoseHealth;
    }
    // Comes last in order to overwrite: a node that is both sick and suppressed reports
    // suppression.
    if (!generator->IsUnsuppressed())
      health = kSuppressedHealth;
  }
  return KxGetValue(health, status);
}

HRESULT CKxImportedDWGComponentBase::GetClassFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(false, flag);
}

HRESULT CKxImportedDWGComponentBase::DeleteComponent() {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  KX_TRY(operations->DeleteUnderlay(*generator));
  return S_OK;
}

HRESULT CKxImportedDWGComponentBase::BreakLink() {
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  KX_TRY(operations->BreakLink(*generator));
  // Done only after the link is broken, so a failure leaves the blocks and layers that clients
  // hold usable.
  DetachDrawing();
  // From here on the root block and picks fail with E_FAIL, until SetDefinition brings a new
  // drawing.
  hasRoot_ = false;
  return S_OK;
}

HRESULT CKxImportedDWGComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // Asks the owning collection for the object of the same generator with a null occurrence, which
  // is the component outside any context.
  return Components().GetComponentObject(generator, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxImportedDWGComponentBase::GetDefinition(IDispatch** result) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  // Made on the first request and kept for later ones.
  const CComPtr<CKxImportedDWGComponentDefinition> definition = definition_.GetOrCreate(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return KxHandOut(definition, IidOf<ImportedComponentDefinition>(),
                   reinterpret_cast<void**>(result));
}

// The new drawing is read afresh: the blocks, lists and layers of the old one are detached.
HRESULT CKxImportedDWGComponentBase::SetDefinition(IDispatch* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // Only a transient DWG definition carries the file name and transform needed here. Any other
  // object fails the cast and gives E_FAIL.
  auto* transient =
      dynamic_cast<CKxTransientImportedDWGComponentDefinition*>(KxObject::From(definition));
  KX_REQUIRE(transient, E_FAIL);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  KxDwgUnderlayData data;
  data.fileName = transient->FileName();
  data.transform = transient->Transform();
  // Names the existing node, so the drawing is replaced in it and this component goes on with the
  // same generator.
  data.generator = generator;
  KX_TRY(operations->ReplaceDrawing(data));
  // Follows the successful replacement: if that fails, the old drawing's wrappers stay valid.
  DetachDrawing();
  // Needed for a component whose link was broken before, which had lost its root block.
  hasRoot_ = true;
  return S_OK;
}

HRESULT CKxImportedDWGComponentBase::GetSuppressLinkToFile(VARIANT_BOOL* suppressed) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  return KxGetFlag(generator->IsSuppressLink(), suppressed);
}

HRESULT CKxImportedDWGComponentBase::SetSuppressLinkToFile(VARIANT_BOOL suppressed) {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetOperations(operations));
  KX_TRY(operations->SetSuppressLink(*generator, suppressed != VARIANT_FALSE));
  return S_OK;
}
