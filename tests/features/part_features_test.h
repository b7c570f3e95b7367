#pragma once

#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "features/feature_test.h"

// A kind that no class of the library serves, made through the host alone.
inline constexpr RDxTemplate kUnservedKind = {KxGuid("5B1E7C3A-94D2-4F60-8A1B-2C3D4E5F6071"),
                                              L"Unserved"};

// A feature test that also makes features of a kind no class serves, and edits features as the
// host's common operations do.
class PartFeaturesTest : public FeatureTest {
 protected:
  RDxFeature* AddUnserved() const { return part_.Create<RDxFeature>(kUnservedKind); }

  IKxCommonFeatureOperations& Common() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Common();
  }

  LONG Count() const { return features_(L"Count").Integer(); }
};
