/*
 * Describes five kinds of plastic feature as compile-time constants only: each struct ties a GUID
 * to a template that carries that GUID, a display name and a type code, and declares no state
 * slots or functions.
 */
#pragma once

#include "dsgmodel/feature.h"
#include "idl/features/patterns/plastic.h"

// The features of plastic parts. The host's own commands make them; they keep their inputs and
// shape nothing, and clients only read them.

struct PFRDxBoss {
  // Has to stay above `kTemplate`, whose initializer reads it; the structs below depend on the
  // same order.
  static constexpr UTxGUID g_guid = KxGuid("2F6C1B4E-8A3D-4C57-9E21-6B8D0A4F3C15");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Boss", kBossFeatureObject};
};

struct PFRDxGrill {
  static constexpr UTxGUID g_guid = KxGuid("7A1E9C3B-5D24-4F86-B0C7-2E5A8D1F4B69");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Grill", kGrillFeatureObject};
};

struct PFRDxLip {
  static constexpr UTxGUID g_guid = KxGuid("C43D7E1A-9B56-4A28-8F3E-5D1C7B9A2E84");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Lip", kLipFeatureObject};
};

struct PFRDxRest {
  static constexpr UTxGUID g_guid = KxGuid("1B8E5A2D-3C79-4E41-A6D2-9F4B7C0E8A53");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Rest", kRestFeatureObject};
};

struct PFRDxRuleFillet {
  static constexpr UTxGUID g_guid = KxGuid("E5A2C8F1-6D3B-4B97-8C14-3A7E9D2B5F60");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Rule Fillet", kRuleFilletFeatureObject};
};

struct PFRDxSnapFit {
  static constexpr UTxGUID g_guid = KxGuid("94D7B3E6-2A5C-4D18-B9F3-7C6E1A4D8B27");
  // The name is a wide literal with a space, so it differs from the struct's own identifier.
  static constexpr RDxTemplate kTemplate = {g_guid, L"Snap Fit", kSnapFitFeatureObject};
};
