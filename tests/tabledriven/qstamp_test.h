#pragma once

#include <string>

#include "app/qstamp_builder.h"
#include "idl/tabledriven/qstamp.h"
#include "support/host_test.h"

// A part that qStamps can be placed in. Templates live in the process, so each test registers
// its own files.
class QStampTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
  Late Descriptors() const { return Part()(L"ReferenceComponents")(L"qStampTemplateDescriptors"); }

  static std::wstring GuidText(const UTxGUID& guid) {
    OLECHAR text[40] = {};
    StringFromGUID2(guid.GetGUID(), text, 40);
    return text;
  }
};
