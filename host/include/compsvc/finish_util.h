#pragma once

#include <string>

#include "compmodel/finish.h"
#include "paramcore/parameters/scalar.h"

class RSeDatabase;

// What a parameter of a finish feature stands for, which decides how far it can be edited.
enum class CMxFinishParameterType { kNone = 0, kArea = 1, kDescription = 2, kThickness = 3 };

namespace CMxFinishUtil {

// Makes an internal scalar a finish parameter. These are not among their fragment's nodes.
KX_HOST_API HRESULT PublishParameter(RDxScalar& parameter, CMxFinishParameterType type,
                                     const std::wstring& name = {});

KX_HOST_API bool IsFinishParameter(const RDxScalar& parameter);
KX_HOST_API CMxFinishParameterType GetParameterType(const RDxScalar& parameter);
KX_HOST_API RDxScalars GetFinishParameters(const RDxFragment& fragment);

// Whether finishes may be read and edited in the document: the finish environment, which is on
// until it is switched off.
KX_HOST_API bool IsEnvEnabled(RSeDatabase& document);
KX_HOST_API void SetEnvEnabled(RSeDatabase& document, bool enabled);

// The library's text of a type, such as "MaterialCoating"; empty for a type that has no processes.
KX_HOST_API std::wstring TypeEnumToStr(EFinishType type);

}  // namespace CMxFinishUtil
