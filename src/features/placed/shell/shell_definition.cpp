/*
 * Implements the definition of a shell and the thickness face sets inside it, each in one of two
 * modes. A transient definition keeps the client's settings in its members until MakeRecord turns
 * them into the record for a new shell. One owned by a shell feature reads the feature's state at
 * each call and hands edits to the host. Edits made here resolve their arguments and the current
 * state first and call BeginEdit last, so a refusal starts nothing. A face set works through its
 * definition: a transient one is listed there by key, an owned one is found again by node id
 * whenever it is used.
 */
#include "features/placed/shell/shell_definition.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "features/base/body_inputs.h"
#include "features/base/topology_listing.h"
#include "features/placed/shell/shell_feature.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"

namespace {

// The client's codes in the order of the internal values.
constexpr LONG kDirectionCodes[] = {kInsideShellDirection, kOutsideShellDirection,
                                    kBothSidesShellDirection};
// ReadCode uses the stored value as the index here, so a stored 0 answers kShellMethod1. A code
// added to this table must be let through by IsMethod as well.
constexpr LONG kMethodCodes[] = {kShellMethod1, kShellMethod2};

// A fraction, as clients see the tolerance; the shell's state holds a percentage, so 0.1 here
// corresponds to 10 there.
constexpr double kAutomaticTolerance = 0.1;

// A thickness as the host takes it: a text, a null one empty, or anything else as a number.
constexpr KxValueOrTextRules kThicknessRules{KxValueOrTextRules::Missing::kKept,
                                             KxValueOrTextRules::Objects::kConverted, true};

// A range test, which relies on the three codes being consecutive, with inside the lowest and both
// sides the highest.
bool IsDirection(LONG direction) {
  return direction >= kInsideShellDirection && direction <= kBothSidesShellDirection;
}

bool IsMethod(LONG method) {
  return method == kShellMethod1 || method == kShellMethod2;
}

// Faces lie on the bodies of the part that they are faces of.
HRESULT BodyOfItem(IUnknown* item, REFIID kind, const RDxPart& part, RDxBody*& body) {
  const bool faces = kind == IidOf<Face>();
  // Both interfaces are needed: the first shows that the item is of the wanted kind, the second
  // that it is an object whose handle can be read below.
  KX_REQUIRE(KxAnswers(item, kind) && KxAnswersAny<_IKxObjectSupport>(item),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                              faces ? L"faces" : L"bodies"));
  if (kind == IidOf<SurfaceBody>()) {
    KxPartBody resolved;
    KX_TRY(KxResolvePartBody(item, part, resolved, {E_INVALIDARG, E_INVALIDARG}));
    body = resolved.body;
    return S_OK;
  }
  // A face does not name its body here, so the part is asked which of its bodies owns the face's
  // entity. A handle without an entity and a face that the part cannot place end in the same
  // refusal.
  const KxObjectHandle handle = KxGetObjectHandle(item);
  const auto* entity = handle.Detail<MIxENTITY>();
  body = entity && *entity ? part.GetBody(*entity) : nullptr;
  return body ? S_OK : KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument);
}

}  // namespace

// Appends to `read` without clearing it and keeps duplicates. Faces read before a failing item
// stay in the vector, so its contents mean nothing after an error. Null is refused, so a caller
// with optional faces must test for null itself.
HRESULT KxReadShellFaces(IUnknown* faces, std::vector<MIxFACE>& read) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  return KxForEachItem(faces, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_FAIL);
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity && *entity, E_FAIL);
    read.emplace_back(*entity);
    return S_OK;
  });
}

// Both kinds.

CKxShellDefinition::CKxShellDefinition(KxObject& owner) : KxAutomation(owner), transient_(true) {}

// The owner is the shell feature itself, which is what makes the cast in Shell() valid.
CKxShellDefinition::CKxShellDefinition(CKxShellFeature& shell)
    : KxAutomation(shell), transient_(false) {}

CKxShellDefinition::~CKxShellDefinition() = default;

// To be reached only when transient_ is false. The owner of a transient definition is whatever
// object was given to its constructor, and the cast would not fit it.
CKxShellFeature& CKxShellDefinition::Shell() const {
  return OwnerAs<CKxShellFeature>();
}

HRESULT CKxShellDefinition::GetShellFeature(RDxFeature*& feature) const {
  return Shell().GetFeature(feature);
}

// Called once the arguments have been read and the case of an unchanged value has returned, so
// that neither a refusal nor a repeated value opens an edit.
HRESULT CKxShellDefinition::BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const {
  return Shell().BeginEdit(feature, creator);
}

// Translates a stored value into the client's code by position in `codes`. For the direction, a
// stored 2 gives kBothSidesShellDirection, while 3 or -1 gives E_FAIL instead of a read outside
// the table.
HRESULT CKxShellDefinition::ReadCode(RDxStateSlot<int> slot, const LONG* codes, std::size_t count,
                                     LONG& code) const {
  int value = 0;
  KX_TRY(Shell().GetStateValue(slot, value));
  KX_REQUIRE(value >= 0 && static_cast<std::size_t>(value) < count, E_FAIL);
  code = codes[value];
  return S_OK;
}

// Answers in the client's codes in both modes: direction_ already holds one, and the feature's
// state is translated. This lets put_Direction compare the current value with its argument
// directly.
HRESULT CKxShellDefinition::ReadDirection(LONG& direction) const {
  if (transient_) {
    direction = direction_;
    return S_OK;
  }
  return ReadCode(RDxShell::kDirection, kDirectionCodes, std::size(kDirectionCodes), direction);
}

HRESULT CKxShellDefinition::ReadMethod(LONG& method) const {
  if (transient_) {
    method = method_;
    return S_OK;
  }
  return ReadCode(RDxShell::kMethod, kMethodCodes, std::size(kMethodCodes), method);
}

HRESULT CKxShellDefinition::ReadApproximationType(LONG& type) const {
  if (transient_) {
    type = approximationType_;
    return S_OK;
  }
  return ReadCode(RDxShell::kApproximation, kOffsetApproximationCodes,
                  std::size(kOffsetApproximationCodes), type);
}

HRESULT CKxShellDefinition::ReadAutoTolerance(bool& automatic) const {
  if (transient_) {
    automatic = autoTolerance_;
    return S_OK;
  }
  int choice = 0;
  // The stored choice runs opposite to the flag: 0 means automatic and gives true, 1 gives false.
  // Anything else is an error, not a third way of saying false.
  KX_TRY(Shell().GetStateValue(RDxShell::kToleranceChoice, choice));
  KX_REQUIRE(choice == 0 || choice == 1, E_FAIL);
  automatic = choice == 0;
  return S_OK;
}

// For callers that know there is a set, having just counted or added one, so a shell without a
// list is a failure here. The pointers are used at once and not kept; what is kept of a set is its
// node id.
HRESULT CKxShellDefinition::ListOverrides(std::vector<RDxThicknessOverride*>& overrides) const {
  RDxFeature* feature = nullptr;
  KX_TRY(GetShellFeature(feature));
  const RDxThicknessOverrideSet* set = feature->GetState(RDxShell::kOverrides);
  KX_REQUIRE(set, E_FAIL);
  overrides = set->GetOverrides();
  return S_OK;
}

// Turns a node id, which stays with its set, into the zero-based position that the host's edits
// take. Positions shift on deletion: with ids 7, 9 and 12, deleting 9 moves 12 from position 2 to
// 1. Look the position up for each edit, and do not store it. `found` may be null when only the
// position is wanted.
HRESULT CKxShellDefinition::FindOverride(RDxNodeId override, std::size_t& index,
                                         RDxThicknessOverride** found) const {
  RDxFeature* feature = nullptr;
  KX_TRY(GetShellFeature(feature));
  // A shell whose last set was deleted keeps no list of them.
  const RDxThicknessOverrideSet* set = feature->GetState(RDxShell::kOverrides);
  KX_REQUIRE(set, KxFailGone());
  const std::vector<RDxThicknessOverride*> overrides = set->GetOverrides();
  const auto position = std::ranges::find_if(
      overrides, [&](const RDxThicknessOverride* item) { return item->GetNodeId() == override; });
  // The set that names it was deleted.
  KX_REQUIRE(position != overrides.end(), KxFailGone());
  index = static_cast<std::size_t>(position - overrides.begin());
  if (found) {
    *found = *position;
  }
  return S_OK;
}

// Serves both the shell's input faces and the faces of a thickness set, so that dead references
// are treated alike in the two.
HRESULT CKxShellDefinition::ListFaces(const RDxFaceSet& set, FaceCollection** faces) {
  KX_REQUIRE(Factory(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.eachFound = false;
  return KxListFaceSet(*Factory(), set, rule, faces);
}

// Walks the keys handed out so far, not the number of sets left, because erasing leaves gaps:
// after key 1 of 0, 1 and 2 is gone, the last set is still under key 2. A set that was already
// removed matches nothing, and the call does nothing.
void CKxShellDefinition::RemoveFaceSet(const CKxShellThicknessFaceSet& set) {
  for (std::size_t key = 0; key < added_; ++key) {
    if (faceSets_.Find(key).p == &set) {
      faceSets_.Erase(key);
      return;
    }
  }
}

// Adds to `bodies` and does not clear it, so several collections can be gathered into one list. A
// null collection adds nothing, which spares callers a test for inputs that were not set.
HRESULT CKxShellDefinition::GatherBodies(IUnknown* collection, REFIID kind,
                                         std::vector<RSeFatTransactedRef>& bodies) {
  if (!collection) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    RDxBody* body = nullptr;
    KX_TRY(BodyOfItem(item, kind, *part, body));
    const RSeFatTransactedRef reference(body);
    // Many faces can lie on one body: six faces of a single block add one entry. The order is that
    // of first appearance.
    if (std::ranges::find(bodies, reference) == bodies.end()) {
      bodies.push_back(reference);
    }
    return S_OK;
  });
}

// Reads the members alone, so it is meaningful only for a transient definition; an owned one keeps
// its settings in the feature. The thickness and face arguments stored earlier are interpreted
// here, so an unusable one is reported when the shell is made, not when it was set.
HRESULT CKxShellDefinition::MakeRecord(KxShellRecord& record) {
  for (const CComPtr<CKxShellThicknessFaceSet>& set : faceSets_.Objects()) {
    KX_REQUIRE(set, E_FAIL);
    KxShellFaceSet read;
    KX_TRY(KxNameTheArgument(
        KxReadValueOrText(set->StoredThickness(), kThicknessRules, read.thickness), L"thickness"));
    KX_TRY(KxReadShellFaces(set->StoredFaces(), read.faces));
    record.faceSets.push_back(std::move(read));
  }
  KX_TRY(KxNameTheProperty(KxReadValueOrText(thickness_, kThicknessRules, record.thickness),
                           L"Thickness"));
  record.direction = direction_;
  record.method = method_;
  // Input faces are optional, but KxReadShellFaces refuses null, so without this test a shell with
  // none given could not be made.
  if (inputFaces_) {
    KX_TRY(KxReadShellFaces(inputFaces_, record.inputFaces));
  }
  record.approximationType = approximationType_;
  record.autoTolerance = autoTolerance_;
  record.tolerance = tolerance_;
  return S_OK;
}

// The members.

HRESULT CKxShellDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RSeFatTransactedRef> gathered;
  if (!transient_) {
    RDxFeature* feature = nullptr;
    KX_TRY(GetShellFeature(feature));
    for (RDxBody* body : feature->GetAffectedBodies()) {
      gathered.emplace_back(body);
    }
    return Factory()->MakeCollectionFromRefs(gathered, nullptr, KX_IID_AND_OUT(bodies));
  }
  // A shell not yet made has no affected bodies in the model, so they are the union of the bodies
  // listed by the client and those that carry input faces or faces of a set. The answer can
  // therefore exceed what was put: with body A listed and an input face on body B, it holds both.
  KX_TRY(GatherBodies(bodies_, IidOf<SurfaceBody>(), gathered));
  KX_TRY(GatherBodies(inputFaces_, IidOf<Face>(), gathered));
  for (const CComPtr<CKxShellThicknessFaceSet>& set : faceSets_.Objects()) {
    KX_TRY(GatherBodies(set->StoredFaces(), IidOf<Face>(), gathered));
  }
  return Factory()->MakeCollectionFromRefs(gathered, nullptr, KX_IID_AND_OUT(bodies));
}

HRESULT CKxShellDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  if (!transient_) {
    return Shell().SetAffectedBodies(bodies);
  }
  KX_REQUIRE(Factory(), E_FAIL);
  // The list is rebuilt from the resolved bodies, which drops duplicates and refuses a wrong item
  // at once. Later changes to the client's own collection have no effect, and bodies_ keeps its
  // old value if any step fails.
  std::vector<RSeFatTransactedRef> gathered;
  KX_TRY(GatherBodies(bodies, IidOf<SurfaceBody>(), gathered));
  CComPtr<ObjectCollection> stored;
  KX_TRY(Factory()->MakeCollectionFromRefs(gathered, nullptr, KX_IID_AND_OUT(&stored)));
  bodies_ = stored;
  return S_OK;
}

HRESULT CKxShellDefinition::get_Direction(LONG* direction) {
  KX_CLEAR_OUT(direction);
  return ReadDirection(*direction);
}

HRESULT CKxShellDefinition::put_Direction(LONG direction) {
  KX_REQUIRE(IsDirection(direction),
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode));
  // Setting the value that is already there returns before an edit is begun. The other setters of
  // codes and the automatic flag follow the same order: read, compare, then store or edit.
  LONG current = 0;
  KX_TRY(ReadDirection(current));
  if (current == direction) {
    return S_OK;
  }
  if (transient_) {
    direction_ = direction;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  // The host's call takes the client's code, not the internal value that ReadCode translates from.
  return creator->Shells().SetShellDirection(*feature, direction);
}

HRESULT CKxShellDefinition::get_ThicknessFaceSetCount(LONG* count) {
  KX_CLEAR_OUT(count);
  if (transient_) {
    return KxGetValue(static_cast<LONG>(faceSets_.Size()), count);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(GetShellFeature(feature));
  // A shell without a list of sets counts as having none. ListOverrides fails in that case, so the
  // count must come first.
  const RDxThicknessOverrideSet* set = feature->GetState(RDxShell::kOverrides);
  return KxGetValue(set ? static_cast<LONG>(set->GetOverrides().size()) : 0, count);
}

HRESULT CKxShellDefinition::get_Parent(ShellFeature** shell) {
  KX_CLEAR_OUT(shell);
  // The owner of a transient definition is not a shell, so there is no parent to hand out.
  KX_REQUIRE(!transient_, E_FAIL);
  return KxHandOut(&Shell(), shell);
}

HRESULT CKxShellDefinition::get_Thickness(Parameter** thickness) {
  KX_CLEAR_OUT(thickness);
  // There is no parameter until the shell is made. The caller gets null with S_OK, so success
  // alone does not mean that a thickness was returned.
  if (transient_) {
    return S_OK;
  }
  return Shell().GetStateParameter(RDxShell::kThickness, thickness);
}

HRESULT CKxShellDefinition::get_ThicknessFaceSet(LONG index, ShellThicknessFaceSet** set) {
  KX_CLEAR_OUT(set);
  LONG count = 0;
  KX_TRY(get_ThicknessFaceSetCount(&count));
  // The client counts from 1. The check comes before the subtraction, so index 1 becomes position
  // 0 and an index of 0 cannot wrap round to a huge unsigned position.
  KX_TRY(KxRequirePosition(index, count, L"index"));
  const auto position = static_cast<std::size_t>(index - 1);
  if (transient_) {
    return KxHandOut(faceSets_.Objects()[position], set);
  }
  std::vector<RDxThicknessOverride*> overrides;
  KX_TRY(ListOverrides(overrides));
  KX_REQUIRE(position < overrides.size(), E_FAIL);
  // The object is tied to the node id and not to the position, so it goes on standing for the same
  // set after others are deleted.
  const RDxNodeId override = overrides[position]->GetNodeId();
  return KxHandOut(overrides_.GetOrCreate(override, *this, override), set);
}

HRESULT CKxShellDefinition::get_InputFaces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  if (transient_) {
    return KxHandOutOrNull(inputFaces_, faces);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(GetShellFeature(feature));
  const RDxFaceSet* set = feature->GetState(RDxShell::kInputFaces);
  KX_REQUIRE(set, E_FAIL);
  return ListFaces(*set, faces);
}

HRESULT CKxShellDefinition::put_InputFaces(FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"InputFaces", KxArgumentFault::kNotGiven));
  if (transient_) {
    // The client's collection itself is kept, unlike the rebuilt list of affected bodies. Its
    // items are not checked here but when MakeRecord or get_AffectedBodies reads them.
    inputFaces_ = faces;
    return S_OK;
  }
  std::vector<MIxFACE> read;
  KX_TRY(KxReadShellFaces(faces, read));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().SetShellInputFaces(*feature, read);
}

HRESULT CKxShellDefinition::AddThicknessFaceSet(FaceCollection* faces, VARIANT thickness,
                                                ShellThicknessFaceSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  if (transient_) {
    // The running count of added sets serves as the key: 0 for the first, 1 for the second, and so
    // on.
    const CComPtr<CKxShellThicknessFaceSet> made =
        KxNew<CKxShellThicknessFaceSet>(*this, added_, faces);
    KX_REQUIRE(made, E_OUTOFMEMORY);
    if (!KxIsMissing(thickness)) {
      // A value by reference would point into the client's memory once the call is over.
      KX_TRY(
          KxNameTheArgument(KxUtil::DereferenceVariant(thickness, made->thickness_), L"thickness"));
    }
    KX_REQUIRE(faceSets_.Insert(added_, made), E_OUTOFMEMORY);
    // Raised only once the insertion has succeeded, and not lowered by RemoveFaceSet, so a later
    // set does not take over the key of a removed one.
    ++added_;
    return KxHandOut(made, set);
  }
  KxShellFaceSet added;
  KX_TRY(KxReadShellFaces(faces, added.faces));
  KX_TRY(KxNameTheArgument(KxReadValueOrText(thickness, kThicknessRules, added.thickness),
                           L"thickness"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(creator->Shells().AddShellThicknessFaceSets(*feature, {added}));
  // The host's call does not return the new set, so the list is read again and its last entry
  // taken. This relies on new sets being added at the end.
  std::vector<RDxThicknessOverride*> overrides;
  KX_TRY(ListOverrides(overrides));
  KX_REQUIRE(!overrides.empty(), E_FAIL);
  const RDxNodeId override = overrides.back()->GetNodeId();
  return KxHandOut(overrides_.GetOrCreate(override, *this, override), set);
}

HRESULT CKxShellDefinition::get_ApproximationType(LONG* type) {
  KX_CLEAR_OUT(type);
  return ReadApproximationType(*type);
}

HRESULT CKxShellDefinition::put_ApproximationType(LONG type) {
  LONG current = 0;
  KX_TRY(ReadApproximationType(current));
  if (current == type) {
    return S_OK;
  }
  if (transient_) {
    approximationType_ = type;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().SetShellApproximationType(*feature, type);
}

HRESULT CKxShellDefinition::get_ApproximationAutoTolerance(VARIANT_BOOL* automatic) {
  KX_CLEAR_OUT(automatic);
  bool value = false;
  KX_TRY(ReadAutoTolerance(value));
  return KxGetFlag(value, automatic);
}

HRESULT CKxShellDefinition::put_ApproximationAutoTolerance(VARIANT_BOOL automatic) {
  bool current = false;
  KX_TRY(ReadAutoTolerance(current));
  // Any nonzero value counts as true, so a client that passes 1 gets the same result as with
  // VARIANT_TRUE.
  const bool wanted = automatic != VARIANT_FALSE;
  if (current == wanted) {
    return S_OK;
  }
  if (transient_) {
    autoTolerance_ = wanted;
    // Turning the flag on discards a tolerance the client had put, so that
    // get_ApproximationTolerance reports the automatic one. Turning it off leaves the present
    // value as the starting point.
    if (wanted) {
      tolerance_ = kAutomaticTolerance;
    }
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().SetShellApproximationAutoTolerance(*feature, wanted);
}

HRESULT CKxShellDefinition::get_ApproximationTolerance(double* tolerance) {
  KX_CLEAR_OUT(tolerance);
  if (transient_) {
    return KxGetValue(tolerance_, tolerance);
  }
  RDxReal* percent = nullptr;
  KX_TRY(Shell().GetState(RDxShell::kTolerance, percent));
  // The state holds a percentage and the client sees a fraction: a stored 25 is returned as 0.25,
  // and put_ApproximationTolerance multiplies by 100 on the way back.
  return KxGetValue(percent->GetValue() / 100, tolerance);
}

HRESULT CKxShellDefinition::put_ApproximationTolerance(double tolerance) {
  // Both ends are allowed. A NaN fails the comparisons and is refused with the values out of
  // range.
  KX_REQUIRE(tolerance >= 0.0 && tolerance <= 1.0,
             KxRefuseArgument(E_INVALIDARG, L"ApproximationTolerance", KxArgumentFault::kOutOfRange,
                              L"0 to 1"));
  bool automatic = true;
  // Whatever error the read gives, the client sees E_FAIL.
  KX_TRY(KxRecode(ReadAutoTolerance(automatic), E_FAIL));
  KX_REQUIRE(!automatic, KxFailBecause(E_FAIL,
                                       L"the tolerance is automatic while "
                                       L"ApproximationAutoTolerance is set: clear it first"));
  if (transient_) {
    tolerance_ = tolerance;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().SetShellApproximationTolerance(*feature, tolerance * 100);
}

HRESULT CKxShellDefinition::Copy(ShellDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KX_REQUIRE(Factory(), E_FAIL);
  KX_REQUIRE(!transient_, E_NOTIMPL);
  // The copy is transient and owned by the shell's hub, not by the shell, so changing it does not
  // edit the feature it was taken from.
  const CComPtr<CKxShellDefinition> made = KxNew<CKxShellDefinition>(Shell().Hub());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(ReadDirection(made->direction_));
  KX_TRY(ReadMethod(made->method_));
  CComPtr<Parameter> thickness;
  KX_TRY(get_Thickness(&thickness));
  KX_REQUIRE(thickness, E_FAIL);
  // Only the present number is carried over, not the parameter, so the copy does not follow later
  // changes to the shell's thickness. The thicknesses of the face sets are treated the same way
  // below.
  double value = 0;
  KX_TRY(thickness->get_NominalValue(&value));
  made->thickness_ = CComVariant(value);
  KX_TRY(get_InputFaces(&made->inputFaces_));
  KX_REQUIRE(made->inputFaces_, E_FAIL);
  CComPtr<ObjectCollection> bodies;
  KX_TRY(get_AffectedBodies(&bodies));
  KX_REQUIRE(bodies, E_FAIL);
  // Going through the setter gives the copy a body collection of its own.
  KX_TRY(made->put_AffectedBodies(bodies));
  KX_TRY(ReadApproximationType(made->approximationType_));
  KX_TRY(ReadAutoTolerance(made->autoTolerance_));
  // Written straight into the member, because put_ApproximationTolerance would refuse the value
  // whenever the shell's tolerance is automatic.
  KX_TRY(get_ApproximationTolerance(&made->tolerance_));
  LONG count = 0;
  KX_TRY(get_ThicknessFaceSetCount(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ShellThicknessFaceSet> set;
    KX_TRY(get_ThicknessFaceSet(index, &set));
    KX_REQUIRE(dynamic_cast<CKxShellThicknessFaceSet*>(KxObject::From(set)), E_FAIL);
    CComPtr<FaceCollection> faces;
    CComPtr<Parameter> own;
    KX_TRY(set->get_Faces(&faces));
    KX_TRY(set->get_Thickness(&own));
    KX_REQUIRE(faces && own, E_FAIL);
    double ownValue = 0;
    KX_TRY(own->get_NominalValue(&ownValue));
    CComPtr<ShellThicknessFaceSet> added;
    // The copy is transient, so this only stores the set in its list and edits no feature. The
    // copy keeps its own reference, and `added` can be let go.
    KX_TRY(made->AddThicknessFaceSet(faces, CComVariant(ownValue), &added));
  }
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxShellDefinition::get_Method(LONG* method) {
  KX_CLEAR_OUT(method);
  return ReadMethod(*method);
}

HRESULT CKxShellDefinition::put_Method(LONG method) {
  KX_REQUIRE(IsMethod(method),
             KxRefuseArgument(E_INVALIDARG, L"Method", KxArgumentFault::kUnknownCode));
  LONG current = 0;
  KX_TRY(ReadMethod(current));
  if (current == method) {
    return S_OK;
  }
  if (transient_) {
    method_ = method;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().SetShellMethod(*feature, method);
}

// A face set.

CKxShellThicknessFaceSet::CKxShellThicknessFaceSet(CKxShellDefinition& definition, std::size_t key,
                                                   FaceCollection* faces)
    : KxAutomation(definition), transient_(true), faces_(faces), key_(key) {}

// key_ holds a node id here, while in a transient set it holds the key in the definition's list.
// transient_ tells which of the two it is.
CKxShellThicknessFaceSet::CKxShellThicknessFaceSet(CKxShellDefinition& definition,
                                                   RDxNodeId override)
    : KxAutomation(definition), transient_(false), key_(override) {}

CKxShellDefinition& CKxShellThicknessFaceSet::Definition() const {
  return OwnerAs<CKxShellDefinition>();
}

// For owned sets only: the key of a transient set is a small running number and would be taken for
// some unrelated node id. Fails once the set has been deleted from the shell.
HRESULT CKxShellThicknessFaceSet::Find(std::size_t& index, RDxThicknessOverride*& found) const {
  return Definition().FindOverride(static_cast<RDxNodeId>(key_), index, &found);
}

HRESULT CKxShellThicknessFaceSet::GetObject(KxObjectHandle* result) {
  // The handle is emptied before the mode is tested, so a refused call leaves no earlier object in
  // it.
  KX_REQUIRE(result, E_INVALIDARG);
  *result = {};
  KX_REQUIRE(!transient_,
             KxFailBecauseOfArgument(E_FAIL,
                                     L" is a thickness face set of a shell not yet made, "
                                     L"which stands for nothing in the model"));
  std::size_t index = 0;
  RDxThicknessOverride* found = nullptr;
  KX_TRY(Find(index, found));
  *result = KxObjectHandle(found);
  return S_OK;
}

HRESULT CKxShellThicknessFaceSet::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  if (transient_) {
    return KxHandOutOrNull(faces_, faces);
  }
  std::size_t index = 0;
  RDxThicknessOverride* found = nullptr;
  KX_TRY(Find(index, found));
  const RDxFaceSet* set = found->GetFaceSet();
  KX_REQUIRE(set, E_FAIL);
  return Definition().ListFaces(*set, faces);
}

HRESULT CKxShellThicknessFaceSet::put_Faces(FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  if (transient_) {
    faces_ = faces;
    return S_OK;
  }
  std::size_t index = 0;
  RDxThicknessOverride* found = nullptr;
  // Looked up before the faces are read, so a deleted set is reported as gone even if the new
  // faces are unusable too. The position is then used for this one edit.
  KX_TRY(Find(index, found));
  std::vector<MIxFACE> read;
  KX_TRY(KxReadShellFaces(faces, read));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Definition().BeginEdit(feature, creator));
  return creator->Shells().SetShellThicknessFaceSetFaces(*feature, index, read);
}

HRESULT CKxShellThicknessFaceSet::get_Thickness(Parameter** thickness) {
  KX_CLEAR_OUT(thickness);
  // As with the definition's own thickness, null and S_OK stand for a parameter that does not
  // exist yet.
  if (transient_) {
    return S_OK;
  }
  std::size_t index = 0;
  RDxThicknessOverride* found = nullptr;
  KX_TRY(Find(index, found));
  KX_REQUIRE(found->GetThickness() && Factory(), E_FAIL);
  return KxGetParameterObject(*Factory(), found->GetThickness(), thickness);
}

HRESULT CKxShellThicknessFaceSet::Delete() {
  if (transient_) {
    KX_REQUIRE(Factory(), E_FAIL);
    // This drops only the definition's reference, and the client's pointer keeps the object alive.
    // A second Delete finds nothing to remove and still succeeds, whereas on an owned set it fails
    // in Find.
    Definition().RemoveFaceSet(*this);
    return S_OK;
  }
  std::size_t index = 0;
  RDxThicknessOverride* found = nullptr;
  KX_TRY(Find(index, found));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Definition().BeginEdit(feature, creator));
  return creator->Shells().DeleteShellThicknessFaceSet(*feature, index);
}
