/*
 * Reads and edits a sweep feature for clients and picks the definition object that describes it.
 * The KxSweepReading functions work on a KxSweepOwner, and reach the feature's states through its
 * SweepObject and some of its properties through SweepMembers. A setter reads the client's
 * arguments into model objects, opens the edit with BeginSweepEdit, and ends in a single call on
 * the sweep operations. Whether the sweep is solid decides which definitions it hands out and
 * takes, and its stored type decides the class of the one that GetDefinition returns.
 */
#include "features/swept/sweep/sweep_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/clients_definition.h"
#include "featsvc/feature_creator.h"
#include "featsvc/swept/sweep_operations.h"
#include "features/base/required_inputs.h"
#include "features/hub/part_features.h"
#include "features/swept/path/path.h"
#include "features/swept/sweep/solid_sweep_definition.h"
#include "features/swept/sweep/sweep_definition.h"
#include "features/swept/sweep/sweep_definitions.h"
#include "features/swept/sweep/sweep_inputs.h"
#include "idl/sketch/profiles.h"

namespace {

// Puts a new definition into the slot, while `made` takes a reference of its own. A null from the
// slot is reported as E_OUTOFMEMORY.
template <class Definition>
HRESULT MakeDefinition(KxSweepOwner& feature, KxChild<KxObject>& slot, CComPtr<KxObject>& made) {
  made = slot.Set(KxNew<Definition>(feature).p);
  return made ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// Gives the feature under edit together with the operations to change it. `operations` points into
// the creator and is borrowed, so callers do not release it; on failure it is left as the caller
// set it.
HRESULT KxSweepOwner::BeginSweepEdit(RDxFeature*& sweep, IKxSweepOperations*& operations) {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(SweepObject().BeginEdit(sweep, creator));
  operations = &creator->Sweeps();
  return S_OK;
}

HRESULT KxSweepOwner::GetSweepTypeCode(LONG& type) {
  RDxSweepTypeEnum stored = {};
  KX_TRY(SweepObject().GetStateValue(RDxSweep::kSweepType, stored));
  const auto index = static_cast<LONG>(stored);
  // The stored values 0 to 3 run in step with the client's type codes from kPathSweepType on: a
  // stored 2 becomes kPathSweepType + 2, and a stored 4 fails. GetDefinition subtracts the same
  // base to get the stored value back, so the two must change together.
  KX_REQUIRE(index >= 0 && index <= 3, E_FAIL);
  type = kPathSweepType + index;
  return S_OK;
}

HRESULT KxSweepOwner::GetPathObject(RSeIDed* loop, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPath> path;
  KX_TRY(SweepPaths().GetOrCreatePathObject(loop, SweepObject().Occurrence(), path));
  return KxHandOut(path, iid, result);
}

CComPtr<CKxSweepFeatures> CKxSweepFeature::SweepCollection() {
  return Hub().GetCollection<CKxSweepFeatures>();
}

KxPathOwner& CKxSweepFeature::SweepPaths() {
  return Hub();
}

HRESULT KxSweepReading::GetOperation(KxSweepOwner& sweep, FeatureOperationEnum* operation) {
  LONG code = 0;
  KX_REQUIRE(operation, E_INVALIDARG);
  // The result is written even when the read fails, with 0 unless the call has set the code, so
  // the HRESULT has to be looked at before the value.
  const HRESULT read = sweep.SweepObject().GetFeatureOperation(&code);
  *operation = static_cast<FeatureOperationEnum>(code);
  return read;
}

HRESULT CKxSweepFeature::put_Operation(FeatureOperationEnum operation) {
  FeatureOperationEnum present = {};
  // Whatever the reason for a failed read, the client sees E_FAIL.
  KX_REQUIRE(SUCCEEDED(get_Operation(&present)), E_FAIL);
  // Setting the operation that the sweep already has succeeds without opening an edit.
  if (present == operation) {
    return S_OK;
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->SetSweepOperation(*sweep, operation);
}

HRESULT KxSweepReading::GetPath(KxSweepOwner& owner, Path** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(owner.SweepObject().GetFeature(sweep));
  // A path over curves of a 3D sketch is kept apart from one in a plane.
  if (const RDxPath3* spatial = sweep->GetState(RDxSweep::kPath3)) {
    // The first loop stands for the whole path, here and for a path in a plane below. The test for
    // emptiness must come first, as front() on an empty vector is undefined.
    const std::vector<RDxLoop3*> loops = spatial->GetLoops();
    KX_REQUIRE(!loops.empty(), E_FAIL);
    return owner.GetPathObject(loops.front(), KX_IID_AND_OUT(result));
  }
  RDxPath* path = nullptr;
  KX_TRY(owner.SweepObject().GetState(RDxSweep::kPath, path));
  const RDxLoops loops = path->GetLoops();
  KX_REQUIRE(!loops.empty(), E_FAIL);
  return owner.GetPathObject(loops.front(), KX_IID_AND_OUT(result));
}

HRESULT CKxSweepFeature::put_Path(Path* path) {
  KxPathLoop loop;
  // The path is resolved before the edit begins, so a refused path leaves the feature alone. The
  // operation below dereferences the loop and so depends on this call having succeeded.
  KX_TRY(KxReadSweepPath(Factory(), path, loop, L"Path"));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->SetSweepPath(*sweep, *loop.loop);
}

HRESULT KxSweepReading::GetProfile(KxSweepOwner& sweep, Profile** result) {
  return sweep.SweepObject().GetStateObject(RDxSweep::kProfile, result);
}

HRESULT CKxSweepFeature::put_Profile(Profile* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  RDxProfile* closed = nullptr;
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed, L"Profile"));
  FeatureOperationEnum operation = {};
  // SetSweepProfile takes the operation along with the profile, so the present one is read and
  // passed again to keep it unchanged.
  KX_TRY(get_Operation(&operation));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->SetSweepProfile(*sweep, closed, operation);
}

HRESULT KxSweepReading::GetTaperAngle(KxSweepOwner& sweep, Parameter** result) {
  return sweep.SweepObject().GetStateParameter(RDxSweep::kTaper, result);
}

HRESULT KxSweepReading::GetDefinition(KxSweepOwner& owner, KxChild<KxObject>& slot,
                                      _SweepDefinition** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL solid = VARIANT_FALSE;
  // A solid sweep is an error here, whereas GetSweepDefinition answers it with S_OK and null.
  KX_TRY(owner.SweepMembers().get_IsSolidSweep(&solid));
  KX_REQUIRE(!solid,
             KxFailBecause(E_FAIL, L"a solid sweep is described by its SolidSweepDefinition"));
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(owner.GetSweepTypeCode(type)), E_FAIL);
  const auto kind = static_cast<RDxSweepTypeEnum>(type - kPathSweepType);

  // This holds a reference of its own, so the definition stays alive even when the slot is given
  // another one below.
  CComPtr<KxObject> definition(slot.Get());
  const auto* cached = dynamic_cast<KxSweepKind*>(definition.p);
  // The same object is handed out for as long as the sweep keeps its type. An empty slot makes the
  // cast give null and so leads to a new definition, as does a sweep that was along a path when
  // last asked and has a guide rail now. A client still holding the earlier one gets E_FAIL from
  // its GetSweep.
  if (!cached || cached->Describes() != kind) {
    switch (kind) {
      case RDxSweepTypeEnum::kPath:
        KX_TRY(MakeDefinition<CKxPathSweepDef>(owner, slot, definition));
        break;
      case RDxSweepTypeEnum::kPathAndGuideRail:
        KX_TRY(MakeDefinition<CKxPathAndGuideRailSweepDef>(owner, slot, definition));
        break;
      case RDxSweepTypeEnum::kPathAndGuideSurface:
        KX_TRY(MakeDefinition<CKxPathAndGuideSurfaceSweepDef>(owner, slot, definition));
        break;
      case RDxSweepTypeEnum::kPathAndSectionTwists:
        KX_TRY(MakeDefinition<CKxPathAndSectionTwistsSweepDef>(owner, slot, definition));
        break;
      default:
        return E_FAIL;
    }
  }
  return KxHandOut(definition, IidOf<_SweepDefinition>(), reinterpret_cast<void**>(result));
}

HRESULT KxSweepReading::GetSweepType(KxSweepOwner& owner, SweepTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxFeature* sweep = nullptr;
  KX_TRY(owner.SweepObject().GetFeature(sweep));
  // The type is asked of features made from the sweep template, and others fail before the state
  // is read.
  KX_REQUIRE(sweep->GetTemplateGUID() == RDxSweep::g_guid, E_FAIL);
  LONG code = 0;
  KX_REQUIRE(SUCCEEDED(owner.GetSweepTypeCode(code)), E_FAIL);
  *type = static_cast<SweepTypeEnum>(code);
  return S_OK;
}

HRESULT CKxSweepFeature::SetProfileOrientation(SweepProfileOrientationEnum orientation,
                                               VARIANT taperAngle) {
  const bool taperGiven = !KxIsMissing(taperAngle);
  // The parallel orientation takes no taper, so giving one is refused before its value is even
  // read. Other values pass this test, and an unknown orientation is left to
  // KxRequireSweepOrientation.
  KX_REQUIRE(orientation != kParallelToOriginalProfileSweepOrientation || !taperGiven, E_FAIL);
  KxFeatureValue taper;
  if (taperGiven) {
    KX_TRY(KxReadFeatureValue(taperAngle, taper));
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  // This comes after BeginSweepEdit, so when the edit cannot begin, that failure is the one
  // reported, even if the orientation is bad too.
  KX_TRY(KxRequireSweepOrientation(orientation));
  // A taper that was not given goes as a null pointer, which the operations can tell from a taper
  // of 0.
  return operations->SetSweepProfileOrientation(*sweep, orientation, taperGiven ? &taper : nullptr);
}

HRESULT CKxSweepFeature::SetGuideRail(Path* guideRail, SweepProfileScalingEnum scaling) {
  KX_REQUIRE(guideRail, KxRefuseArgument(E_INVALIDARG, L"guideRail", KxArgumentFault::kNotGiven));
  KxPathLoop rail;
  KX_TRY(KxReadSweepRail(Factory(), guideRail, rail));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  // As with the orientation above, a failure to begin the edit is reported before a bad scaling.
  KX_TRY(KxRequireSweepScaling(scaling));
  return operations->SetSweepGuideRail(*sweep, *rail.loop, scaling);
}

HRESULT CKxSweepFeature::SetGuideSurfaces(IDispatch* surfaces) {
  KxGuideSurface surface;
  // The one argument may stand for a work plane or for faces. It is sorted into the two fields
  // here, and both are passed on.
  KX_TRY(KxResolveSweepInputs(surfaces, surface));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->SetSweepGuideSurface(*sweep, surface.faces, surface.plane);
}

HRESULT CKxSweepFeature::SetSectionTwists(IDispatch* points, IDispatch* directions,
                                          SweepProfileOrientationEnum orientation,
                                          VARIANT taperAngle) {
  KX_TRY(KxRequireGivenInputs({{points, L"points"}, {directions, L"directions"}}));
  RDxFeature* sweep = nullptr;
  // The feature is fetched before the twists are read so that a missing one is reported first;
  // BeginSweepEdit sets `sweep` again. The present type is not compared here, unlike in
  // KxSetSectionTwists, which replaces the twists of a sweep that already has that type.
  KX_TRY(GetFeature(sweep));
  KxSectionTwists twists;
  KX_TRY(KxReadSectionTwists(points, directions, false, twists));
  KxFeatureValue taper;
  // An omitted taper is read with 0 as its default, so the operation receives a value in either
  // case, where SetProfileOrientation would pass null.
  KX_TRY(KxReadOptionalFeatureValue(taperAngle, 0, taper));
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  KX_TRY(KxRequireSweepOrientation(orientation));
  return operations->SetSweepSectionTwists(*sweep, twists.points, twists.directions, orientation,
                                           taper);
}

HRESULT KxSweepReading::GetSweepDefinition(KxSweepOwner& owner, KxChild<CKxSweepDefinition>& slot,
                                           SweepDefinition** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL solid = VARIANT_FALSE;
  KX_TRY(owner.SweepMembers().get_IsSolidSweep(&solid));
  // Success with a null result means that the sweep is solid, so callers must test the pointer.
  // GetSolidSweepDefinition mirrors this, and for a given sweep one of the two answers with null.
  return solid ? S_OK : KxHandOut(slot.GetOrCreate(owner), result);
}

HRESULT CKxSweepFeature::put_SweepDefinition(SweepDefinition* definition) {
  VARIANT_BOOL solid = VARIANT_FALSE;
  KX_TRY(get_IsSolidSweep(&solid));
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"SweepDefinition", KxArgumentFault::kNotGiven));
  const CKxTransientSweepDefinition* transient = nullptr;
  // The values are taken from a client's own transient definition. A definition of the wrong class
  // is reported before the mismatch with a solid sweep, which is tested next.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"SweepDefinition"));
  KX_REQUIRE(!solid, KxFailBecause(E_FAIL, L"a solid sweep takes a solid sweep's definition"));
  KxSweepInputs inputs;
  // GetInputs puts the guide rail's path in here beside the inputs, so it is declared in this
  // scope to last until RedefineSweep has returned.
  KxPathLoop rail;
  KX_TRY(transient->GetInputs(Factory(), inputs, rail));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->RedefineSweep(*sweep, inputs);
}

// A solid sweep is one that moves a body.
HRESULT KxSweepReading::GetIsSolidSweep(KxSweepOwner& owner, VARIANT_BOOL* solid) {
  KX_CLEAR_OUT(solid);
  RDxFeature* sweep = nullptr;
  KX_TRY(owner.SweepObject().GetFeature(sweep));
  // The presence of a swept body state settles it, and the stored sweep type is not consulted.
  return KxGetFlag(sweep->GetState(RDxSweep::kSweptBody) != nullptr, solid);
}

HRESULT KxSweepReading::GetSolidSweepDefinition(KxSweepOwner& owner,
                                                KxChild<CKxSolidSweepDefinition>& slot,
                                                SolidSweepDefinition** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL solid = VARIANT_FALSE;
  KX_TRY(owner.SweepMembers().get_IsSolidSweep(&solid));
  return solid ? KxHandOut(slot.GetOrCreate(owner), result) : S_OK;
}

HRESULT CKxSweepFeature::put_SolidSweepDefinition(SolidSweepDefinition* definition) {
  VARIANT_BOOL solid = VARIANT_FALSE;
  KX_TRY(get_IsSolidSweep(&solid));
  // A null definition is refused for either sort of sweep, before the check that the sweep is
  // solid.
  KX_REQUIRE(definition,
             KxRefuseArgument(E_FAIL, L"SolidSweepDefinition", KxArgumentFault::kNotGiven));
  const CKxTransientSolidSweepDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"SolidSweepDefinition"));
  KX_REQUIRE(solid, KxFailBecause(E_FAIL, L"a sweep of a profile takes a sweep's definition"));
  KxSolidSweepInputs inputs;
  // The inputs are complete before the edit begins, so a definition that cannot supply them leaves
  // the feature as it was.
  KX_TRY(transient->GetInputs(inputs));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(BeginSweepEdit(sweep, operations));
  return operations->RedefineSolidSweep(*sweep, inputs);
}
