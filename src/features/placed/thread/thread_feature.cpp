#include "features/placed/thread/thread_feature.h"

#include <algorithm>
#include <cmath>

#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/not_yet_available.h"
#include "core/transient.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/placed/thread_operations.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "geomlibx/surfaces.h"
#include "idl/topology.h"

namespace {

// The box of the stretch of a cylinder between two distances along its axis from `start`.
ZmGeBoundBlock3d StretchBox(const ZmGeCylinder& cylinder, const ZmGePoint3d& start,
                            const ZmGeVector3d& along, double from, double to) {
  const ZmGePoint3d first = start + along * from;
  const ZmGePoint3d last = start + along * to;
  ZmGeBoundBlock3d box;
  for (int axis = 0; axis < 3; ++axis) {
    const double reach =
        cylinder.radius() * std::sqrt(std::max(0.0, 1 - along[axis] * along[axis]));
    box.minPoint[axis] = std::min(first[axis], last[axis]) - reach;
    box.maxPoint[axis] = std::max(first[axis], last[axis]) + reach;
  }
  return box;
}

// The stretch that a partial thread marks, from its start edge into its face.
std::optional<ZmGeBoundBlock3d> OutlineOf(const RDxFeature& thread) {
  const RDxFaceSet* faces = thread.GetState(RDxThread::kFaces);
  const RDxEdgeSet* edges = thread.GetState(RDxThread::kStartEdges);
  const RDxReal* length = thread.GetState(RDxThread::kLength);
  const RDxReal* offset = thread.GetState(RDxThread::kOffset);
  if (!faces || !edges || !length || faces->GetFaces().empty() || edges->GetEdges().empty()) {
    return std::nullopt;
  }
  const MIxFACE face = faces->GetFaces().front();
  const MIxEDGE edge = edges->GetEdges().front();
  const auto* cylinder = face ? dynamic_cast<const ZmGeCylinder*>(face.RoundSurface()) : nullptr;
  const std::optional<ZmGePoint3d> center = edge ? edge.Center() : std::nullopt;
  if (!cylinder || !center) {
    return std::nullopt;
  }
  // Into the face: towards the centres of its other circular edges.
  ZmGeVector3d along = cylinder->axisOfSymmetry();
  for (const MIxEDGE& other : face.Related<MIxEDGE>()) {
    const std::optional<ZmGePoint3d> otherCenter = other.Center();
    if (otherCenter && (*otherCenter - *center).dot(along) < 0) {
      along = -along;
      break;
    }
  }
  const double start = offset ? offset->GetValue() : 0;
  return StretchBox(*cylinder, *center, along, start, start + length->GetValue());
}

}  // namespace

// The feature.

HRESULT CKxThreadFeature::GetThreadService(RDxFeature*& feature,
                                           IKxThreadOperations*& threads) const {
  KX_TRY(GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(Hub().Factory()->GetFeatureService(service));
  threads = &service->Threads();
  return S_OK;
}

HRESULT CKxThreadFeature::IsFullLength(bool& fullLength) const {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return GetStateValue(RDxThread::kFullLength, fullLength);
}

HRESULT CKxThreadFeature::get_StateFlag2(VARIANT_BOOL* value) {
  return GetStateFlag(RDxThread::kFlag2, value);
}

HRESULT CKxThreadFeature::put_StateFlag2(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  return threads->SetThreadStateFlag2(*feature, value != VARIANT_FALSE);
}

HRESULT CKxThreadFeature::get_StateFlag6(VARIANT_BOOL* value) {
  return GetStateFlag(RDxThread::kFlag6, value);
}

HRESULT CKxThreadFeature::put_StateFlag6(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  return threads->SetThreadStateFlag6(*feature, value != VARIANT_FALSE);
}

HRESULT CKxThreadFeature::get_ThreadFaces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  RDxFaceSet* set = nullptr;
  KX_TRY(GetState(RDxThread::kFaces, set));
  const std::vector<MIxFACE> threaded = set->GetFaces();
  const std::vector<MIxENTITY> entities(threaded.begin(), threaded.end());
  return MakeFaces(entities, faces);
}

HRESULT CKxThreadFeature::get_ThreadEdges(IDispatch** edges) {
  KX_CLEAR_OUT(edges);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  RDxEdgeSet* set = nullptr;
  KX_TRY(GetState(RDxThread::kStartEdges, set));
  const std::vector<MIxEDGE> starts = set->GetEdges();
  const std::vector<MIxENTITY> entities(starts.begin(), starts.end());
  return objects->ListFromEntities(entities, Occurrence(), IidOf<Edges>(),
                                   reinterpret_cast<void**>(edges));
}

HRESULT CKxThreadFeature::get_FullLength(VARIANT_BOOL* fullLength) {
  return GetStateFlag(RDxThread::kFullLength, fullLength);
}

HRESULT CKxThreadFeature::put_FullLength(VARIANT_BOOL fullLength) {
  KX_REQUIRE(fullLength != VARIANT_FALSE, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  return threads->SetThreadFeatureLength(*feature, true, {}, {});
}

HRESULT CKxThreadFeature::SetThreadLength(VARIANT length, IDispatch* startEdge) {
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  KX_REQUIRE(fullLength, E_FAIL);
  KX_REQUIRE(startEdge, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  KxFeatureValue value;
  if (KxIsThreadText(length)) {
    const BSTR* text = KxThreadTextOf(length);
    KX_REQUIRE(text && *text, E_INVALIDARG);
    value.text = *text;
  } else {
    CComVariant number;
    KX_TRY(number.ChangeType(VT_R8, &length));
    value.number = number.dblVal;
  }
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(startEdge), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(startEdge);
  const auto* entity = handle.Detail<MIxENTITY>();
  const MIxEDGE edge = entity ? MIxEDGE(*entity) : MIxEDGE();
  KX_REQUIRE(edge, E_INVALIDARG);
  return threads->SetThreadFeatureLength(*feature, false, value, edge);
}

HRESULT CKxThreadFeature::GetLengthParameter(RDxStateSlot<RDxReal> slot, Parameter** result) {
  KX_CLEAR_OUT(result);
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  if (fullLength) {
    return S_OK;
  }
  return GetStateParameter(slot, result);
}

HRESULT CKxThreadFeature::get_ThreadLength(Parameter** length) {
  return GetLengthParameter(RDxThread::kLength, length);
}

HRESULT CKxThreadFeature::get_ThreadOffset(Parameter** offset) {
  return GetLengthParameter(RDxThread::kOffset, offset);
}

HRESULT CKxThreadFeature::get_ThreadInfoType(LONG* type) {
  KX_CLEAR_OUT(type);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  if (KxIsA<RDxAnsiThreadAttribute>(attribute)) {
    return KxGetValue(kStandardThread, type);
  }
  KX_REQUIRE(KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  return KxGetValue(kTaperedThread, type);
}

HRESULT CKxThreadFeature::get_ThreadInfo(ThreadInfo** info) {
  KX_CLEAR_OUT(info);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  KX_REQUIRE(attribute, E_FAIL);
  const bool straight = KxIsA<RDxAnsiThreadAttribute>(attribute);
  KX_REQUIRE(straight || KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  CComPtr<CKxThreadInfoBase> object;
  KX_TRY(threadInfo_.GetOfType(
      straight ? kStandardThreadInfoObject : kTaperedThreadInfoObject,
      [&](CComPtr<CKxThreadInfoBase>& made) {
        made = straight
                   ? CComPtr<CKxThreadInfoBase>(
                         KxNew<CKxStandardThreadInfo>(KxFeatureOwner(*this), false))
                   : CComPtr<CKxThreadInfoBase>(KxNew<CKxTaperedThreadInfo>(KxFeatureOwner(*this)));
        return S_OK;
      },
      object));
  return object->QueryInterface(KX_IID_AND_OUT(info));
}

HRESULT CKxThreadFeature::put_ThreadInfo(ThreadInfo* info) {
  KX_REQUIRE(info, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(info), E_FAIL);
  // Only this library's thread information holds a thread record.
  CKxThreadInfoBase* given = CKxThreadInfoBase::From(info);
  KX_REQUIRE(given, E_INVALIDARG);
  NMxThreadInfo* record = given->GetThreadRecord();
  KX_REQUIRE(record, E_INVALIDARG);
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  fullLength ? record->setToFullLength() : record->unsetToFullLength();
  return threads->SetThreadFeatureThreadInfo(*feature, *record);
}

HRESULT CKxThreadFeature::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(feature->GetOutputBody(), E_FAIL);
  const RDxFaceSet* set = feature->GetState(RDxThread::kFaces);
  const std::vector<MIxFACE> threaded = set ? set->GetFaces() : std::vector<MIxFACE>();
  const std::vector<MIxENTITY> faces(threaded.begin(), threaded.end());
  KX_REQUIRE(!faces.empty(), S_FALSE);
  ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(faces);
  bool fullLength = false;
  // A partial thread is bounded by the stretch that it marks, also where that stretch runs past
  // its faces.
  if (FAILED(IsFullLength(fullLength)) || !fullLength) {
    if (const std::optional<ZmGeBoundBlock3d> outline = OutlineOf(*feature)) {
      bounds = *outline;
    }
  }
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    bounds.transformBy(transform);
  }
  return KxMakeTransient(Factory(), bounds, result);
}

// The collection. Making threads from values and tables is shared with assemblies, which are to
// come.

HRESULT CKxThreadFeatures::CreateStandardThreadInfo(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, BSTR,
                                                    BSTR, BSTR, BSTR, VARIANT, VARIANT, VARIANT,
                                                    VARIANT, VARIANT, VARIANT,
                                                    StandardThreadInfo** info) {
  KX_CLEAR_OUT(info);
  return KxNotYetAvailable("assembly features");
}

HRESULT CKxThreadFeatures::CreateTaperedThreadInfo(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, BSTR,
                                                   BSTR, double, BSTR, VARIANT, VARIANT, VARIANT,
                                                   VARIANT, VARIANT, VARIANT, VARIANT, VARIANT,
                                                   VARIANT, VARIANT, VARIANT, VARIANT, VARIANT,
                                                   VARIANT, TaperedThreadInfo** info) {
  KX_CLEAR_OUT(info);
  return KxNotYetAvailable("assembly features");
}

HRESULT CKxThreadFeatures::Add(IDispatch*, IDispatch*, ThreadInfo*, VARIANT_BOOL, VARIANT_BOOL,
                               VARIANT, VARIANT, ThreadFeature** feature) {
  KX_CLEAR_OUT(feature);
  return KxNotYetAvailable("assembly features");
}

HRESULT CKxThreadFeatures::CreateThreadInfoFromTable(VARIANT_BOOL, VARIANT_BOOL, BSTR, BSTR, BSTR,
                                                     ThreadInfo** info) {
  KX_CLEAR_OUT(info);
  return KxNotYetAvailable("assembly features");
}

HRESULT CKxThreadFeatures::CreateStandardThreadInfoFromTable(VARIANT_BOOL, VARIANT_BOOL, BSTR, BSTR,
                                                             BSTR, StandardThreadInfo** info) {
  KX_CLEAR_OUT(info);
  return KxNotYetAvailable("assembly features");
}

HRESULT CKxThreadFeatures::CreateTaperedThreadInfoFromTable(VARIANT_BOOL, VARIANT_BOOL, BSTR, BSTR,
                                                            TaperedThreadInfo** info) {
  KX_CLEAR_OUT(info);
  return KxNotYetAvailable("assembly features");
}
