/*
 * Creates, updates and deletes the copier that derives parameters from another open document.
 * Creation calls the update inside its own transaction, so both ways in meet the same checks of
 * the source document and its parameters before CopyParameters runs.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "app/file_names.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/param_util.h"
#include "partmodel/derived_parameters.h"
#include "platform/text.h"

HRESULT KxParameterFactory::AddDerivedParameterCopier(Text path, const SourceParameters& parameters,
                                                      RDxDerivedParameterCopier*& copier) {
  copier = nullptr;
  RDxDerivedParameterCopier* created = nullptr;
  KX_TRY(root_.Transact(L"Derive Parameters", [&] {
    created = root_.Create<RDxDerivedParameterCopier>();
    return UpdateDerivedParameterCopier(*created, path, parameters);
  }));
  // Reached only when the transaction has succeeded; until then the caller's reference is null.
  copier = created;
  return S_OK;
}

HRESULT KxParameterFactory::UpdateDerivedParameterCopier(RDxDerivedParameterCopier& copier,
                                                         Text path,
                                                         const SourceParameters& parameters) {
  const RDxComplexTemplate* document = KxFindRootByFileName(path);
  const RDxFragment* source = document ? document->GetFragment() : nullptr;
  KX_REQUIRE(source, KxFailBecause(E_FAIL, L"fileName names no open document"));
  KX_REQUIRE(source != &root_,
             KxFailBecause(E_FAIL,
                           L"fileName names the document itself, whose parameters it "
                           L"cannot derive"));
  // Allows one copier for each source path. The copier being updated is passed over, since it may
  // keep its path and, when just created, may already be among the nodes.
  for (const auto* other : root_.GetNodes().Items<RDxDerivedParameterCopier>()) {
    KX_REQUIRE(other == &copier || !EqualsIgnoringCase(other->GetSourcePath(), path),
               KxFailBecause(E_FAIL,
                             L"fileName names a document whose parameters are derived "
                             L"already"));
  }
  // No list means all named parameters; a list that is given but empty stays empty.
  const RDxScalars sources = parameters ? *parameters : RDxParamUtil::GetNamedParameters(*source);
  for (const RDxScalar* parameter : sources) {
    // Comparing with what the source finds under that name refuses a parameter of the same name
    // from another document.
    KX_REQUIRE(parameter && RDxParamUtil::FindParameter(*source, parameter->GetName()) == parameter,
               KxRefuseArgument(E_INVALIDARG, L"parameters", KxArgumentFault::kWrongKind,
                                L"named parameters of the document of fileName"));
  }
  return Edit(copier, [&] { return copier.CopyParameters(path, sources); });
}

// The command is deletion, whatever the name suggests.
HRESULT KxParameterFactory::DerivedParameterCopierCommand(RDxDerivedParameterCopier& copier) {
  return Edit(copier, [&] { return copier.Delete(); });
}
