#include "asmmodel/assembly_service.h"

#include "asmmodel/occurrence_visibility.h"
#include "asmmodel/seed.h"
#include "dsgmodel/occurrence_path.h"
#include "worksvc/work_feature_service.h"

namespace {

// The assembly service of a host whose components are rigid: all their objects move alike.
class AssemblyService final : public IKxAssemblyService {
 public:
  explicit AssemblyService(IKxWorkFeatureService& workFeatures) : workFeatures_(workFeatures) {}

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

 private:
  IKxWorkFeatureService& workFeatures_;
};

}  // namespace

HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kAssembly) {
    content.assemblyService = std::make_shared<AssemblyService>(*content.workFeatureService);
  }
  return S_OK;
}
