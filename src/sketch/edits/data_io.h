#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/sketch/data_io.h"

// Writes its sketch to a file, and tells which formats there are.
class CKxSketchDataIO final : public KxAutomation<XObjectSupport, DataIO> {
 public:
  using KxAutomation::KxAutomation;

  HRESULT WriteToFile(BSTR format, BSTR fileName) override;
  HRESULT Reserved1() override { return KxNotImplemented(); }
  HRESULT Reserved2() override { return KxNotImplemented(); }
  HRESULT Reserved3() override { return KxNotImplemented(); }
  HRESULT GetWriteFormats(SAFEARRAY** names, SAFEARRAY** flags) override;
  HRESULT GetReadFormats(SAFEARRAY** names, SAFEARRAY** flags) override;
};
