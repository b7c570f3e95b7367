#include "parameters/tables/derived_table.h"

#include "apikit/argument_refusal.h"
#include "apikit/file_references.h"
#include "apikit/keys.h"
#include "compmodel/derived_components.h"
#include "components/derived/derived_part_components.h"
#include "idl/collections.h"
#include "idl/parameters/collections.h"
#include "objpaths/pathed_object.h"
#include "parameters/collections/collection.h"
#include "parameters/services.h"
#include "parameters/tables/source_parameters.h"

namespace {

// The copies that one table brings.
class CKxDerivedParameters final
    : public CKxParametersCollection<DerivedParameters, DerivedParameter,
                                     kDerivedParametersObject> {
 public:
  explicit CKxDerivedParameters(CKxDerivedParameterTable& table) : CKxParametersCollection(table) {}

 private:
  HRESULT ListItems(Entries& parameters) override {
    RDxDirectedConstraint* constraint = nullptr;
    KX_TRY(OwnerAs<CKxDerivedParameterTable>().GetNode(constraint));
    parameters = RDxDerivedPartUtil::GetDerivedParameters(*constraint);
    return S_OK;
  }
};

}  // namespace

HRESULT CKxDerivedParameterTable::InternalQueryInterface(REFIID iid, void** result) {
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxAutomation::InternalQueryInterface(iid, result);
}

// A derived component has the same node, so the pick and the key say which side is meant.
HRESULT CKxDerivedParameterTable::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  RDxDirectedConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  *result = FBxPathedObject(RDxFBxObject(constraint, kDerivedParameterTableObject));
  return S_OK;
}

HRESULT CKxDerivedParameterTable::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* node = nullptr;
  KX_TRY(BeginKey(size, bytes, node));
  return KxRSe::MakeKey(*node, size, bytes, KxRSe::KeyKind::kDerivedParameterTable);
}

HRESULT CKxDerivedParameterTable::FindCopier(RDxDerivedParameterCopier*& copier) const {
  copier = NodeAs<RDxDerivedParameterCopier>();
  return NodeRef().HasTarget() ? S_OK : KxFailGone();
}

HRESULT CKxDerivedParameterTable::get_Parent(IDispatch** parent) {
  return KxGetTableParent(*Factory(), parent);
}

HRESULT CKxDerivedParameterTable::get_CompanionObject(IUnknown** result) {
  return KxGetCompanionAs(*this, kDerivedParameterTableObject, result);
}

HRESULT CKxDerivedParameterTable::get_DerivedParameters(DerivedParameters** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxHandOut(parameters_.GetOrCreate<CKxDerivedParameters>(*this), result);
}

HRESULT CKxDerivedParameterTable::get_FromComponent(VARIANT_BOOL* fromComponent) {
  KX_CLEAR_OUT(fromComponent);
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(FindCopier(copier));
  return KxGetFlag(!copier, fromComponent);
}

// A table of a derived part names the component; one that brings parameters alone names none.
HRESULT CKxDerivedParameterTable::get_DerivedComponent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(FindCopier(copier));
  KX_REQUIRE(!copier, S_OK);
  RDxDerivedPart* derived = RDxKxUtil::GetDerivedPartOfCopier(*NodeAs<RDxNode>());
  const CComPtr<CKxDerivedPartComponents> components =
      Factory() ? KxGetDerivedPartComponents(*Factory()) : nullptr;
  KX_REQUIRE(derived && components, E_FAIL);
  return components->GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedParameterTable::get_ReferencedFileDescriptor(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(FindCopier(copier));
  const auto* constraint = NodeAs<RDxDerivedCopier>();
  KX_REQUIRE(constraint, KxFailGone());
  return KxFileRefUtil::FileRefPvtFactory(constraint->GetSourcePath(), KX_IID_AND_OUT(result));
}

// For a copier only.
HRESULT CKxDerivedParameterTable::get_CopiedParameters(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(FindCopier(copier));
  KX_REQUIRE(copier, S_FALSE);

  KxObjectList objects;
  for (RDxScalar* source : copier->GetParameters()) {
    KX_TRY(KxGetForeignParameterObject(*source, KX_IID_AND_OUT(&objects.emplace_back())));
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedParameterTable::SetCopiedParameters(IUnknown* parameters) {
  KX_REQUIRE(parameters, KxRefuseArgument(E_INVALIDARG, L"parameters", KxArgumentFault::kNotGiven));
  RDxDerivedParameterCopier* copier = nullptr;
  IKxParameterFactory::SourceParameters sources;
  KX_TRY(GetNode(copier));
  const std::wstring path = copier->GetSourcePath();
  KX_TRY(KxGetEnumeratedParameters(parameters, sources));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::UpdateDerivedParameterCopier,
                                *copier, path, sources);
}

HRESULT CKxDerivedParameterTable::UpdateCopier(BSTR fileName, VARIANT parameters) {
  KX_REQUIRE(!BstrView(fileName).empty(),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  RDxDerivedParameterCopier* copier = nullptr;
  IKxParameterFactory::SourceParameters sources;
  KX_TRY(GetNode(copier));
  KX_TRY(KxGetObjectsFromCollectionArg(parameters, sources));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::UpdateDerivedParameterCopier,
                                *copier, KxServiceText(fileName), sources);
}

HRESULT CKxDerivedParameterTable::RunCopierCommand() {
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(GetNode(copier));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::DerivedParameterCopierCommand,
                                *copier);
}
