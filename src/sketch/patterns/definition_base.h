#pragma once

#include <optional>
#include <utility>

#include "apikit/gone.h"
#include "apikit/variant_readers.h"
#include "core/child.h"
#include "core/on_exit.h"
#include "idl/collections.h"
#include "objstore/ref.h"
#include "sketch/patterns/boundary_setting.h"
#include "sketch/patterns/owner.h"

class CKxSketchBase;
class RDx2dSketchPattern;
class RDxGeometry2;
class RDxReal;

// What both kinds of sketch pattern definition share. A transient definition holds every value;
// a live one belongs to a pattern, reads from it what was not written, and edits it on every
// write. CKxSketchPatternDefinition puts the shared members on an interface.
class KxSketchPatternDefinitionBase : public KxObject, public KxBoundarySettingOwner {
 public:
  // A live definition for a pattern, or with none an empty transient one.
  KxSketchPatternDefinitionBase(KxSketchPatternsBase& owner, RDx2dSketchPattern* pattern);

  RDx2dSketchPattern* GetBoundaryPattern() const override;

  bool IsLive() const { return live_; }
  void SetDefer(bool defer) { defer_ = defer; }

  // A VARIANT that holds a value: not empty, null or left out.
  static bool IsWritten(const VARIANT& value);

 protected:
  // What a client writes to both kinds. On a live definition the parent geometry, use boundary
  // and suppression answer only until the next edit, and then the model does again.
  struct Written {
    CComPtr<ObjectCollection> parentGeometry;
    CComVariant firstOption;
    CComVariant secondOption;
    CComVariant useBoundary;
    CComVariant suppressed;
  };

  CKxSketchBase& GetOwnerSketch() const;

  // E_FAIL while the pattern of a live definition is gone, saying whether it is deleted or its
  // document closed.
  template <class Kind>
  HRESULT GetLivePattern(Kind*& pattern) const {
    pattern = KxMetaCast<Kind>(pattern_.GetTarget());
    return pattern ? S_OK : KxFailGoneOf(pattern_);
  }

  // Edits the pattern with the definition as it is now, unless it is transient or deferred.
  HRESULT ApplyIfLive();
  virtual HRESULT Apply(RSeFatTransactedRef& pattern, CKxSketchBase& sketch) = 0;
  virtual void ForgetModelValues() = 0;

  // A flag: the written one, which must be VT_BOOL; else on a live definition the model's; else
  // the default.
  template <class Kind, class Model>
  HRESULT ReadFlag(const CComVariant& written, bool byDefault, Model model, VARIANT_BOOL* value) {
    KX_REQUIRE(value, E_INVALIDARG);
    *value = byDefault ? VARIANT_TRUE : VARIANT_FALSE;
    if (live_ && !IsWritten(written)) {
      Kind* pattern = nullptr;
      KX_TRY(GetLivePattern(pattern));
      return KxGetFlag(model(*pattern), value);
    }
    return ReadWrittenFlag(written, value);
  }
  static HRESULT ReadWrittenFlag(const CComVariant& written, VARIANT_BOOL* value);
  HRESULT WriteFlag(CComVariant& slot, VARIANT_BOOL value);

  // A count, angle or spacing: the written one; else on a live definition its parameter, and
  // `missing` when the pattern has none; else the default.
  HRESULT ReadMeasure(const CComVariant& written, const CComVariant& byDefault,
                      RDxReal* (*model)(const RDx2dSketchPattern&), HRESULT missing,
                      VARIANT* value);
  // A text, a number or a parameter.
  HRESULT WriteMeasure(CComVariant& slot, const VARIANT& value);

  // An entity that a client gave, or that the pattern names.
  static HRESULT HandOutEntity(IDispatch* held, IDispatch** value);
  HRESULT HandOutModelEntity(RDxGeometry2* entity, IDispatch** value);
  HRESULT WriteEntity(CComPtr<IDispatch>& slot, IDispatch* value);

  HRESULT CopyCommonFrom(const VARIANT& value, CComVariant& slot);

  // The members that both interfaces declare.
  HRESULT ReadFirstOption(VARIANT_BOOL* value);
  HRESULT ReadSecondOption(VARIANT_BOOL* value);
  HRESULT ReadParentGeometry(ObjectCollection** value);
  HRESULT WriteParentGeometry(ObjectCollection* value);
  HRESULT ReadUseBoundary(VARIANT_BOOL* value);
  HRESULT ReadSuppressed(SAFEARRAY** value);
  HRESULT WriteSuppressed(SAFEARRAY* value);
  HRESULT ReadBoundarySetting(PatternBoundarySetting** value);
  HRESULT WriteBoundarySetting(PatternBoundarySetting* value);

  Written written_;

 private:
  HRESULT ReadModelSuppression(SAFEARRAY** value) const;

  RSeFatTransactedRef pattern_;
  const bool live_;
  bool defer_ = false;
  KxChild<CKxTransientPatternBoundarySetting> transientBoundary_;
  KxChild<CKxPatternBoundarySetting> liveBoundary_;
};

// Puts the members that both kinds share on the interface of one; `Derived` is the kind's class,
// which says how it copies and applies, and `Own` holds the values of that kind alone.
template <class Interface, class Derived, class Own>
class CKxSketchPatternDefinition : public KxAutomation<KxSketchPatternDefinitionBase, Interface> {
 public:
  using CKxSketchPatternDefinition::KxAutomation::KxAutomation;

  // The pattern's edit from another definition: as it was again, should the copy fail.
  HRESULT EditFrom(Interface& source) {
    KX_TRY(CopyDeferred(source));
    return this->ApplyIfLive();
  }

  HRESULT get_FirstOption(VARIANT_BOOL* value) override { return this->ReadFirstOption(value); }
  HRESULT put_FirstOption(VARIANT_BOOL value) override {
    return this->WriteFlag(this->written_.firstOption, value);
  }
  HRESULT get_SecondOption(VARIANT_BOOL* value) override { return this->ReadSecondOption(value); }
  HRESULT put_SecondOption(VARIANT_BOOL value) override {
    return this->WriteFlag(this->written_.secondOption, value);
  }
  HRESULT get_BoundarySetting(PatternBoundarySetting** value) override {
    return this->ReadBoundarySetting(value);
  }
  HRESULT put_BoundarySetting(PatternBoundarySetting* value) override {
    return this->WriteBoundarySetting(value);
  }
  HRESULT get_ParentGeometry(ObjectCollection** value) override {
    return this->ReadParentGeometry(value);
  }
  HRESULT put_ParentGeometry(ObjectCollection* value) override {
    return this->WriteParentGeometry(value);
  }
  HRESULT get_UseBoundary(VARIANT_BOOL* value) override { return this->ReadUseBoundary(value); }
  HRESULT put_UseBoundary(VARIANT_BOOL value) override {
    return this->WriteFlag(this->written_.useBoundary, value);
  }
  HRESULT get_SuppressedElements(SAFEARRAY** value) override { return this->ReadSuppressed(value); }
  HRESULT put_SuppressedElements(SAFEARRAY* value) override { return this->WriteSuppressed(value); }
  HRESULT get_SuppressedElementsByRef(SAFEARRAY** value) override {
    return this->ReadSuppressed(value);
  }
  HRESULT put_SuppressedElementsByRef(SAFEARRAY** value) override {
    KX_REQUIRE(value, E_INVALIDARG);
    return this->WriteSuppressed(*value);
  }

  HRESULT Copy(Interface** result) override {
    KX_CLEAR_OUT(result);
    const CComPtr<Derived> copy =
        KxNew<Derived>(this->template OwnerAs<KxSketchPatternsBase>(), nullptr);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(Derived::CopyValues(*this, *copy));
    return KxHandOut(copy, result);
  }

 protected:
  Own own_;

 private:
  // Copies without editing the pattern; a copy that fails, or is left by an exception, leaves
  // the values as they were.
  HRESULT CopyDeferred(Interface& source) {
    auto written = this->written_;
    Own own = own_;
    bool copied = false;
    this->SetDefer(true);
    const KxOnExit restore([&] {
      this->SetDefer(false);
      if (!copied) {
        this->written_ = std::move(written);
        own_ = std::move(own);
      }
    });
    KX_TRY(Derived::CopyValues(source, *this));
    copied = true;
    return S_OK;
  }
};
