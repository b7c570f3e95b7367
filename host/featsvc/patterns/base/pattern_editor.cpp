/*
 * Changes the settings of existing patterns, and reads one flag back for a feature. Where a
 * setting needs checking or comes from a client's object, that happens first; the change itself is
 * a lambda passed to KxEditPattern, typed with the kind of pattern that owns the setting. Client
 * objects pass through the readers of pattern_inputs, so the lambda works on values already read.
 * Settings written by KxWritePatternCommon travel as one record, so a method that changes one of
 * them fills in the others from the pattern beforehand.
 */
#include "pattern_editor.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"
#include "dsgmodel/topology_sets.h"
#include "pattern_common.h"

namespace {

// Directions count from 1, so 0 and 3 are refused before DirectionOf is asked for the states of a
// direction.
bool IsDirection(int direction) {
  return direction == 1 || direction == 2;
}

// The refusals name `argument`; none stands for the property that a member puts.
HRESULT ReadEntity(RDxPattern& pattern, IDispatch* object,
                   bool (*accepts)(const RDxNode*, const MIxENTITY&), KxPatternEntity& entity,
                   std::wstring_view argument = {}) {
  // The pattern's fragment is dereferenced on the next line, so a deleted pattern has to leave
  // here. A null `object` is no error: it gives S_OK and an empty entity, so a member that needs
  // an object tests for null itself.
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  return KxReadPatternEntity(object, *pattern.GetFragment(), accepts, entity, argument);
}

}  // namespace

HRESULT KxPatternEditor::SetPatternFeatures(RDxPattern& pattern, ObjectCollection* features) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  KxPatternCommonValues values;
  // `values.ofBodies` follows the new items, not what the pattern copied until now.
  KX_TRY(KxReadPatternFeatures(features, *pattern.GetFragment(), values.features, values.ofBodies,
                               {}));
  // The record is written as a whole, so what this call does not change is copied from the
  // pattern. A pattern without a set of participating solids contributes an empty list.
  const RDxBodyStateSet* solids = pattern.GetParticipatingSolids();
  values.solids = solids ? solids->GetBodies() : RDxBodies();
  values.creationMethod = pattern.CreationMethod();
  values.createNewSolids = pattern.CreateNewSolids();
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { return KxWritePatternCommon(edited, values); });
}

HRESULT KxPatternEditor::SetPatternParticipatingSolids(RDxPattern& pattern,
                                                       ObjectCollection* solids) {
  KX_REQUIRE(!pattern.IsDeleted(), KxFailBecause(E_FAIL, L"the pattern is deleted"));
  KX_REQUIRE(solids,
             KxRefuseArgument(E_INVALIDARG, L"ParticipatingSolids", KxArgumentFault::kNotGiven));
  KxPatternCommonValues values;
  KX_TRY(KxReadPatternSolids(solids, *pattern.GetFragment(), values.solids, {}));
  // KxReadPatternSolids takes an empty collection without complaint, so the refusal of one has to
  // be made here.
  KX_REQUIRE(!values.solids.empty(),
             KxRefuseArgument(E_INVALIDARG, L"ParticipatingSolids", KxArgumentFault::kEmpty));
  // The features and `ofBodies` describe the same list and have to be carried over together.
  values.features = pattern.GetFeatures();
  values.ofBodies = pattern.IsPatternOfPart();
  values.creationMethod = pattern.CreationMethod();
  values.createNewSolids = pattern.CreateNewSolids();
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { return KxWritePatternCommon(edited, values); });
}

HRESULT KxPatternEditor::SetPatternCreationMethod(RDxPattern& pattern, LONG method) {
  int value = 0;
  // The client's code becomes the zero-based number that the pattern stores. An unknown code
  // returns here, before any edit starts.
  KX_TRY(KxReadCreationMethod(method, value, {}));
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { edited.SetValue(RDxPattern::kCreationMethod, value); });
}

HRESULT KxPatternEditor::SetPatternCreateNewSolids(RDxPattern& pattern, bool newSolids) {
  KX_REQUIRE(!pattern.IsDeleted(), KxFailBecause(E_FAIL, L"the pattern is deleted"));
  // A pattern of features joins what it makes; asked to do so, it is left as it is.
  if (!pattern.IsPatternOfPart()) {
    KX_REQUIRE(!newSolids,
               KxFailBecause(E_FAIL, L"only a pattern of the part's bodies makes new bodies"));
    return S_OK;
  }
  KxPatternCommonValues values;
  values.features = pattern.GetFeatures();
  // Patterns of features have returned above, so the value is known to be true here.
  values.ofBodies = true;
  values.creationMethod = pattern.CreationMethod();
  values.createNewSolids = newSolids;
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { return KxWritePatternCommon(edited, values); });
}

HRESULT KxPatternEditor::SetPatternSpread(RDxPattern& pattern, bool spread) {
  // The stored state has the opposite sense: a spread of true is kept as kIncremental false. Code
  // that reads the state has to negate it again.
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { edited.SetValue(RDxPattern::kIncremental, !spread); });
}

HRESULT KxPatternEditor::SetPatternSurfaceBodiesFlag(RDxPattern& pattern, bool flag) {
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { edited.SetValue(RDxPattern::kSurfaceBodiesFlag, flag); });
}

HRESULT KxPatternEditor::SetPatternSurfaceFeaturesFlag(RDxPattern& pattern, bool flag) {
  return KxEditPattern<RDxPattern>(pattern, [&](RDxPattern& edited) {
    edited.SetValue(RDxPattern::kSurfaceFeaturesFlag, flag);
  });
}

HRESULT KxPatternEditor::QuerySurfaceFeatureFlag(RDxFeature& feature, bool& flag) {
  // Set before the check below, so the caller holds true even when the call fails, and also when
  // no live pattern uses the feature.
  flag = true;
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // A feature is tied to its pattern through an RDxPatternInputs node, so the search climbs two
  // levels: from the feature to the inputs, then from the inputs to the pattern. The first pattern
  // that is not deleted decides, and later ones are not looked at.
  for (RDxNode* user : feature.Dependents()) {
    const auto* inputs = KxMetaCast<RDxPatternInputs>(user);
    if (!inputs) {
      continue;
    }
    for (RDxNode* owner : inputs->Dependents()) {
      if (const auto* pattern = KxMetaCast<RDxPattern>(owner); pattern && !pattern->IsDeleted()) {
        // A pattern with no stored value counts as true, the same answer as for a feature without
        // a pattern.
        flag = pattern->GetValue(RDxPattern::kSurfaceFeaturesFlag).value_or(true);
        return S_OK;
      }
    }
  }
  return S_OK;
}

HRESULT KxPatternEditor::SetPatternAxis(RDxPattern& pattern, IDispatch* axis) {
  // ReadEntity would let null through as an empty entity, which would then overwrite the axis with
  // no node.
  KX_REQUIRE(axis, E_INVALIDARG);
  KxPatternEntity read;
  KX_TRY(ReadEntity(pattern, axis, KxIsPatternAxis, read));
  return KxEditPattern<RDxPolarPattern>(pattern, [&](RDxPolarPattern& polar) {
    // Keep may create a set in the model for an edge or a face, so it is called inside the edit
    // and not beside the read above.
    polar.SetState(RDxPolarPattern::kAxis, read.Keep(*polar.GetFragment()));
  });
}

HRESULT KxPatternEditor::SetPatternAxisDirection(RDxPattern& pattern, bool natural) {
  // The pattern stores a flip, the inverse of what the client passes: natural true is kept as
  // kFlip false.
  return KxEditPattern<RDxPolarPattern>(
      pattern, [&](RDxPolarPattern& polar) { polar.SetValue(RDxPolarPattern::kFlip, !natural); });
}

HRESULT KxPatternEditor::SetPatternMidPlane(RDxPattern& pattern, int direction, bool midPlane) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  // A polar pattern has a single mid-plane state. Its `direction` must still be 1 or 2, but either
  // value sets that same state; for other kinds the rectangular edit below picks the state by
  // direction.
  if (KxPatternOfKind<RDxPolarPattern>(pattern)) {
    return KxEditPattern<RDxPolarPattern>(pattern, [&](RDxPolarPattern& polar) {
      polar.SetValue(RDxPolarPattern::kMidPlane, midPlane);
    });
  }
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    rectangular.SetValue(RDxRectangularPattern::DirectionOf(direction).midPlane, midPlane);
  });
}

HRESULT KxPatternEditor::SetPatternUsePointEntity(RDxPattern& pattern, bool use) {
  return KxEditPattern<RDxPolarPattern>(pattern, [&](RDxPolarPattern& polar) {
    polar.SetValue(RDxPolarPattern::kUsePointEntity, use);
  });
}

HRESULT KxPatternEditor::SetPatternPointEntity(RDxPattern& pattern, IDispatch* point) {
  KX_REQUIRE(point, E_INVALIDARG);
  KxPatternEntity read;
  // KxIsPatternPoint also takes an edge, so the node kept as the point entity can be an edge set.
  KX_TRY(ReadEntity(pattern, point, KxIsPatternPoint, read));
  return KxEditPattern<RDxPolarPattern>(pattern, [&](RDxPolarPattern& polar) {
    polar.SetState(RDxPolarPattern::kPointEntity, read.Keep(*polar.GetFragment()));
  });
}

HRESULT KxPatternEditor::SetPatternDirectionEntity(RDxPattern& pattern, int direction,
                                                   IDispatch* entity) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  KxPatternEntity read;
  KX_TRY(ReadEntity(pattern, entity, KxIsPatternDirection, read));
  // Tested after the read, because a null entity reads as empty. Direction 1 cannot do without an
  // entity, while for direction 2 an empty one means that the pattern gives that direction up.
  KX_REQUIRE(read || direction == 2, E_INVALIDARG);
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    const auto& states = RDxRectangularPattern::DirectionOf(direction);
    rectangular.SetState(states.entity, read.Keep(*rectangular.GetFragment()));
    if (direction == 2) {
      // The flag follows the entity, so the two have to change in the same edit. With null for
      // direction 2, Keep returns null and the flag becomes false; the count and spacing stay as
      // they were.
      rectangular.SetValue(RDxRectangularPattern::kHasDirectionTwo, bool(read));
      // Only a missing count is filled in, with 1. A direction that was given up and is set again
      // finds its earlier count, such as 4, if the state is still there.
      if (read && !rectangular.GetState(states.count)) {
        KX_TRY(rectangular.SetParameter(states.count, 1.0, RDxUnitKind::kUnitless));
      }
      // A direction that it gains needs a spacing that a client can read and edit: it takes the
      // one that a new definition starts with.
      if (read && !rectangular.GetState(states.spacing)) {
        KX_TRY(rectangular.SetParameter(states.spacing, std::wstring(L"1.0 in"),
                                        RDxUnitKind::kLength));
      }
    }
    return S_OK;
  });
}

HRESULT KxPatternEditor::SetPatternDirectionNatural(RDxPattern& pattern, int direction,
                                                    bool natural) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    // Stored inverted, as for the axis of a polar pattern, but with one flip for each direction.
    rectangular.SetValue(RDxRectangularPattern::DirectionOf(direction).flip, !natural);
  });
}

HRESULT KxPatternEditor::SetPatternSpacingType(RDxPattern& pattern, int direction,
                                               RDxPatternSpacingEnum type) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  // An enum parameter can hold any number that a caller casts to it, so the range is checked
  // before the value is stored. A type added outside these two bounds would be refused until the
  // check is widened.
  KX_REQUIRE(
      type >= RDxPatternSpacingEnum::kSpacing && type <= RDxPatternSpacingEnum::kFittedToPathLength,
      E_INVALIDARG);
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    rectangular.SetValue(RDxRectangularPattern::DirectionOf(direction).spacingType, type);
  });
}

HRESULT KxPatternEditor::SetPatternStartPoint(RDxPattern& pattern, int direction,
                                              IDispatch* point) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  KxPatternEntity read;
  // Null is allowed here, unlike for the axis: it reads as empty, and Keep then hands SetState a
  // null node.
  KX_TRY(ReadEntity(pattern, point, KxIsPatternPoint, read));
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    rectangular.SetState(RDxRectangularPattern::DirectionOf(direction).startPoint,
                         read.Keep(*rectangular.GetFragment()));
  });
}

HRESULT KxPatternEditor::SetPatternOrientation(RDxPattern& pattern, int direction,
                                               LONG orientation) {
  KX_REQUIRE(IsDirection(direction), E_INVALIDARG);
  // The orientation is checked as the client's code and then stored with the same number, whereas
  // a creation method is shifted to start from zero.
  KX_TRY(KxRequirePatternOrientation(orientation, {}));
  return KxEditPattern<RDxRectangularPattern>(pattern, [&](RDxRectangularPattern& rectangular) {
    rectangular.SetValue(RDxRectangularPattern::DirectionOf(direction).orientation,
                         static_cast<int>(orientation));
  });
}

HRESULT KxPatternEditor::SetMirrorPlane(RDxPattern& pattern, IDispatch* plane) {
  KX_REQUIRE(plane, E_INVALIDARG);
  KxPatternEntity read;
  KX_TRY(ReadEntity(pattern, plane, KxIsPatternPlane, read));
  return KxEditPattern<RDxMirrorPattern>(pattern, [&](RDxMirrorPattern& mirror) {
    mirror.SetState(RDxMirrorPattern::kPlane, read.Keep(*mirror.GetFragment()));
  });
}

HRESULT KxPatternEditor::SetMirrorRemoveOriginal(RDxPattern& pattern, bool remove) {
  return KxEditPattern<RDxMirrorPattern>(pattern, [&](RDxMirrorPattern& mirror) {
    mirror.SetValue(RDxMirrorPattern::kRemoveOriginal, remove);
  });
}

HRESULT KxPatternEditor::SetSketchDrivenPatternSketch(RDxPattern& pattern, IDispatch* sketch) {
  KX_REQUIRE(sketch, E_INVALIDARG);
  KxPatternEntity read;
  KX_TRY(ReadEntity(pattern, sketch, KxIsPatternSketch, read));
  return KxEditPattern<RDxSketchDrivenPattern>(pattern, [&](RDxSketchDrivenPattern& driven) {
    // The sketch is stored as the node that was read; no set is made for it, so Keep is not
    // needed.
    driven.SetState(RDxSketchDrivenPattern::kSketch, read.node);
    // A change of sketch drops the base point, so a client that wants both has to set the sketch
    // first and the base point after it.
    driven.ClearState(RDxSketchDrivenPattern::kBasePoint);
    // The count can be judged only with the new sketch in place, hence the check inside the edit.
    // A sketch that yields no occurrence makes the edit return E_INVALIDARG.
    KX_REQUIRE(driven.GetOccurrenceCount() >= 1,
               KxFailBecause(E_INVALIDARG, L"its count is below 1"));
    return S_OK;
  });
}

HRESULT KxPatternEditor::SetSketchDrivenPatternBasePoint(RDxPattern& pattern, IDispatch* point) {
  KxPatternEntity read;
  KX_TRY(ReadEntity(pattern, point, KxIsPatternPoint, read));
  return KxEditPattern<RDxSketchDrivenPattern>(pattern, [&](RDxSketchDrivenPattern& driven) {
    driven.SetState(RDxSketchDrivenPattern::kBasePoint, read.Keep(*driven.GetFragment()));
  });
}

HRESULT KxPatternEditor::SetSketchDrivenPatternFaces(RDxPattern& pattern, ObjectCollection* faces) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  std::vector<MIxFACE> read;
  KX_TRY(KxReadPatternFaces(faces, *pattern.GetFragment(), read, {}));
  return KxEditPattern<RDxSketchDrivenPattern>(pattern, [&](RDxSketchDrivenPattern& driven) {
    // No faces is stored as an absent state and not as an empty set, so readers have one form of
    // "none" to handle.
    if (read.empty()) {
      driven.ClearState(RDxSketchDrivenPattern::kFaces);
    } else {
      driven.SetState(RDxSketchDrivenPattern::kFaces,
                      RDxFaceSet::Create(*driven.GetFragment(), read));
    }
  });
}

HRESULT KxPatternEditor::RedefineMirror(RDxPattern& pattern, const KxMirrorRecord& record) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  KX_REQUIRE(record.plane, E_INVALIDARG);
  KxPatternCommonValues values;
  // The common inputs and the plane are both read before the edit begins, so a refusal of either
  // leaves the mirror unchanged.
  KX_TRY(KxReadPatternCommon(record.inputs, *pattern.GetFragment(), values));
  KxPatternEntity plane;
  KX_TRY(ReadEntity(pattern, record.plane, KxIsPatternPlane, plane, L"plane"));
  return KxEditPattern<RDxMirrorPattern>(pattern, [&](RDxMirrorPattern& mirror) {
    mirror.SetState(RDxMirrorPattern::kPlane, plane.Keep(*mirror.GetFragment()));
    // The result of this write becomes the result of the edit; dropping the return would hide its
    // failure.
    return KxWritePatternCommon(mirror, values);
  });
}

HRESULT KxPatternEditor::SetPatternBoundary(RDxPattern& pattern,
                                            const KxPatternBoundaryInputs& boundary) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  KxPatternBoundaryValues values;
  // The boundary is resolved against the pattern's own fragment first, and the edit below only
  // writes the values that were read.
  KX_TRY(KxReadPatternBoundary(boundary, *pattern.GetFragment(), values));
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { return KxWritePatternBoundary(edited, values); });
}

HRESULT KxPatternEditor::SetPatternElementSuppressed(RDxPattern& pattern, int occurrence,
                                                     bool suppressed) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  KX_REQUIRE(occurrence != 1, E_FAIL);
  // Occurrences count from 1. In a pattern of 5, numbers 2 to 5 pass, 0 and 6 give E_INVALIDARG,
  // and 1 has already returned E_FAIL. The lower bound comes first because a negative number cast
  // to size_t would turn into a huge one.
  KX_REQUIRE(
      occurrence >= 2 && static_cast<std::size_t>(occurrence) <= pattern.GetOccurrenceCount(),
      E_INVALIDARG);
  // An occurrence that is already in the wanted state succeeds without starting an edit.
  if (pattern.IsOccurrenceSuppressed(occurrence) == suppressed) {
    return S_OK;
  }
  return KxEditPattern<RDxPattern>(
      pattern, [&](RDxPattern& edited) { edited.SetOccurrenceSuppressed(occurrence, suppressed); });
}
