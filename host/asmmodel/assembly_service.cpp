#include "asmmodel/assembly_service.h"

#include "apikit/early_return.h"
#include "asmmodel/joints/joint_operations.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

#include "asmmodel/occurrence_visibility.h"
#include "asmmodel/seed.h"
#include "dsgmodel/occurrence_path.h"
#include "worksvc/work_feature_service.h"

namespace {

// The assembly service of a host whose components are rigid: all their objects move alike.
class AssemblyService final : public IKxAssemblyService {
 public:
  AssemblyService(IKxWorkFeatureService& workFeatures, RDxComplexTemplate& root)
      : workFeatures_(workFeatures), root_(root) {}

  HRESULT GetOccurrenceTransform(const RSeIDed&, const FBxPath& path,
                                 ZmGeMatrix3d& transform) override {
    return RDxOccurrenceUtil::GetNetTransform(path, transform);
  }

  HRESULT SetWorkFeatureGrounded(RDxGeometry3& feature, bool grounded) override {
    return workFeatures_.SetState(feature, RDxWorkFlag::kGrounded, grounded);
  }

  HRESULT ToggleConstruction(RDxGeometry3& feature) override {
    return workFeatures_.SetConstruction(feature, !feature.IsConstructionWorkFeature());
  }

  HRESULT GetWorkFeatureVisible(const RDxGeometry3& feature, const FBxPath& path,
                                bool& visible) override {
    return KxGetOccurrenceVisibility(feature, path, visible);
  }

  HRESULT SetWorkFeatureVisible(RDxGeometry3& feature, const FBxPath& path, bool visible) override {
    return path.IsNull() ? workFeatures_.SetState(feature, RDxWorkFlag::kHidden, !visible)
                         : KxSetOccurrenceVisibility(feature, path, visible);
  }

  HRESULT GetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool& visible) override {
    return KxGetOccurrenceVisibility(sketch, path, visible);
  }

  HRESULT SetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool visible) override {
    return KxSetOccurrenceVisibility(sketch, path, visible);
  }

  HRESULT DeleteConstraint(RDxAssyConstraint& constraint) override { return constraint.Delete(); }

  HRESULT RenameConstraint(RDxAssyConstraint& constraint, const std::wstring& name) override {
    KX_REQUIRE(!name.empty(), E_INVALIDARG);
    return constraint.Transact(L"Rename", [&] {
      constraint.SetName(name);
      return S_OK;
    });
  }

  HRESULT SuppressConstraint(RDxAssyConstraint& constraint, bool suppressed) override {
    return constraint.Transact(suppressed ? L"Suppress" : L"Unsuppress", [&] {
      constraint.SetSuppressed(suppressed);
      if (auto* joint = KxMetaCast<RDxAssyJoint>(&constraint); joint && !suppressed)
        joint->Reposition();
      return S_OK;
    });
  }

  HRESULT GetConstraintServiceFlag(const RDxAssyConstraint& constraint, bool& flag) override {
    const auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    KX_REQUIRE(joint, E_INVALIDARG);
    flag = joint->GetServiceFlag();
    return S_OK;
  }

  HRESULT SetConstraintServiceFlag(RDxAssyConstraint& constraint, bool flag) override {
    auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    KX_REQUIRE(joint, E_INVALIDARG);
    return joint->Transact(L"Service Flag", [&] {
      joint->SetServiceFlag(flag);
      return S_OK;
    });
  }

  HRESULT GetJointOriginPathedObject(const RDxAssyConstraint& constraint, int index, int selector,
                                     FBxPathedObject& object) override {
    const auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    KX_REQUIRE(joint, E_INVALIDARG);
    return KxGetJointOriginObject(*joint, index, selector, object);
  }

  HRESULT ApplyJointRecord(KxJointRecord& record) override {
    return KxApplyJointRecord(*root_.GetFragment(), record);
  }

  HRESULT EditJointValues(RDxAssyConstraint& constraint, const KxJointValuesEdit& edit) override {
    auto* joint = KxMetaCast<RDxAssyJoint>(&constraint);
    KX_REQUIRE(joint, E_INVALIDARG);
    return KxEditJointValues(*joint, edit);
  }

 private:
  IKxWorkFeatureService& workFeatures_;
  RDxComplexTemplate& root_;
};

}  // namespace

HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kAssembly) {
    content.assemblyService =
        std::make_shared<AssemblyService>(*content.workFeatureService, *content.root);
  }
  return S_OK;
}
