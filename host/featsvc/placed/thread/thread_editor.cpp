/*
 * Makes and edits thread features on cylindrical faces, and keeps fastener clearances on features.
 * AddThread checks its input, then in one transaction creates the feature, writes its states
 * through KxWriteThreadStates and sets the affected body. Creation and later length edits share
 * SetLength, where a partial thread gets a length, an offset and start edges, and a full one loses
 * its start edges. The full-length setting stands both in the thread's states and in the record of
 * its attribute, so edits must keep the two in step.
 */
#include "thread_editor.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/placed/clearance.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/part.h"
#include "dsgmodel/topology.h"
#include "geomlibx/surfaces.h"
#include "idl/features/placed/clearance.h"
#include "modelquery/resolution.h"
#include "paramcore/parameters/real.h"
#include "platform/atl/com_bstr.h"
#include "platform/number_text.h"

namespace {

constexpr wchar_t kEditThreadName[] = L"Edit Thread";

// A thread is told by its template GUID, not by a class of its own, so each setter must ask this
// first.
bool IsThread(const RDxFeature& thread) {
  return !thread.IsDeleted() && thread.GetTemplateGUID() == RDxThread::g_guid;
}

const ZmGeCylinder* CylinderOf(const MIxFACE& face) {
  return face ? dynamic_cast<const ZmGeCylinder*>(face.RoundSurface()) : nullptr;
}

bool Bounds(const MIxFACE& face, const MIxEDGE& edge) {
  const std::vector<MIxEDGE> edges = face.Related<MIxEDGE>();
  return edge && std::ranges::find(edges, edge) != edges.end();
}

// Reads the values back from the thread, so it must run after they are written. On a face span of
// 5, offset 2 with length 3 passes, while offset 2 with length 3.5 reaches 5.5 and is refused.
HRESULT CheckStretch(const RDxFeature& thread) {
  const RDxReal* length = thread.GetState(RDxThread::kLength);
  const RDxReal* offset = thread.GetState(RDxThread::kOffset);
  // The negated comparison refuses a NaN as well as zero and negative lengths; the offset's test
  // below works likewise but lets 0 pass.
  if (!length || !(length->GetValue() > 0)) {
    return KxFailBecause(E_INVALIDARG, L"the thread's length is not above 0");
  }
  const double start = offset ? offset->GetValue() : 0;
  if (!(start >= 0)) {
    return KxFailBecause(E_INVALIDARG, L"the thread's offset is below 0");
  }
  const std::optional<double> span = RDxThreadFaceSpan(thread);
  // Where no span can be given, there is no upper limit to hold the thread to. The tolerance lets
  // a thread that ends right at the face's end pass in spite of rounding.
  if (span && start + length->GetValue() > *span + kModelerResolution.equalPoint()) {
    return KxFailBecause(E_INVALIDARG,
                         L"the thread's offset and length run past the end of its face");
  }
  return S_OK;
}

// Within a transaction: a partial thread runs `length` from the start edge, kept as `kept` where
// it is given.
HRESULT SetLength(RDxFeature& thread, bool fullLength, const KxFeatureValue& length,
                  const MIxEDGE& startEdge, RDxEdgeSet* kept = nullptr) {
  // A full-length thread drops its start edges but keeps the length and offset it had, unchecked.
  // SetThreadFeatureThreadInfo builds on this, as it takes missing start edges to mean full
  // length.
  thread.SetValue(RDxThread::kFullLength, fullLength);
  if (fullLength) {
    thread.ClearState(RDxThread::kStartEdges);
    return S_OK;
  }
  KX_TRY(thread.SetParameter(RDxThread::kLength, length.Input(), RDxUnitKind::kLength));
  if (!thread.GetState(RDxThread::kOffset)) {
    KX_TRY(thread.SetParameter(RDxThread::kOffset, 0.0, RDxUnitKind::kLength));
  }
  KX_TRY(CheckStretch(thread));
  const MIxEDGE edges[] = {startEdge};
  thread.SetState(RDxThread::kStartEdges,
                  kept ? kept : RDxEdgeSet::Create(*thread.GetFragment(), edges));
  return S_OK;
}

}  // namespace

// A null face and a face without a live body give the same refusal, before the surface is looked
// at. Once this passes, the face's body and the record can be used without a null test, as
// AddThread and KxWriteThreadStates do.
HRESULT KxCheckThreadInput(const KxThreadInput& input) {
  RDxBody* body = input.face ? input.face.Body() : nullptr;
  KX_REQUIRE(body && !body->IsDeleted(),
             KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kGone));
  KX_REQUIRE(
      CylinderOf(input.face),
      KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind, L"a cylindrical face"));
  KX_REQUIRE(input.record, KxRefuseArgument(E_INVALIDARG, L"info", KxArgumentFault::kNotGiven));
  KX_REQUIRE(input.fullLength || Bounds(input.face, input.startEdge),
             KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kWrongKind,
                              L"an edge of the thread's face"));
  return S_OK;
}

// The offset goes on before SetLength, whose check reads it from the thread; set afterwards, it
// would go unchecked, and a new thread would be tested with 0. The record is written last, once
// the stretch has passed.
HRESULT KxWriteThreadStates(RDxFeature& thread, const KxThreadInput& input, RDxFaceSet& faces,
                            RDxEdgeSet* startEdges) {
  thread.SetState(RDxThread::kFaces, &faces);
  thread.SetValue(RDxThread::kFlag2, input.flag2);
  thread.SetValue(RDxThread::kFlag6, input.flag6);
  if (!input.fullLength) {
    KX_TRY(thread.SetParameter(RDxThread::kOffset, input.offset.Input(), RDxUnitKind::kLength));
  }
  KX_TRY(SetLength(thread, input.fullLength, input.length, input.startEdge, startEdges));
  RDxThreadAttribute::Write(thread, *input.record);
  return S_OK;
}

HRESULT KxThreadEditor::AddThread(const KxThreadInput& input, RDxFeature*& thread) {
  thread = nullptr;
  KX_TRY(KxCheckThreadInput(input));
  RDxBody* body = input.face.Body();
  RDxFragment* fragment = body->GetFragment();
  KX_REQUIRE(fragment && KxIsA<RDxPart>(fragment->GetContainer()),
             KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                              L"a face of a part's body"));
  // The feature is handed out only after the transaction has succeeded, so a failure leaves the
  // caller with null.
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Thread", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxThread::kTemplate);
    const MIxFACE faces[] = {input.face};
    KX_TRY(KxWriteThreadStates(*made, input, *RDxFaceSet::Create(*fragment, faces), nullptr));
    RDxBody* const bodies[] = {body};
    return made->SetAffectedBodies(bodies);
  }));
  thread = made;
  return S_OK;
}

HRESULT KxThreadEditor::SetThreadFeatureThreadInfo(RDxFeature& thread,
                                                   const NMxThreadInfo& record) {
  KX_REQUIRE(IsThread(thread), E_INVALIDARG);
  return thread.Transact(kEditThreadName, [&] {
    RDxThreadAttribute::Write(thread, record);
    // A record that says partial does not make a thread partial by itself: without start edges
    // there is nowhere to run from, so the state stays full length. With start edges present, the
    // record's own flag decides.
    thread.SetValue(RDxThread::kFullLength,
                    record.isFullLength() || !thread.GetState(RDxThread::kStartEdges));
  });
}

HRESULT KxThreadEditor::SetThreadFeatureLength(RDxFeature& thread, bool fullLength,
                                               const KxFeatureValue& length,
                                               const MIxEDGE& startEdge) {
  KX_REQUIRE(IsThread(thread), E_INVALIDARG);
  // The start edge is seen through the occurrence of the face that it bounds, where an
  // assembly's thread keeps its face so.
  const RDxOccurrencePath* seenThrough = nullptr;
  if (!fullLength) {
    const RDxFaceSet* faces = thread.GetState(RDxThread::kFaces);
    KX_REQUIRE(faces, E_FAIL);
    bool bounded = false;
    for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
      for (const MIxENTITY& entity : member->GetEntities()) {
        // The first face that the edge bounds settles the path. A member without a brep id, or
        // with an empty path, leaves seenThrough null.
        if (!bounded && Bounds(MIxFACE(entity), startEdge)) {
          bounded = true;
          const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
          seenThrough =
              id && !id->GetOccurrencePath().IsEmpty() ? &id->GetOccurrencePath() : nullptr;
        }
      }
    }
    KX_REQUIRE(bounded, KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kWrongKind,
                                         L"an edge of the thread's face"));
  }
  return thread.Transact(kEditThreadName, [&]() -> HRESULT {
    // Stays null for an edge that is not seen through an occurrence, and SetLength then makes the
    // set itself, without a path.
    RDxEdgeSet* kept = nullptr;
    if (seenThrough) {
      const MIxEDGE edges[] = {startEdge};
      const RDxOccurrencePath paths[] = {*seenThrough};
      kept = RDxEdgeSet::Create(*thread.GetFragment(), edges, paths);
    }
    KX_TRY(SetLength(thread, fullLength, length, startEdge, kept));
    // The record repeats the full-length setting, so it is brought into line with the states just
    // written. A thread without the attribute has only its states changed.
    if (RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(&thread)) {
      std::unique_ptr<NMxThreadInfo> record = attribute->MakeRecord(false);
      if (fullLength) {
        record->setToFullLength();
      } else {
        record->unsetToFullLength();
      }
      RDxThreadAttribute::Write(thread, *record);
    }
    return S_OK;
  });
}

HRESULT KxThreadEditor::SetThreadStateFlag2(RDxFeature& thread, bool value) {
  KX_REQUIRE(IsThread(thread), E_INVALIDARG);
  return thread.Transact(kEditThreadName, [&] { thread.SetValue(RDxThread::kFlag2, value); });
}

HRESULT KxThreadEditor::SetThreadStateFlag6(RDxFeature& thread, bool value) {
  KX_REQUIRE(IsThread(thread), E_INVALIDARG);
  return thread.Transact(kEditThreadName, [&] { thread.SetValue(RDxThread::kFlag6, value); });
}

HRESULT KxThreadEditor::SetHoleClearance(RDxFeature& feature, const UCxFastenerInfo* fastener,
                                         int fit) {
  KX_REQUIRE(!feature.IsDeleted(), E_INVALIDARG);
  // The fit is an index into the fastener's diameters further on, so it is held to the range of
  // the enum. Without a fastener it is not used and may have any value.
  KX_REQUIRE(!fastener || (fit >= RDxClearanceAttribute::kCloseFit &&
                           fit <= RDxClearanceAttribute::kLooseFit),
             E_INVALIDARG);
  return feature.Transact(L"Edit Clearance", [&]() -> HRESULT {
    RDxClearanceAttribute* attribute = KxFindAttribute<RDxClearanceAttribute>(&feature);
    // No fastener means no clearance: the attribute goes, but a hole keeps its present diameter. A
    // feature that had no clearance is a success with nothing changed.
    if (!fastener) {
      if (attribute) {
        feature.RemoveAttribute(*attribute);
      }
      return S_OK;
    }
    RDxClearanceAttribute::Choice choice{std::wstring(fastener->GetTabName()),
                                         std::wstring(fastener->GetFastenerType()),
                                         std::wstring(fastener->GetFastenerSize()),
                                         static_cast<RDxClearanceAttribute::EFitType>(fit)};
    if (attribute) {
      attribute->SetChoice(std::move(choice));
    } else {
      feature.AddAttribute<RDxClearanceAttribute>(std::move(choice));
    }
    // Features of other templates keep the choice alone, with no diameter to set.
    if (RDxHoleUtil::IsHoleTemplate(feature)) {
      return feature.SetParameter(RDxHole::kDiameter, fastener->diameters[fit],
                                  RDxUnitKind::kLength);
    }
    return S_OK;
  });
}

// The entry handed back points into the table from GetFastenerData and is not the caller's to
// delete. On failure the fastener is null and the fit is left as it came.
HRESULT KxFindClearanceFastener(HoleClearanceInfo& info, const UCxFastenerInfo*& fastener,
                                int& fit) {
  fastener = nullptr;
  CComBSTR standard;
  CComBSTR fastenerType;
  CComBSTR size;
  LONG code = 0;
  KX_TRY(info.get_Standard(&standard));
  KX_TRY(info.get_FastenerType(&fastenerType));
  KX_TRY(info.get_Size(&size));
  KX_TRY(info.get_FitType(&code));
  // In the order of the fits of RDxClearanceAttribute, and of the table's diameters.
  constexpr LONG kFitCodes[] = {kCloseFitType, kNormalFitType, kLooseFitType};
  // The position found here becomes the fit: kNormalFitType stands second, so it gives 1 and
  // selects diameters[1].
  const auto found = std::ranges::find(kFitCodes, code);
  KX_REQUIRE(found != std::end(kFitCodes),
             KxFailBecauseOfArgument(E_INVALIDARG, L" has a fit of no code"));
  const std::vector<UCxFastenerInfo>* fasteners = UCxFastenerDataUtil::GetFastenerData();
  KX_REQUIRE(fasteners, E_FAIL);
  const auto entry = std::ranges::find_if(*fasteners, [&](const UCxFastenerInfo& candidate) {
    return candidate.GetTabName() == standard.View() &&
           candidate.GetFastenerType() == fastenerType.View() &&
           candidate.GetFastenerSize() == size.View();
  });
  KX_REQUIRE(entry != fasteners->end(),
             KxFailBecauseOfArgument(E_INVALIDARG, L" names no fastener of the clearance table"));
  fastener = &*entry;
  fit = static_cast<int>(found - std::begin(kFitCodes));
  return S_OK;
}

HRESULT KxThreadEditor::GetClearanceValues(HoleClearanceInfo& info, std::wstring& diameter,
                                           std::wstring& width, std::wstring& depth,
                                           std::wstring& angle) {
  diameter.clear();
  width.clear();
  depth.clear();
  angle.clear();
  const UCxFastenerInfo* fastener = nullptr;
  int fit = 0;
  KX_TRY(KxFindClearanceFastener(info, fastener, fit));
  const auto centimetres = [](double value) { return FormatNumber(value) + L" cm"; };
  diameter = centimetres(fastener->diameters[fit]);
  width = centimetres(fastener->boreDiameter);
  depth = centimetres(fastener->boreDepth);
  return S_OK;
}

// Gives one point for each face, in their order, but a single direction, that of the last face. A
// face that is not a cylinder fails the call, with the points before it already in the list.
HRESULT KxThreadEditor::GetThreadAxis(const RDxFeature& feature, const std::vector<MIxFACE>& faces,
                                      std::vector<ZmGePoint3d>& points, ZmGeVector3d& direction) {
  points.clear();
  direction = {};
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  for (const MIxFACE& face : faces) {
    const ZmGeCylinder* cylinder = CylinderOf(face);
    KX_REQUIRE(cylinder, E_FAIL);
    const ZmGeLine3d& axis = cylinder->axis();
    // The face starts at the circle of its edges that lies first along the axis.
    std::optional<double> start;
    // With centres at 2 and 7 along the axis, the start is 2. An edge without a centre is skipped,
    // and a face that has no centred edge fails below.
    for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
      const std::optional<ZmGePoint3d> center = edge.Center();
      if (center && (!start || axis.parameterOf(*center) < *start)) {
        start = axis.parameterOf(*center);
      }
    }
    KX_REQUIRE(start, E_FAIL);
    points.push_back(axis.pointAt(*start));
    direction = axis.direction();
  }
  return S_OK;
}
