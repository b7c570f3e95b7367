#include "workfeatures/definitions/input_definition.h"

#include <algorithm>
#include <array>

#include "core/factory/private_factory.h"
#include "dsgmodel/work/constraint_group.h"
#include "workfeatures/base/listing.h"

HRESULT CKxInputDefBase::GetInput(KxInputRole role, Out out) {
  KX_CLEAR_OUT(out.result);
  const auto* input = std::ranges::find(Kind().inputs, role, &KxDefinitionInput::role);
  KX_REQUIRE(input != std::end(Kind().inputs), E_FAIL);
  return Read(*input, out);
}

HRESULT CKxInputDefBase::Read(const KxDefinitionInput& input, Out out) {
  RDxNode* source = nullptr;
  KX_TRY(GetSource(source));
  const auto pick = KxIsA<RDxWorkFeatureConstraint3Group>(source) ? input.ofGroup : input.ofNode;
  RDxNode* picked = pick ? pick(*source) : nullptr;
  KX_REQUIRE(picked, E_FAIL);

  // The inputs of a derived feature are in the document that it was copied from.
  CComPtr<CCalvoraPvtFactory> factory;
  KX_TRY(KxGetFactoryOfNode(*picked, factory));
  CComPtr<IDispatch> object;
  const HRESULT resolved = input.resolve(*factory, *picked, &object);
  return resolved == S_OK ? KxHandOut(object, out.iid, out.result) : resolved;
}

// A plane hands out what it could read before a failure; an axis or a point, all or nothing.
HRESULT CKxInputDefBase::ReadAll(std::initializer_list<Out> outs) {
  std::array<CComPtr<IUnknown>, KxDefinitionKind::kMostInputs> objects;
  HRESULT outcome = S_OK;
  for (std::size_t index = 0; index < outs.size() && SUCCEEDED(outcome); ++index) {
    Out held = &objects[index];
    held.iid = outs.begin()[index].iid;
    outcome = Read(Kind().inputs[index], held);
  }
  RDxPlane* plane = nullptr;
  KX_REQUIRE(SUCCEEDED(outcome) || SUCCEEDED(GetFeature(plane)), outcome);
  for (std::size_t index = 0; index < outs.size(); ++index) {
    *outs.begin()[index].result = objects[index].Detach();
  }
  return FAILED(outcome) ? outcome : S_OK;
}
