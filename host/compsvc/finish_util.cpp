#include "compsvc/finish_util.h"

#include "paramcore/attribute.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

namespace {

// Tells what a finish parameter stands for.
class CMxFinishParameterAttribute : public RDxAttribute {
  RSE_OBJECT(CMxFinishParameterAttribute, RDxAttribute);

  explicit CMxFinishParameterAttribute(CMxFinishParameterType type) : type_(type) {}
  CMxFinishParameterType GetType() const { return type_; }

 private:
  const CMxFinishParameterType type_;
};

RSE_DEFINE_OBJECT(CMxFinishParameterAttribute);

}  // namespace

namespace CMxFinishUtil {

HRESULT PublishParameter(RDxScalar& parameter, CMxFinishParameterType type,
                         const std::wstring& name) {
  parameter.AddAttribute<CMxFinishParameterAttribute>(type);
  parameter.GetFragment()->Unlist(parameter);
  return parameter.Publish(RDxParameterRole::kFinish, name);
}

bool IsFinishParameter(const RDxScalar& parameter) {
  return parameter.GetRole() == RDxParameterRole::kFinish;
}

CMxFinishParameterType GetParameterType(const RDxScalar& parameter) {
  const auto* attribute = KxFindAttribute<CMxFinishParameterAttribute>(&parameter);
  return attribute ? attribute->GetType() : CMxFinishParameterType::kNone;
}

RDxScalars GetFinishParameters(const RDxFragment& fragment) {
  return RDxParamUtil::GetParametersOfRole(fragment, {RDxParameterRole::kFinish});
}

}  // namespace CMxFinishUtil
