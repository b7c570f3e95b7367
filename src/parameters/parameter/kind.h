#pragma once

#include <span>

#include "idl/parameters/parameter.h"
#include "paramcore/parameters/scalar.h"
#include "platform/atl/com_ptr.h"

class CKxParameters;
class CKxRealParameter;

// The edits that some kind of parameter never takes.
enum class KxParameterEdit {
  kName,
  kComment,
  kValue,
  kUnits,
  kKey,
  kModelFlag,
  kDocumentFlag,
  kToleranceValue,
  kDeletion,
};

// What a kind of parameter answers to an edit that it never takes, whatever the arguments.
struct KxParameterRefusal {
  KxParameterEdit edit;
  HRESULT result;
};

// A row of the table of the six kinds: how its parameters differ from the others.
struct KxParameterKind {
  // S_OK for an edit that this kind takes.
  HRESULT Allows(KxParameterEdit edit) const;

  RDxParameterRole role;
  ParameterTypeEnum parameterType;
  LONG objectType;
  ULONG companionType;
  HRESULT expressionWithoutResult;  // What get_Expression answers to a null pointer.
  std::span<const KxParameterRefusal> refusals;
  CComPtr<CKxRealParameter> (*create)(CKxParameters& hub, RDxScalar& parameter);
};

// For any scalar but an internal one.
const KxParameterKind& KxKindOfParameter(const RDxScalar& parameter);
