#pragma once

#include <cstdint>

#include "core/cache.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/features/patterns/elements.h"

class CKxFeaturePatternElements;
class CKxPartFeatureBase;
class RDxPattern;

// One occurrence of a pattern of features, by its number: 1 is the seed, the rest its copies. It
// stands for the pattern's own node, and its pick names the occurrence by that number.
class CKxFeaturePatternElement final
    : public KxTwin<KxNodeObject, FeaturePatternElement, FeaturePatternElementProxy> {
 public:
  CKxFeaturePatternElement(CKxFeaturePatternElements& owner, std::uint32_t occurrence);

  LONG TypeCode() const override {
    return InContext() ? kFeaturePatternElementProxyObject : kFeaturePatternElementObject;
  }

  HRESULT GetPathedObject(FBxPathedObject* result) override;

  KX_MEMBERS(FeaturePatternElementProxy);

 protected:
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  CKxPartFeatureBase& Feature() const;
  HRESULT GetPattern(RDxPattern*& pattern) const;
  // The pick of this occurrence, seen directly.
  HRESULT GetOwnPick(FBxPathedObject& pick) const;

  const std::uint32_t occurrence_;
};

// The occurrences of a pattern feature, the first included, in the order of their numbers.
class CKxFeaturePatternElements final : public KxAutomation<KxObject, FeaturePatternElements> {
 public:
  explicit CKxFeaturePatternElements(CKxPartFeatureBase& feature);

  LONG TypeCode() const override { return kFeaturePatternElementsObject; }

  CKxPartFeatureBase& Feature() const;

  KX_MEMBERS(FeaturePatternElements);

 private:
  HRESULT GetCount(std::size_t& count) const;
  HRESULT GetElement(std::uint32_t occurrence, FeaturePatternElement** result);

  // Elements share the feature's occurrence, so the number alone tells them apart.
  KxCache<std::uint32_t, CKxFeaturePatternElement> elements_;
};
