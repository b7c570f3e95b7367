#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "apikit/enum_position.h"
#include "apikit/host_object.h"
#include "apikit/object_list.h"
#include "platform/atl/com_variant.h"

// An IEnumVARIANT over a collection's entries, listed when it is made, that wraps each entry only
// as it hands it out. A walk that lets go of each object before it asks for the next so keeps one
// alive at a time, however long the list. The entries must stay safe to keep once their objects
// are gone, and `wrap` keeps alive what it needs. Its clones share the list.
template <class Entry>
class CKxWrappingEnum final : public KxHostObject<IEnumVARIANT> {
 public:
  using Wrap = std::function<HRESULT(const Entry& entry, CComPtr<IUnknown>& result)>;

  static HRESULT Create(std::vector<Entry> entries, Wrap wrap, IUnknown** result) {
    KX_CLEAR_OUT(result);
    return KxCatchAllocation([&]() -> HRESULT {
      auto listing = std::make_shared<const Listing>(std::move(entries), std::move(wrap));
      return KxCreate<CKxWrappingEnum>(result, std::move(listing), KxEnumPosition());
    });
  }

  struct Listing {
    std::vector<Entry> entries;
    Wrap wrap;
  };

  CKxWrappingEnum(std::shared_ptr<const Listing> listing, KxEnumPosition position)
      : listing_(std::move(listing)), position_(position) {}

  HRESULT Next(ULONG wanted, VARIANT* targets, ULONG* fetched) override {
    KX_REQUIRE(targets && (fetched || wanted == 1), E_POINTER);
    const ULONG count = position_.Available(wanted, listing_->entries.size());
    const HRESULT made = WrapNext(count, targets);
    if (fetched) {
      *fetched = SUCCEEDED(made) ? count : 0;
    }
    KX_TRY(made);
    return count == wanted ? S_OK : S_FALSE;
  }

  HRESULT Skip(ULONG count) override { return position_.Skip(count, listing_->entries.size()); }

  HRESULT Reset() override { return position_.Reset(); }

  HRESULT Clone(IEnumVARIANT** result) override {
    KX_REQUIRE(result, E_POINTER);
    return KxCreate<CKxWrappingEnum>(result, listing_, position_);
  }

 private:
  // Fills all of the targets or none, and moves on only past what it hands out.
  HRESULT WrapNext(ULONG count, VARIANT* targets) {
    for (ULONG done = 0; done < count; ++done) {
      VariantInit(&targets[done]);
      CComPtr<IUnknown> item;
      HRESULT result = listing_->wrap(listing_->entries[position_.Index() + done], item);
      if (SUCCEEDED(result)) {
        result = KxToVariant(item).Detach(&targets[done]);
      }
      if (FAILED(result)) {
        for (ULONG made = 0; made < done; ++made) {
          CComVariant().Attach(&targets[made]);
        }
        return result;
      }
    }
    for (ULONG done = 0; done < count; ++done) {
      position_.Advance();
    }
    return S_OK;
  }

  std::shared_ptr<const Listing> listing_;
  KxEnumPosition position_;
};
