/*
 * Implements what single kinds of parameters do differently from their shared base. Table and
 * derived parameters find their parent table through the hub class, and a derived one also finds
 * its source. The setters of a finish parameter first ask what the parameter means to its feature
 * and then go on to the shared setters.
 */
#include "parameters/parameter/kinds.h"

#include "apikit/argument_refusal.h"
#include "apikit/companion_service.h"
#include "compmodel/derived_components.h"
#include "compsvc/finish_util.h"
#include "objpaths/pathed_object.h"
#include "paramcore/parameters/external_folder.h"
#include "parameters/parameters.h"
#include "partmodel/derived_parameters.h"

// A companion that was made while this was a parameter of another kind is filed anew.
HRESULT CKxModelParameter::get_CompanionObject(IUnknown** result) {
  KX_CLEAR_OUT(result);
  IKxCompanionService* service = nullptr;
  FBxPathedObject pathed;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetCompanionService, service));
  KX_TRY(GetPathedObject(&pathed));
  // Reference, table and user parameters file their companions under the user type, so one made
  // before a conversion would be there. The type must change before the base class looks for the
  // companion, and a failure ends the call.
  KX_TRY(service->ChangeCompanionType(pathed, kUserParameterObject, kModelParameterObject));
  return KxParameter::get_CompanionObject(result);
}

HRESULT CKxTableParameter::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  // The parent is the table of the external folder that contains this parameter, not the hub that
  // owns the object.
  return CKxParameters::GetOrCreateParameterTable(
      *Factory(), RDxExternalParamMgr::FindFolderContaining(*parameter), KX_IID_AND_OUT(parent));
}

HRESULT CKxTableParameter::get_DrivenBy(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxFragment* root = nullptr;
  // A document whose root fragment cannot be had reports that failure first. Otherwise the answer
  // is that the property is not implemented, with the result left cleared.
  KX_TRY(Factory()->GetRootFragment(root));
  return KxNotImplemented();
}

HRESULT CKxDerivedParameter::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetNode(parameter));
  // The constraint that copies the parameter in from its source identifies the derived table.
  return CKxParameters::GetOrCreateDerivedTable(
      *Factory(), RDxDerivedPartUtil::GetDerivedParameterConstraint(*parameter),
      KX_IID_AND_OUT(parent));
}

HRESULT CKxDerivedParameter::get_SourceParameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  RDxComplexTemplate* component = nullptr;
  KX_TRY(GetNode(parameter));
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  const RDxDirectedConstraint* copier =
      RDxDerivedPartUtil::GetDerivedParameterConstraint(*parameter);
  // A derived parameter without its copying constraint is an error, whereas a suppressed link
  // below is a normal state that gives S_FALSE and no object.
  KX_REQUIRE(copier, E_FAIL);
  // A suppressed link names no source until it is live again.
  const RDxDerivedPart* derived = RDxKxUtil::GetDerivedPartOfCopier(*copier);
  // A copier that belongs to no derived part has no link to suppress, so the search for the source
  // goes on.
  KX_REQUIRE(!derived || !derived->IsLinkSuppressed(), S_FALSE);

  RDxScalar* source = RDxDerivedPartUtil::GetParameterFromSourceComponent(*parameter);
  // The source belongs to another document, so its object is not requested through this document's
  // factory. If no source is found, the call still succeeds with a cleared result.
  return source ? KxGetForeignParameterObject(*source, KX_IID_AND_OUT(result)) : S_OK;
}

// The description and the thickness take new values; other finish parameters answer
// E_ACCESSDENIED.
HRESULT CKxFinishParameter::AllowsValueEdits() const {
  using enum CMxFinishParameterType;
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  const CMxFinishParameterType type = CMxFinishUtil::GetParameterType(*parameter);
  return type == kDescription || type == kThickness ? S_OK : E_ACCESSDENIED;
}

// Narrower than AllowsValueEdits: the description takes a new value, but the thickness alone takes
// edits of model value type, precision, display format and tolerance.
HRESULT CKxFinishParameter::AllowsFormatEdits() const {
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  const CMxFinishParameterType type = CMxFinishUtil::GetParameterType(*parameter);
  return type == CMxFinishParameterType::kThickness ? S_OK : E_ACCESSDENIED;
}

HRESULT CKxFinishParameter::put_Expression(BSTR expression) {
  // The null test comes first, so a missing expression gives E_INVALIDARG even for a parameter
  // that takes no value edits.
  KX_REQUIRE(expression, KxRefuseArgument(E_INVALIDARG, L"Expression", KxArgumentFault::kNotGiven));
  KX_TRY(AllowsValueEdits());
  return SetExpression(expression);
}

HRESULT CKxFinishParameter::put_NominalValue(double value) {
  KX_TRY(AllowsValueEdits());
  return SetNominalValue(value);
}

HRESULT CKxFinishParameter::put_Value(VARIANT value) {
  KX_TRY(AllowsValueEdits());
  return SetValueVariant(value);
}

HRESULT CKxFinishParameter::put_ModelValueType(ModelValueTypeEnum type) {
  KX_TRY(AllowsFormatEdits());
  return SetModelValueType(type);
}

HRESULT CKxFinishParameter::put_Precision(LONG precision) {
  KX_TRY(AllowsFormatEdits());
  return SetPrecision(precision);
}

HRESULT CKxFinishParameter::put_DisplayFormat(ParameterDisplayFormatEnum format) {
  KX_TRY(AllowsFormatEdits());
  return SetDisplayFormat(format);
}

HRESULT CKxFinishParameter::put_ToleranceValue(BSTR text) {
  // Passing this check is not enough: SetToleranceValue goes on to ask about kToleranceValue,
  // which the finish row in kind.cpp lists as refused.
  KX_TRY(AllowsFormatEdits());
  return SetToleranceValue(text);
}
