/*
 * Predicts the shape a combine leaves on its body and words the reason when it makes nothing. The
 * prediction works from the tools' shapes as measured at this feature and answers Unknown when an
 * input is missing, the tools are not kept or the operation is not handled.
 */
#include "dsgmodel/features/patterns/combine/combine.h"

#include "dsgmodel/body.h"
#include "modelquery/apart.h"

RSE_DEFINE_OBJECT(RDxCombine);

std::wstring RDxCombine::WhyNothingIsMade() const {
  const RDxBodyStateSet* tools = GetState(kToolBodies);
  if (tools && tools->GetBodies().empty()) {
    return L"it has no tool body";
  }
  return RDxFeature::WhyNothingIsMade();
}

RDxShapeAfter RDxCombine::GetShapeAfter(const RDxBody&, const MIxShape& before) const {
  const RDxBodyStateSet* tools = GetState(kToolBodies);
  const std::optional<RDxOperationEnum> operation = GetValue(kOperation);
  if (!tools || !operation || !GetValue(kKeepToolBodies).value_or(false)) {
    return RDxShapeAfter::Unknown();
  }
  // These handles must outlive shapes, which keeps only raw pointers obtained from them.
  std::vector<RDxMeasuredShape> measured;
  std::vector<const MIxShape*> shapes = {&before};
  for (const RDxBody* tool : tools->GetBodies()) {
    // A tool as it stands here, whatever later features do to it.
    measured.push_back(tool->GetMeasuredShape(this));
  }
  for (const RDxMeasuredShape& shape : measured) {
    if (!shape.get()) {
      return RDxShapeAfter::Unknown();
    }
    shapes.push_back(shape.get());
  }
  switch (*operation) {
    case RDxOperationEnum::kNewBody:
    case RDxOperationEnum::kJoin:
      return RDxShapeAfter::Made(MIxJoinApart(shapes));
    case RDxOperationEnum::kCut:
      // Tools that lie apart from the body take nothing from it, so only then is a cut's result
      // known here.
      return MIxLieApart(shapes) ? RDxShapeAfter::Unchanged() : RDxShapeAfter::Unknown();
    default:
      return RDxShapeAfter::Unknown();
  }
}
