#include "asmmodel/assembly_service.h"

#include "asmmodel/seed.h"
#include "dsgmodel/occurrence_path.h"

namespace {

// The assembly service of a host whose components are rigid: all their objects move alike.
class AssemblyService final : public IKxAssemblyService {
 public:
  HRESULT GetOccurrenceTransform(const RSeIDed&, const FBxPath& path,
                                 ZmGeMatrix3d& transform) override {
    return RDxOccurrenceUtil::GetNetTransform(path, transform);
  }
};

}  // namespace

HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kAssembly) {
    content.assemblyService = std::make_shared<AssemblyService>();
  }
  return S_OK;
}
