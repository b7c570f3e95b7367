#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com.h"
#include "platform/export.h"

// Each slot of a member brackets its call with these. While the outermost call runs, all that it
// edits in a document is one transaction, which commits when the call succeeds and rolls back
// when it fails: a member that fails leaves nothing of its edits behind.
KX_HOST_API void KxEnterCall();
KX_HOST_API HRESULT KxLeaveCall(HRESULT result);
// The same for a slot of the interface `iid`, named `interfaceName`, whose member `memberName` is
// called. When the outermost call fails, it leaves its client an error object that describes the
// failure as a late-bound client reads it. Only a failure composes that text.
KX_HOST_API HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                                const wchar_t* memberName);
// The same for the member in vtable slot `slot`, where bit i of `nullOuts` says that its
// parameter i is an out argument given as a null pointer. When the outermost call fails, its
// reason names the argument by the member's description: a reason given of an unnamed argument
// (KxFailBecauseOfArgument) gets the name of the argument that the member is about, a failure
// given no reason names a null out argument, whatever its code but E_NOTIMPL and E_OUTOFMEMORY,
// and one refused (E_INVALIDARG) without a reason names the one input.
// Either form: a failure left with no reason, by a call that found an object missing because its
// document is closed, says that its document is closed.
KX_HOST_API HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                                const wchar_t* memberName, int slot, std::uint32_t nullOuts);
// The same for a member of several inputs, where `arguments` holds the address of each of its
// arguments: a reason given of an unnamed argument, by a reader that told which value it refused
// (KxTellRefusedValue), gets the name of the one input that holds that value.
KX_HOST_API HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                                const wchar_t* memberName, int slot, std::uint32_t nullOuts,
                                const void* const* arguments);

// Memory ran out during the call, for an object that it could then not make or where exhausted
// memory was caught and answered. A call that fails without saying why (E_FAIL) failed for that.
KX_HOST_API void KxNoteExhaustion();

// Says why the running member fails, in the words that its client reads after the member's name:
// which argument, by its name in the interface, and what is wrong with it ("line1 is of another
// document"). Answers `failure`, so that a member can end with `return KxFailBecause(...)`. The
// reason stands while the calls that it explains leave with that failure; a call begun after it
// does not see it, so a reason never explains a failure that it was not given for;
// when that call leaves without a reason for its own result, the reason stands again.
KX_HOST_API HRESULT KxFailBecause(HRESULT failure, std::wstring_view reason);

// The same for a reason about an argument whose name the caller does not know: `predicate`
// follows its name (" is not a finite number"). The outermost call names the argument that its
// member is about: a property's value, or a member's one input; else "an argument".
KX_HOST_API HRESULT KxFailBecauseOfArgument(HRESULT failure, std::wstring_view predicate);

// Gives `argument` as the name of the unnamed argument that the reason for `result` is about, when
// there is such a reason: a member that passed several arguments on says which one was refused.
// A reason that a member of the argument gave of itself ("it is deleted") names it so too.
// Answers `result`.
KX_HOST_API HRESULT KxNameTheArgument(HRESULT result, std::wstring_view argument);

// Judges, at Add or in the host's service, a value that a definition in memory stored as its put
// took it: a refusal of it names `property`, the definition's property that holds it, in place of
// the argument that the judge named or left unnamed ("Thickness is not a finite number", not
// "definition ..." nor "thickness ..."). A reason of other words that do not name the property
// gets its name in front, and a refusal without a reason says that the property is not valid.
// A member that passes its own argument on to such a property names that argument so. Answers
// `result`.
KX_HOST_API HRESULT KxNameTheProperty(HRESULT result, std::wstring_view property);
// Tells, of the reason for `result` that is about an unnamed argument, the value that was refused,
// as the member was given it: an object, or a VARIANT (read through its references). The
// outermost call then names the input that holds that value, when only one does. Telling
// allocates nothing. Answers `result`.
KX_HOST_API HRESULT KxTellRefusedValue(HRESULT result, const VARIANT& value);
KX_HOST_API HRESULT KxTellRefusedObject(HRESULT result, IUnknown* object);

// The reason given for `result`, when the call last left was given one for that very result; else
// empty.
KX_HOST_API std::wstring KxFailureReason(HRESULT result);
// Whether there is such a reason; asking allocates nothing.
KX_HOST_API bool KxHasFailureReason(HRESULT result);

// What a client reads of a failure: "Interface.Member failed", and why when a reason was given or
// the failure's code says it.
KX_HOST_API std::wstring KxDescribeFailure(std::wstring_view interfaceName,
                                           std::wstring_view memberName, HRESULT failure);
