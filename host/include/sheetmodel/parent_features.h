#pragma once

#include "dsgmodel/feature.h"
#include "idl/features/sheetmetal/contour_flange.h"
#include "idl/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/flange.h"
#include "idl/features/sheetmetal/lofted_flange.h"
#include "idl/features/sheetmetal/unfold.h"
#include "paramcore/browser_collector.h"
#include "platform/interface_id.h"

// Sheet-metal features that generate features of their own. A getter gives null for one that the
// parent has not generated; a setter also collects it.

// What they have in common.
class KX_HOST_API MBxParentFeature : public RDxBrowserCollector {
  RSE_OBJECT(MBxParentFeature, RDxBrowserCollector);

 protected:
  using Slot = RSeField<RSeRef<RDxFeature>>;

  void Fill(Slot& slot, RDxFeature& feature);
};

// A feature that adds sheet, and joins it to what is there.
class KX_HOST_API MBxBaseFlangeFeature : public MBxParentFeature {
  RSE_OBJECT(MBxBaseFlangeFeature, MBxParentFeature);

  RDxFeature* GetPlate() const { return *plate_; }
  RDxFeature* GetBend() const { return *bend_; }
  RDxFeature* GetCorner() const { return *corner_; }
  void SetPlate(RDxFeature& plate) { Fill(plate_, plate); }
  void SetBend(RDxFeature& bend) { Fill(bend_, bend); }
  void SetCorner(RDxFeature& corner) { Fill(corner_, corner); }

 private:
  Slot plate_{this};
  Slot bend_{this};
  Slot corner_{this};
};

// Flat sheet in the shape of a profile.
class KX_HOST_API MBxFaceFeature : public MBxBaseFlangeFeature {
  RSE_OBJECT(MBxFaceFeature, MBxBaseFlangeFeature);

  static constexpr UTxGUID g_guid = KxGuid("9942BCAA-E36B-4863-80D4-42FCA4AC17C3");

  LONG GetTypeCode() const override { return kFaceFeatureObject; }
};

// Sheet that stands on an edge.
class KX_HOST_API MBxFlangeFeature : public MBxBaseFlangeFeature {
  RSE_OBJECT(MBxFlangeFeature, MBxBaseFlangeFeature);

  static constexpr UTxGUID g_guid = KxGuid("87F9E97D-4EE4-4FDA-9C76-DF3DCC7D7D58");

  LONG GetTypeCode() const override { return kFlangeFeatureObject; }
};

// Sheet that follows an open profile.
class KX_HOST_API MBxContourFlangeFeature : public MBxBaseFlangeFeature {
  RSE_OBJECT(MBxContourFlangeFeature, MBxBaseFlangeFeature);

  static constexpr UTxGUID g_guid = KxGuid("FA2824DB-B8DC-43B8-BCB0-0291A19CB672");

  LONG GetTypeCode() const override { return kContourFlangeFeatureObject; }
};

// Sheet that leads from one profile to another.
class KX_HOST_API MBxLoftedFlangeFeature : public MBxBaseFlangeFeature {
  RSE_OBJECT(MBxLoftedFlangeFeature, MBxBaseFlangeFeature);

  static constexpr UTxGUID g_guid = KxGuid("6A4D2772-2689-46D5-9C98-ECEAC4775654");

  LONG GetTypeCode() const override { return kLoftedFlangeFeatureObject; }

  RDxFeature* GetLoftedFlangeFeature() const { return *loft_; }
  void SetLoftedFlangeFeature(RDxFeature& loft) { Fill(loft_, loft); }

 private:
  Slot loft_{this};
};

// An unfold or a refold.
class KX_HOST_API MBxURBaseFeature : public MBxParentFeature {
  RSE_OBJECT(MBxURBaseFeature, MBxParentFeature);

  RDxFeature* GetFeature() const { return *feature_; }
  void SetFeature(RDxFeature& feature) { Fill(feature_, feature); }

 private:
  Slot feature_{this};
};

// Flattens bends.
class KX_HOST_API MBxUnBendFeature : public MBxURBaseFeature {
  RSE_OBJECT(MBxUnBendFeature, MBxURBaseFeature);

  static constexpr UTxGUID g_guid = KxGuid("8DC1472C-DA36-4952-8731-16EC2508BB2A");

  LONG GetTypeCode() const override { return kUnfoldFeatureObject; }
};

// Restores bends that were flattened.
class KX_HOST_API MBxRefoldFeature : public MBxURBaseFeature {
  RSE_OBJECT(MBxRefoldFeature, MBxURBaseFeature);

  static constexpr UTxGUID g_guid = KxGuid("88633D48-8158-40E6-833A-2285A8750FAC");

  LONG GetTypeCode() const override { return kRefoldFeatureObject; }
};
