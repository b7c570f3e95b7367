#pragma once

#include "compmodel/derived_operations.h"
#include "components/base/reference_component.h"
#include "idl/common.h"
#include "platform/atl/com_bstr.h"

class RDxDerivedCollector;
class RDxNode;
class RDxPart;

// Whether a derived part or assembly still follows the document it was made from: not while its
// link is broken or disabled.
bool KxIsLinkedToFile(const RDxDerivedCollector& link);

// The health of a derived part or assembly as its link gives it. A collector whose derived flag is
// 1 answers as a component of no kind would; suppression, and then the stop node, outweigh the
// link.
HealthStatusEnum KxLinkHealthOf(const RDxNode& node, const RDxDerivedCollector& link);

template <class Collector>
HealthStatusEnum KxLinkHealthOf(const Collector& collector) {
  return KxLinkHealthOf(collector, collector);
}

// What a derived part or assembly component answers from its collector's link, alike for both:
// the link and its health, the name, and deletion.
template <class Collector>
class CKxCollectorLinkComponent : public CKxReferenceComponentBase {
 public:
  using CKxReferenceComponentBase::CKxReferenceComponentBase;

  HRESULT get_SuppressLinkToFile(VARIANT_BOOL* suppressed) {
    KX_REQUIRE(suppressed, E_INVALIDARG);
    Collector* derived = nullptr;
    KX_TRY(this->GetNode(derived));
    return KxGetFlag(derived->IsLinkSuppressed(), suppressed);
  }

 protected:
  // The collector, its part and the operations that edit it, for the present call.
  virtual HRESULT GetEditing(Collector*& derived, RDxPart*& part,
                             IKxDerivedComponentOperations*& operations) = 0;

  HRESULT DeleteComponent() override {
    Collector* derived = nullptr;
    RDxPart* part = nullptr;
    IKxDerivedComponentOperations* operations = nullptr;
    KX_TRY(GetEditing(derived, part, operations));
    return operations->DeleteDerivedComponent(*part, *derived);
  }

  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override {
    Collector* derived = nullptr;
    KX_TRY(this->GetNode(derived));
    return KxGetFlag(KxIsLinkedToFile(*derived), linked);
  }

  HRESULT GetName(BSTR* name) override {
    Collector* derived = nullptr;
    KX_TRY(this->GetNode(derived));
    return CopyToBstr(derived->GetName(), name);
  }

  HRESULT GetHealthStatus(LONG* status) override {
    Collector* derived = nullptr;
    KX_TRY(this->GetNode(derived));
    return KxGetValue(LONG{KxLinkHealthOf(*derived)}, status);
  }
};
