#include "compmodel/occurrence_pattern_service.h"

#include "apikit/early_return.h"
#include "asmmodel/assembly_service.h"
#include "asmmodel/patterns/pattern_operations.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "paramcore/node.h"

namespace {

class OccurrencePatternService final : public IKxOccurrencePatternService {
 public:
  explicit OccurrencePatternService(RSeDatabase& database) : database_(database) {}

  HRESULT SetObjectVisible(const FBxPathedObject& object, bool visible) override {
    auto* node = KxMetaCast<RDxNode>(object.StoredObject());
    KX_REQUIRE(node && !node->IsDeleted(), E_INVALIDARG);
    // The node is the document's own, or one that the document sees through its occurrences.
    KX_REQUIRE(node->Database() == &database_ || object.Path().Start() == &database_, E_INVALIDARG);
    if (node->IsSceneVisible() == visible) {
      return S_OK;
    }
    return node->Transact(L"Visibility", [&] { node->SetSceneVisible(visible); });
  }

  HRESULT SetConstraintOffset(RDxAssyConstraint& constraint,
                              const std::wstring& expression) override {
    KX_REQUIRE(constraint.Database() == &database_, E_INVALIDARG);
    return KxSetConstraintValue(constraint, expression);
  }

  HRESULT DeleteObjects(const std::vector<RDxNode*>& nodes) override {
    KX_REQUIRE(!nodes.empty(), E_INVALIDARG);
    for (const RDxNode* node : nodes) {
      KX_REQUIRE(node && !node->IsDeleted() && node->Database() == &database_, E_INVALIDARG);
    }
    return RDxFragment::DeleteNodes(nodes);
  }

  HRESULT SetPatternCount(RDxComponentPattern& pattern, const std::wstring& expression,
                          int code) override {
    KX_REQUIRE(pattern.Database() == &database_, E_INVALIDARG);
    return KxPatternOperations::SetCount(pattern, expression, code);
  }

 private:
  RSeDatabase& database_;
};

}  // namespace

std::shared_ptr<IKxOccurrencePatternService> KxMakeOccurrencePatternService(RSeDatabase& database) {
  return std::make_shared<OccurrencePatternService>(database);
}
