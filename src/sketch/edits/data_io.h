#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/sketch/data_io.h"

// Writes its sketch to a file, and tells which formats there are.
class CKxSketchDataIO final : public KxAutomation<XObjectSupport, DataIO> {
 public:
  using KxAutomation::KxAutomation;

  KX_MEMBERS(DataIO);
};
