#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "apikit/enum_position.h"
#include "apikit/host_object.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

// How an enumerator copies and destroys one kind of element. The target of a copy is raw memory.
template <class Element>
struct CKxCopy;

template <class Interface>
struct CKxCopyInterface {
  static HRESULT Copy(Interface* source, Interface*& target) {
    return CComPtr<Interface>(source).CopyTo(&target);
  }
  static void Destroy(Interface*& element) {
    CComPtr<Interface>().Attach(std::exchange(element, nullptr));
  }
};

template <>
struct CKxCopy<VARIANT> {
  static HRESULT Copy(const VARIANT& source, VARIANT& target) {
    VariantInit(&target);
    return VariantCopy(&target, const_cast<VARIANT*>(&source));
  }
  static void Destroy(VARIANT& element) { CComVariant().Attach(&element); }
};

template <>
struct CKxCopy<CONNECTDATA> {
  static HRESULT Copy(const CONNECTDATA& source, CONNECTDATA& target) {
    target.dwCookie = source.dwCookie;
    return CKxCopyInterface<IUnknown>::Copy(source.pUnk, target.pUnk);
  }
  static void Destroy(CONNECTDATA& element) { CKxCopyInterface<IUnknown>::Destroy(element.pUnk); }
};

// A standard COM enumerator over its own copy of a sequence, which its clones share.
template <class Enumeration, class Element, class Policy = CKxCopy<Element>>
class CKxEnum final : public KxHostObject<Enumeration> {
  struct Elements;

 public:
  template <class Sequence, class Interface>
  static HRESULT Create(const Sequence& sequence, Interface** result) {
    KX_CLEAR_OUT(result);
    return KxCatchAllocation([&]() -> HRESULT {
      auto elements = std::make_shared<Elements>();
      KX_TRY(elements->Init(sequence));
      return KxCreate<CKxEnum>(result, std::move(elements), KxEnumPosition());
    });
  }

  CKxEnum(std::shared_ptr<const Elements> elements, KxEnumPosition position)
      : elements_(std::move(elements)), position_(position) {}

  HRESULT Next(ULONG wanted, Element* targets, ULONG* fetched) override {
    KX_REQUIRE(targets && (fetched || wanted == 1), E_POINTER);
    const ULONG count = position_.Available(wanted, elements_->copies.size());
    const HRESULT copied = CopyNext(count, targets);
    if (fetched) {
      *fetched = SUCCEEDED(copied) ? count : 0;
    }
    KX_TRY(copied);
    return count == wanted ? S_OK : S_FALSE;
  }

  HRESULT Skip(ULONG count) override { return position_.Skip(count, elements_->copies.size()); }

  HRESULT Reset() override { return position_.Reset(); }

  HRESULT Clone(Enumeration** result) override {
    KX_REQUIRE(result, E_POINTER);
    return KxCreate<CKxEnum>(result, elements_, position_);
  }

 private:
  struct Elements {
    ~Elements() { Destroy(copies.data(), copies.size()); }

    template <class Sequence>
    HRESULT Init(const Sequence& sequence) {
      copies.reserve(sequence.size());
      for (const Element& source : sequence) {
        Element copy{};
        KX_TRY(Policy::Copy(source, copy));
        copies.push_back(copy);
      }
      return S_OK;
    }

    std::vector<Element> copies;
  };

  static void Destroy(Element* elements, size_t count) {
    std::for_each_n(elements, count, Policy::Destroy);
  }

  // Fills all of the targets or none.
  HRESULT CopyNext(ULONG count, Element* targets) {
    for (ULONG done = 0; done < count; ++done, position_.Advance()) {
      const HRESULT result = Policy::Copy(elements_->copies[position_.Index()], targets[done]);
      if (FAILED(result)) {
        Destroy(targets, done);
        return result;
      }
    }
    return S_OK;
  }

  std::shared_ptr<const Elements> elements_;
  KxEnumPosition position_;
};

using CKxEnumVariant = CKxEnum<IEnumVARIANT, VARIANT>;
