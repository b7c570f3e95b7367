#include "apikit/call_boundary.h"

#include <algorithm>
#include <array>
#include <bit>

#include "apikit/argument_refusal.h"
#include "apikit/description.h"
#include "apikit/gone.h"
#include "apikit/property_of_argument.h"
#include "apikit/reason_words.h"
#include "apikit/type_lib.h"
#include "apikit/variant_readers.h"
#include "objstore/call_state.h"
#include "objstore/database.h"
#include "platform/atl/com_ptr.h"
#include "platform/out_of_line.h"

namespace {

int depth = 0;
// The calls running at depths 1 to this one ran short of memory; those deeper did not.
int exhaustedThrough = 0;
// The running outermost call met a closed document.
bool metClosedDocument = false;

// The words of a reason fit in this many characters without an allocation.
constexpr std::size_t kRoom = 512;
// Reasons hidden beyond this depth of nested calls are forgotten.
constexpr std::size_t kHideable = 16;

// A value as a reader saw it, to be told again among the arguments of a call: its type without
// references, and its number, its object or a hash of its text. Objects of every interface count as
// one type.
struct Fingerprint {
  VARTYPE type = VT_EMPTY;
  std::uint64_t bits = 0;
  bool isKnown = false;

  bool operator==(const Fingerprint&) const = default;
};

Fingerprint PrintOfObject(const void* object) {
  return {VT_UNKNOWN, reinterpret_cast<std::uintptr_t>(object), true};
}

std::uint64_t HashOfText(BSTR text) {
  constexpr std::uint64_t kOffset = 14695981039346656037u;
  constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t hash = kOffset;
  const UINT length = text ? SysStringLen(text) : 0;
  for (UINT index = 0; index < length; ++index)
    hash = (hash ^ static_cast<std::uint64_t>(text[index])) * kPrime;
  return hash;
}

// The number held at `payload`, of the types that clients pass numbers and flags in; another type
// is told by its type alone.
std::uint64_t BitsOfNumber(VARTYPE type, const void* payload) {
  switch (type) {
    case VT_I2:
    case VT_BOOL:
      return static_cast<std::uint16_t>(*static_cast<const SHORT*>(payload));
    case VT_I4:
      return static_cast<std::uint32_t>(*static_cast<const LONG*>(payload));
    case VT_R8:
      return std::bit_cast<std::uint64_t>(*static_cast<const double*>(payload));
    default:
      return 0;
  }
}

// A value of the type, held at `payload`; for a null `payload`, a null reference to one.
Fingerprint PrintOfPayload(VARTYPE type, const void* payload) {
  if (!payload)
    return {static_cast<VARTYPE>(type | VT_BYREF), 0, true};
  // A copy of an array is told by its shape: its elements are not read.
  if (type & VT_ARRAY) {
    const SAFEARRAY* array = *static_cast<SAFEARRAY* const*>(payload);
    const std::uint64_t shape = array ? (std::uint64_t{array->cDims} << 32) |
                                            (array->cDims ? array->rgsabound[0].cElements : 0)
                                      : 0;
    return {type, shape, true};
  }
  if (type == VT_DISPATCH || type == VT_UNKNOWN)
    return PrintOfObject(*static_cast<IUnknown* const*>(payload));
  if (type == VT_BSTR)
    return {VT_BSTR, HashOfText(*static_cast<const BSTR*>(payload)), true};
  return {type, BitsOfNumber(type, payload), true};
}

Fingerprint PrintOfVariant(const VARIANT& value) {
  const VARIANT* inner = KxInnermostVariant(value);
  if (!inner)
    return {};
  const bool byReference = (inner->vt & VT_BYREF) != 0;
  return PrintOfPayload(inner->vt & ~VT_BYREF, byReference ? inner->byref : &inner->byref);
}

// The same of an argument of the member's, at its address; not known for what is no input. A
// plain number or text is told as a VARIANT that holds it is. Flags and codes, which readers of
// values do not refuse, are left out, so that they never make a refused value's holder ambiguous.
Fingerprint PrintOfArgument(const KxParameterDescription& parameter, const void* address) {
  if (!parameter.IsInput() || !address)
    return {};
  if (parameter.byReference)
    address = *static_cast<const void* const*>(address);
  if (!address)
    return {};
  switch (parameter.type) {
    case VT_VARIANT:
      return PrintOfVariant(*static_cast<const VARIANT*>(address));
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_R8:
    case VT_BSTR:
      return PrintOfPayload(parameter.type, address);
    default:
      return {};
  }
}

// A reason, and the failure that it was given for. An unnamed one is a predicate whose subject,
// the argument that the member is about, the outermost call names.
struct Reason {
  Reason() { text.reserve(kRoom); }

  HRESULT failure = S_OK;
  bool unnamed = false;
  std::wstring text;
  // The length of the argument's name that begins the text, when the reason names one.
  std::size_t subject = 0;
  // The value that an unnamed argument's reason is about, when its reader told it.
  Fingerprint refused;
  // The depth of the call that gave it, while a call that it runs hides it.
  int depth = 0;
};

// The reason of the running call, or brought back from the call that it made last; and the
// reasons of calls that are running calls of their own, the deepest last. They are made when the
// library loads, so that a reason that a member gives, and then does without, costs no
// allocation that could fail a member that succeeds.
struct Reasons {
  Reason current;
  std::array<Reason, kHideable> hidden;
  std::size_t hiddenCount = 0;
};

Reasons reasons;

Reason& Current() {
  return reasons.current;
}

// Their texts trade their rooms, so neither is made again.
void Exchange(Reason& first, Reason& second) {
  std::swap(first.failure, second.failure);
  std::swap(first.unnamed, second.unnamed);
  std::swap(first.subject, second.subject);
  std::swap(first.refused, second.refused);
  std::swap(first.depth, second.depth);
  first.text.swap(second.text);
}

void Forget(Reason& reason) {
  reason.failure = S_OK;
  reason.unnamed = false;
  reason.subject = 0;
  reason.refused = {};
  reason.text.clear();
}

void ForgetReason() {
  Forget(Current());
}

bool HasReasonFor(HRESULT result) {
  return result == Current().failure && !Current().text.empty();
}

// A reason given by a call that now makes a nested call waits, unseen by it, for it to leave.
void HideReason() {
  if (depth == 0 || !HasReasonFor(Current().failure))
    return;
  if (reasons.hiddenCount < kHideable) {
    Current().depth = depth;
    Exchange(Current(), reasons.hidden[reasons.hiddenCount++]);
  }
  ForgetReason();
}

// A nested call that left with the reason for its result brings it to its caller, whose own
// reason it replaces; one that did not gives the caller its own again.
void BringBackReason(HRESULT result) {
  // The way of a call that succeeds, which no reason explains or waits for.
  if (Current().text.empty() && reasons.hiddenCount == 0)
    return;
  const bool callersIsHidden =
      reasons.hiddenCount > 0 && reasons.hidden[reasons.hiddenCount - 1].depth == depth;
  if (!HasReasonFor(result)) {
    ForgetReason();
    if (callersIsHidden)
      Exchange(Current(), reasons.hidden[reasons.hiddenCount - 1]);
  }
  if (callersIsHidden)
    Forget(reasons.hidden[--reasons.hiddenCount]);
}

const KxMemberDescription* FindMember(const IID& iid, int slot) {
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    if (described.iid != iid)
      continue;
    for (const KxInterfaceDescription* level = &described; level; level = level->base) {
      for (const KxMemberDescription& member : level->members) {
        if (member.slot == slot)
          return &member;
      }
    }
    return nullptr;
  }
  return nullptr;
}

// The argument that the member is about: the value of a property that it writes, or its one
// input; else null.
const wchar_t* SubjectOf(const KxMemberDescription& member) {
  if (member.IsWrite())
    return member.name;
  const KxParameterDescription* input = nullptr;
  for (const KxParameterDescription& parameter : member.parameters) {
    if (!parameter.IsInput())
      continue;
    if (input)
      return nullptr;
    input = &parameter;
  }
  return input ? input->name : nullptr;
}

// The one input that holds the value that the reason of an unnamed argument is about; else null.
const wchar_t* HolderOfRefused(const KxMemberDescription& member, const void* const* arguments) {
  if (!arguments || !Current().refused.isKnown)
    return nullptr;
  const wchar_t* holder = nullptr;
  for (std::size_t position = 0; position < member.parameters.count; ++position) {
    const KxParameterDescription& parameter = member.parameters[position];
    if (PrintOfArgument(parameter, arguments[position]) != Current().refused)
      continue;
    if (holder)
      return nullptr;
    holder = parameter.name;
  }
  return holder;
}

const wchar_t* FirstNullOut(const KxMemberDescription& member, std::uint32_t nullOuts) {
  for (std::size_t position = 0; position < member.parameters.count; ++position) {
    if (nullOuts & (std::uint32_t{1} << position))
      return member.parameters[position].name;
  }
  return nullptr;
}

// What the outermost call of a member that failed says by itself of the argument that it refused:
// the name of the unnamed argument that its reason is about; else, failed without a reason, the
// null pointer that it was given for an out argument, whatever the code, or, refused, that its
// one input is not valid. A member that is not implemented, or memory that ran out, refused no
// pointer.
void NameTheArgument(HRESULT result, const IID& iid, int slot, std::uint32_t nullOuts,
                     const void* const* arguments) {
  const bool reasoned = HasReasonFor(result);
  const bool refused = result == E_INVALIDARG || result == E_POINTER;
  const bool blamesNullOut = nullOuts != 0 && result != E_NOTIMPL && result != E_OUTOFMEMORY;
  if (reasoned ? !Current().unnamed : !refused && !blamesNullOut)
    return;
  const KxMemberDescription* member = FindMember(iid, slot);
  if (!member)
    return;
  const wchar_t* subject = SubjectOf(*member);
  if (!subject && reasoned)
    subject = HolderOfRefused(*member, arguments);
  const wchar_t* nullOut = FirstNullOut(*member, nullOuts);
  try {
    if (reasoned) {
      const std::wstring_view named = subject ? subject : L"an argument";
      Current().text.insert(0, named);
      Current().unnamed = false;
      Current().subject = named.size();
    } else if (nullOut) {
      KxRefuseArgument(result, nullOut, KxArgumentFault::kNullPointer);
    } else if (subject && result == E_INVALIDARG) {
      KxGiveReason(result, false, {subject, L" is not valid"});
    }
  } catch (...) {
    // Without memory for the name the failure says what it can.
  }
}

const wchar_t* Explanation(HRESULT failure) {
  switch (failure) {
    case E_INVALIDARG:
    case E_POINTER:
      return L": an argument is not valid";
    case DISP_E_TYPEMISMATCH:
      return L": an argument has the wrong type";
    case E_NOINTERFACE:
      return L": an object is of the wrong kind";
    case E_NOTIMPL:
      return L": it is not supported";
    case E_ACCESSDENIED:
      return L": access is denied";
    case E_OUTOFMEMORY:
      return L": memory is exhausted";
    default:
      return L"";
  }
}

// The error object that the thread's last failure left, with the room that its description is
// written in. While no client has taken it, the next failure fills it again, so that failing
// allocates nothing once a first failure has: a member that fails for want of memory is not then
// failed again by its report.
struct LeftError {
  CComPtr<ICreateErrorInfo> created;
  CComPtr<IErrorInfo> error;
  std::wstring description;
};

LeftError& Left() {
  thread_local LeftError left;
  return left;
}

// Describes the failure as KxDescribeFailure does, in room of its own.
void Describe(std::wstring& description, const wchar_t* interfaceName, const wchar_t* memberName,
              HRESULT failure) {
  description.assign(interfaceName);
  description += L".";
  description += memberName;
  description += L" failed";
  if (HasReasonFor(failure)) {
    description += L": ";
    description += Current().unnamed ? L"an argument" : L"";
    description += Current().text;
  } else {
    description += Explanation(failure);
  }
}

// Leaves the thread an error object for the failure. Without memory for it, the client only has
// the code.
void LeaveErrorObject(const IID& iid, const wchar_t* interfaceName, const wchar_t* memberName,
                      HRESULT failure) {
  constexpr std::size_t kRoom = 512;
  LeftError& left = Left();
  CComPtr<IErrorInfo> current;
  GetErrorInfo(0, &current);
  if (!left.error || current != left.error) {
    left = {};
    if (FAILED(CreateErrorInfo(&left.created)) ||
        FAILED(left.created->QueryInterface(IidOf<IErrorInfo>(),
                                            reinterpret_cast<void**>(&left.error)))) {
      left = {};
      return;
    }
  }
  try {
    left.description.reserve(kRoom);
    Describe(left.description, interfaceName, memberName, failure);
  } catch (...) {
    return;
  }
  left.created->SetGUID(iid);
  left.created->SetSource(const_cast<LPOLESTR>(KxTypeLib::kLibraryName));
  left.created->SetDescription(left.description.data());
  SetErrorInfo(0, left.error);
}

// A failure that nothing explains, of a call that met a closed document or found an object missing
// because its document is closed, is for that. Exhausted memory and a member that is not there
// explain themselves.
void ExplainClosedDocument(HRESULT result) {
  if (HasReasonFor(result) || result == E_OUTOFMEMORY || result == E_NOTIMPL ||
      !(metClosedDocument || RSeMissingIsClosed()))
    return;
  KxFailClosed(result);
}

// A reason that the running call holds as it makes a nested call. Out of line, and so the way
// in of the many calls that begin with none needs no frame.
KX_OUT_OF_LINE void SetReasonAside() {
  HideReason();
  ForgetReason();
}

}  // namespace

void KxEnterCall() {
  // Without words there is no reason to hide or forget: what else it holds, nothing reads.
  if (!Current().text.empty())
    SetReasonAside();
  if (depth++ == 0) {
    exhaustedThrough = 0;
    metClosedDocument = false;
    KxForgetExpressionFault();
  }
  RSeEnterCall();
}

namespace {

// The way out of most calls: one that succeeded, with no reason to bring back and nothing to end.
// As LeaveAnyCall, it only counts the call out, and it says whether it did.
inline bool LeftQuietly(HRESULT result) {
  if (FAILED(result) || !Current().text.empty() || reasons.hiddenCount != 0 || !RSeLeaveQuietCall())
    return false;
  exhaustedThrough = std::min(exhaustedThrough, --depth);
  return true;
}

// What every slot does on its way out, when it cannot leave quietly.
HRESULT LeaveAnyCall(HRESULT result) {
  result = RSeDatabase::LeaveCall(result);
  // A call inside another that ran out of memory leaves the outer one short of it too, whatever
  // the outer member makes of that result.
  if (result == E_OUTOFMEMORY) {
    exhaustedThrough = std::max(exhaustedThrough, depth);
  }
  // A call inside another answers for its exhaustion too: its caller may take a plain failure for
  // a value it can do without, and go on as if nothing were short. Memory that ran out before the
  // call began is none of its failure's cause.
  const bool exhausted = exhaustedThrough >= depth;
  exhaustedThrough = std::min(exhaustedThrough, --depth);
  result = exhausted && result == E_FAIL ? E_OUTOFMEMORY : result;
  BringBackReason(result);
  return result;
}

// The slot of a form that names no slot.
constexpr int kNoSlot = -1;

// The way out of a named member's call that cannot leave quietly; a failure of the outermost call
// is described for its client.
KX_OUT_OF_LINE HRESULT LeaveAndReport(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                                      const wchar_t* memberName, int slot, std::uint32_t nullOuts,
                                      const void* const* arguments) {
  result = LeaveAnyCall(result);
  if (SUCCEEDED(result) || depth > 0)
    return result;
  if (slot != kNoSlot)
    NameTheArgument(result, iid, slot, nullOuts, arguments);
  ExplainClosedDocument(result);
  LeaveErrorObject(iid, interfaceName, memberName, result);
  return result;
}

}  // namespace

HRESULT KxLeaveCall(HRESULT result) {
  return LeftQuietly(result) ? result : LeaveAnyCall(result);
}

HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                    const wchar_t* memberName) {
  if (LeftQuietly(result))
    return result;
  return LeaveAndReport(result, iid, interfaceName, memberName, kNoSlot, 0, nullptr);
}

HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                    const wchar_t* memberName, int slot, std::uint32_t nullOuts) {
  if (LeftQuietly(result))
    return result;
  return LeaveAndReport(result, iid, interfaceName, memberName, slot, nullOuts, nullptr);
}

HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                    const wchar_t* memberName, int slot, std::uint32_t nullOuts,
                    const void* const* arguments) {
  if (LeftQuietly(result))
    return result;
  return LeaveAndReport(result, iid, interfaceName, memberName, slot, nullOuts, arguments);
}

void KxNoteClosedDocument() {
  metClosedDocument = true;
}

void KxNoteExhaustion() {
  exhaustedThrough = depth;
}

HRESULT KxGiveReason(HRESULT failure, bool unnamed, std::initializer_list<std::wstring_view> words,
                     std::size_t subject) {
  Reason& current = Current();
  current.failure = failure;
  current.unnamed = unnamed;
  current.subject = unnamed ? 0 : subject;
  current.refused = {};
  current.text.clear();
  try {
    for (const std::wstring_view part : words)
      current.text += part;
  } catch (...) {
    // Without memory for the words the failure still stands, only unexplained.
    ForgetReason();
  }
  return failure;
}

HRESULT KxFailBecause(HRESULT failure, std::wstring_view reason) {
  return KxGiveReason(failure, false, {reason});
}

HRESULT KxFailBecauseOfArgument(HRESULT failure, std::wstring_view predicate) {
  return KxGiveReason(failure, true, {predicate});
}

HRESULT KxNameTheArgument(HRESULT result, std::wstring_view argument) {
  if (!HasReasonFor(result) || argument.empty())
    return result;
  // What a member of the argument said of itself ("it is deleted") is said of the argument.
  constexpr std::wstring_view kItself = L"it ";
  Reason& current = Current();
  const bool ofItself =
      !current.unnamed && current.subject == 0 && current.text.starts_with(kItself);
  if (!current.unnamed && !ofItself)
    return result;
  try {
    if (ofItself)
      current.text.replace(0, kItself.size() - 1, argument);
    else
      current.text.insert(0, argument);
    current.unnamed = false;
    current.subject = argument.size();
  } catch (...) {
    // Without memory for the name the reason stays as it was given.
  }
  return result;
}

HRESULT KxNameTheProperty(HRESULT result, std::wstring_view property) {
  if (SUCCEEDED(result) || property.empty())
    return result;
  try {
    if (!HasReasonFor(result)) {
      // A judge that refused without a reason still refused this property.
      if (result == E_INVALIDARG)
        KxGiveReason(result, false, {property, L" is not valid"}, property.size());
      return result;
    }
    Reason& current = Current();
    if (current.unnamed || current.subject > 0) {
      current.text.replace(0, current.subject, property);
      current.unnamed = false;
      current.subject = property.size();
    } else if (current.text.find(property) == std::wstring::npos) {
      // A reason of its own words, which do not say what they are about.
      current.text.insert(0, std::wstring(property) + L": ");
    }
  } catch (...) {
    // Without memory for the name the reason stays as it was given.
  }
  return result;
}

namespace {

HRESULT TellRefused(HRESULT result, const Fingerprint& print) {
  if (HasReasonFor(result) && Current().unnamed)
    Current().refused = print;
  return result;
}

}  // namespace

HRESULT KxTellRefusedValue(HRESULT result, const VARIANT& value) {
  return TellRefused(result, PrintOfVariant(value));
}

HRESULT KxTellRefusedObject(HRESULT result, IUnknown* object) {
  return TellRefused(result, PrintOfObject(object));
}

HRESULT KxNameThePropertyOfArgument(HRESULT result,
                                    std::span<const KxPropertyOfArgument> properties) {
  if (!HasReasonFor(result) || Current().unnamed || Current().subject == 0)
    return result;
  const std::wstring_view subject = std::wstring_view(Current().text).substr(0, Current().subject);
  for (const KxPropertyOfArgument& named : properties) {
    if (named.argument == subject)
      return KxNameTheProperty(result, named.property);
  }
  return result;
}

HRESULT KxFailBecauseOf(HRESULT failure, std::wstring_view subject, std::wstring_view predicate) {
  return KxGiveReason(failure, false, {subject, predicate}, subject.size());
}

bool KxHasFailureReason(HRESULT result) {
  return HasReasonFor(result);
}

std::wstring KxFailureReason(HRESULT result) {
  if (!HasReasonFor(result))
    return {};
  return Current().unnamed ? L"an argument" + Current().text : Current().text;
}

std::wstring KxDescribeFailure(std::wstring_view interfaceName, std::wstring_view memberName,
                               HRESULT failure) {
  std::wstring description;
  Describe(description, std::wstring(interfaceName).c_str(), std::wstring(memberName).c_str(),
           failure);
  return description;
}
