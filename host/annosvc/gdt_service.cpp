/*
 * Creates and edits datum identifiers, datum targets, feature control frames, tolerance features
 * and datum reference frames, with each edit wrapped in one named transaction. An editing method
 * checks that its object is live and in the service's database, then runs a lambda that calls
 * shared writers such as WritePlacement, AppendTargets, WriteLines and WriteFeature. Datums,
 * identifiers, targets and datum features are tied together by a shared name state, so a label is
 * changed in one place. Creating methods null their output first and fill it only once the
 * transaction has succeeded. KxSeedGdt prepares the drawing styles of a new part or assembly and
 * then registers the service with its database.
 */
#include "annosvc/gdt_service.h"

#include <algorithm>
#include <set>
#include <string>

#include "annomodel/anchors.h"
#include "annomodel/dimensions.h"
#include "annomodel/gdt_styles.h"
#include "annosvc/anchor_nodes.h"
#include "annosvc/gdt_seed.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"

// Fills the scalar part of a row in one call and stores the values as given. The row's datums, its
// datum reference frame and its source line are left as they were.
void UCx3daGDTDataRow::SetBaseData(int group, int characteristic, double tolerance, int precision,
                                   int prefix, int materialCondition, int lastSymbol) {
  data.specificationGroup = group;
  data.geomCharacteristic = characteristic;
  data.tolerance = tolerance;
  data.precision = precision;
  data.prefix = prefix;
  data.toleranceMaterialCondition = materialCondition;
  data.lastSymbol = lastSymbol;
}

// Reads a frame into a copy that can be edited: the settings, then one row for each data line in
// the frame's order. Changing the copy does nothing to the frame until it is passed back through
// ApplyGdtData or RedefineFeatureControlFrame.
UCx3daGDTUtil::UCx3daGDTUtil(const DUx3daGDTConstraint& frame) : settings(frame.GetSettings()) {
  for (const DUx3daGDTLine* line : frame.DataLines()) {
    rows.emplace_back(*line);
  }
}

// Returns null, with the row not added, once the frame's limit is reached; WriteLines holds to the
// same limit. The pointer leads into the list itself, so finish with it before adding another row.
UCx3daGDTDataRow* UCx3daGDTUtil::AddDataRow(UCx3daGDTDataRow row) {
  if (rows.size() >= DUx3daGDTConstraint::kMaxLines) {
    return nullptr;
  }
  return &rows.emplace_back(std::move(row));
}

namespace gdt_service {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// The largest value of the 16-bit field that holds an index. Indices arrive as long and are cast
// after the check against this limit; without it 65536 would be stored as 0.
constexpr long kLastTargetIndex = 65535;
// The height of an identifier's letter, in centimetres.
constexpr double kIdentifierTextSize = 0.35;
// The highest code that SetDatumFeatureType takes; with 0 as the lowest, eight codes pass.
constexpr int kLastDatumFeatureType = 7;

UTxGUID NewId() {
  UTxGUID id;
  id.Randomize();
  return id;
}

// The range is told as fixed text, so the assertion ties it to the constant: a change to
// kLastTargetIndex stops the build until the text is changed with it.
HRESULT RefuseTargetIndex() {
  static_assert(kLastTargetIndex == 65535, "the range that the refusal tells");
  return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"0 to 65535");
}

// The type comes from the caller and may hold a number that is no enumerator. The kinds are
// compared one by one, so the test does not lean on their values being consecutive.
bool IsTargetType(TargetType type) {
  return type == TargetType::kPoint || type == TargetType::kCircularArea ||
         type == TargetType::kRectangularArea;
}

// The row's property that names a datum of another fragment, in the compartments in order: its
// datum, its co-datum, then the second entry; empty when every datum is the fragment's.
std::wstring_view ForeignDatum(const RDxFragment& fragment, const DUx3daGDTLineData& data) {
  // These names end up as the argument of a refusal. The views point at string literals, so the
  // returned one stays valid after the call.
  constexpr std::wstring_view kDatums[] = {L"PrimaryDatum", L"SecondaryDatum", L"TertiaryDatum"};
  constexpr std::wstring_view kCoDatums[] = {L"PrimaryCoDatum", L"SecondaryCoDatum",
                                             L"TertiaryCoDatum"};
  // An unset datum is not foreign. A set one is compared by the address of its fragment, so an
  // equal label in another document does not make it pass.
  const auto foreign = [&](const RSeRef<DUx3daDatumNameState>& state) {
    return state.get() && state.get()->GetFragment() != &fragment;
  };
  for (std::size_t place = 0; place < data.datums.size(); ++place) {
    const DUx3daGDTCompositeDatumData& compartment = data.datums[place];
    // Places after the third share the tertiary name: place 3 gives min(3, 2) = 2, so the lookup
    // stays inside both arrays however many compartments the data has.
    const std::size_t named = std::min(place, std::size(kDatums) - 1);
    if (foreign(compartment.first.datum)) {
      return kDatums[named];
    }
    if (foreign(compartment.first.coDatum)) {
      return kCoDatums[named];
    }
    // The second entry has no property name of its own here, so a general phrase stands in for it.
    if (compartment.second &&
        (foreign(compartment.second->datum) || foreign(compartment.second->coDatum))) {
      return L"a datum of the row";
    }
  }
  return {};
}

// Whether an anchor may follow what the record names: a face, an edge or a vertex, or work
// geometry. Nothing is made to tell it, so a refused edit leaves nothing behind.
bool IsAnchorInput(const KxAnchorRecord& record) {
  // An entity takes precedence: when the record names one, its kind alone decides, and the work
  // geometry is looked at only without one.
  if (!record.entity) {
    return record.geometry != nullptr;
  }
  const MIxKind kind = record.entity.Kind();
  return kind == MIxKind::kFace || kind == MIxKind::kEdge || kind == MIxKind::kVertex;
}

// Writes what the placement gives: a plane of its own, the one anchor, a leader of two nodes
// from the text to the anchor's point (both at the text for a target).
HRESULT WritePlacement(DUx3DSymbol& symbol, const KxGdtPlacement& placement, bool oneNode) {
  RDxFragment& fragment = *symbol.GetFragment();
  // The plane, the anchor and the text position are each optional, and what is not given stays as
  // it is on the symbol. An edit that gives only a plane therefore keeps the anchor and the
  // leader.
  if (placement.plane) {
    KX_REQUIRE(placement.plane->isValid(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a plane"));
    symbol.SetAnnotationPlane(
        fragment.CreateHelper<DUx3daOrientedPlaneConstraint>(*placement.plane, 0.0));
  }
  if (placement.anchor) {
    // The old anchor goes with what followed its entity, before the new one follows its own.
    KX_TRY(KxDeleteAnchors(symbol));
    KX_REQUIRE(
        IsAnchorInput(*placement.anchor),
        KxRefuseArgument(E_INVALIDARG, placement.anchor->argument, KxArgumentFault::kWrongKind));
    // As every annotation's anchor: what it follows, and where on it, so that it reads back.
    RDxNodes inputs;
    KX_TRY(KxMakeAnchorDependencies(fragment, *placement.anchor, inputs));
    auto* anchor = fragment.CreateHelper<DUx3daAnchorPoint>(placement.anchor->point);
    anchor->SetDependencies(inputs);
    symbol.AppendAnchor(anchor);
  }
  // The leader is made anew rather than moved. This comes after the anchor step, because the
  // leader's end is read from the symbol's first anchor, whether that was just made or was there
  // before.
  if (placement.textPosition) {
    const ZmGePoint3d text = *placement.textPosition;
    const std::vector<DUx3daAnchorPoint*> anchors = symbol.GetAnchors();
    // With text at (2, 3, 0), an anchor at (5, 3, 0) and no leader root, the leader runs from (2,
    // 3, 0) to (5, 3, 0). For a target, or a symbol without anchors, the end is (2, 3, 0) as well.
    const ZmGePoint3d end = oneNode || anchors.empty() ? text : anchors.front()->GetPoint();
    const ZmGePoint3d root = placement.leaderRoot.value_or(text);
    RDxNodes doomed;
    // The nodes and their trees are listed while the symbol still holds its leaders; after
    // ReleaseLeaders they could no longer be reached through it.
    for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
      for (DUxLeaderNode* node : symbol.GetLeader(index)->GetNodes()) {
        doomed.push_back(node);
      }
      doomed.push_back(symbol.GetLeader(index));
    }
    // The symbol lets go of the leaders before they are deleted, so that it does not refer to
    // deleted nodes.
    symbol.ReleaseLeaders();
    if (!doomed.empty()) {
      KX_TRY(RDxFragment::DeleteNodes(doomed));
    }
    // The arrow type matters only when a leader is made, so a placement without a text position is
    // not refused for it.
    KX_REQUIRE(
        placement.arrowType >= kFirstLeaderArrowType && placement.arrowType <= kLastLeaderArrowType,
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
    DUxLeaderNodeTree* leader = DUxMakeLeader(fragment, {root, end});
    KX_REQUIRE(leader, E_FAIL);
    leader->SetArrowType(placement.arrowType);
    symbol.AddLeader(*leader);
    // The landing point is the text's position even when the placement gives the leader another
    // root.
    symbol.SetLandingPoint(text);
  }
  return S_OK;
}

// A model parameter of the target's part from its text, as a feature's size is, so that clients
// see and edit it; null for an empty text.
HRESULT LengthOf(RDxFragment& fragment, const std::wstring& text, RDxReal*& size) {
  // Cleared first, so an empty text is a success that yields no parameter, and the caller can tell
  // it from a made one by the null.
  size = nullptr;
  if (text.empty()) {
    return S_OK;
  }
  return RDxParamUtil::MakeModelParameter(fragment, text, RDxUnitKind::kLength, size);
}

// Shared by AppendTargets, which runs it over the whole list before making anything, and by
// WriteTarget, which also serves the edit of a single target.
HRESULT CheckTargetUtil(const UCx3daDatumTargetUtil& util) {
  KX_REQUIRE(IsTargetType(util.type),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  KX_REQUIRE(util.index >= 0 && util.index <= kLastTargetIndex, RefuseTargetIndex());
  return S_OK;
}

// The sizes that the target's kind has: none for a point, a width (the diameter) for a circle,
// both for a rectangle.
HRESULT WriteSizes(DUx3daDatumTargetConstraint& target, const std::wstring& width,
                   const std::wstring& height) {
  // The target's state must be set before this runs, since the kind that decides which sizes exist
  // is read from the target and not passed in.
  RDxFragment& fragment = *target.GetFragment();
  const TargetType type = target.GetDatumTargetState().type;
  RDxNodes doomed;
  // The old parameters are only listed here and are deleted at the end. Both sizes are replaced on
  // each call, so a caller that wants to keep one must pass its text in again.
  for (RDxReal* old : {target.GetWidth(), target.GetHeight()}) {
    if (old) {
      doomed.push_back(old);
    }
  }
  RDxReal* madeWidth = nullptr;
  RDxReal* madeHeight = nullptr;
  // A text that the kind has no use for is ignored, not refused: a point drops both texts and a
  // circle drops the height.
  if (type != TargetType::kPoint) {
    KX_TRY(LengthOf(fragment, width, madeWidth));
  }
  if (type == TargetType::kRectangularArea) {
    KX_TRY(LengthOf(fragment, height, madeHeight));
  }
  // The target is pointed at the new parameters, or at null, before the old ones are deleted, so
  // it does not hold a deleted size in between.
  target.SetWidth(madeWidth);
  target.SetHeight(madeHeight);
  return doomed.empty() ? S_OK : RDxFragment::DeleteNodes(doomed);
}

// The text that a size reads as now, for a size that is kept.
std::wstring ExpressionOf(const RDxReal* size) {
  // The expression is written in the units of the size's own fragment, where LengthOf takes it as
  // text again. A missing size gives an empty text, which LengthOf turns back into no size.
  return size ? size->GetExpression().Text(RDxParamUtil::GetUnitContext(size->GetFragment()))
              : std::wstring();
}

HRESULT WriteTarget(DUx3daDatumTargetConstraint& target, const UCx3daDatumTargetUtil& util) {
  KX_TRY(CheckTargetUtil(util));
  DUxDatumTargetState state;
  state.type = util.type;
  state.index = static_cast<std::uint16_t>(util.index);
  // Set before the sizes, because WriteSizes asks the target for its kind. In the other order, a
  // point that becomes a rectangle would still be treated as a point and get no sizes.
  target.SetDatumTargetState(state);
  KX_TRY(WritePlacement(target, util.placement, true));
  return WriteSizes(target, util.widthText, util.heightText);
}

// The class adds no state of its own beyond a reference to the database, so the database must
// outlive the service. An object from another database is turned away by Owns before anything is
// changed.
class GdtService final : public IKxGdtService {
 public:
  explicit GdtService(const RSeDatabase& database) : database_(database) {}

  HRESULT CreateDatumIdentifier(RDxComplexTemplate& component, const UCx3daDatumIdUtil& util,
                                DUx3daDatumIdConstraint*& identifier) override {
    identifier = nullptr;
    // The fragment is checked together with the ownership, because it is dereferenced on the next
    // line.
    KX_REQUIRE(Owns(component) && component.GetFragment(), KxFailGone(E_INVALIDARG));
    RDxFragment& fragment = *component.GetFragment();
    DUx3daDatumIdConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create Datum Identifier", [&] {
      DUx3daDatumCollector* datum = nullptr;
      // An empty label takes the next free one, and a label in use joins the datum that has it.
      // Asking for A twice gives two identifiers that were handed the same name state.
      KX_TRY(DatumFor(fragment, util.label, datum));
      made = fragment.Create<DUx3daDatumIdConstraint>();
      made->SetName(fragment.NextName(L"Datum Identifier"));
      made->ShowInBrowser();
      made->SetNameState(datum->GetNameState());
      return WritePlacement(*made, util.placement, false);
    }));
    identifier = made;
    return S_OK;
  }

  HRESULT ApplyDatumIdentifier(DUx3daDatumIdConstraint& identifier,
                               const UCx3daDatumIdUtil& util) override {
    // The datum is reached from the identifier through the name state, so an identifier without
    // one cannot be edited here.
    KX_REQUIRE(Owns(identifier) && identifier.GetNameState(), KxFailGone(E_INVALIDARG));
    DUx3daDatumCollector* datum = identifier.GetNameState()->GetDatumCollector();
    KX_REQUIRE(datum, E_FAIL);
    return identifier.Transact(L"Edit Datum Identifier", [&] {
      // An empty label keeps the present one. A new label renames the datum itself, and with it
      // whatever shares its name state; it does not move this identifier to another datum.
      if (!util.label.empty()) {
        KX_TRY(Relabel(*datum, util.label));
      }
      return WritePlacement(identifier, util.placement, false);
    });
  }

  // The datum and its targets are made in one transaction. When the label already belongs to a
  // datum, the new targets are added to the ones it has.
  HRESULT CreateDatumTargets(RDxComplexTemplate& component, const std::wstring& label,
                             const std::vector<UCx3daDatumTargetUtil>& utils,
                             DUx3daDatumCollector*& datum) override {
    datum = nullptr;
    KX_REQUIRE(Owns(component) && component.GetFragment(), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!utils.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    RDxFragment& fragment = *component.GetFragment();
    DUx3daDatumCollector* found = nullptr;
    KX_TRY(component.Transact(L"Create Datum Targets", [&] {
      KX_TRY(DatumFor(fragment, label, found));
      return AppendTargets(*found, utils);
    }));
    datum = found;
    return S_OK;
  }

  HRESULT ApplyDatumTarget(DUx3daDatumTargetConstraint& target,
                           const UCx3daDatumTargetUtil& util) override {
    KX_REQUIRE(Owns(target), KxFailGone(E_INVALIDARG));
    return target.Transact(L"Edit Datum Target", [&] { return WriteTarget(target, util); });
  }

  // The datum stays, with its label and name state, while its targets are deleted and made again.
  // Pointers to the old targets must not be used afterwards.
  HRESULT ReplaceDatumTargets(DUx3daDatumCollector& datum,
                              const std::vector<UCx3daDatumTargetUtil>& utils) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    // An empty list is refused, so this method cannot be used to strip a datum of its targets.
    KX_REQUIRE(!utils.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    return datum.Transact(L"Edit Datum Targets", [&] {
      const std::vector<DUx3daDatumTargetConstraint*> old = datum.GetTargets();
      if (!old.empty()) {
        KX_TRY(RDxFragment::DeleteNodes(RDxNodes(old.begin(), old.end())));
      }
      return AppendTargets(datum, utils);
    });
  }

  HRESULT AddDatumTargets(DUx3daDatumCollector& datum,
                          const std::vector<UCx3daDatumTargetUtil>& utils) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!utils.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    return datum.Transact(L"Add Datum Targets", [&] { return AppendTargets(datum, utils); });
  }

  HRESULT SetDatumLabel(DUx3daDatumCollector& datum, const std::wstring& label) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    return datum.Transact(L"Rename Datum", [&] { return Relabel(datum, label); });
  }

  HRESULT SetDatumGeometry(DUx3daDatumCollector& datum, RDxNode* geometry) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    // Checked before the transaction opens, so a refusal changes nothing. A null passes the check
    // and clears the datum's geometry.
    KX_TRY(CheckDatumGeometry(*datum.GetFragment(), geometry));
    return datum.Transact(L"Edit Datum", [&] {
      datum.SetDatumGeometry(geometry);
      return S_OK;
    });
  }

  HRESULT SetDatumFeatureType(DUx3daDatumCollector& datum, int type) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(type >= 0 && type <= kLastDatumFeatureType,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
    return datum.Transact(L"Edit Datum", [&] {
      datum.SetDatumFeatureType(type);
      return S_OK;
    });
  }

  // The indices go to the targets in the order that GetTargets gives. The count and every value
  // are checked before the transaction, so one bad index leaves all the targets unchanged.
  HRESULT SetTargetIndices(DUx3daDatumCollector& datum, const std::vector<long>& indices) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    const std::vector<DUx3daDatumTargetConstraint*> targets = datum.GetTargets();
    KX_REQUIRE(indices.size() == targets.size(), RefuseTargetCount(targets.size()));
    KX_REQUIRE(std::ranges::all_of(
                   indices, [](long index) { return index >= 0 && index <= kLastTargetIndex; }),
               RefuseTargetIndex());
    return datum.Transact(L"Edit Datum Targets", [&] {
      for (std::size_t at = 0; at < targets.size(); ++at) {
        // The state is read, changed and written back so that the target's kind is kept and only
        // the index is replaced.
        DUxDatumTargetState state = targets[at]->GetDatumTargetState();
        state.index = static_cast<std::uint16_t>(indices[at]);
        targets[at]->SetDatumTargetState(state);
      }
      return S_OK;
    });
  }

  // Sets one size of each target from its own text: the width, or the height when second is true.
  // A point still needs a place in the list, though Resize ignores its text, so a circle, a point
  // and a rectangle take three texts.
  HRESULT SetTargetSizes(DUx3daDatumCollector& datum, const std::vector<std::wstring>& texts,
                         bool second) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    const std::vector<DUx3daDatumTargetConstraint*> targets = datum.GetTargets();
    KX_REQUIRE(texts.size() == targets.size(), RefuseTargetCount(targets.size()));
    return datum.Transact(L"Edit Datum Targets", [&] {
      for (std::size_t at = 0; at < targets.size(); ++at) {
        KX_TRY(Resize(*targets[at], texts[at], second));
      }
      return S_OK;
    });
  }

  // Gives the same text to every target of the datum, where SetTargetSizes takes one for each.
  // Points are passed over by Resize.
  HRESULT SetTargetSize(DUx3daDatumCollector& datum, const std::wstring& text,
                        bool second) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    return datum.Transact(L"Edit Datum Targets", [&] {
      for (DUx3daDatumTargetConstraint* target : datum.GetTargets()) {
        KX_TRY(Resize(*target, text, second));
      }
      return S_OK;
    });
  }

  // The rows may have been read from another frame. The new frame has no lines yet, so WriteLines
  // finds none of the rows' source lines in it and makes a new line for each, and the other frame
  // keeps its own.
  HRESULT CreateFeatureControlFrame(RDxComplexTemplate& component, const KxGdtPlacement& placement,
                                    const UCx3daGDTUtil& util,
                                    DUx3daGDTConstraint*& frame) override {
    frame = nullptr;
    KX_REQUIRE(Owns(component) && component.GetFragment(), KxFailGone(E_INVALIDARG));
    RDxFragment& fragment = *component.GetFragment();
    DUx3daGDTConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create Feature Control Frame", [&] {
      made = fragment.Create<DUx3daGDTConstraint>();
      made->SetName(fragment.NextName(L"Feature Control Frame"));
      made->ShowInBrowser();
      KX_TRY(WritePlacement(*made, placement, false));
      return WriteLines(*made, util);
    }));
    frame = made;
    return S_OK;
  }

  // Replaces the lines and settings but leaves the plane, anchor and leader alone;
  // RedefineFeatureControlFrame writes both parts in one transaction.
  HRESULT ApplyGdtData(DUx3daGDTConstraint& frame, const UCx3daGDTUtil& util) override {
    KX_REQUIRE(Owns(frame), KxFailGone(E_INVALIDARG));
    return frame.Transact(L"Edit Feature Control Frame", [&] { return WriteLines(frame, util); });
  }

  HRESULT SetLinePersistentId(DUx3daGDTConstraint& frame, const UTxGUID& id,
                              std::size_t index) override {
    KX_REQUIRE(Owns(frame), KxFailGone(E_INVALIDARG));
    const std::vector<DUx3daGDTLine*> lines = frame.DataLines();
    // The index counts from 0 in the order of DataLines, so a frame of two lines takes 0 and 1.
    KX_REQUIRE(index < lines.size(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange));
    return frame.Transact(L"Edit Feature Control Frame", [&] {
      lines[index]->SetPersistentId(id);
      return S_OK;
    });
  }

  HRESULT RedefineFeatureControlFrame(DUx3daGDTConstraint& frame, const KxGdtPlacement& placement,
                                      const UCx3daGDTUtil& util) override {
    KX_REQUIRE(Owns(frame), KxFailGone(E_INVALIDARG));
    return frame.Transact(L"Edit Feature Control Frame", [&] {
      KX_TRY(WritePlacement(frame, placement, false));
      return WriteLines(frame, util);
    });
  }

  HRESULT CreateToleranceFeature(RDxComplexTemplate& component, DUx3daToleranceFeature* parent,
                                 const KxToleranceFeatureRecord& record, const std::wstring& name,
                                 DUx3daToleranceFeature*& feature) override {
    feature = nullptr;
    KX_REQUIRE(Owns(component) && component.GetFragment(), KxFailGone(E_INVALIDARG));
    RDxFragment& fragment = *component.GetFragment();
    if (parent) {
      // Deletion is tested before ownership, because Owns is false for both cases and the caller
      // would otherwise be told of another document when the parent is gone.
      KX_REQUIRE(!parent->IsDeleted(),
                 KxRefuseArgument(E_INVALIDARG, L"parent", KxArgumentFault::kGone));
      KX_REQUIRE(Owns(*parent),
                 KxRefuseArgument(E_INVALIDARG, L"parent", KxArgumentFault::kOtherDocument));
    }
    // Refuses a loop that WriteFeature cannot see, since the new feature has no parent yet when
    // that runs. If A holds B, a new feature under B with A as its child would make A hold itself
    // through B. Null children are skipped here and refused in WriteFeature.
    for (const RDxConstraint* child : record.children) {
      KX_REQUIRE(!parent || !child || !IsAncestor(*child, *parent),
                 KxRefuseArgument(E_INVALIDARG, L"parent", KxArgumentFault::kWrongKind,
                                  L"a feature that the definition does not hold"));
    }
    DUx3daToleranceFeature* made = nullptr;
    KX_TRY(component.Transact(L"Create Tolerance Feature", [&] {
      made = fragment.Create<DUx3daToleranceFeature>();
      made->SetName(name.empty() ? fragment.NextName(L"Tolerance Feature") : name);
      KX_TRY(WriteFeature(*made, record, L"definition"));
      if (parent) {
        // The list is read, extended and written back whole, since SetChildren replaces it; the
        // children that the parent had keep their places before the new one.
        std::vector<RDxConstraint*> children = parent->GetChildren();
        children.push_back(made);
        parent->SetChildren(children);
      }
      return S_OK;
    }));
    feature = made;
    return S_OK;
  }

  HRESULT RedefineToleranceFeature(DUx3daToleranceFeature& feature,
                                   const KxToleranceFeatureRecord& record) override {
    KX_REQUIRE(Owns(feature), KxFailGone(E_INVALIDARG));
    return feature.Transact(L"Edit Tolerance Feature",
                            [&] { return WriteFeature(feature, record, {}); });
  }

  HRESULT SetConstrainedStatus(DUx3daToleranceFeature& feature, int status) override {
    KX_REQUIRE(Owns(feature), KxFailGone(E_INVALIDARG));
    return feature.Transact(L"Edit Tolerance Feature", [&] {
      feature.SetStatus(status);
      return S_OK;
    });
  }

  HRESULT RunToleranceAnalysis(RDxFragment&, int) override { return E_NOTIMPL; }
  HRESULT GetToleranceAnalysisFlag(RDxFragment&, bool& flag) override {
    flag = false;
    return E_NOTIMPL;
  }

  HRESULT CreateDatumReferenceFrame(RDxComplexTemplate& component,
                                    const KxDatumReferenceFrameRecord& record,
                                    const std::wstring& name, DUx3daDRF*& frame) override {
    frame = nullptr;
    KX_REQUIRE(Owns(component) && component.GetFragment(), KxFailGone(E_INVALIDARG));
    RDxFragment& fragment = *component.GetFragment();
    // Every datum feature is checked before the transaction opens, so a refused record leaves no
    // half-made frame.
    KX_TRY(CheckFrameDatums(record, L"definition"));
    DUx3daDRF* made = nullptr;
    KX_TRY(component.Transact(L"Create Datum Reference Frame", [&] {
      made = fragment.Create<DUx3daDRF>();
      made->SetName(name.empty() ? fragment.NextName(L"Datum Reference Frame") : name);
      WriteFrame(*made, record);
      return S_OK;
    }));
    frame = made;
    return S_OK;
  }

  HRESULT RedefineDatumReferenceFrame(DUx3daDRF& frame,
                                      const KxDatumReferenceFrameRecord& record) override {
    KX_REQUIRE(Owns(frame), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckFrameDatums(record, {}));
    return frame.Transact(L"Edit Datum Reference Frame", [&] {
      WriteFrame(frame, record);
      return S_OK;
    });
  }

  HRESULT RenameObject(RDxConstraint& object, const std::wstring& name) override {
    KX_REQUIRE(Owns(object), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    // What the browser does not show is known by its own name.
    return object.Transact(L"Rename", [&] {
      // An object with browser entries gets a new browser label, and its own name stays what it
      // was.
      if (object.BrowserEntries().empty()) {
        object.SetName(name);
      } else {
        object.SetBrowserLabel(name);
      }
    });
  }

  // One text sets the width of every target, and a second text sets the height. A rectangle takes
  // both. A circle takes the first; the second pass writes its width again from its own expression
  // and makes no height.
  HRESULT SetTargetAreaSize(DUx3daDatumCollector& datum,
                            const std::vector<std::wstring>& texts) override {
    KX_REQUIRE(Owns(datum), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(
        !texts.empty() && texts.size() <= 2,
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"one or two sizes"));
    return datum.Transact(L"Edit Datum Targets", [&] {
      for (DUx3daDatumTargetConstraint* target : datum.GetTargets()) {
        for (std::size_t at = 0; at < texts.size(); ++at) {
          KX_TRY(Resize(*target, texts[at], at == 1));
        }
      }
      return S_OK;
    });
  }

 private:
  // Both conditions give the same false, so a method that must tell a deleted object from a
  // foreign one tests IsDeleted first.
  bool Owns(const RSeIDed& object) const {
    return object.Database() == &database_ && !object.IsDeleted();
  }
  // S_OK when every datum feature that the record names is there and the document's; else why
  // not, of `argument`, the caller's name for the definition that the record was read from.
  HRESULT CheckFrameDatums(const KxDatumReferenceFrameRecord& record,
                           std::wstring_view argument) const {
    for (const RSeRef<DUx3daDatumFeature>& feature : record.features) {
      KX_REQUIRE(!feature.IsDeleted(),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
      const DUx3daDatumFeature* named = feature.get();
      // An empty reference is accepted, so a record may leave a place without a datum.
      KX_REQUIRE(!named || Owns(*named),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
    }
    return S_OK;
  }

  // A datum stands on a work plane or a work axis of its own document, or on nothing.
  static HRESULT CheckDatumGeometry(const RDxFragment& fragment, const RDxNode* geometry) {
    if (!geometry) {
      return S_OK;
    }
    KX_REQUIRE(!geometry->IsDeleted(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
    // This compares fragments, which is stricter than the database test in Owns: the geometry must
    // lie in the very fragment that holds the datum.
    KX_REQUIRE(geometry->GetFragment() == &fragment,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    KX_REQUIRE((KxIsA<RDxPlane, RDxLine3>(geometry)),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a work plane or a work axis"));
    return S_OK;
  }

  // Building the text allocates memory and may throw. In that case the caller still gets the same
  // result code, only without the explanation.
  static HRESULT RefuseTargetCount(std::size_t targets) {
    try {
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                              L"one for each of " + std::to_wstring(targets) + L" targets");
    } catch (...) {
      return E_INVALIDARG;
    }
  }

  static HRESULT RefuseLabel() {
    return KxRefuseArgument(E_INVALIDARG, L"DatumLabel", KxArgumentFault::kWrongKind,
                            L"capital letters that a label may hold");
  }

  // The datum of the label, made with its name state when no datum has it; an empty label is
  // the next free one.
  static HRESULT DatumFor(RDxFragment& fragment, const std::wstring& label,
                          DUx3daDatumCollector*& datum) {
    // The label is checked after the empty one has been replaced, so a generated label must meet
    // the same rule as a given one.
    const std::wstring name = label.empty() ? DUx3daNextDatumLabel(fragment) : label;
    KX_REQUIRE(DUx3daIsDatumLabel(name), RefuseLabel());
    datum = DUx3daFindDatum(fragment, name);
    if (datum) {
      return S_OK;
    }
    datum = fragment.Create<DUx3daDatumCollector>();
    datum->SetName(fragment.NextName(L"Datum"));
    // The state and the datum are linked both ways: ApplyDatumIdentifier goes from the state to
    // the datum, and Relabel goes from the datum to the state. Leaving out either link would make
    // one of them fail.
    auto* state = fragment.CreateHelper<DUx3daDatumNameState>(name);
    state->SetDatumCollector(datum);
    datum->SetNameState(state);
    return S_OK;
  }

  static HRESULT Relabel(DUx3daDatumCollector& datum, const std::wstring& label) {
    KX_REQUIRE(DUx3daIsDatumLabel(label), RefuseLabel());
    KX_REQUIRE(datum.GetNameState(), KxFailGone(E_INVALIDARG));
    const DUx3daDatumCollector* other = DUx3daFindDatum(*datum.GetFragment(), label);
    // Finding the datum itself is no conflict, so giving a datum the label it already has
    // succeeds.
    KX_REQUIRE(!other || other == &datum,
               KxFailBecause(E_INVALIDARG,
                             L"DatumLabel \"" + label + L"\" is the label of another datum"));
    // The label is changed on the shared state, which identifiers, targets and datum features were
    // also given, so none of them has to be visited.
    datum.GetNameState()->SetLabel(label);
    return S_OK;
  }

  static HRESULT AppendTargets(DUx3daDatumCollector& datum,
                               const std::vector<UCx3daDatumTargetUtil>& utils) {
    RDxFragment& fragment = *datum.GetFragment();
    // A first pass checks the whole list, so a bad third entry is refused before a target is made
    // for the first.
    for (const UCx3daDatumTargetUtil& util : utils) {
      KX_TRY(CheckTargetUtil(util));
      KX_TRY(CheckDatumGeometry(fragment, util.datumGeometry));
    }
    for (const UCx3daDatumTargetUtil& util : utils) {
      // The geometry belongs to the datum and not to the target. If several entries give one, the
      // last wins; if none does, the datum keeps what it has.
      if (util.datumGeometry) {
        datum.SetDatumGeometry(util.datumGeometry);
      }
      auto* target = fragment.Create<DUx3daDatumTargetConstraint>();
      target->SetName(fragment.NextName(L"Datum Target"));
      target->SetNameState(datum.GetNameState());
      KX_TRY(WriteTarget(*target, util));
    }
    return S_OK;
  }

  static HRESULT Resize(DUx3daDatumTargetConstraint& target, const std::wstring& text,
                        bool second) {
    // A point has no sizes, so it counts as done; a call over a mixed set of targets is not
    // stopped by it.
    if (target.GetDatumTargetState().type == TargetType::kPoint) {
      return S_OK;
    }
    // WriteSizes replaces both sizes, so the one to keep is passed as its present text. For a
    // rectangle of 10 mm by 5 mm, a new width of 20 mm calls it with 20 mm and 5 mm. The kept
    // height gets a new parameter too, so pointers to the old one must not be held.
    return second ? WriteSizes(target, ExpressionOf(target.GetWidth()), text)
                  : WriteSizes(target, text, ExpressionOf(target.GetHeight()));
  }

  // Makes the frame's lines match the rows, in the rows' order. Lines are changed as the loop
  // goes, so a later row may be refused after earlier ones are written; call this inside a
  // transaction, as the frame methods do.
  HRESULT WriteLines(DUx3daGDTConstraint& frame, const UCx3daGDTUtil& util) const {
    KX_REQUIRE(!util.rows.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    KX_REQUIRE(
        util.rows.size() <= DUx3daGDTConstraint::kMaxLines,
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                         L"up to " + std::to_wstring(DUx3daGDTConstraint::kMaxLines) + L" lines"));
    const int between = util.settings.betweenSymbol;
    const int profile = util.settings.profile;
    const auto unknown = [] {
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode);
    };
    // The accepted codes are not a plain range: 0, 1 and 3 pass, while 2 is refused.
    KX_REQUIRE(between == 0 || between == 1 || between == 3, unknown());
    KX_REQUIRE(profile >= 0 && profile <= 2, unknown());
    RDxFragment& fragment = *frame.GetFragment();
    const std::vector<DUx3daGDTLine*> old = frame.DataLines();
    std::vector<DUx3daGDTLine*> lines;
    for (const UCx3daGDTDataRow& row : util.rows) {
      DUx3daGDTLineData data = row.data;
      if (row.data.drf.IsDeleted()) {
        return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone);
      }
      if (const DUx3daDRF* drf = row.data.drf.get()) {
        KX_REQUIRE(Owns(*drf), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
        // The frame's datums are taken into a copy of the row's data, as the caller's row is
        // const. This comes before ForeignDatum so that the datums that will be stored are the
        // ones checked.
        data.TakeDatumsFrom(*drf);
      }
      const std::wstring_view foreign = ForeignDatum(fragment, data);
      KX_REQUIRE(foreign.empty(),
                 KxRefuseArgument(E_INVALIDARG, foreign, KxArgumentFault::kOtherDocument));
      DUx3daGDTLine* line = row.source.get();
      // A line is reused only if it is in this frame and no earlier row has claimed it. With old
      // lines L1 and L2 and two rows that both come from L2, the first row keeps L2, the second
      // gets a new line, and L1 is dropped.
      const bool keep = line && std::ranges::find(old, line) != old.end() &&
                        std::ranges::find(lines, line) == lines.end();
      if (!keep) {
        line = fragment.CreateHelper<DUx3daGDTLine>(NewId());
      }
      line->SetData(std::move(data));
      lines.push_back(line);
    }
    RDxNodes dropped;
    for (DUx3daGDTLine* line : old) {
      if (std::ranges::find(lines, line) == lines.end()) {
        dropped.push_back(line);
      }
    }
    // The frame takes its new list before the dropped lines are deleted, so it does not hold a
    // deleted line.
    frame.SetDataLines(lines);
    frame.StandOnNamedDatums();
    frame.SetSettings(util.settings);
    return dropped.empty() ? S_OK : RDxFragment::DeleteNodes(dropped);
  }

  // Writes what the record gives; a refusal is said of `argument`, the caller's name for the
  // definition that the record was read from.
  HRESULT WriteFeature(DUx3daToleranceFeature& feature, const KxToleranceFeatureRecord& record,
                       std::wstring_view argument) const {
    // Clients count feature types from kFirstFeatureType, while the feature stores them from 0, so
    // the first type plus 2 is stored as 2. The subtraction is done in long long so that a very
    // low input gives a negative code to refuse, not an overflow.
    const long long code =
        static_cast<long long>(record.featureType) - KxToleranceFeatureRecord::kFirstFeatureType;
    KX_REQUIRE(code >= 0 && code <= DUx3daToleranceFeature::kLastFeatureType,
               KxRefuseArgument(E_INVALIDARG, L"FeatureType", KxArgumentFault::kUnknownCode));
    const int type = static_cast<int>(code);
    for (const RDxConstraint* child : record.children) {
      KX_REQUIRE(child && !child->IsDeleted(),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
      KX_REQUIRE(Owns(*child),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
      // Keeps the tree free of loops: the feature itself, its parent or anything above that cannot
      // become its child.
      KX_REQUIRE(!IsAncestor(*child, feature),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                  L"children that do not hold the feature"));
      KX_REQUIRE((KxIsA<DUx3DAnnotation, DUx3daDatumCollector, DUx3daToleranceFeature>(child)),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                  L"annotations, datums and tolerance features"));
    }
    RDxFragment& fragment = *feature.GetFragment();
    RDxNodes doomed;
    // What follows the old faces is listed now, while the feature still names them, and deleted at
    // the end, when it holds the new ones.
    for (RDxNode* face : feature.GetFaceNodes()) {
      DUx3daAppendFollower(face, doomed);
    }
    std::vector<RDxNode*> faces;
    for (const MIxENTITY& face : record.faces) {
      KX_REQUIRE(face.Kind() == MIxKind::kFace,
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"faces"));
      // The feature holds a node that stands for the face, not the face itself. No node means that
      // the face can no longer be found, which is told as gone.
      RDxNode* helper = RDxGeometryOf<RDxFaceId, RDxFace>(fragment, face);
      KX_REQUIRE(helper, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
      faces.push_back(helper);
    }
    feature.SetFeatureType(type);
    feature.SetClientId(record.clientId);
    feature.SetFaceNodes(faces);
    feature.SetChildren(record.children);
    // Each datum child keeps the datum feature that it has, or gets one.
    std::vector<DUx3daDatumFeature*> kept;
    const std::vector<DUx3daDatumFeature*> had = feature.GetDatumFeatures();
    for (const RDxConstraint* child : record.children) {
      const auto* datum = KxMetaCast<DUx3daDatumCollector>(child);
      if (!datum) {
        continue;
      }
      // Datums are matched by the identity of their name state and not by the label's text, so a
      // renamed datum still finds its datum feature.
      const auto found = std::ranges::find_if(had, [&](const DUx3daDatumFeature* made) {
        return made->GetNameState() == datum->GetNameState();
      });
      if (found != had.end()) {
        kept.push_back(*found);
        continue;
      }
      auto* made = fragment.Create<DUx3daDatumFeature>();
      made->SetName(fragment.NextName(L"Datum Feature"));
      made->SetNameState(datum->GetNameState());
      made->SetToleranceFeature(&feature);
      kept.push_back(made);
    }
    // Datum features whose datum is no longer a child are dropped. If the feature had A and B and
    // the record now has B and C, the one for B is kept, one is made for C, and the one for A is
    // deleted.
    for (DUx3daDatumFeature* made : had) {
      if (std::ranges::find(kept, made) == kept.end()) {
        doomed.push_back(made);
      }
    }
    // The kept list replaces the old one before the deletion, so the feature does not refer to a
    // deleted datum feature.
    feature.SetDatumFeatures(kept);
    return doomed.empty() ? S_OK : RDxFragment::DeleteNodes(doomed);
  }

  // Whether the constraint is the feature or one of its parents: it would hold itself.
  static bool IsAncestor(const RDxConstraint& constraint, const DUx3daToleranceFeature& feature) {
    // The climb starts at the feature itself, so a feature counts as its own ancestor. It ends at
    // the top parent, which it can reach only because loops are refused when children are set.
    for (const DUx3daToleranceFeature* at = &feature; at; at = at->GetParent()) {
      if (at == &constraint) {
        return true;
      }
    }
    return false;
  }

  // Each field is overwritten from the record and nothing is merged, so a caller that changes one
  // value must fill in the others. The callers run CheckFrameDatums first, as nothing is checked
  // here.
  static void WriteFrame(DUx3daDRF& frame, const KxDatumReferenceFrameRecord& record) {
    frame.SetFeatures(record.features);
    frame.SetModifiers(record.modifiers);
    frame.SetMatrix(record.matrix);
    frame.SetLabel(record.label);
    frame.SetClientId(record.clientId);
  }

  const RSeDatabase& database_;
};

}  // namespace gdt_service

namespace gdt_service {

// The drafting standard gives frames a style of their own, with the leaders of its notes.
HRESULT SeedFrameStyle(KxDocumentContent& content) {
  RDxFragment* fragment = content.root ? content.root->GetFragment() : nullptr;
  KX_REQUIRE(fragment, E_FAIL);
  const IKxAnnotationService* annotations = content.annotationService.get();
  DUxStandardStyle* standard = annotations ? annotations->GetCurrentStandard() : nullptr;
  // A document without a current standard is not an error: it gets no frame style, and seeding
  // goes on.
  if (!standard) {
    return S_OK;
  }
  // The default entry may be of another type, in which case the cast gives null and the frame
  // style is made without the notes' text and leader styles.
  const auto* notes =
      KxMetaCast<DUxTextAndLeaderStyle>(standard->ObjectDefaultsEntry("LeaderText"));
  auto* style = fragment->Create<DUxFeatureControlFrameStyle>(
      notes ? notes->GetTextStyle() : nullptr, notes ? notes->GetLeaderStyle() : nullptr);
  style->SetName(L"Feature Control Frame");
  standard->SetObjectDefault(kFeatureControlFrameStyleKind, style);
  return S_OK;
}

}  // namespace gdt_service

// Other kinds of document succeed without getting the service, so code that asks for it must
// expect it to be absent there. The annotation service must already be in the content, or the
// frame style is skipped.
HRESULT KxSeedGdt(KxDocumentType type, KxDocumentContent& content) {
  if (type != KxDocumentType::kPart && type != KxDocumentType::kAssembly) {
    return S_OK;
  }
  KX_TRY(gdt_service::SeedFrameStyle(content));
  // Identifiers' letters are drawn as notes' texts are, at the same height.
  RDxFragment* fragment = content.root ? content.root->GetFragment() : nullptr;
  // The text style is changed only where a DatumId dimension style exists; a document without one
  // is still seeded.
  if (DUxDimensionStyle* identifiers =
          fragment ? DUxDimensionStyleOf(*fragment, L"DatumId") : nullptr) {
    auto* text = fragment->Create<DUxTextStyle>(L"Arial", gdt_service::kIdentifierTextSize);
    text->SetName(L"Datum Identifier Text");
    identifiers->SetTextStyle(text);
  }
  // Registered last, so a failure to seed the frame style leaves the document without the service.
  // The service keeps a reference to this database and not a copy.
  content.database.Interfaces().Add<IKxGdtService>(
      std::make_shared<gdt_service::GdtService>(content.database));
  return S_OK;
}
