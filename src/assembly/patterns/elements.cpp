/*
 * Serves the elements of one occurrence pattern to automation clients, as a collection and as
 * single objects. An element object holds a 1-based index and no model pointer: members that need
 * the model go through the owning collection to the pattern object and look the element up again
 * on every call. An object therefore survives edits of the pattern, and fails once its index has
 * nothing behind it. The collection counts from the model too, and caches the objects it makes by
 * index. Edits are left to the assembly service.
 */
#include "assembly/patterns/elements.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"
#include "assembly/patterns/patterns.h"
#include "core/arguments/texts.h"
#include "core/enumerators/enum_variant.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "platform/atl/com_bstr.h"

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// Number 3 gives "Element:3". The text lookup in get_Item and the getter get_Name both build names
// here, so a change of format reaches both.
std::wstring NameOf(int number) {
  return L"Element:" + std::to_wstring(number);
}

}  // namespace

CKxOccurrencePatternBase& CKxOccurrencePatternElements::Pattern() const {
  return const_cast<CKxOccurrencePatternElements*>(this)->OwnerAs<CKxOccurrencePatternBase>();
}

// Only index 0 is refused here. The upper bound is left to the caller, or to GetElement when the
// object is used. The new object takes the pattern object's occurrence, so a pattern seen in
// context hands out elements seen in the same context.
HRESULT CKxOccurrencePatternElements::GetOrCreateElement(unsigned index, REFIID iid,
                                                         void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(index != 0, E_INVALIDARG);
  return KxHandOutMade(elements_.GetOrCreate(index, *this, index, Pattern().Occurrence()), iid,
                       result);
}

HRESULT CKxOccurrencePatternElements::get_Parent(OccurrencePattern** result) {
  KX_CLEAR_OUT(result);
  return Pattern().QueryInterface(KX_IID_AND_OUT(result));
}

// Read from the model at each call, so the count follows edits of the pattern while the cache of
// element objects does not affect it.
HRESULT CKxOccurrencePatternElements::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(Pattern().GetPattern(pattern));
  *count = static_cast<LONG>(pattern->GetElements().size());
  return S_OK;
}

HRESULT CKxOccurrencePatternElements::get_Item(VARIANT index, OccurrencePatternElement** result) {
  KX_CLEAR_OUT(result);
  LONG number = 0;
  std::wstring text;
  bool isText = false;
  KX_TRY(KxGetStringOrLong(index, number, text, &isText));
  LONG count = 0;
  KX_TRY(get_Count(&count));
  if (isText) {
    KX_REQUIRE(count >= 1, E_INVALIDARG);
    // Text is matched against the generated names in turn, so "element:2" finds index 2 whatever
    // its case. A text that matches none is E_INVALIDARG.
    for (LONG at = 1; at <= count; ++at) {
      if (EqualIgnoringCase(NameOf(at), text))
        return GetOrCreateElement(static_cast<unsigned>(at), KX_IID_AND_OUT(result));
    }
    return E_INVALIDARG;
  }
  // A negative number would wrap in the cast to unsigned below, -1 becoming 4294967295, so the
  // range has to be tested first.
  KX_TRY(KxRequirePosition(number, static_cast<std::size_t>(count), L"index"));
  return GetOrCreateElement(static_cast<unsigned>(number), KX_IID_AND_OUT(result));
}

// The whole list is built before the enumerator, so it covers the elements counted at this moment.
// One element that cannot be made fails the call, with no shortened enumeration.
HRESULT CKxOccurrencePatternElements::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(get_Count(&count));
  KxObjectList items;
  for (LONG at = 1; at <= count; ++at) {
    CComPtr<OccurrencePatternElement> item;
    KX_TRY(GetOrCreateElement(static_cast<unsigned>(at), KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

CKxOccurrencePatternElement::CKxOccurrencePatternElement(CKxOccurrencePatternElements& owner,
                                                         unsigned index,
                                                         IKxComponentOccurrence* occurrence)
    : KxTwin(owner, occurrence), index_(index) {}

CKxOccurrencePatternBase& CKxOccurrencePatternElement::Pattern() const {
  return const_cast<CKxOccurrencePatternElement*>(this)
      ->OwnerAs<CKxOccurrencePatternElements>()
      .Pattern();
}

// The index counts from 1, so index 3 reads elements[2]. The subtraction cannot wrap because
// GetOrCreateElement refuses 0. A null or deleted entry fails with the same code as an index past
// the end, so callers need not tell these cases apart.
HRESULT CKxOccurrencePatternElement::GetElement(RDxComponentPatternElement*& element) const {
  element = nullptr;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(Pattern().GetPattern(pattern));
  const auto& elements = pattern->GetElements();
  KX_REQUIRE(index_ <= elements.size(), KxFailGone());
  element = elements[index_ - 1];
  KX_REQUIRE(element && !element->IsDeleted(), KxFailGone());
  return S_OK;
}

HRESULT CKxOccurrencePatternElement::GetObject(KxObjectHandle* result) {
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  return KxGetValue(KxObjectHandle(element), result);
}

HRESULT CKxOccurrencePatternElement::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  FBxPathedObject own{FBxIDedObject(element)};
  if (InContext()) {
    FBxPath combined;
    // The element has no path of its own, so an empty one is combined with the occurrence's and
    // the result is just the way to the pattern's assembly.
    KX_TRY(KxCombineObjectPath(Occurrence(), RDxOccurrencePath(), combined));
    KX_REQUIRE(!combined.IsNull(), E_UNEXPECTED);
    own = own.SeenThrough(combined);
  }
  *result = own;
  return S_OK;
}

HRESULT CKxOccurrencePatternElement::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Pattern().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatternElement::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  return CopyToBstr(NameOf(element->GetElementNumber()), name);
}

HRESULT CKxOccurrencePatternElement::get_Independent(VARIANT_BOOL* independent) {
  KX_CLEAR_OUT(independent);
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  return KxGetFlag(element->IsIndependent(), independent);
}

HRESULT CKxOccurrencePatternElement::put_Independent(VARIANT_BOOL independent) {
  return SetFlag(true, independent != VARIANT_FALSE);
}

HRESULT CKxOccurrencePatternElement::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_CLEAR_OUT(suppressed);
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  return KxGetFlag(element->IsSuppressed(), suppressed);
}

HRESULT CKxOccurrencePatternElement::put_Suppressed(VARIANT_BOOL suppressed) {
  return SetFlag(false, suppressed != VARIANT_FALSE);
}

// Both setters end here, with `independence` choosing the flag. The exclusion is tested before the
// comparison with the current value, so on a suppressed element even setting Independent to false
// returns E_FAIL.
HRESULT CKxOccurrencePatternElement::SetFlag(bool independence, bool on) {
  RDxComponentPatternElement* element = nullptr;
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetElement(element));
  KX_TRY(Pattern().GetPattern(pattern));
  // An element is either independent or suppressed, never both.
  KX_REQUIRE(independence ? !element->IsSuppressed() : !element->IsIndependent(), E_FAIL);
  // A value that is already set succeeds without asking for the service, so no edit is made.
  if ((independence ? element->IsIndependent() : element->IsSuppressed()) == on)
    return S_OK;
  KX_TRY(Pattern().GetAssemblyService(service));
  return independence ? service->SetElementIndependent(*pattern, *element, on)
                      : service->SetElementSuppressed(*pattern, *element, on);
}

// The pattern object turns each instance into an occurrence, which adds the context when there is
// one. A failure midway leaves a partial list, which the two callers drop by returning at once.
HRESULT CKxOccurrencePatternElement::CollectOccurrences(KxObjectList& occurrences) {
  occurrences.clear();
  RDxComponentPatternElement* element = nullptr;
  KX_TRY(GetElement(element));
  for (const RDxComponentInstance* instance : element->GetComponentInstances()) {
    CComPtr<IUnknown> occurrence;
    KX_TRY(Pattern().GetOccurrenceOf(*instance, &occurrence));
    occurrences.push_back(occurrence);
  }
  return S_OK;
}

HRESULT CKxOccurrencePatternElement::get_Occurrences(ComponentOccurrencesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList occurrences;
  KX_TRY(CollectOccurrences(occurrences));
  return KxMakeOccurrencesEnumerator(occurrences, result);
}

HRESULT CKxOccurrencePatternElement::get_Components(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList occurrences;
  KX_TRY(CollectOccurrences(occurrences));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->MakeObjectCollection(occurrences, KX_IID_AND_OUT(result));
}

// Answered from the stored index alone, so it succeeds even when the pattern no longer has the
// element.
HRESULT CKxOccurrencePatternElement::get_Index(LONG* index) {
  KX_CLEAR_OUT(index);
  *index = static_cast<LONG>(index_);
  return S_OK;
}
