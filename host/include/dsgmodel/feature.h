#pragma once

// How to write a kind of feature. One header names its template and its states, for the host and
// the library alike:
//
//   struct RDxGroove {
//     static constexpr UTxGUID g_guid = KxGuid("...");
//     static constexpr RDxTemplate kTemplate = {g_guid, L"Groove", kGrooveFeatureObject};
//     static constexpr RDxStateSlot<RDxProfile> kProfile = {1};
//     static constexpr RDxStateSlot<bool> kReversed = {3};
//     static constexpr RDxStateSlot<RDxReal> kDepth = {4};
//   };
//
//   return fragment.Transact(L"Groove", [&] {
//     feature = fragment.Create<RDxFeature>(RDxGroove::kTemplate);  // Named, and in the browser.
//     feature->SetState(RDxGroove::kProfile, profile);
//     feature->SetValue(RDxGroove::kReversed, false);
//     KX_TRY(feature->SetParameter(RDxGroove::kDepth, depth, RDxUnitKind::kLength));
//     return feature->SetOperation(kCutOperation);
//   });
//
// Such a feature keeps its inputs and shapes nothing. One that can make the shape of the body that
// it starts derives from RDxFeature, and its Compute adds `GetStartedBody()->SetShape`; its
// `MakeToolShape` gives that solid, so that a join or a cut by it is measured as well.
//
// Two kinds of nothing are told apart. What no modeler could make of its inputs (a profile that
// bounds nothing, no height, an axis through the profile) is said by `WhyNothingIsMade`: the
// feature's compute fails, so it falls sick, or the edit of its own that led there is refused. What
// this modeler does not shape (a taper, a thin wall, a fillet) is no failure: `MakeToolShape` gives
// nothing, the feature stays healthy and its body is not measured.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geomlib/point.h"
#include "idl/features/codes.h"
#include "modelquery/shape.h"
#include "paramcore/instance.h"
#include "paramcore/parameters/param_util.h"

class RDxBody;

using RDxBodies = std::vector<RDxBody*>;

// What a feature leaves of the shape of a body that it affects: the shape that it had before,
// another one, or a shape that this modeler cannot tell, so that the body's mass cannot be
// measured.
class KX_HOST_API RDxShapeAfter {
 public:
  static RDxShapeAfter Unknown() { return RDxShapeAfter(false); }
  static RDxShapeAfter Unchanged() { return RDxShapeAfter(true); }
  // Unknown when there is no shape.
  static RDxShapeAfter Made(std::optional<MIxShape> shape) {
    RDxShapeAfter after(shape.has_value());
    after.made_ = std::move(shape);
    return after;
  }

  // The shape before and this solid, which lies apart from it, side by side as one
  // (`MIxShape::JoinedApart`): left to the reader to join, so that a shape that it made already
  // and holds alone takes the solid in place rather than being copied.
  static RDxShapeAfter JoinedApart(MIxShape solid) {
    RDxShapeAfter after(true);
    after.joined_ = std::move(solid);
    return after;
  }

  bool IsKnown() const { return known_; }
  // Empty when the shape is as it was, or unknown, or joined.
  std::optional<MIxShape>& GetMade() { return made_; }
  // Empty unless the shape before is joined to it.
  std::optional<MIxShape>& GetJoined() { return joined_; }

 private:
  explicit RDxShapeAfter(bool known) : known_(known) {}

  bool known_;
  std::optional<MIxShape> made_;
  std::optional<MIxShape> joined_;
};

// What a feature does to the bodies of its part.
enum class RDxOperationEnum { kNewBody = 1, kCut, kJoin, kIntersect, kSurface };

// A modelling operation. It either starts a body, which then depends on it, or affects bodies that
// are there, on which it depends. So it may stand on the faces of a body that it affects.
class KX_HOST_API RDxFeature : public RDxInstance {
  RSE_OBJECT(RDxFeature, RDxInstance);

  using RDxInstance::RDxInstance;

  // Changes the parameter at the slot, or makes one there that is shown as a dimension.
  // E_INVALIDARG for an input that is no measure of that kind, or for a length that no feature
  // can be made of (RefuseUnmeasurableLength).
  HRESULT SetParameter(RDxStateSlot<RDxReal> slot, const RDxParameterInput& input,
                       RDxUnitKind kind);
  // E_INVALIDARG for a length that is not 0 and beyond the sizes that a measure holds, refused
  // where it is given, so that the refusal names the argument that gave it (", 1e+31 cm, is not
  // 0 and not ..."), not the parameter that would hold it; S_OK for any other parameter.
  static HRESULT RefuseUnmeasurableLength(const RDxReal& parameter);
  // The points between which the dimension of one of its parameters is drawn. Unless the kind knows
  // better, a length is laid out from the origin along the X axis, and all else stands there.
  virtual std::vector<ZmGePoint3d> LocateDimension(const RDxReal& parameter) const;

  // Starts, keeps or gives up a body of its own, as the operation needs; a join starts one when
  // there is no solid before it. Given no bodies, it keeps those that it affects, or else takes the
  // last solid before it. E_INVALIDARG for an unknown code; E_FAIL when there is nothing to cut.
  HRESULT SetOperation(LONG code, std::span<RDxBody* const> bodies = {});
  // Missing for a kind that has no choice of operation.
  const std::optional<RDxOperationEnum>& GetOperation() const { return *operation_; }

  // For kinds without an operation. It keeps a body of that sort that it has started already.
  HRESULT StartBody(bool solid);
  // E_FAIL for a feature that starts a body; E_INVALIDARG for a body that does not come before it.
  HRESULT SetAffectedBodies(std::span<RDxBody* const> bodies);

  RDxBody* GetStartedBody() const;
  RDxBodies GetAffectedBodies() const;
  // Whether the body is one of those, found without listing them.
  bool Affects(const RDxBody& body) const;
  // The solid before it that its inputs lie on: the body of the first face, edge or vertex that
  // they name, or null.
  RDxBody* GetSolidUnderInputs() const;
  // The started body or the affected ones, and the first of them or null.
  RDxBodies GetOutputBodies() const;
  RDxBody* GetOutputBody() const;
  bool IsSurfaceFeature() const;

  // The solid that it makes of its own, as it would start a body with it; nothing for a kind, or
  // for inputs, beyond what this modeler can measure. A join or a cut by it is measured from it.
  virtual std::optional<MIxShape> MakeToolShape() const;

  // Why its inputs make no result at all, shaped here or not, in words for the client whose edit
  // it refuses ("its thickness is not greater than 0"); empty where they make one. A kind without
  // a class of its own is answered by the rows of the tables of making checks, of part kinds
  // (dsgmodel/features/making_checks.h) and of sheet-metal kinds; without one, they do.
  // It is the kind's one check: its compute asks it, so its making, its own edits and what a
  // parameter, a sketch edit or a deletion brings are judged alike.
  virtual std::wstring WhyNothingIsMade() const;
  // Before the kind's check, the rule that every kind shares: no length of it that is not 0 lies
  // beyond the sizes that a measure holds (`MIxIsMeasurableLength`).
  std::wstring WhyItMakesNothing() const;
  bool CanBeMade() const { return WhyItMakesNothing().empty(); }
  // E_INVALIDARG with those words as the reason where they make nothing, of the feature by its
  // shown name: an edit of its own that asks it is refused, and rolled back.
  HRESULT RefuseWhatMakesNothing() const;
  // The name that users see for it: what a sheet-metal feature generates (its plate, bend or
  // corner) goes by the name of the feature that made it, and a feature without a name of its
  // own that another owns by the owner's.
  std::wstring GetShownName() const;

  // What it leaves of a body that it affects, given the shape that the body has before it. Unless
  // the kind knows better: a join of that one body, or a cut, by a tool solid that lies apart from
  // it gives the two side by side, or the body as it was; all else is unknown.
  virtual RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const;

  // Whether it adds to the shape of a body that it affects entities that stand for what this
  // modeler cannot make: a kind that does says so, and adds them to the shape that it is given.
  virtual bool AddsPlaceholders() const { return false; }
  virtual void AddPlaceholders(MIxShape&) const {}

  bool IsAdaptive() const { return *adaptive_; }
  void SetAdaptive(bool adaptive) { adaptive_.Set(adaptive); }

 protected:
  // Also fails once all the bodies that it affected are gone, and with E_INVALIDARG for inputs
  // that make nothing (see `WhyNothingIsMade`), with its words as the reason.
  HRESULT Compute() override;
  void OnCreated() override;
  void OnDeleting() override;
  void OnStateDropped(const RDxNode& state) override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;
  // Whether what places it reaches the solid, where its inputs name nothing that lies on one:
  // a kind that can tell, as a hole by its centres and its axis, says so. False by default.
  virtual bool Reaches(const RDxBody& /*solid*/) const { return false; }
  // The bodies whose shape shows it (see `RDxBody::IsShownInShape`).
  RDxNodes GetShowingNodes() const override;

 private:
  bool CanAffect(const RDxBody* body) const;
  RDxBodies ChooseBodies() const;
  HRESULT GiveUpStartedBody();
  void Affect(const RDxBodies& bodies);

  RSeField<std::optional<RDxOperationEnum>> operation_{this};
  RSeField<RDxBodies> affected_{this};
  RSeField<bool> adaptive_{this};
};

// Shows a feature that has no place in the browser, and gives it its name there.
class KX_HOST_API RDxBaseSolidCollector : public RDxNode {
  RSE_OBJECT(RDxBaseSolidCollector, RDxNode);
};
