/*
 * Gives clients the fastener that a clearance hole or slot is sized for, in two forms behind one
 * interface. The form for an existing feature looks up the clearance attribute whenever a value is
 * asked for, and changes it only as a whole, by finding the fastener's row in the host's table and
 * handing that row over. The form for a feature to come holds three texts and a fit in memory,
 * where each can also be set alone. Both check texts and fits with the same readers, and fits
 * travel to and from the host as positions in one shared array.
 */
#include "features/placed/clearance/hole_clearance_info.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/optional_codes.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/placed/clearance.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "topomatch/fastener_data.h"

namespace {

// The client's fits in the order of the internal values.
constexpr LONG kFits[] = {kCloseFitType, kNormalFitType, kLooseFitType};

// What get_Parent asks the feature for when the clearance is a slot's.
constexpr IID kSlotFeatureId = KxGuid("8C52ED26-6010-45F1-80BE-A838C7BF67C4");

// Only E_NOINTERFACE is changed; success and every other failure pass through as they came.
HRESULT RefuseOthersWithFail(HRESULT answer) {
  return answer == E_NOINTERFACE ? E_FAIL : answer;
}

// The result is cleared before the text is looked at, so a failing call leaves null behind. E_FAIL
// for a null text can arise only from the texts held in memory, as c_str() gives no null.
HRESULT CopyClearanceText(const wchar_t* text, BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(text, E_FAIL);
  return CopyToBstr(text, result);
}

}  // namespace

HRESULT KxReadFitType(LONG fit, int& internalFit, std::wstring_view argument) {
  KX_TRY(KxRequireKnownCode(fit, kFits, argument));
  // The position in kFits is the host's value, so kLooseFitType gives 2. The check above has to
  // come first: for an unknown code the search would end at 3, one past the last fit.
  internalFit = static_cast<int>(std::ranges::find(kFits, fit) - std::begin(kFits));
  return S_OK;
}

// `code` is written only on success, and whatever the reader's own failure was, the client gets
// one refusal that names `fit`.
HRESULT KxReadFitCode(const VARIANT& fit, LONG fallback, LONG& code) {
  LONG read = fallback;
  const KxOptionalCodeRules rules{.fallback = fallback, .exactType = true};
  if (FAILED(KxReadOptionalCode(fit, rules, read))) {
    return KxRefuseArgument(E_INVALIDARG, L"fit", KxArgumentFault::kWrongKind,
                            L"a HoleClearanceFitTypeEnum");
  }
  code = read;
  return S_OK;
}

HRESULT KxRequireClearanceTexts(BSTR standard, BSTR fastenerType, BSTR size) {
  const std::pair<BSTR, std::wstring_view> texts[] = {
      {standard, L"standard"}, {fastenerType, L"fastenerType"}, {size, L"size"}};
  // The order of the array decides which argument is named: with a null standard and an empty
  // size, the refusal names the standard.
  for (const auto& [text, argument] : texts) {
    if (!text || !*text) {
      return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty);
    }
  }
  return S_OK;
}

// The clearance of a feature.

CKxHoleClearanceInfo::CKxHoleClearanceInfo(const KxFeatureOwner& owner, KxClearanceOwner kind)
    : KxAutomation(owner.Object()), owner_(owner), kind_(kind) {}

HRESULT CKxHoleClearanceInfo::InternalQueryInterface(REFIID iid, void** result) {
  return RefuseOthersWithFail(KxAutomation::InternalQueryInterface(iid, result));
}

// The attribute is looked up again for each call and not stored, so a value read after the host
// changed the feature is the new one.
HRESULT CKxHoleClearanceInfo::GetAttribute(const RDxClearanceAttribute*& attribute) const {
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  attribute = KxFindAttribute<RDxClearanceAttribute>(feature);
  return attribute ? S_OK : E_FAIL;
}

HRESULT CKxHoleClearanceInfo::GetText(const std::wstring& (RDxClearanceAttribute::*text)() const,
                                      BSTR* result) const {
  KX_CLEAR_OUT(result);
  const RDxClearanceAttribute* attribute = nullptr;
  KX_TRY(GetAttribute(attribute));
  return CopyClearanceText((attribute->*text)().c_str(), result);
}

HRESULT CKxHoleClearanceInfo::get_Standard(BSTR* standard) {
  return GetText(&RDxClearanceAttribute::GetStandard, standard);
}

HRESULT CKxHoleClearanceInfo::get_FastenerType(BSTR* type) {
  return GetText(&RDxClearanceAttribute::GetType, type);
}

HRESULT CKxHoleClearanceInfo::get_Size(BSTR* size) {
  return GetText(&RDxClearanceAttribute::GetSize, size);
}

// The values of an existing feature cannot be set singly, because the host takes a whole row of
// the fastener table. SetClearanceInfo is the way to change them.
HRESULT CKxHoleClearanceInfo::put_Standard(BSTR) {
  return E_NOTIMPL;
}
HRESULT CKxHoleClearanceInfo::put_FastenerType(BSTR) {
  return E_NOTIMPL;
}
HRESULT CKxHoleClearanceInfo::put_Size(BSTR) {
  return E_NOTIMPL;
}
HRESULT CKxHoleClearanceInfo::put_FitType(LONG) {
  return E_NOTIMPL;
}

HRESULT CKxHoleClearanceInfo::get_FitType(LONG* fit) {
  KX_CLEAR_OUT(fit);
  const RDxClearanceAttribute* attribute = nullptr;
  KX_TRY(GetAttribute(attribute));
  const int stored = attribute->GetFitType();
  // A stored value outside 0 to 2 has no client code, and without this test it would index past
  // kFits.
  KX_REQUIRE(stored >= 0 && stored < static_cast<int>(std::size(kFits)), E_INVALIDARG);
  return KxGetValue(kFits[stored], fit);
}

HRESULT CKxHoleClearanceInfo::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return owner_.QueryFeature(kind_ == KxClearanceOwner::kHole ? kHoleFeatureId : kSlotFeatureId,
                             reinterpret_cast<void**>(parent));
}

// Everything that can refuse the arguments runs before BeginEdit, so a refused call starts no
// edit.
HRESULT CKxHoleClearanceInfo::SetClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size,
                                               VARIANT fit) {
  KX_TRY(KxRequireClearanceTexts(standard, fastenerType, size));
  // A fit left out means the normal fit here, whatever fit the feature has now. The form in memory
  // keeps its present fit instead.
  LONG code = kNormalFitType;
  KX_TRY(KxReadFitCode(fit, kNormalFitType, code));
  int internalFit = RDxClearanceAttribute::kNormalFit;
  KX_TRY(KxReadFitType(code, internalFit));
  const std::vector<UCxFastenerInfo>* fasteners = UCxFastenerDataUtil::GetFastenerData();
  KX_REQUIRE(fasteners, E_FAIL);
  // Building a view from a null pointer is undefined, so the texts must have passed
  // KxRequireClearanceTexts by now.
  const std::wstring_view wanted[] = {standard, fastenerType, size};
  // The three texts must match exactly, case included. If several rows match, the first one
  // counts.
  const auto entry = std::ranges::find_if(*fasteners, [&](const UCxFastenerInfo& fastener) {
    return fastener.GetTabName() == wanted[0] && fastener.GetFastenerType() == wanted[1] &&
           fastener.GetFastenerSize() == wanted[2];
  });
  if (entry == fasteners->end()) {
    return KxFailBecause(E_INVALIDARG, L"size \"" + std::wstring(wanted[2]) +
                                           L"\" of fastener type \"" + std::wstring(wanted[1]) +
                                           L"\" is no row of the clearance table \"" +
                                           std::wstring(wanted[0]) + L"\"");
  }
  // Choosing what the feature already has succeeds without an edit. A feature with no clearance
  // attribute goes on to the edit.
  if (const auto* attribute = KxFindAttribute<RDxClearanceAttribute>(owner_.FeatureToRead())) {
    if (attribute->GetFitType() == internalFit && attribute->GetStandard() == wanted[0] &&
        attribute->GetType() == wanted[1] && attribute->GetSize() == wanted[2]) {
      return S_OK;
    }
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(owner_.BeginEdit(feature, service)) && service, E_FAIL);
  return service->Threads().SetHoleClearance(*feature, &*entry, internalFit);
}

// A clearance to come.

CKxTransientHoleClearanceInfo::CKxTransientHoleClearanceInfo(KxOwner owner, BSTR standard,
                                                             BSTR fastenerType, BSTR size, LONG fit)
    : KxAutomation(owner),
      standard_(standard),
      fastenerType_(fastenerType),
      size_(size),
      fit_(fit) {}

HRESULT CKxTransientHoleClearanceInfo::InternalQueryInterface(REFIID iid, void** result) {
  return RefuseOthersWithFail(KxAutomation::InternalQueryInterface(iid, result));
}

HRESULT CKxTransientHoleClearanceInfo::get_Standard(BSTR* standard) {
  return CopyClearanceText(standard_, standard);
}

HRESULT CKxTransientHoleClearanceInfo::get_FastenerType(BSTR* type) {
  return CopyClearanceText(fastenerType_, type);
}

HRESULT CKxTransientHoleClearanceInfo::get_Size(BSTR* size) {
  return CopyClearanceText(size_, size);
}

// A refused text leaves the old one in place. The setters name the property in their refusals,
// where SetClearanceInfo names its argument.
HRESULT CKxTransientHoleClearanceInfo::put_Standard(BSTR standard) {
  if (!standard || !*standard) {
    return KxRefuseArgument(E_INVALIDARG, L"Standard", KxArgumentFault::kEmpty);
  }
  standard_ = standard;
  return S_OK;
}

HRESULT CKxTransientHoleClearanceInfo::put_FastenerType(BSTR type) {
  if (!type || !*type) {
    return KxRefuseArgument(E_INVALIDARG, L"FastenerType", KxArgumentFault::kEmpty);
  }
  fastenerType_ = type;
  return S_OK;
}

HRESULT CKxTransientHoleClearanceInfo::put_Size(BSTR size) {
  if (!size || !*size) {
    return KxRefuseArgument(E_INVALIDARG, L"Size", KxArgumentFault::kEmpty);
  }
  size_ = size;
  return S_OK;
}

HRESULT CKxTransientHoleClearanceInfo::get_FitType(LONG* fit) {
  return KxGetValue(fit_, fit);
}

// Information in memory keeps any fit; what takes it in reads it by the host's fits.
HRESULT CKxTransientHoleClearanceInfo::put_FitType(LONG fit) {
  fit_ = fit;
  return S_OK;
}

// Information in memory belongs to no feature yet, so the parent is null and the call still
// succeeds.
HRESULT CKxTransientHoleClearanceInfo::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientHoleClearanceInfo::SetClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size,
                                                        VARIANT fit) {
  KX_TRY(KxRequireClearanceTexts(standard, fastenerType, size));
  // A fit left out keeps the present one.
  LONG newFit = fit_;
  KX_TRY(KxReadFitCode(fit, fit_, newFit));
  CComBSTR newStandard(standard);
  CComBSTR newType(fastenerType);
  CComBSTR newSize(size);
  // The texts are known not to be empty, so a null copy can only mean that memory ran out. All
  // copies are made before a member changes, so a failure leaves the old fastener whole, not a mix
  // of two.
  KX_REQUIRE(newStandard && newType && newSize, E_OUTOFMEMORY);
  standard_ = std::move(newStandard);
  fastenerType_ = std::move(newType);
  size_ = std::move(newSize);
  fit_ = newFit;
  return S_OK;
}
