#pragma once

#include <string_view>
#include <vector>

#include "compmodel/component_pattern.h"
#include "core/child.h"
#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "idl/assembly/patterns.h"
#include "idl/assembly/patterns_serve.h"

class CKxOccurrencePatterns;
class CKxOccurrencePatternElements;
class IKxAssemblyService;

// The occurrences that a client gives a pattern as `argument`, refused with E_INVALIDARG that says
// why.
HRESULT KxReadPatternComponents(ObjectCollection* components, std::wstring_view argument,
                                std::vector<FBxPathedObject>& objects);

// What every occurrence pattern is, whatever its kind. CKxOccurrencePatternOf puts its members
// on the kind's interfaces. It keeps nothing of the pattern: every member reads the model, and
// every edit goes to the assembly service.
class CKxOccurrencePatternBase : public KxNodeObject {
 public:
  CKxOccurrencePatternBase(CKxOccurrencePatterns& owner, RDxComponentPattern& pattern,
                           IKxComponentOccurrence* occurrence);
  ~CKxOccurrencePatternBase() override;

  HRESULT get_Parent(IDispatch** result);
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_PathState(VARIANT_BOOL* state);
  HRESULT put_PathState(VARIANT_BOOL state);
  HRESULT get_HealthStatus(LONG* status);
  HRESULT get_OccurrencePatternElements(OccurrencePatternElements** result);
  HRESULT get_ParentComponents(ObjectCollection** result);
  HRESULT Delete();
  HRESULT get_IsNested(VARIANT_BOOL* nested);
  HRESULT get_ParentOccurrencePatternElement(OccurrencePatternElement** result);
  HRESULT get_SuppressionState(LONG* state);
  HRESULT Suppress(VARIANT_BOOL option);
  HRESULT Unsuppress();
  // Filed under the type of the pattern base, whatever the kind.
  HRESULT get_CompanionObject(Companion** result);

  // E_FAIL once the pattern is gone.
  HRESULT GetPattern(RDxComponentPattern*& pattern) const { return GetNode(pattern); }
  HRESULT GetAssemblyService(IKxAssemblyService*& service) const;
  CKxOccurrencePatterns& Owner() const;
  // The pattern and its copy node of one kind; E_FAIL for a pattern that is gone or of another
  // kind.
  template <class Copy>
  HRESULT GetPatternCopy(RDxComponentPattern*& pattern, Copy*& copy) const {
    copy = nullptr;
    KX_TRY(GetPattern(pattern));
    copy = KxMetaCast<Copy>(pattern->GetCopy());
    return copy ? S_OK : E_FAIL;
  }
  // The elements collection, made on first request.
  CComPtr<CKxOccurrencePatternElements> Elements();

  // The occurrence of an instance of the pattern's assembly, as this object sees it.
  HRESULT GetOccurrenceOf(const RDxComponentInstance& instance, IUnknown** result);
  // The occurrences of the pattern's parents, as the assembly sees them, to redefine it.
  HRESULT GetParentsAsPathedObjects(std::vector<FBxPathedObject>& components) const;
  // A direction of the pattern's record as this object sees it, and as a client's object.
  HRESULT GetDirectionObject(const RDxDirection& direction, IDispatch** result);
  // An object of the pattern's record, as this object sees it.
  HRESULT GetObjectSeenHere(const FBxPathedObject& object, IDispatch** result);
  // The parameter of a value of the pattern, as a client's Parameter.
  HRESULT GetParameterObject(const RDxReal* parameter, Parameter** result);
  // The pathed object of an argument that must lie in the pattern's own document.
  HRESULT GetEntityOfPatternDocument(IUnknown* entity, std::wstring_view property,
                                     FBxPathedObject& pathed);

 private:
  KxChild<CKxOccurrencePatternElements> elements_;
};

// One kind of occurrence pattern, whose shared members CKxOccurrencePatternBase serves.
template <class Plain, class Proxy, LONG kPlainType, LONG kProxyType>
class CKxOccurrencePatternOf : public KxServe<OccurrencePattern, CKxOccurrencePatternBase,
                                              KxTwin<CKxOccurrencePatternBase, Plain, Proxy>> {
  using Served = KxServe<OccurrencePattern, CKxOccurrencePatternBase,
                         KxTwin<CKxOccurrencePatternBase, Plain, Proxy>>;

 public:
  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kProxyType : kPlainType; }

 protected:
  // Also answers `OccurrencePattern`, whose members open every kind's interface.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (iid == IidOf<OccurrencePattern>())
      return Served::InternalQueryInterface(IidOf<IDispatch>(), result);
    return Served::InternalQueryInterface(iid, result);
  }
};
