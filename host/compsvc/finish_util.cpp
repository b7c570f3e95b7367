#include "compsvc/finish_util.h"

#include "objstore/database.h"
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

namespace {

// Whether the finish environment of a document is on; a document without one has it on.
class CMxFinishEnvironment {
 public:
  static constexpr UTxGUID kId = KxGuid("A4C2E1F7-5B3D-4E9A-8C60-2D7F19B4E3A8");

  bool enabled = true;
};

}  // namespace

namespace CMxFinishUtil {

bool IsEnvEnabled(RSeDatabase& document) {
  const auto* environment = document.Interfaces().Find<CMxFinishEnvironment>();
  return !environment || environment->enabled;
}

void SetEnvEnabled(RSeDatabase& document, bool enabled) {
  auto* environment = document.Interfaces().Find<CMxFinishEnvironment>();
  if (!environment) {
    auto made = std::make_shared<CMxFinishEnvironment>();
    environment = made.get();
    document.Interfaces().Add<CMxFinishEnvironment>(std::move(made));
  }
  environment->enabled = enabled;
}

std::wstring TypeEnumToStr(EFinishType type) {
  switch (type) {
    case EFinishType::kMaterialCoating:
      return L"MaterialCoating";
    case EFinishType::kHeatTreatment:
      return L"HeatTreatment";
    case EFinishType::kSurfaceTexture:
      return L"SurfaceTexture";
    case EFinishType::kPaintColor:
      return L"PaintColor";
    case EFinishType::kNone:
      break;
  }
  return {};
}

}  // namespace CMxFinishUtil
