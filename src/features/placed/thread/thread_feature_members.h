/*
 * Serves a thread feature's properties to clients, with one set of template members for parts and
 * assemblies. Reads take the feature, its state slots or its thread attribute; changes go through
 * GetThreadService, which supplies the feature together with the host's thread operations. The
 * full-length flag decides much of the behaviour: whether length and offset are handed out,
 * whether SetThreadLength may run, and how the range box is found. Faces and edges are listed by a
 * separate route in an assembly.
 */
#pragma once

// The members of a thread feature over either base; the part's and the assembly's classes are
// made where this is included.

#include <cmath>

#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enumerator.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/transient.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "features/base/topology_listing.h"
#include "features/placed/thread/thread_feature.h"

#include "apikit/argument_refusal.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"

// The feature.

template <class Base>
HRESULT CKxThreadOf<Base>::GetThreadService(RDxFeature*& feature, IKxThreadOperations*& threads) {
  // The feature comes first, so its own error goes out before the service is asked for. The
  // operations belong to the service, and callers only borrow the pointer.
  KX_TRY(this->GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(this->Factory()->GetFeatureService(service));
  threads = &service->Threads();
  return S_OK;
}

template <class Base>
HRESULT CKxThreadOf<Base>::IsFullLength(bool& fullLength) const {
  // The feature is fetched only for its result: a feature that cannot be had ends the call before
  // the state is read.
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  return this->GetStateValue(RDxThread::kFullLength, fullLength);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_StateFlag2(VARIANT_BOOL* value) {
  return this->GetStateFlag(RDxThread::kFlag2, value);
}

template <class Base>
HRESULT CKxThreadOf<Base>::put_StateFlag2(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  // Comparing with VARIANT_FALSE takes any nonzero value as true: VARIANT_TRUE is -1, but a
  // client's 1 sets the flag as well.
  return threads->SetThreadStateFlag2(*feature, value != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_StateFlag6(VARIANT_BOOL* value) {
  return this->GetStateFlag(RDxThread::kFlag6, value);
}

template <class Base>
HRESULT CKxThreadOf<Base>::put_StateFlag6(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  return threads->SetThreadStateFlag6(*feature, value != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadFaces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  RDxFaceSet* set = nullptr;
  KX_TRY(this->GetState(RDxThread::kFaces, set));
  if (this->IsAssemblyFeature()) {
    // Each face through the occurrence that its id names.
    KX_REQUIRE(this->Factory(), E_FAIL);
    KxObjectList items;
    const KxListingRule rule{.dead = KxDeadReference::kLeftOut,
                             .occurrence = this->Occurrence(),
                             .throughMemberPaths = true};
    KX_TRY(KxCollectFaceSet(*this->Factory(), *set, rule, items));
    return KxCreateFacesEnum(items, faces);
  }
  const std::vector<MIxFACE> threaded = set->GetFaces();
  const std::vector<MIxENTITY> entities(threaded.begin(), threaded.end());
  return this->MakeFaces(entities, faces);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadEdges(IDispatch** edges) {
  KX_CLEAR_OUT(edges);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(this->Factory()->GetObjectFactory(objects));
  if (this->IsAssemblyFeature()) {
    // None for a full thread; else each edge through the occurrence that its id names, as the
    // faces are.
    bool fullLength = false;
    // A full thread in an assembly answers S_OK with an empty enumerator, not a null one. The
    // part's path below makes no such test and lists what the start edge slot holds.
    KX_TRY(IsFullLength(fullLength));
    KxObjectList items;
    if (!fullLength) {
      RDxEdgeSet* set = nullptr;
      KX_TRY(this->GetState(RDxThread::kStartEdges, set));
      const KxListingRule rule{.dead = KxDeadReference::kLeftOut,
                               .occurrence = this->Occurrence(),
                               .throughMemberPaths = true};
      KX_TRY(KxCollectEdgeSet(*this->Factory(), *set, rule, items));
    }
    CComPtr<Edges> list;
    KX_TRY(KxCreate<CKxNewEnumT<Edges, Edge, 0>>(&list, items));
    *edges = list.Detach();
    return S_OK;
  }
  RDxEdgeSet* set = nullptr;
  KX_TRY(this->GetState(RDxThread::kStartEdges, set));
  const std::vector<MIxEDGE> starts = set->GetEdges();
  const std::vector<MIxENTITY> entities(starts.begin(), starts.end());
  return objects->ListFromEntities(entities, this->Occurrence(), IidOf<Edges>(),
                                   reinterpret_cast<void**>(edges));
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_FullLength(VARIANT_BOOL* fullLength) {
  return this->GetStateFlag(RDxThread::kFullLength, fullLength);
}

template <class Base>
HRESULT CKxThreadOf<Base>::put_FullLength(VARIANT_BOOL fullLength) {
  // Only the switch to full length can be made here: a partial thread needs a length and a start
  // edge, which a flag cannot carry. That is also why the host gets an empty value and an empty
  // edge below.
  KX_REQUIRE(fullLength != VARIANT_FALSE,
             KxFailBecause(E_FAIL, L"a thread takes a length of its own by SetThreadLength"));
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  return threads->SetThreadFeatureLength(*feature, true, {}, {});
}

template <class Base>
HRESULT CKxThreadOf<Base>::SetThreadLength(VARIANT length, IDispatch* startEdge) {
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  // This method only turns a full thread into a partial one. The test comes before those of the
  // arguments, so a partial thread given a null edge answers E_FAIL, not E_INVALIDARG.
  KX_REQUIRE(fullLength, KxFailBecause(E_FAIL,
                                       L"the thread runs a length already, which its "
                                       L"ThreadLength parameter changes"));
  KX_REQUIRE(startEdge, KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  KxFeatureValue value;
  // Just one member of the value is filled: a text goes to the host as it was written, anything
  // else as a double. A null BSTR is refused as not given.
  if (KxIsThreadText(length)) {
    const BSTR* text = KxThreadTextOf(length);
    KX_REQUIRE(text && *text,
               KxRefuseArgument(E_INVALIDARG, L"length", KxArgumentFault::kNotGiven));
    value.text = *text;
  } else {
    CComVariant number;
    // An integer 5 becomes 5.0 here. When the conversion fails, its own error code goes into the
    // refusal. A double that is NaN or infinite converts without error, hence the test that
    // follows.
    if (const HRESULT converted = number.ChangeType(VT_R8, &length); FAILED(converted)) {
      return KxRefuseArgument(converted, L"length", KxArgumentFault::kWrongKind,
                              L"a number or a text");
    }
    KX_REQUIRE(std::isfinite(number.dblVal),
               KxRefuseArgument(E_INVALIDARG, L"length", KxArgumentFault::kNotFinite));
    value.number = number.dblVal;
  }
  // Tested before the handle is asked for. An object without the support interface answers E_FAIL;
  // one that has it but is no edge gets E_INVALIDARG further down.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(startEdge),
             KxRefuseArgument(E_FAIL, L"startEdge", KxArgumentFault::kWrongKind, L"an edge"));
  const KxObjectHandle handle = KxGetObjectHandle(startEdge);
  const auto* entity = handle.Detail<MIxENTITY>();
  // A handle without an entity leaves the edge empty, so the one test below covers that case and
  // an entity that makes no edge.
  const MIxEDGE edge = entity ? MIxEDGE(*entity) : MIxEDGE();
  KX_REQUIRE(edge,
             KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kWrongKind, L"an edge"));
  return threads->SetThreadFeatureLength(*feature, false, value, edge);
}

template <class Base>
HRESULT CKxThreadOf<Base>::GetLengthParameter(RDxStateSlot<RDxReal> slot, Parameter** result) {
  KX_CLEAR_OUT(result);
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  // A full thread has no length or offset parameter to show: the client gets S_OK and a null
  // pointer, and must test the pointer.
  if (fullLength) {
    return S_OK;
  }
  return this->GetStateParameter(slot, result);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadLength(Parameter** length) {
  return GetLengthParameter(RDxThread::kLength, length);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadOffset(Parameter** offset) {
  return GetLengthParameter(RDxThread::kOffset, offset);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadInfoType(LONG* type) {
  KX_CLEAR_OUT(type);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  if (KxIsA<RDxAnsiThreadAttribute>(attribute)) {
    return KxGetValue(kStandardThread, type);
  }
  KX_REQUIRE(KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  return KxGetValue(kTaperedThread, type);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_ThreadInfo(ThreadInfo** info) {
  KX_CLEAR_OUT(info);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  KX_REQUIRE(attribute, E_FAIL);
  const bool straight = KxIsA<RDxAnsiThreadAttribute>(attribute);
  // Any other kind must be refused here, because the maker below treats whatever is not straight
  // as tapered.
  KX_REQUIRE(straight || KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  CComPtr<CKxThreadInfoBase> object;
  KX_TRY(this->threadInfo_.GetOfType(
      straight ? kStandardThreadInfoObject : kTaperedThreadInfoObject,
      [&](CComPtr<CKxThreadInfoBase>& made) {
        // The object is tied to the feature, not to the attribute found above, so it reads the
        // thread anew later. False means no hole tap, which makes its type code the
        // kStandardThreadInfoObject asked for above.
        made = straight
                   ? CComPtr<CKxThreadInfoBase>(
                         KxNew<CKxStandardThreadInfo>(KxFeatureOwner(*this), false))
                   : CComPtr<CKxThreadInfoBase>(KxNew<CKxTaperedThreadInfo>(KxFeatureOwner(*this)));
        return S_OK;
      },
      object));
  return object->QueryInterface(KX_IID_AND_OUT(info));
}

template <class Base>
HRESULT CKxThreadOf<Base>::put_ThreadInfo(ThreadInfo* info) {
  KX_REQUIRE(info, KxRefuseArgument(E_INVALIDARG, L"ThreadInfo", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxThreadOperations* threads = nullptr;
  KX_TRY(GetThreadService(feature, threads));
  NMxThreadInfo* record = nullptr;
  KX_TRY(KxReadClientsThread(info, L"ThreadInfo", record));
  bool fullLength = false;
  KX_TRY(IsFullLength(fullLength));
  // The feature keeps its own extent, whatever the given information says: a record marked full
  // length, given to a thread that runs a length, is unmarked before the host takes it. The record
  // is the one inside the client's object, not a copy, so the mark is changed there too.
  fullLength ? record->setToFullLength() : record->unsetToFullLength();
  return threads->SetThreadFeatureThreadInfo(*feature, *record);
}

template <class Base>
HRESULT CKxThreadOf<Base>::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  KX_REQUIRE(feature->GetOutputBody(), E_FAIL);
  const RDxFaceSet* set = feature->GetState(RDxThread::kFaces);
  const std::vector<MIxFACE> threaded = set ? set->GetFaces() : std::vector<MIxFACE>();
  const std::vector<MIxENTITY> faces(threaded.begin(), threaded.end());
  // S_FALSE is a success code, so a caller that tests only for failure must also expect a missing
  // box when the feature marks no faces.
  KX_REQUIRE(!faces.empty(), S_FALSE);
  ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(faces);
  bool fullLength = false;
  // A partial thread is bounded by the stretch that it marks, also where that stretch runs past
  // its faces.
  if (FAILED(IsFullLength(fullLength)) || !fullLength) {
    // The outline replaces the box of the faces and is not merged with it. It is also tried when
    // the flag cannot be read; without an outline the faces' box stands.
    if (const std::optional<ZmGeBoundBlock3d> outline = KxThreadOutline(*feature)) {
      bounds = *outline;
    }
  }
  // Done last, so that whichever box was chosen is moved into the context's coordinates.
  if (this->InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(this->GetContextTransform(transform));
    bounds.transformBy(transform);
  }
  return KxMakeTransient(this->Factory(), bounds, result);
}
