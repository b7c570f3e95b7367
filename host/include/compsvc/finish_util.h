#pragma once

#include "paramcore/parameters/scalar.h"

// What a parameter of a finish feature stands for, which decides how far it can be edited.
enum class CMxFinishParameterType { kNone = 0, kArea = 1, kDescription = 2, kThickness = 3 };

namespace CMxFinishUtil {

// Makes an internal scalar a finish parameter. These are not among their fragment's nodes.
KX_HOST_API HRESULT PublishParameter(RDxScalar& parameter, CMxFinishParameterType type,
                                     const std::wstring& name = {});

KX_HOST_API bool IsFinishParameter(const RDxScalar& parameter);
KX_HOST_API CMxFinishParameterType GetParameterType(const RDxScalar& parameter);
KX_HOST_API RDxScalars GetFinishParameters(const RDxFragment& fragment);

}  // namespace CMxFinishUtil
