/*
 * Implements what every kind of occurrence pattern shares: name, health, suppression, path state,
 * nesting, parents and deletion, along with helpers for the separate kinds. Members usually fetch
 * the model pattern first, which makes a vanished pattern fail early, then borrow the assembly
 * service if they edit. A pattern object may be seen through an occurrence; objects it hands out
 * are then placed in that context, while paths meant for the service start in the pattern's own
 * assembly.
 */
#include "assembly/patterns/pattern_base.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/occurrence.h"
#include "asmmodel/assembly_service.h"
#include "assembly/base/health.h"
#include "assembly/patterns/elements.h"
#include "assembly/patterns/patterns.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/companion.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/collections.h"
#include "idl/parameters/parameters.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

// `argument` is the property name that a refusal shows. A collection that cannot be read keeps its
// own failure code and gains an explanation of what was expected.
HRESULT KxReadPatternComponents(ObjectCollection* components, std::wstring_view argument,
                                std::vector<FBxPathedObject>& objects) {
  KX_REQUIRE(components, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const HRESULT read = KxGetPathedObjectsOfCollection(components, objects);
  KX_REQUIRE(SUCCEEDED(read), KxExplainRefusal(read, argument, KxArgumentFault::kWrongKind,
                                               L"a collection of occurrences"));
  return S_OK;
}

namespace {

// Clients receive these values from SuppressionState, so they must stay as they are.
constexpr LONG kSuppressed = 0x1CF01;
constexpr LONG kUnsuppressed = 0x1CF02;
constexpr LONG kPartlySuppressed = 0x1CF03;

}  // namespace

CKxOccurrencePatternBase::CKxOccurrencePatternBase(CKxOccurrencePatterns& owner,
                                                   RDxComponentPattern& pattern,
                                                   IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, &pattern, occurrence) {}

CKxOccurrencePatternBase::~CKxOccurrencePatternBase() = default;

CKxOccurrencePatterns& CKxOccurrencePatternBase::Owner() const {
  return const_cast<CKxOccurrencePatternBase*>(this)->OwnerAs<CKxOccurrencePatterns>();
}

// The service comes as a plain pointer. Callers here use it within one call and neither store nor
// release it.
HRESULT CKxOccurrencePatternBase::GetAssemblyService(IKxAssemblyService*& service) const {
  service = nullptr;
  CCalvoraPvtFactory* factory = const_cast<CKxOccurrencePatternBase*>(this)->Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service);
}

CComPtr<CKxOccurrencePatternElements> CKxOccurrencePatternBase::Elements() {
  return elements_.GetOrCreate(*this);
}

HRESULT CKxOccurrencePatternBase::get_Parent(IDispatch** result) {
  return Owner().get_Parent(result);
}

HRESULT CKxOccurrencePatternBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return CopyToBstr(pattern->GetBrowserLabel(), name);
}

HRESULT CKxOccurrencePatternBase::put_Name(BSTR name) {
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_TRY(GetAssemblyService(service));
  return service->RenamePattern(*pattern, std::wstring(BstrView(name)));
}

// The state is asked for by pathed object and not by pattern, so that the way the pattern is seen
// counts. The pattern itself is fetched only to fail early if it is gone.
HRESULT CKxOccurrencePatternBase::get_PathState(VARIANT_BOOL* state) {
  KX_CLEAR_OUT(state);
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  FBxPathedObject pathed;
  KX_TRY(GetPattern(pattern));
  KX_TRY(GetPathedObject(&pathed));
  KX_TRY(GetAssemblyService(service));
  bool value = false;
  KX_TRY(service->GetPatternPathState(pathed, value));
  return KxGetFlag(value, state);
}

HRESULT CKxOccurrencePatternBase::put_PathState(VARIANT_BOOL state) {
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  FBxPathedObject pathed;
  KX_TRY(GetPattern(pattern));
  KX_TRY(GetPathedObject(&pathed));
  KX_TRY(GetAssemblyService(service));
  return service->SetPatternPathState(pathed, state != VARIANT_FALSE);
}

HRESULT CKxOccurrencePatternBase::get_HealthStatus(LONG* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  *status = kUnknownHealth;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // The first matching state wins. A healthy pattern is still reported as out of date when it is
  // edited or behind; one that is neither healthy, sick nor comatose stays unknown.
  if (pattern->IsHealthy())
    *status = pattern->IsEdited() || pattern->IsBehind() ? kOutOfDateHealth : kUpToDateHealth;
  else if (pattern->IsSick())
    *status = kSickHealth;
  else if (pattern->IsComatose())
    *status = kComatoseHealth;
  // The pattern's standing can adjust a known health only; unknown is returned untouched.
  if (*status != kUnknownHealth)
    *status = KxHealthStandingOn(static_cast<HealthStatusEnum>(*status), KxStandingOf(*pattern));
  return S_OK;
}

HRESULT CKxOccurrencePatternBase::get_OccurrencePatternElements(
    OccurrencePatternElements** result) {
  KX_CLEAR_OUT(result);
  // The pattern is not used further, but fetching it keeps a vanished one from handing out a
  // collection.
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxHandOutMade(Elements(), KX_IID_AND_OUT(result));
}

// Starts from a path of one step, the instance itself. In context the occurrence's path goes in
// front: an instance Bolt:2 of a pattern seen through Sub:1 becomes Sub:1, then Bolt:2.
HRESULT CKxOccurrencePatternBase::GetOccurrenceOf(const RDxComponentInstance& instance,
                                                  IUnknown** result) {
  KX_CLEAR_OUT(result);
  RDxOccurrencePath path;
  path.Append(const_cast<RDxComponentInstance*>(&instance));
  FBxPath seen = path.ConvertTo();
  if (InContext())
    KX_TRY(KxCombineObjectPath(Occurrence(), path, seen));
  KX_REQUIRE(!seen.IsNull(), E_FAIL);
  return KxGetOccurrenceAtPath(seen, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatternBase::get_ParentComponents(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<CComPtr<IUnknown>> occurrences;
  for (const RDxComponentInstance* parent : pattern->GetParents()) {
    CComPtr<IUnknown> occurrence;
    KX_TRY(GetOccurrenceOf(*parent, &occurrence));
    occurrences.push_back(occurrence);
  }
  return Factory()->MakeObjectCollection(occurrences, KX_IID_AND_OUT(result));
}

// Unlike get_ParentComponents, this adds no context even when the pattern is seen through an
// occurrence: the paths begin in the pattern's own assembly, and the Redefine methods put them in
// their records. An empty list is a failure, so a caller that succeeds has at least one component.
HRESULT CKxOccurrencePatternBase::GetParentsAsPathedObjects(
    std::vector<FBxPathedObject>& components) const {
  components.clear();
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  for (RDxComponentInstance* parent : pattern->GetParents()) {
    RDxOccurrencePath path;
    path.Append(parent);
    components.emplace_back(FBxIDedObject(parent), path.ConvertTo());
  }
  KX_REQUIRE(!components.empty(), KxFailBecause(E_FAIL, L"the pattern repeats no occurrence"));
  return S_OK;
}

HRESULT CKxOccurrencePatternBase::Delete() {
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPattern(pattern));
  // Patterns below the top level are refused before the service is asked.
  KX_REQUIRE(pattern->IsTopLevelPattern(), E_FAIL);
  KX_TRY(GetAssemblyService(service));
  return service->DeletePattern(*pattern);
}

HRESULT CKxOccurrencePatternBase::get_IsNested(VARIANT_BOOL* nested) {
  KX_CLEAR_OUT(nested);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // Either condition is enough: a pattern that serves as the source of another counts as nested
  // even if it is at the top level.
  return KxGetFlag(pattern->IsSourcePattern() || !pattern->IsTopLevelPattern(), nested);
}

HRESULT CKxOccurrencePatternBase::get_ParentOccurrencePatternElement(
    OccurrencePatternElement** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL nested = VARIANT_FALSE;
  KX_TRY(get_IsNested(&nested));
  // Not being nested is a normal answer, given as S_OK with a null result.
  if (nested == VARIANT_FALSE)
    return S_OK;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetOccurrencePatternObject(pattern, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatternBase::get_SuppressionState(LONG* state) {
  KX_REQUIRE(state, E_INVALIDARG);
  *state = kUnsuppressed;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // A pattern suppressed by rule is either wholly suppressed or not at all, and its instances are
  // not examined. Otherwise one directly suppressed instance is enough for the partial state: 1 of
  // 4 gives kPartlySuppressed, and so do 4 of 4.
  if (pattern->IsRuleSuppression()) {
    *state = pattern->IsUnsuppressed() ? kUnsuppressed : kSuppressed;
    return S_OK;
  }
  const std::vector<RDxComponentInstance*> instances = pattern->GetAllInstances();
  if (std::ranges::any_of(instances, &RDxComponentInstance::IsDirectlySuppressed))
    *state = kPartlySuppressed;
  return S_OK;
}

HRESULT CKxOccurrencePatternBase::Suppress(VARIANT_BOOL option) {
  LONG state = 0;
  KX_TRY(get_SuppressionState(&state));
  // Only full suppression ends the call early; a partly suppressed pattern still goes to the
  // service.
  if (state == kSuppressed)
    return S_OK;
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_TRY(GetAssemblyService(service));
  return service->SuppressPattern(*pattern, true, option != VARIANT_FALSE);
}

HRESULT CKxOccurrencePatternBase::Unsuppress() {
  LONG state = 0;
  KX_TRY(get_SuppressionState(&state));
  // A partly suppressed pattern passes this test too, so its remaining suppressed instances can be
  // restored.
  if (state == kUnsuppressed)
    return S_OK;
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_TRY(GetAssemblyService(service));
  return service->SuppressPattern(*pattern, false, false);
}

HRESULT CKxOccurrencePatternBase::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  IKxGeometryProxy* const self = this;
  // In context the companion is looked up by the occurrence's path, otherwise through the factory.
  // Both use the general pattern type code, whatever the kind of pattern.
  return InContext()
             ? KxGetCompanionObjectByPath(self, Occurrence(), kOccurrencePatternObject, result)
             : KxGetCompanionObject(self, Factory(), kOccurrencePatternObject, result);
}

// A direction of type 0 or without an entity is reported as S_OK and null, which the axis, row and
// column getters pass straight on.
HRESULT CKxOccurrencePatternBase::GetDirectionObject(const RDxDirection& direction,
                                                     IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (direction.type == 0 || direction.entity.IsNull())
    return S_OK;
  return GetObjectSeenHere(direction.entity, result);
}

HRESULT CKxOccurrencePatternBase::GetObjectSeenHere(const FBxPathedObject& object,
                                                    IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  FBxPathedObject seen = object;
  if (InContext()) {
    FBxPath combined;
    // The object may already lie inside an occurrence of the pattern's assembly, so its own path
    // is appended to the context's before it is looked at from there.
    KX_TRY(KxCombineObjectPath(Occurrence(), RDxOccurrenceUtil::GetPath(seen.Path()), combined));
    seen = seen.SeenThrough(combined);
  }
  return Factory()->GetObjectFromPathedObject(seen, KX_IID_AND_OUT(result));
}

// Null is refused here, which lets the offset getters pass on what they read without a test.
HRESULT CKxOccurrencePatternBase::GetParameterObject(const RDxReal* parameter, Parameter** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(parameter && Factory(), E_FAIL);
  return KxGetNamedParameterObject(*Factory(), *parameter, result);
}

HRESULT CKxOccurrencePatternBase::GetEntityOfPatternDocument(IUnknown* entity,
                                                             std::wstring_view property,
                                                             FBxPathedObject& pathed) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kNotGiven));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const HRESULT read = KxGetPathedObject(entity, pathed);
  // E_INVALIDARG is singled out to get a refusal that names the property. Any other failure is
  // returned unchanged by the next line, so this test has to precede it.
  KX_REQUIRE(read != E_INVALIDARG, KxRefuseMissingNode(read, entity, property));
  KX_TRY(read);
  RSeDatabase* database = pattern->Database();
  KX_REQUIRE(database, E_FAIL);
  // An object with a path is judged by where the path starts, not by where the object is stored. A
  // face of a part belongs to the part's database, yet its path through the assembly starts in the
  // assembly, so it is accepted.
  const RSeDatabase* start = pathed.Path().IsNull() ? pathed.Database() : pathed.Path().Start();
  KX_REQUIRE(start == database,
             KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kOtherDocument));
  return S_OK;
}
