/*
 * Carries out edits and queries on an assembly's constraints, joints, patterns, work features and
 * mirrors. Many members pass straight to the operations of their area; the constraint edits done
 * here first refuse a deleted constraint, then make their change inside a transaction. New
 * patterns and joint records go into the fragment of the root that the service was built on, while
 * edits of an existing object are given that object itself. KxSeedAssembly attaches the service to
 * the content of assembly documents.
 */
#include "asmmodel/assembly_service.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "asmmodel/constraint_operations.h"
#include "asmmodel/drive/drive_service.h"
#include "asmmodel/joints/joint_operations.h"
#include "asmmodel/mirror_data.h"
#include "asmmodel/occurrence_visibility.h"
#include "asmmodel/patterns/pattern_operations.h"
#include "asmmodel/seed.h"
#include "dsgmodel/occurrence_path.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "worksvc/work_feature_service.h"

namespace {

// The assembly service of a host whose components are rigid: all their objects move alike.
class AssemblyService final : public IKxAssemblyService {
 public:
  // The work feature service and the root are kept as references, so both must outlive this
  // object. The drive service is made from the same root.
  AssemblyService(IKxWorkFeatureService& workFeatures, RDxComplexTemplate& root)
      : workFeatures_(workFeatures), root_(root), drives_(KxMakeDriveService(root)) {}

  HRESULT GetOccurrenceTransform(const RSeIDed&, const FBxPath& path,
                                 ZmGeMatrix3d& transform) override {
    // The object asked about plays no part: the path alone settles the net transform.
    return RDxOccurrenceUtil::GetNetTransform(path, transform);
  }

  HRESULT SetWorkFeatureGrounded(RDxGeometry3& feature, bool grounded) override {
    return workFeatures_.SetState(feature, RDxWorkFlag::kGrounded, grounded);
  }

  HRESULT ToggleConstruction(RDxGeometry3& feature) override {
    // Reads the present state and asks for its opposite, so two successful calls bring back the
    // first state.
    return workFeatures_.SetConstruction(feature, !feature.IsConstructionWorkFeature());
  }

  HRESULT GetWorkFeatureVisible(const RDxGeometry3& feature, const FBxPath& path,
                                bool& visible) override {
    return KxGetOccurrenceVisibility(feature, path, visible);
  }

  HRESULT SetWorkFeatureVisible(RDxGeometry3& feature, const FBxPath& path, bool visible) override {
    // Without a path the feature's own state changes, and the argument is negated because the flag
    // says hidden: visible = true clears kHidden. With a path the change is made for the feature
    // as seen through that occurrence.
    return path.IsNull() ? workFeatures_.SetState(feature, RDxWorkFlag::kHidden, !visible)
                         : KxSetOccurrenceVisibility(feature, path, visible);
  }

  HRESULT GetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool& visible) override {
    return KxGetOccurrenceVisibility(sketch, path, visible);
  }

  HRESULT SetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool visible) override {
    // Unlike a work feature, a sketch takes this route even when the path is null; its own state
    // is not set here.
    return KxSetOccurrenceVisibility(sketch, path, visible);
  }

  HRESULT DefineConstraint(RDxAssembly& assembly, const KxConstraintRecord& record,
                           RDxAssyConstraint*& constraint) override {
    return KxConstraintOperations::Define(assembly, record, constraint);
  }

  HRESULT DeleteConstraint(RDxAssyConstraint& constraint) override {
    // Deleting twice is a failure: the second call answers E_FAIL and does not reach Delete.
    return constraint.IsDeleted() ? E_FAIL : constraint.Delete();
  }

  HRESULT RenameConstraint(RDxAssyConstraint& constraint, const std::wstring& name) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    // An empty name is refused before the transaction opens, so a refusal leaves no step behind.
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
    return constraint.Transact(L"Rename", [&] {
      constraint.SetName(name);
      // The mark changes in the same step as the name, so undoing a rename brings back the old
      // name together with its default standing.
      constraint.SetDefaultNamed(false);
    });
  }

  HRESULT SuppressConstraint(RDxAssyConstraint& constraint, bool suppressed) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    // Asking for the state that the constraint already has succeeds without a transaction, so it
    // adds no step to undo and repositions no joint.
    if (constraint.IsSuppressed() == suppressed)
      return S_OK;
    return constraint.Transact(suppressed ? L"Suppress" : L"Unsuppress", [&] {
      constraint.SetSuppressed(suppressed);
      // A joint brought back moves its occurrence as any edit of it does.
      if (auto* joint = KxMetaCast<RDxAssyJoint>(&constraint); joint && !suppressed)
        joint->Reposition();
    });
  }

  HRESULT SetConstraintLimitFlags(RDxAssyConstraint& constraint, bool extra, bool lower,
                                  bool upper) override {
    return KxConstraintOperations::SetLimitFlags(constraint, extra, lower, upper);
  }

  HRESULT GetConstraintServiceFlag(const RDxAssyConstraint& constraint, bool& flag) override {
    // The flag is written only when the constraint is live; on E_FAIL the caller's variable keeps
    // what it held.
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    flag = constraint.GetServiceFlag();
    return S_OK;
  }

  HRESULT SetConstraintServiceFlag(RDxAssyConstraint& constraint, bool flag) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    return constraint.Transact(L"Service Flag", [&] { constraint.SetServiceFlag(flag); });
  }

  HRESULT GetOperandPathedObject(const RDxAssyConstraint& constraint, int operand,
                                 FBxPathedObject& entity) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    // A negative operand cast to size_t would become a huge index, so it is turned into null here
    // instead. An operand of -1 therefore ends in E_INVALIDARG, the same answer as for an index at
    // which GetOperand finds nothing.
    const RDxAssyConstraintOperand* side =
        operand < 0 ? nullptr : constraint.GetOperand(static_cast<std::size_t>(operand));
    KX_REQUIRE(side, E_INVALIDARG);
    entity = side->entity;
    return S_OK;
  }

  HRESULT GetEntityKind(const FBxPathedObject& entity, KxConstraintEntityKind& kind) override {
    return KxConstraintOperations::GetEntityKind(entity, kind);
  }

  HRESULT GetJointOriginPathedObject(const RDxAssyConstraint& constraint, int index, int selector,
                                     FBxPathedObject& object) override {
    const auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    // The cast doubles as the check of kind: a constraint that is not a joint gives null and is
    // refused before index and selector are looked at.
    KX_REQUIRE(joint, E_INVALIDARG);
    return KxGetJointOriginObject(*joint, index, selector, object);
  }

  HRESULT ApplyJointRecord(KxJointRecord& record) override {
    // The record is passed on by writable reference, so the caller must expect that it can come
    // back changed.
    return KxApplyJointRecord(*root_.GetFragment(), record);
  }

  HRESULT EditJointValues(RDxAssyConstraint& constraint, const KxJointValuesEdit& edit) override {
    auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    // A constraint of another kind has no joint values, so it is refused before the edit is looked
    // at.
    KX_REQUIRE(joint, E_INVALIDARG);
    return KxEditJointValues(*joint, edit);
  }

  IKxDriveService& Drives() override { return *drives_; }
  HRESULT CreateCircularPattern(const KxCircularOccurrencePatternRecord& record,
                                RDxComponentPattern*& pattern) override {
    // The root's fragment is read anew on each creation and dereferenced unchecked, so the root
    // must have one whenever a pattern is made.
    return KxPatternOperations::CreateCircular(*root_.GetFragment(), record, pattern);
  }

  HRESULT CreateRectangularPattern(const KxRectangularOccurrencePatternRecord& record,
                                   RDxComponentPattern*& pattern) override {
    return KxPatternOperations::CreateRectangular(*root_.GetFragment(), record, pattern);
  }

  HRESULT CreateFeatureBasedPattern(const std::vector<FBxPathedObject>& components,
                                    const FBxPathedObject& feature,
                                    RDxComponentPattern*& pattern) override {
    return KxPatternOperations::CreateFeatureBased(*root_.GetFragment(), components, feature,
                                                   pattern);
  }

  HRESULT RedefineCircularPattern(RDxComponentPattern& pattern,
                                  const KxCircularOccurrencePatternRecord& record) override {
    // Redefining needs no fragment from the root, as the pattern to change is already given.
    return KxPatternOperations::RedefineCircular(pattern, record);
  }

  HRESULT RedefineRectangularPattern(RDxComponentPattern& pattern,
                                     const KxRectangularOccurrencePatternRecord& record) override {
    return KxPatternOperations::RedefineRectangular(pattern, record);
  }

  HRESULT SetPatternComponents(RDxComponentPattern& pattern,
                               const std::vector<FBxPathedObject>& components) override {
    return KxPatternOperations::SetComponents(pattern, components);
  }

  HRESULT SetPatternFeature(RDxComponentPattern& pattern, const FBxPathedObject& feature) override {
    return KxPatternOperations::SetFeature(pattern, feature);
  }

  HRESULT RenamePattern(RDxComponentPattern& pattern, const std::wstring& name) override {
    return KxPatternOperations::Rename(pattern, name);
  }

  HRESULT GetPatternPathState(const FBxPathedObject& pattern, bool& state) override {
    return KxPatternOperations::GetPathState(pattern, state);
  }

  HRESULT SetPatternPathState(const FBxPathedObject& pattern, bool state) override {
    return KxPatternOperations::SetPathState(pattern, state);
  }

  HRESULT DeletePattern(RDxComponentPattern& pattern) override {
    return KxPatternOperations::Delete(pattern);
  }

  HRESULT SuppressPattern(RDxComponentPattern& pattern, bool suppress, bool) override {
    // The last argument of the interface has no effect here: only `suppress` decides what happens.
    return KxPatternOperations::Suppress(pattern, suppress);
  }

  HRESULT SetElementIndependent(RDxComponentPattern&, RDxComponentPatternElement& element,
                                bool independent) override {
    // The element is enough to act on, so the pattern argument goes unused, here and in
    // SetElementSuppressed.
    return KxPatternOperations::SetIndependent(element, independent);
  }

  HRESULT SetElementSuppressed(RDxComponentPattern&, RDxComponentPatternElement& element,
                               bool suppressed) override {
    return KxPatternOperations::SetSuppressed(element, suppressed);
  }

  HRESULT GetMirrorData(RDxComponentPattern& pattern,
                        std::shared_ptr<KxMirrorData>& data) override {
    auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern);
    // A pattern that is no mirror and a mirror that is deleted both answer E_FAIL, and `data` is
    // left as it was.
    KX_REQUIRE(mirror && !mirror->IsDeleted(), E_FAIL);
    // This data starts from an existing mirror, while NewMirrorData starts from none. Both kinds
    // are given the same KxMirrorIds, so data made by one service draws on one common object.
    data = std::make_shared<KxMirrorData>(mirrorIds_, *mirror);
    return S_OK;
  }

  HRESULT NewMirrorData(std::shared_ptr<KxMirrorData>& data) override {
    data = std::make_shared<KxMirrorData>(mirrorIds_);
    return S_OK;
  }

  HRESULT CanMirror(const FBxPathedObject& component, const FBxPathedObject& plane,
                    bool& can) override {
    // That a component cannot be mirrored is an answer and no failure: `can` is then false and the
    // call still succeeds.
    can = KxMirrorData::CanMirror(component, plane);
    return S_OK;
  }

 private:
  IKxWorkFeatureService& workFeatures_;
  RDxComplexTemplate& root_;
  std::unique_ptr<IKxDriveService> drives_;
  // Held by shared pointer, so that mirror data handed out can go on holding the ids after the
  // service is destroyed.
  const std::shared_ptr<KxMirrorIds> mirrorIds_ = std::make_shared<KxMirrorIds>();
};

}  // namespace

// Document types other than assemblies get S_OK with their content untouched, so a caller need not
// choose by type. For an assembly, the work feature service and the root must be in the content
// already, because both are dereferenced here.
HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kAssembly) {
    // The new service refers to the two objects without owning them, so they must not be replaced
    // in the content while it is in use.
    content.assemblyService =
        std::make_shared<AssemblyService>(*content.workFeatureService, *content.root);
    content.constraintEditService = KxMakeConstraintEditService();
  }
  return S_OK;
}
