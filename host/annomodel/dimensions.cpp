#include "annomodel/dimensions.h"

#include "idl/annotations/codes.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(DUxDimensionStyle);
RSE_DEFINE_OBJECT(DUx3DDimension);
RSE_DEFINE_OBJECT(DUx3daLinDim);
RSE_DEFINE_OBJECT(DUx3daAngDim);
RSE_DEFINE_OBJECT(DUx3daRadDim);
RSE_DEFINE_OBJECT(DUx3daDiaDim);

DUxDimensionStyle* DUxDimensionStyleOf(const RDxFragment& fragment, std::wstring_view kindName) {
  for (DUxDimensionStyle* style : fragment.GetNodes().Items<DUxDimensionStyle>()) {
    if (style->GetKindName() == kindName) {
      return style;
    }
  }
  return nullptr;
}

LONG DUx3daLinDim::GetTypeCode() const {
  return kLinearModelDimensionObject;
}

LONG DUx3daAngDim::GetTypeCode() const {
  return kAngularModelDimensionObject;
}

LONG DUx3daRadDim::GetTypeCode() const {
  return kRadiusModelDimensionObject;
}

LONG DUx3daDiaDim::GetTypeCode() const {
  return kDiameterModelDimensionObject;
}
