/*
 * Builds cut features from a profile and reads or changes two flags of finished ones. The creators
 * differ only in the termination they name and in a small callback; the shared Create template
 * opens the transaction, writes the common defaults, runs the callback over them and then sets the
 * cut operation. Arguments that a creator checks itself are refused before that transaction opens.
 * Later edits go through SetCutData, which has a transaction of its own.
 */
#include "cut_editor.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "featsvc/extents/extent_editor.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "paramcore/fragment.h"
#include "sheetmodel/styles.h"

namespace {

// The range test needs the default code to be the lowest and the symmetric one the highest; any
// value between them passes.
bool IsDirection(LONG direction) {
  return direction >= kDefaultExtentDirection && direction <= kSymmetricExtentDirection;
}

// A work plane of the part, or a planar face of one of its bodies.
bool IsCutEnd(const RDxFragment& part, const KxCutEnd& end) {
  // A plane and a face given together are refused, because WriteEnd would store the plane and drop
  // the face.
  if (end.plane) {
    return !end.face && !end.plane->IsDeleted() && end.plane->IsWorkPlane() &&
           end.plane->Database() == part.Database();
  }
  const RDxBody* body = end.face.Body();
  // The kind is tested before the entity is read as a face, and the body before its part is asked
  // for, so an end with neither plane nor face fails here.
  return end.face.Kind() == MIxKind::kFace && MIxFACE(end.face).Plane() && body &&
         body->GetFragment() == &part;
}

// Two flags carry three codes: default is false and false, symmetric sets only the first, reversed
// only the second. Both are written on each call, so a second call fully replaces what an earlier
// one left.
void SetDirection(RDxFeature& cut, LONG direction) {
  cut.SetValue(MBxCut::kSymmetric, direction == kSymmetricExtentDirection);
  cut.SetValue(MBxCut::kReversed, direction == kReversedExtentDirection);
}

// `to` picks which end is written. With a plane the face slot gets an empty entity, so one end
// never holds both.
void WriteEnd(RDxFeature& cut, bool to, const KxCutEnd& end) {
  KxWriteExtentEnd(cut, to, end.plane ? MIxENTITY() : end.face, end.plane, false);
  cut.SetValue(to ? MBxCut::kToExtendFace : MBxCut::kFromExtendFace, end.extend);
}

// A cut of the profile, which `fill` gives its extent, within one transaction.
template <class Fill>
HRESULT Create(RDxProfile& profile, RDxTerminationEnum termination, bool cutNormal,
               const Fill& fill, RDxFeature*& cut) {
  // Cleared first and set only after the transaction has succeeded, so a failure inside Create
  // leaves the caller with null.
  cut = nullptr;
  KX_REQUIRE(!profile.IsDeleted(), E_INVALIDARG);
  RDxFragment& part = *profile.GetFragment();
  KX_REQUIRE(MBxUserSettingsAttribute::Of(part), E_FAIL);
  RDxFeature* made = nullptr;
  KX_TRY(part.GetContainer()->Transact(L"Cut", [&]() -> HRESULT {
    made = part.Create<RDxFeature>(MBxCut::kTemplate);
    made->SetState(MBxCut::kProfile, &profile);
    made->SetValue(MBxCut::kTermination, termination);
    made->SetValue(MBxCut::kCutAcrossBends, false);
    made->SetValue(MBxCut::kCutNormal, cutNormal);
    made->SetValue(MBxCut::kTerminationFlag, false);
    // Written before `fill` runs, so the cuts whose callback sets no direction (to, from-to,
    // across bends) keep both direction flags false.
    SetDirection(*made, kDefaultExtentDirection);
    KX_TRY(fill(*made));
    KX_TRY(made->SetOperation(kCutOperation));
    // A cut to the next face ends where the body that it cuts does.
    if (termination == RDxTerminationEnum::kToNext) {
      // The output body is asked for only once SetOperation has succeeded.
      made->SetState(MBxCut::kToNextBody, made->GetOutputBody());
    }
    // This result becomes that of the transaction, so a cut refused here is not handed to the
    // caller.
    return made->RefuseWhatMakesNothing();
  }));
  cut = made;
  return S_OK;
}

HRESULT SetDistance(RDxFeature& cut, const KxFeatureValue& distance) {
  return KxNameTheProperty(
      cut.SetParameter(MBxCut::kDistance, distance.Input(), RDxUnitKind::kLength), L"distance");
}

}  // namespace

HRESULT KxCutEditor::CreateDistanceCut(RDxProfile& profile, const KxFeatureValue& distance,
                                       LONG direction, bool cutNormal, RDxFeature*& cut) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  return Create(
      profile, RDxTerminationEnum::kDistance, cutNormal,
      [&](RDxFeature& made) {
        // Replaces the default that Create has just written. The distance comes last because its
        // result decides whether Create goes on to set the operation.
        SetDirection(made, direction);
        return SetDistance(made, distance);
      },
      cut);
}

HRESULT KxCutEditor::CreateToCut(RDxProfile& profile, const KxCutEnd& to, bool cutNormal,
                                 RDxFeature*& cut) {
  KX_REQUIRE(IsCutEnd(*profile.GetFragment(), to), E_INVALIDARG);
  return Create(
      profile, RDxTerminationEnum::kTo, cutNormal,
      [&](RDxFeature& made) {
        WriteEnd(made, true, to);
        return S_OK;
      },
      cut);
}

HRESULT KxCutEditor::CreateFromToCut(RDxProfile& profile, const KxCutEnd& from, const KxCutEnd& to,
                                     bool cutNormal, RDxFeature*& cut) {
  KX_REQUIRE(IsCutEnd(*profile.GetFragment(), from) && IsCutEnd(*profile.GetFragment(), to),
             E_INVALIDARG);
  return Create(
      profile, RDxTerminationEnum::kFromTo, cutNormal,
      [&](RDxFeature& made) {
        WriteEnd(made, false, from);
        WriteEnd(made, true, to);
        return S_OK;
      },
      cut);
}

HRESULT KxCutEditor::CreateToNextCut(RDxProfile& profile, LONG direction, bool cutNormal,
                                     RDxFeature*& cut) {
  // A cut to the next face runs to one side only, so the symmetric code is refused here, though
  // distance and through-all cuts accept it.
  KX_REQUIRE(IsDirection(direction) && direction != kSymmetricExtentDirection, E_INVALIDARG);
  return Create(
      profile, RDxTerminationEnum::kToNext, cutNormal,
      [&](RDxFeature& made) {
        SetDirection(made, direction);
        return S_OK;
      },
      cut);
}

HRESULT KxCutEditor::CreateThroughAllCut(RDxProfile& profile, LONG direction, bool cutNormal,
                                         RDxFeature*& cut) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  return Create(
      profile, RDxTerminationEnum::kThroughAll, cutNormal,
      [&](RDxFeature& made) {
        SetDirection(made, direction);
        return S_OK;
      },
      cut);
}

HRESULT KxCutEditor::CreateCutAcrossBendsCut(RDxProfile& profile, const KxFeatureValue& distance,
                                             RDxFeature*& cut) {
  return Create(
      profile, RDxTerminationEnum::kDistance, false,
      [&](RDxFeature& made) {
        made.SetValue(MBxCut::kCutAcrossBends, true);
        return SetDistance(made, distance);
      },
      cut);
}

HRESULT KxCutEditor::GetCutData(const RDxFeature& cut, CutData& data) {
  KX_REQUIRE(!cut.IsDeleted() && cut.GetTemplateGUID() == MBxCut::g_guid, E_FAIL);
  // A cut that has no value for a flag reads as false.
  data.SetCutNormal(cut.GetValue(MBxCut::kCutNormal).value_or(false));
  data.SetCutAcrossBends(cut.GetValue(MBxCut::kCutAcrossBends).value_or(false));
  return S_OK;
}

HRESULT KxCutEditor::SetCutData(RDxFeature& cut, const CutData& data) {
  KX_REQUIRE(!cut.IsDeleted() && cut.GetTemplateGUID() == MBxCut::g_guid, E_FAIL);
  // Both flags at once are refused before the transaction, so the cut keeps its former pair.
  KX_REQUIRE(!(data.GetCutNormal() && data.GetCutAcrossBends()), E_INVALIDARG);
  return cut.Transact(L"Edit Cut", [&] {
    cut.SetValue(MBxCut::kCutNormal, data.GetCutNormal());
    cut.SetValue(MBxCut::kCutAcrossBends, data.GetCutAcrossBends());
    cut.Touch();
  });
}
