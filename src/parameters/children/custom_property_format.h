/*
 * Gives clients the export format of a parameter as separate properties, though the format is read
 * and written as a whole. The three Show properties differ just in the member that they pass to
 * GetSwitch and SetSwitch; the others translate codes or units on the way.
 */
#pragma once

#include "idl/parameters/custom_property_format.h"
#include "paramcore/parameters/attributes.h"
#include "parameters/children/child.h"

// How an exported number is written as a property of its document. It fails while the parameter is
// not exported.
class CKxCustomPropertyFormat final
    : public KxParameterChild<CustomPropertyFormat, kCustomPropertyFormatObject> {
 public:
  using KxParameterChild::KxParameterChild;

  HRESULT get_PropertyType(CustomPropertyTypeEnum* type) override;
  HRESULT put_PropertyType(CustomPropertyTypeEnum type) override;
  HRESULT get_Units(BSTR* unit) override;
  HRESULT put_Units(VARIANT unit) override;
  // Which codes can come back depends on the parameter's measure and on the display in its format.
  HRESULT get_Precision(CustomPropertyPrecisionEnum* precision) override;
  // The code also chooses the display, so changing the precision can switch from decimals to
  // fractions.
  HRESULT put_Precision(CustomPropertyPrecisionEnum precision) override;

  HRESULT get_ShowLeadingZeros(VARIANT_BOOL* show) override {
    return GetSwitch(&RDxExportFormat::withLeadingZeros, show);
  }
  HRESULT put_ShowLeadingZeros(VARIANT_BOOL show) override {
    return SetSwitch(&RDxExportFormat::withLeadingZeros, show);
  }
  HRESULT get_ShowTrailingZeros(VARIANT_BOOL* show) override {
    return GetSwitch(&RDxExportFormat::withTrailingZeros, show);
  }
  HRESULT put_ShowTrailingZeros(VARIANT_BOOL show) override {
    return SetSwitch(&RDxExportFormat::withTrailingZeros, show);
  }
  HRESULT get_ShowUnitsString(VARIANT_BOOL* show) override {
    return GetSwitch(&RDxExportFormat::withUnit, show);
  }
  HRESULT put_ShowUnitsString(VARIANT_BOOL show) override {
    return SetSwitch(&RDxExportFormat::withUnit, show);
  }

 private:
  // The parameter, and a copy of its format.
  struct Export {
    // Null until Read has set it; Write dereferences it without a test.
    RDxReal* parameter = nullptr;
    // Changes made here reach the parameter only through Write.
    RDxExportFormat format;
  };

  HRESULT Read(Export& current) const;
  HRESULT Write(const Export& changed);
  HRESULT GetSwitch(bool RDxExportFormat::*option, VARIANT_BOOL* on) const;
  HRESULT SetSwitch(bool RDxExportFormat::*option, VARIANT_BOOL on);
};
