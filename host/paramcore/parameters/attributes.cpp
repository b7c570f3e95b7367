/*
 * Defines the attribute types, and works out the format in which a real parameter is exported:
 * that of its own export attribute if it has one, otherwise its unit with the general and angular
 * display precisions of the document.
 */
#include "paramcore/parameters/attributes.h"

#include "paramcore/parameters/param_util.h"

RSE_DEFINE_OBJECT(RDxStringAttribute);
RSE_DEFINE_OBJECT(RDxRealCommentAttribute);
RSE_DEFINE_OBJECT(RDxTableDrivenAttribute);
RSE_DEFINE_OBJECT(RDxDimFormatOverrideAttr);
RSE_DEFINE_OBJECT(RDxFormatExportParamAttribute);

RDxExportFormat RDxFormatExportParamAttribute::FormatOf(const RDxReal& parameter) {
  if (const auto* attribute = KxFindAttribute<RDxFormatExportParamAttribute>(&parameter)) {
    return attribute->GetFormat();
  }
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(parameter.GetFragment());
  return {.unit = parameter.GetUnitType().Text(),
          .generalPrecision = context.DisplaySettings().generalPrecision,
          .angularPrecision = context.DisplaySettings().angularPrecision};
}
