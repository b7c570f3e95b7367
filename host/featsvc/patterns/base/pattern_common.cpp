/*
 * Reads the inputs that patterns share, checks them against a fragment, and writes them to a
 * pattern as states, parameters and an operation. Reading fills plain value structs and leaves the
 * pattern alone; writing takes those structs and expects an open transaction. The boundary goes
 * the same way through its own pair of functions. The irregular-spacing helpers work on the chain
 * from pattern to spacing to item: one checks element numbers, one appends an item, and one climbs
 * from an item back to its pattern.
 */
#include "pattern_common.h"

#include <algorithm>
#include <set>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "dsgmodel/sketch/sketch.h"
#include "idl/collections.h"

HRESULT KxReadPatternCommon(const KxPatternInputs& inputs, const RDxFragment& fragment,
                            KxPatternCommonValues& values) {
  // This read comes first because it also sets values.ofBodies, which the check on createNewSolids
  // below depends on.
  KX_TRY(KxReadPatternFeatures(inputs.features, fragment, values.features, values.ofBodies,
                               L"features"));
  KX_TRY(KxReadPatternSolids(inputs.solids, fragment, values.solids, L"solids"));
  KX_TRY(KxReadCreationMethod(inputs.creationMethod, values.creationMethod, L"creationMethod"));
  // Copies of features belong to the bodies of what they copy: only copies of bodies make new
  // ones, as a made pattern of features refuses new solids.
  KX_REQUIRE(values.ofBodies || !inputs.createNewSolids,
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kUnknownCode,
                              L"a pattern of features makes no new body"));
  values.createNewSolids = inputs.createNewSolids;
  return S_OK;
}

void KxWritePatternInputs(RDxPattern& pattern, const KxPatternCommonValues& values) {
  RDxFragment& fragment = *pattern.GetFragment();
  pattern.SetState(RDxPattern::kFeatures, fragment.CreateHelper<RDxPatternInputs>(values.features));
  // An empty list clears the state instead of storing an empty set, so that writing to a pattern
  // that already has solids does not leave the earlier ones in place.
  if (!values.solids.empty()) {
    pattern.SetState(RDxPattern::kParticipatingSolids,
                     fragment.CreateHelper<RDxBodyStateSet>(values.solids));
  } else {
    pattern.ClearState(RDxPattern::kParticipatingSolids);
  }
  pattern.SetValue(RDxPattern::kPatternOfPart, values.ofBodies);
  pattern.SetValue(RDxPattern::kCreationMethod, values.creationMethod);
  // The flag is stored as false for a pattern of features, even when the values ask for new
  // solids, so the stored state agrees with the operation that KxWritePatternCommon chooses by the
  // same two values.
  pattern.SetValue(RDxPattern::kCreateNewSolids, values.ofBodies && values.createNewSolids);
}

HRESULT KxWritePatternCommon(RDxPattern& pattern, const KxPatternCommonValues& values) {
  KxWritePatternInputs(pattern, values);
  if (values.ofBodies && values.createNewSolids) {
    return pattern.SetOperation(kNewBodyOperation);
  }
  // The copies join the bodies of what they copy, unless the solids say otherwise.
  RDxBodies bodies = values.solids;
  // Solids that were given are used as they stand. Otherwise the list is gathered from what is
  // copied: a body stands for itself, a feature for its output bodies. Two features that both
  // output the same body add it once.
  if (bodies.empty()) {
    for (RDxNode* node : values.features) {
      if (auto* body = KxMetaCast<RDxBody>(node)) {
        bodies.push_back(body);
      } else if (auto* feature = KxMetaCast<RDxFeature>(node)) {
        for (RDxBody* output : feature->GetOutputBodies()) {
          if (std::ranges::find(bodies, output) == bodies.end()) {
            bodies.push_back(output);
          }
        }
      }
    }
  }
  return pattern.SetOperation(kJoinOperation, bodies);
}

HRESULT KxReadPatternBoundary(const KxPatternBoundaryInputs& inputs, const RDxFragment& fragment,
                              KxPatternBoundaryValues& values) {
  // Starting from empty values matters: with no boundary they stay empty, which
  // KxWritePatternBoundary takes as the order to clear. The point, inclusion, offset and flip are
  // then not read or judged at all.
  values = {};
  if (!inputs.boundary) {
    return S_OK;
  }
  // This test accepts whatever was found, so the kind of entity used as a boundary is not judged
  // here.
  const auto anything = [](const RDxNode*, const MIxENTITY&) { return true; };
  KX_TRY(KxReadPatternEntity(inputs.boundary, fragment, anything, values.boundary, L"boundary"));
  KX_TRY(KxReadPatternEntity(inputs.point, fragment, KxIsPatternPoint, values.point, L"point"));
  values.inclusionType = static_cast<int>(inputs.inclusionType);
  // An empty VARIANT means that no offset was given. It leaves the optional unset, which the
  // writer treats differently from an offset of 0.
  if (inputs.offset.vt != VT_EMPTY) {
    RDxParameterInput offset;
    KX_TRY(KxReadPatternMeasure(inputs.offset, offset, L"offset"));
    values.offset = offset;
  }
  values.flipOffset = inputs.flipOffset;
  return S_OK;
}

HRESULT KxWritePatternBoundary(RDxPattern& pattern, const KxPatternBoundaryValues& values) {
  RDxFragment& fragment = *pattern.GetFragment();
  if (!values.boundary) {
    pattern.ClearState(RDxPattern::kBoundary);
    pattern.ClearState(RDxPattern::kBoundaryInclusion);
    pattern.ClearState(RDxPattern::kBoundaryPoint);
    pattern.ClearState(RDxPattern::kBoundaryOffset);
    pattern.ClearState(RDxPattern::kBoundaryOffsetFlip);
    return S_OK;
  }
  pattern.SetState(RDxPattern::kBoundary, values.boundary.Keep(fragment));
  pattern.SetValue(RDxPattern::kBoundaryInclusion, values.inclusionType);
  pattern.SetState(RDxPattern::kBoundaryPoint, values.point.Keep(fragment));
  // A boundary given no offset lies at none from it.
  if (values.offset || !pattern.GetState(RDxPattern::kBoundaryOffset)) {
    // Reached when an offset was given or when the pattern has none yet. A pattern with an offset
    // of 5 keeps it if the new values omit one, while a new pattern gets 0.
    KX_TRY(pattern.SetParameter(RDxPattern::kBoundaryOffset,
                                values.offset.value_or(RDxParameterInput(0.0)),
                                RDxUnitKind::kLength));
  }
  pattern.SetValue(RDxPattern::kBoundaryOffsetFlip, values.flipOffset);
  return S_OK;
}

namespace {

// How many occurrences a direction counts: the whole circle, or one direction of a grid.
std::size_t DirectionCount(const RDxPattern& pattern, int direction) {
  // Elements are numbered along one direction, not over the grid. In a grid of 4 by 3, direction
  // one counts 4 and direction two 3, never 12.
  if (const auto* rectangular = KxMetaCast<RDxRectangularPattern>(&pattern)) {
    return rectangular->GetDirectionCount(direction);
  }
  return pattern.GetOccurrenceCount();
}

}  // namespace

// Gathers the elements that other items hold into one set, then inserts the new ones into it, so
// one failed insertion catches both a repeat in the list and a clash with another item. With a
// count of 5 and another item holding 3, the list 2, 4 passes, while 3, or 2, 2, or 6 is refused.
// Element 1 is refused too, being the seed. The direction's count must be set beforehand.
HRESULT KxCheckIrregularElements(const RDxPattern& pattern, int direction,
                                 const std::vector<int>& elements,
                                 const RDxPatternIrregularItem* item) {
  const RDxPatternIrregularSpacing* spacing = pattern.GetIrregularSpacing(direction);
  KX_REQUIRE(spacing, E_FAIL);
  KX_REQUIRE(!elements.empty(), E_INVALIDARG);
  const auto count = static_cast<int>(DirectionCount(pattern, direction));
  std::set<int> held;
  for (const RDxPatternIrregularItem* other : spacing->GetItems()) {
    // The item being edited is left out, so that it may keep elements it already holds.
    if (other != item) {
      held.insert(other->GetElements().begin(), other->GetElements().end());
    }
  }
  for (const int element : elements) {
    KX_REQUIRE(element >= 2 && element <= count, E_INVALIDARG);
    KX_REQUIRE(held.insert(element).second, E_INVALIDARG);
  }
  return S_OK;
}

HRESULT KxAddIrregularItem(RDxPattern& pattern, int direction, const std::vector<int>& elements,
                           const RDxParameterInput& value, RDxUnitKind kind,
                           RDxPatternIrregularItem** made) {
  RDxPatternIrregularSpacing* spacing = pattern.GetIrregularSpacing(direction);
  KX_REQUIRE(spacing, E_FAIL);
  KX_TRY(KxCheckIrregularElements(pattern, direction, elements));
  RDxFragment& fragment = *pattern.GetFragment();
  RDxReal* parameter = nullptr;
  KX_TRY(RDxParamUtil::MakeModelParameter(fragment, value, kind, parameter));
  // The distance is judged on the parameter once made, so the test sees the value that the model
  // holds. 0 is refused as well as negative values.
  if (parameter->GetValue() <= 0) {
    return KxFailBecause(E_INVALIDARG, L"its distance is not above 0");
  }
  auto* item = fragment.Create<RDxPatternIrregularItem>(elements, parameter);
  std::vector<RDxPatternIrregularItem*> items = spacing->GetItems();
  items.push_back(item);
  spacing->SetItems(items);
  pattern.Touch();
  if (made) {
    *made = item;
  }
  return S_OK;
}

// Climbs the dependents, first from the item to a spacing and then from the spacing to a pattern,
// passing over deleted nodes. Being a dependent is not enough: the pattern must name this very
// spacing for direction 1 or 2. On failure the pattern is null and the direction is left as it
// was.
HRESULT KxFindIrregularItem(const RDxPatternIrregularItem& item, RDxPattern*& pattern,
                            int& direction) {
  pattern = nullptr;
  KX_REQUIRE(!item.IsDeleted(), E_FAIL);
  for (RDxNode* user : item.Dependents()) {
    const auto* spacing = KxMetaCast<RDxPatternIrregularSpacing>(user);
    if (!spacing || spacing->IsDeleted()) {
      continue;
    }
    for (RDxNode* owner : spacing->Dependents()) {
      auto* found = KxMetaCast<RDxPattern>(owner);
      if (!found || found->IsDeleted()) {
        continue;
      }
      for (const int side : {1, 2}) {
        if (found->GetIrregularSpacing(side) == spacing) {
          pattern = found;
          direction = side;
          return S_OK;
        }
      }
    }
  }
  return E_FAIL;
}

bool KxIsPatternSketch(const RDxNode* node, const MIxENTITY&) {
  return node && (KxIsA<RDxPlanarSketch>(node) || KxIsA<RDxAssemblySketch>(node));
}

HRESULT KxReadPatternFaces(ObjectCollection* faces, const RDxFragment& fragment,
                           std::vector<MIxFACE>& read, std::wstring_view argument) {
  read.clear();
  if (!faces) {
    return S_OK;
  }
  LONG count = 0;
  KX_TRY(faces->get_Count(&count));
  // The collection counts from 1. A failure partway returns at once, with the faces read so far
  // still in the list.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(faces->get_Item(index, &item));
    KxPatternEntity entity;
    // A model node is turned down here; what passes is geometry without a node that converts to a
    // face.
    const auto isFace = [](const RDxNode* node, const MIxENTITY& found) {
      return !node && MIxFACE(found);
    };
    KX_TRY(KxReadPatternEntity(item, fragment, isFace, entity, argument));
    KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
    read.emplace_back(entity.entity);
  }
  return S_OK;
}
