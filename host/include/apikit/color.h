#pragma once

#include "apikit/color_record.h"
#include "apikit/host_object.h"
#include "idl/color.h"

// A colour as clients see it.
class KX_HOST_API CKxColor final : public KxHostObject<Color> {
 public:
  explicit CKxColor(const GKxColor& record, ColorSourceTypeEnum source = kExplicitColorSource);

  HRESULT get_Red(BYTE* red) override;
  HRESULT get_Green(BYTE* green) override;
  HRESULT get_Blue(BYTE* blue) override;
  HRESULT GetColor(BYTE* red, BYTE* green, BYTE* blue) override;
  HRESULT SetColor(BYTE red, BYTE green, BYTE blue) override;
  HRESULT get_Opacity(double* opacity) override;
  HRESULT put_Opacity(double opacity) override;
  HRESULT get_ColorSourceType(ColorSourceTypeEnum* source) override;
  HRESULT put_ColorSourceType(ColorSourceTypeEnum source) override;

 private:
  BYTE red_;
  BYTE green_;
  BYTE blue_;
  double opacity_;
  ColorSourceTypeEnum source_;
};
