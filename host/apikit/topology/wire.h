/*
 * Wraps one wire, moved in at construction and held const, so the getters answer from the same
 * wire throughout the object's life.
 */
#pragma once

#include <utility>

#include "apikit/host_object.h"
#include "idl/wires.h"
#include "modelquery/wire.h"

// A wire as clients see it.
class CKxWire final : public KxHostObject<Wire> {
 public:
  explicit CKxWire(MIxWire wire) : wire_(std::move(wire)) {}

  HRESULT get_Closed(VARIANT_BOOL* closed) override;
  HRESULT get_Length(double* length) override;
  HRESULT get_Curves(ObjectsEnumerator** curves) override;

 private:
  const MIxWire wire_;
};
