#include "features/placed/thread/thread_feature.h"
#include "features/placed/thread/thread_feature_members.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/arguments/variants.h"
#include "core/thread_rows.h"
#include "core/transient.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "features/hub/part_features.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "geomlibx/surfaces.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"
#include "topomatch/thread_database.h"
#include "topomatch/thread_info.h"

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

}  // namespace

std::optional<ZmGeBoundBlock3d> KxThreadOutline(const RDxFeature& thread) {
  return KxThreadOutline(thread, ZmGeMatrix3d());
}

// The stretch is moved before its box is taken: a turned stretch's box is not the turned box.
std::optional<ZmGeBoundBlock3d> KxThreadOutline(const RDxFeature& thread,
                                                const ZmGeMatrix3d& placement) {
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
  ZmGeCylinder placed(*cylinder);
  placed.transformBy(placement);
  ZmGeVector3d placedAlong = along;
  placedAlong.transformBy(placement);
  return StretchBox(placed, placement * *center, placedAlong.normalized(), start,
                    start + length->GetValue());
}

template class CKxThreadOf<CKxPartFeatureBase>;

// The collection.

namespace {

// A table's text that a client left out.
HRESULT RequireText(BSTR text, std::wstring_view argument) {
  return text ? S_OK : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
}

// E_FAIL, naming the argument, for an object that is no face or edge of the kind.
template <class Handle>
HRESULT RefuseEntity(std::wstring_view argument) {
  return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                          Handle::kKind == MIxKind::kFace ? L"a face" : L"an edge");
}

// The modeler entity of a client's face or edge: E_FAIL for what is none, or of another kind.
template <class Handle>
HRESULT ReadEntity(IDispatch* object, std::wstring_view argument, Handle& entity) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), RefuseEntity<Handle>(argument));
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  const auto* modeled = pathed.Path().IsNull() ? pathed.As<MIxFBxObject>() : nullptr;
  KX_REQUIRE(modeled && modeled->Entity().Kind() == Handle::kKind, RefuseEntity<Handle>(argument));
  entity = Handle(modeled->Entity());
  return S_OK;
}

// An entity of this kind as its object names it, with the path of the occurrence that it is seen
// through.
template <class Handle>
HRESULT ReadPathedEntity(IDispatch* object, std::wstring_view argument, FBxPathedObject& pathed) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), RefuseEntity<Handle>(argument));
  KX_TRY(KxRequirePathedObject(object, pathed));
  const auto* modeled = pathed.As<MIxFBxObject>();
  KX_REQUIRE(modeled && modeled->Entity().Kind() == Handle::kKind, RefuseEntity<Handle>(argument));
  return S_OK;
}

// The row of the thread table that a client names; the type in the table for which it is an
// alias first, then the type itself.
HRESULT FindRow(VARIANT_BOOL internal, BSTR threadType, BSTR designation, BSTR threadClass,
                const NMxThreadRow*& row, std::unique_ptr<NMxThreadInfo>& record,
                VARIANT_BOOL tableOption) {
  KX_TRY(KxFindThreadRow({BstrView(threadType), BstrView(designation), BstrView(threadClass),
                          internal != VARIANT_FALSE},
                         row));
  record = NMxThreadInfo::make(*row, tableOption != VARIANT_FALSE);
  KX_REQUIRE(record, E_FAIL);
  return S_OK;
}

}  // namespace

HRESULT CKxThreadFeatures::CreateStandardThreadInfo(
    VARIANT_BOOL metric, VARIANT_BOOL internal, VARIANT_BOOL rightHanded, BSTR nominalSize,
    BSTR pitch, BSTR threadClass, BSTR threadType, VARIANT majorDiameterMax,
    VARIANT majorDiameterMin, VARIANT minorDiameterMax, VARIANT minorDiameterMin,
    VARIANT pitchDiameterMax, VARIANT pitchDiameterMin, StandardThreadInfo** info) {
  KX_CLEAR_OUT(info);
  CComBSTR type;
  KX_TRY(KxReadThreadType(threadType, metric, internal, type));
  CKxStandardThreadInfo::TableValues values;
  values.threadType = type;
  values.metric = metric;
  values.internal = internal;
  values.rightHanded = rightHanded;
  values.nominalSize = nominalSize;
  values.pitch = pitch;
  values.threadClass = threadClass;
  const VARIANT* given[] = {&majorDiameterMax, &majorDiameterMin, &minorDiameterMax,
                            &minorDiameterMin, &pitchDiameterMax, &pitchDiameterMin};
  std::copy(std::begin(given), std::end(given), std::begin(values.values));
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(CKxStandardThreadInfo::MakeRecord(values, record));
  return KxHandOut(KxNew<CKxStandardThreadInfo>(this, std::move(record), false), info);
}

// The last two values of every such thread are fixed.
HRESULT CKxThreadFeatures::CreateTaperedThreadInfo(
    VARIANT_BOOL metric, VARIANT_BOOL internal, VARIANT_BOOL rightHanded, BSTR nominalSize,
    BSTR threadsPerInch, double pitch, BSTR threadType, VARIANT outsidePipeDiameter,
    VARIANT externalPitchDiameter, VARIANT heightEngagementLength, VARIANT heightEngagementDiameter,
    VARIANT effectiveLength, VARIANT effectiveLengthDiameter, VARIANT wrenchMakeUpLength,
    VARIANT wrenchMakeUpDiameter, VARIANT vanishThread, VARIANT overallLengthExternal,
    VARIANT nominalPerfectExtLength, VARIANT nominalPerfectExtDiameter, VARIANT threadHeight,
    VARIANT basicMinorDiameter, TaperedThreadInfo** info) {
  KX_CLEAR_OUT(info);
  CComBSTR type;
  KX_TRY(KxReadThreadType(threadType, metric, internal, type));
  CKxTaperedThreadInfo::TableValues values;
  values.threadType = type;
  values.metric = metric;
  values.internal = internal;
  values.rightHanded = rightHanded;
  values.nominalSize = nominalSize;
  values.threadsPerInch = threadsPerInch;
  values.pitch = pitch;
  const CComVariant first(L"0.25");
  const CComVariant second(L"1.79");
  const VARIANT* given[] = {&outsidePipeDiameter,
                            &externalPitchDiameter,
                            &heightEngagementLength,
                            &heightEngagementDiameter,
                            &effectiveLength,
                            &effectiveLengthDiameter,
                            &wrenchMakeUpLength,
                            &wrenchMakeUpDiameter,
                            &vanishThread,
                            &overallLengthExternal,
                            &nominalPerfectExtLength,
                            &nominalPerfectExtDiameter,
                            &threadHeight,
                            &basicMinorDiameter,
                            &first,
                            &second};
  std::copy(std::begin(given), std::end(given), std::begin(values.values));
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(CKxTaperedThreadInfo::MakeRecord(values, record));
  return KxCreateAs<CKxTaperedThreadInfo>(KX_IID_AND_OUT(info), this, std::move(record));
}

// Only this library's thread information holds a thread record; it is set to the feature's full
// length, the client's object with it.
HRESULT CKxThreadFeatures::Add(IDispatch* face, IDispatch* startEdge, ThreadInfo* info,
                               VARIANT_BOOL option, VARIANT_BOOL fullLength, VARIANT firstDistance,
                               VARIANT secondDistance, ThreadFeature** feature) {
  KX_CLEAR_OUT(feature);
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KX_REQUIRE(info, KxRefuseArgument(E_INVALIDARG, L"info", KxArgumentFault::kNotGiven));
  KX_REQUIRE(fullLength != VARIANT_FALSE || startEdge,
             KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kNotGiven,
                              L"a thread that is not full length starts at it"));
  KxThreadInput input;
  // An assembly's thread names a face of an occurrence by its path; a part's, its own face.
  FBxPathedObject pathedFace;
  FBxPathedObject pathedEdge;
  if (Side().IsPart()) {
    KX_TRY(ReadEntity(face, L"face", input.face));
    if (startEdge) {
      KX_TRY(ReadEntity(startEdge, L"startEdge", input.startEdge));
    }
  } else {
    KX_TRY(ReadPathedEntity<MIxFACE>(face, L"face", pathedFace));
    if (startEdge) {
      KX_TRY(ReadPathedEntity<MIxEDGE>(startEdge, L"startEdge", pathedEdge));
    }
  }
  NMxThreadInfo* record = nullptr;
  KX_TRY(KxReadClientsThread(info, L"info", record));
  KX_TRY(KxReadOptionalFeatureValue(firstDistance, 0, input.length));
  KX_TRY(KxReadOptionalFeatureValue(secondDistance, 0, input.offset));
  input.fullLength = fullLength != VARIANT_FALSE;
  input.fullLength ? record->setToFullLength() : record->unsetToFullLength();
  input.record = record;
  input.flag2 = option != VARIANT_FALSE;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  if (Side().IsPart()) {
    RDxFeature* made = nullptr;
    KX_TRY(service->Threads().AddThread(input, made));
    return WrapNewFeature(made, feature);
  }
  RDxFragment* root = nullptr;
  KX_REQUIRE(SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  RDxBodyModifyingFeature* made = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateThreadFeature(
      *assembly, pathedFace, startEdge ? &pathedEdge : nullptr, input, made));
  return WrapNewFeature(made, feature);
}

// A row of the straight table makes straight information, one of the tapered table tapered.
HRESULT CKxThreadFeatures::CreateThreadInfoFromTable(VARIANT_BOOL internal, VARIANT_BOOL fullLength,
                                                     BSTR threadType, BSTR designation,
                                                     BSTR threadClass, ThreadInfo** info) {
  KX_CLEAR_OUT(info);
  KX_TRY(RequireText(threadType, L"threadType"));
  KX_TRY(RequireText(designation, L"designation"));
  const NMxThreadRow* row = nullptr;
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(FindRow(internal, threadType, designation, threadClass, row, record, fullLength));
  if (row->tapered) {
    return KxCreateAs<CKxTaperedThreadInfo>(KX_IID_AND_OUT(info), this, std::move(record));
  }
  return KxHandOut(KxNew<CKxStandardThreadInfo>(this, std::move(record), false), info);
}

HRESULT CKxThreadFeatures::CreateStandardThreadInfoFromTable(VARIANT_BOOL internal,
                                                             VARIANT_BOOL fullLength,
                                                             BSTR threadType, BSTR designation,
                                                             BSTR threadClass,
                                                             StandardThreadInfo** info) {
  KX_CLEAR_OUT(info);
  KX_TRY(RequireText(threadType, L"threadType"));
  KX_TRY(RequireText(designation, L"designation"));
  KX_TRY(RequireText(threadClass, L"threadClass"));
  const NMxThreadRow* row = nullptr;
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(FindRow(internal, threadType, designation, threadClass, row, record, fullLength));
  KX_TRY(KxRequireStraightRow(*row));
  return KxHandOut(KxNew<CKxStandardThreadInfo>(this, std::move(record), false), info);
}

HRESULT CKxThreadFeatures::CreateTaperedThreadInfoFromTable(VARIANT_BOOL internal,
                                                            VARIANT_BOOL fullLength,
                                                            BSTR threadType, BSTR designation,
                                                            TaperedThreadInfo** info) {
  KX_CLEAR_OUT(info);
  const NMxThreadRow* row = nullptr;
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(FindRow(internal, threadType, designation, nullptr, row, record, fullLength));
  return KxCreateAs<CKxTaperedThreadInfo>(KX_IID_AND_OUT(info), this, std::move(record));
}
