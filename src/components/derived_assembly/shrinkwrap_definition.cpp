/*
 * Lets a client set up how an assembly is reduced to a shrinkwrap: which occurrences go, which
 * details are removed and up to what size, and which faces stay. Setters write straight into the
 * derivation tree, which copies of the definition share; nothing is built until
 * KxPrepareShrinkwrapDefinition hands the definition over to be applied. Two settings restrict
 * others: a non-zero enveloping type blocks the detail removals, and a followed design view blocks
 * the occurrence lists and the part-size settings. Many properties are thin wrappers that pass a
 * pointer to a tree member to a shared helper, where the checks are.
 */
#include "components/derived_assembly/shrinkwrap_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "apikit/occurrence.h"
#include "compmodel/derived_components.h"
#include "components/base/occurrence_lists.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/part.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr wchar_t kRenamePrefix[] = L"SW_";

// The three codes must stay consecutive and in this order, since SetRemoval and put_HolePatching
// accept a code by testing the range from kKeep to kRemoveBySize.
constexpr LONG kKeep = 0x1C001;
constexpr LONG kRemoveAll = 0x1C002;
constexpr LONG kRemoveBySize = 0x1C003;

// The remove flag decides first: with it off the answer is 0x1C001 whatever `all` holds. With it
// on, `all` gives 0x1C002, and without `all` it is 0x1C003.
LONG CodeOf(const KxRemoval& removal) {
  return !removal.remove ? kKeep : removal.all ? kRemoveAll : kRemoveBySize;
}

}  // namespace

// The component may be null; only get_ParentComponent then fails. The collection becomes the
// owner, which Copy needs in order to create a sibling.
CKxShrinkwrapDefinitionCore::CKxShrinkwrapDefinitionCore(CKxShrinkwrapComponents& owner,
                                                         std::shared_ptr<Held> held,
                                                         ShrinkwrapComponent* component)
    : CKxDerivedAssemblyDefinitionBase(KxOwner(owner), std::move(held)), component_(component) {}

CKxShrinkwrapComponents& CKxShrinkwrapDefinitionCore::Collection() const {
  return OwnerAs<CKxShrinkwrapComponents>();
}

HRESULT CKxShrinkwrapDefinitionCore::get_Type(LONG* type) {
  return KxGetValue(TypeCode(), type);
}

// The master view, by its name or the empty one, cannot be followed. Once the view is applied it
// decides, so the occurrences no longer keep the states that the lists gave them.
HRESULT CKxShrinkwrapDefinitionCore::put_DVRepresentation(BSTR name) {
  KX_REQUIRE(Node(), E_FAIL);
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"DVRepresentation", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsCurrent(), E_FAIL);
  // An empty name and the master name count as the same view. While the view is followed, both are
  // refused with E_FAIL, whereas another named view goes on to SetDesignView.
  const bool master = BstrView(name).empty() || BstrView(name) == kMaster;
  KX_REQUIRE(!(master && Node()->tree.associativeDesignView), E_FAIL);
  KX_TRY(SetDesignView(name));
  // Done only after the view was applied, so a refused name leaves the client's choices marked.
  ForgetKeptStates();
  return S_OK;
}

// Clears the mark but not the state itself. ListComponents skips unmarked occurrences, so both
// lists come back empty until the client sets one again. The tree must exist, as it is not tested
// here.
void CKxShrinkwrapDefinitionCore::ForgetKeptStates() {
  Node()->tree.bodies.ForEach(
      [](KxDerivedOccurrence& occurrence) { occurrence.keepState = false; });
}

HRESULT CKxShrinkwrapDefinitionCore::get_DVAssociative(VARIANT_BOOL* associative) {
  KX_REQUIRE(associative, E_INVALIDARG);
  *associative = VARIANT_FALSE;
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return KxGetFlag(tree->associativeDesignView, associative);
}

// Following the view, the occurrences no longer keep the states that the lists gave them.
HRESULT CKxShrinkwrapDefinitionCore::put_DVAssociative(VARIANT_BOOL associative) {
  KX_TRY(SetAssociativeDesignView(associative, E_INVALIDARG));
  // Turning the following off leaves the marks alone; only turning it on drops them.
  if (associative != VARIANT_FALSE)
    ForgetKeptStates();
  return S_OK;
}

// The member pointer picks the detail, such as chamfers or fillets, so they all share one set of
// checks and one mapping to codes.
HRESULT CKxShrinkwrapDefinitionCore::GetRemoval(KxRemoval KxDerivedAssemblyTree::*removal,
                                                LONG* code) {
  KX_REQUIRE(code, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return KxGetValue(CodeOf(tree->*removal), code);
}

// An unknown code changes nothing.
HRESULT CKxShrinkwrapDefinitionCore::SetRemoval(KxRemoval KxDerivedAssemblyTree::*removal,
                                                LONG code) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  // Tested before the code, so under an enveloping type even an unknown code answers E_FAIL, while
  // otherwise it is ignored with S_OK.
  KX_REQUIRE(tree->envelopingType == 0, E_FAIL);
  // This leaves early with success for codes outside the range. For the rest, 0x1C003 stores all =
  // false and remove = true, which CodeOf turns back into 0x1C003.
  KX_REQUIRE(code >= kKeep && code <= kRemoveBySize, S_OK);
  (tree->*removal).all = code == kRemoveAll;
  (tree->*removal).remove = code != kKeep;
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::GetLimit(double KxDerivedAssemblyTree::*limit, double* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return KxGetValue(tree->*limit, value);
}

// The flag says whether an enveloping type blocks this limit: hole perimeter and chamfer distance
// pass true, while fillet radius, pocket depth and emboss height pass false and stay editable. The
// property name is only for the refusal message.
HRESULT CKxShrinkwrapDefinitionCore::SetLimit(double KxDerivedAssemblyTree::*limit, double value,
                                              bool envelopingRefuses, std::wstring_view property) {
  KX_REQUIRE(Node(), E_INVALIDARG);
  // Zero is accepted. A NaN fails the comparison and is refused like a negative number. This comes
  // before the test for a stale tree, so a bad value on a stale definition reports the value.
  KX_REQUIRE(value >= 0,
             KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kOutOfRange, L"0 or more"));
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  KX_REQUIRE(!envelopingRefuses || tree->envelopingType == 0, E_FAIL);
  tree->*limit = value;
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_BreakLink(VARIANT_BOOL* broken) {
  return GetFlag(&KxDerivedAssemblyTree::breakLink, broken, E_FAIL);
}

HRESULT CKxShrinkwrapDefinitionCore::put_BreakLink(VARIANT_BOOL broken) {
  return SetFlag(&KxDerivedAssemblyTree::breakLink, broken, E_INVALIDARG);
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemoveByVisibility(VARIANT_BOOL* remove) {
  return GetFlag(&KxDerivedAssemblyTree::removeByVisibility, remove, E_FAIL);
}

HRESULT CKxShrinkwrapDefinitionCore::put_RemoveByVisibility(VARIANT_BOOL remove) {
  return SetFlag(&KxDerivedAssemblyTree::removeByVisibility, remove, E_INVALIDARG);
}

HRESULT CKxShrinkwrapDefinitionCore::get_TargetFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  // The name is kept on the node beside the tree, so `tree` is fetched only to refuse a missing or
  // stale one.
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  return CopyToBstr(Node()->targetName, name);
}

HRESULT CKxShrinkwrapDefinitionCore::get_UseRenamePrefix(VARIANT_BOOL* use) {
  KX_REQUIRE(use, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  // No separate flag is stored: the option is on when the prefix has any text.
  return KxGetFlag(!tree->renamePrefix.empty(), use);
}

HRESULT CKxShrinkwrapDefinitionCore::put_UseRenamePrefix(VARIANT_BOOL use) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  // Turning the option on replaces whatever prefix was there with the fixed one, and turning it
  // off empties it, which the getter reads as off.
  tree->renamePrefix = use != VARIANT_FALSE ? kRenamePrefix : L"";
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_VisibilityPercent(double* percent) {
  return GetLimit(&KxDerivedAssemblyTree::visibilityPercent, percent);
}

void CKxShrinkwrapDefinitionCore::ReapplyRemovalBySize() {
  KxDerivation::ReapplyRemovalBySize(*Node());
}

HRESULT CKxShrinkwrapDefinitionCore::get_PartSizeByDiagonal(VARIANT_BOOL* byDiagonal) {
  return GetFlag(&KxDerivedAssemblyTree::partSizeByDiagonal, byDiagonal, E_FAIL);
}

HRESULT CKxShrinkwrapDefinitionCore::put_PartSizeByDiagonal(VARIANT_BOOL byDiagonal) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  // A followed design view refuses this change, as it does the box diagonal and the occurrence
  // lists.
  KX_REQUIRE(!tree->associativeDesignView, E_FAIL);
  // The new measure must be stored before the reapply, which is given nothing but the node and so
  // can learn of the change only from there.
  tree->partSizeByDiagonal = byDiagonal != VARIANT_FALSE;
  ReapplyRemovalBySize();
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_BoundingBoxDiagonal(double* diagonal) {
  return GetLimit(&KxDerivedAssemblyTree::boxDiagonal, diagonal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_BoundingBoxDiagonal(double diagonal) {
  KX_REQUIRE(Node(), E_INVALIDARG);
  // SetLimit does not fit here: this limit is blocked by a followed design view, not by an
  // enveloping type, and a change must be followed by a reapply.
  KX_REQUIRE(diagonal >= 0, KxRefuseArgument(E_INVALIDARG, L"BoundingBoxDiagonal",
                                             KxArgumentFault::kOutOfRange, L"0 or more"));
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  KX_REQUIRE(!tree->associativeDesignView, E_FAIL);
  tree->boxDiagonal = diagonal;
  ReapplyRemovalBySize();
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_HolePatching(LONG* removal) {
  KX_REQUIRE(removal, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  // Hole patching is kept as two separate flags, so they are put together as a KxRemoval to share
  // the same code mapping.
  return KxGetValue(CodeOf({tree->patchHoles, tree->patchAllHoles}), removal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_HolePatching(LONG removal) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  KX_REQUIRE(tree->envelopingType == 0, E_FAIL);
  // Same rule as in SetRemoval: an unknown code succeeds and leaves both flags as they were.
  KX_REQUIRE(removal >= kKeep && removal <= kRemoveBySize, S_OK);
  tree->patchAllHoles = removal == kRemoveAll;
  tree->patchHoles = removal != kKeep;
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxHolePerimeter(double* perimeter) {
  return GetLimit(&KxDerivedAssemblyTree::maxHolePerimeter, perimeter);
}

HRESULT CKxShrinkwrapDefinitionCore::put_MaxHolePerimeter(double perimeter) {
  KX_TRY(SetLimit(&KxDerivedAssemblyTree::maxHolePerimeter, perimeter, true, L"MaxHolePerimeter"));
  // This property knows only an upper limit, so a lower one left in the tree is cleared: setting 5
  // leaves a range from 0 to 5. It runs after SetLimit succeeds, which also proves that the node
  // exists.
  Node()->tree.minHolePerimeter = 0;
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemoveChamfers(LONG* removal) {
  return GetRemoval(&KxDerivedAssemblyTree::chamfers, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_RemoveChamfers(LONG removal) {
  return SetRemoval(&KxDerivedAssemblyTree::chamfers, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxChamferDistance(double* distance) {
  return GetLimit(&KxDerivedAssemblyTree::maxChamferDistance, distance);
}

HRESULT CKxShrinkwrapDefinitionCore::put_MaxChamferDistance(double distance) {
  return SetLimit(&KxDerivedAssemblyTree::maxChamferDistance, distance, true,
                  L"MaxChamferDistance");
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemoveFillets(LONG* removal) {
  return GetRemoval(&KxDerivedAssemblyTree::fillets, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_RemoveFillets(LONG removal) {
  return SetRemoval(&KxDerivedAssemblyTree::fillets, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxFilletRadius(double* radius) {
  return GetLimit(&KxDerivedAssemblyTree::maxFilletRadius, radius);
}

HRESULT CKxShrinkwrapDefinitionCore::put_MaxFilletRadius(double radius) {
  return SetLimit(&KxDerivedAssemblyTree::maxFilletRadius, radius, false, L"MaxFilletRadius");
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemovePockets(LONG* removal) {
  return GetRemoval(&KxDerivedAssemblyTree::pockets, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_RemovePockets(LONG removal) {
  return SetRemoval(&KxDerivedAssemblyTree::pockets, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxCutLoopPerimeter(double* perimeter) {
  return GetLimit(&KxDerivedAssemblyTree::maxCutLoopPerimeter, perimeter);
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxPocketDepth(double* depth) {
  return GetLimit(&KxDerivedAssemblyTree::maxPocketDepth, depth);
}

HRESULT CKxShrinkwrapDefinitionCore::put_MaxPocketDepth(double depth) {
  return SetLimit(&KxDerivedAssemblyTree::maxPocketDepth, depth, false, L"MaxPocketDepth");
}

HRESULT CKxShrinkwrapDefinitionCore::get_MaxEmbossHeight(double* height) {
  return GetLimit(&KxDerivedAssemblyTree::maxEmbossHeight, height);
}

HRESULT CKxShrinkwrapDefinitionCore::put_MaxEmbossHeight(double height) {
  return SetLimit(&KxDerivedAssemblyTree::maxEmbossHeight, height, false, L"MaxEmbossHeight");
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemoveEmbosses(LONG* removal) {
  return GetRemoval(&KxDerivedAssemblyTree::embosses, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::put_RemoveEmbosses(LONG removal) {
  return SetRemoval(&KxDerivedAssemblyTree::embosses, removal);
}

HRESULT CKxShrinkwrapDefinitionCore::get_RemoveTunnels(LONG* removal) {
  return GetRemoval(&KxDerivedAssemblyTree::tunnels, removal);
}

// Tunnels are kept or all taken away.
HRESULT CKxShrinkwrapDefinitionCore::put_RemoveTunnels(LONG removal) {
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  KX_REQUIRE(tree->envelopingType == 0, E_FAIL);
  // Unlike SetRemoval, a code that does not fit is an error here, and that includes removal by
  // size.
  KX_REQUIRE(removal == kKeep || removal == kRemoveAll,
             KxRefuseArgument(E_INVALIDARG, L"RemoveTunnels", KxArgumentFault::kUnknownCode));
  // Both flags move together: 0x1C002 stores two trues and 0x1C001 two falses, so what is set here
  // never reads back as removal by size.
  tree->tunnels = {removal == kRemoveAll, removal == kRemoveAll};
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_EnvelopingType(LONG* enveloping) {
  KX_REQUIRE(enveloping, E_INVALIDARG);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const int type = tree->envelopingType;
  // Types 1 to 3 follow the base code, so 2 gives 0x1D003. Zero and any value out of range read as
  // 0x1D001.
  return KxGetValue(type >= 1 && type <= 3 ? LONG{0x1D001 + type} : LONG{0x1D001}, enveloping);
}

HRESULT CKxShrinkwrapDefinitionCore::put_EnvelopingType(LONG enveloping) {
  KX_REQUIRE(Node(), E_INVALIDARG);
  KX_REQUIRE(enveloping >= 0x1D001 && enveloping <= 0x1D004,
             KxRefuseArgument(E_INVALIDARG, L"EnvelopingType", KxArgumentFault::kUnknownCode));
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_INVALIDARG));
  // The reverse of the getter: 0x1D003 stores 2, and 0x1D001 stores 0, the value that other
  // setters test for before they allow a change. Only the type changes; removals and limits
  // already set stay in the tree.
  tree->envelopingType = static_cast<int>(enveloping - 0x1D001);
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::get_ParentComponent(ShrinkwrapComponent** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(component_, E_FAIL);
  return KxHandOut(component_, result);
}

HRESULT CKxShrinkwrapDefinitionCore::ListComponents(bool included, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  const RDxAssembly* source = Node()->source;
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(source && source->Database() && factory, E_FAIL);
  // The state is compared through a mask in the loop below, so other bits it may carry do not
  // affect the match.
  const int wanted = included ? KxDerivedOccurrenceState::kIncluded : KxDerivedState::kExcluded;
  std::vector<CComPtr<IUnknown>> occurrences;
  // The callback returns nothing and cannot stop the walk, so the first failure is remembered here
  // and the remaining nodes are skipped.
  HRESULT failure = S_OK;
  tree->bodies.ForEach([&](const KxDerivedOccurrence& node) {
    // Only states that the client gave through the lists are reported. An occurrence excluded in
    // some other way, without the mark, is left out.
    if (FAILED(failure) || !node.keepState || (node.state & KxDerivedState::kMask) != wanted)
      return;
    CComPtr<IUnknown> occurrence;
    failure =
        KxGetOccurrenceAtPath(node.path.ConvertTo(*source->Database()),
                              IidOf<ComponentOccurrence>(), reinterpret_cast<void**>(&occurrence));
    occurrences.push_back(occurrence);
  });
  // Must come before the collection is made: a failed lookup has still added its empty pointer to
  // the list.
  KX_TRY(failure);
  return factory->MakeObjectCollection(occurrences, KX_IID_AND_OUT(result));
}

HRESULT CKxShrinkwrapDefinitionCore::get_IncludedComponents(ObjectCollection** result) {
  return ListComponents(true, result);
}

HRESULT CKxShrinkwrapDefinitionCore::get_ExcludedComponents(ObjectCollection** result) {
  return ListComponents(false, result);
}

// Turns the client's occurrences into passive paths, the form in which the tree looks up its
// nodes. The output is filled only after the whole list has been read, so it is empty on failure.
HRESULT CKxShrinkwrapDefinitionCore::PathsOf(ObjectCollection* occurrences,
                                             std::vector<RDxPassiveOccPath>& paths) {
  paths.clear();
  std::vector<RDxOccurrencePath> read;
  KX_TRY(KxReadOccurrenceList(occurrences, read));
  for (const RDxOccurrencePath& path : read)
    paths.push_back(path.GetPassivePath());
  return S_OK;
}

// Each occurrence that the tree holds is excluded, as the client chose; the others are ignored.
HRESULT CKxShrinkwrapDefinitionCore::put_ExcludedComponents(ObjectCollection* occurrences) {
  KX_REQUIRE(occurrences, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(Node(), E_INVALIDARG);
  KxDerivedAssemblyTree& tree = Node()->tree;
  KX_REQUIRE(tree.envelopingType == 0 && !tree.associativeDesignView && Factory(), E_FAIL);
  std::vector<RDxPassiveOccPath> paths;
  // Reading the whole list before touching a node means that a list which cannot be read changes
  // nothing.
  KX_TRY(PathsOf(occurrences, paths));
  for (const RDxPassiveOccPath& path : paths) {
    // An empty path is passed over even if the tree has a node for it. The list adds to earlier
    // choices: an occurrence excluded before is not reset for being absent now.
    if (KxDerivedOccurrence* node = tree.bodies.Find(path); node && !path.IsEmpty()) {
      node->SetState(KxDerivedState::kExcluded);
      // Without this mark, get_ExcludedComponents would not report the occurrence.
      node->keepState = true;
    }
  }
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::put_IncludedComponents(ObjectCollection* occurrences) {
  KX_REQUIRE(occurrences, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(Node(), E_INVALIDARG);
  KxDerivedAssemblyTree& tree = Node()->tree;
  KX_REQUIRE(!tree.associativeDesignView && Factory(), E_FAIL);
  std::vector<RDxPassiveOccPath> paths;
  KX_TRY(PathsOf(occurrences, paths));
  for (const RDxPassiveOccPath& path : paths) {
    // The same walk as for exclusion. An occurrence given to both lists ends up as the later call
    // set it.
    if (KxDerivedOccurrence* node = tree.bodies.Find(path); node && !path.IsEmpty()) {
      node->SetState(KxDerivedOccurrenceState::kIncluded);
      node->keepState = true;
    }
  }
  return S_OK;
}

// The faces kept, as they are seen through the source's occurrences.
HRESULT CKxShrinkwrapDefinitionCore::get_PreservedFeatures(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KxDerivedAssemblyTree* tree = nullptr;
  KX_TRY(Live(tree, E_FAIL));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::vector<CComPtr<IUnknown>> faces;
  for (const FBxPathedObject& face : tree->preserved) {
    CComPtr<IUnknown> object;
    // One face that cannot be resolved fails the whole call; no partial list is returned.
    KX_TRY(factory->GetObjectFromPathedObject(face, KX_IID_AND_OUT(&object)));
    faces.push_back(object);
  }
  return factory->MakeObjectCollection(faces, KX_IID_AND_OUT(result));
}

// Every item is read first: a refused list keeps the faces as they were.
HRESULT CKxShrinkwrapDefinitionCore::put_PreservedFeatures(ObjectCollection* faces) {
  KX_REQUIRE(faces && Node(), E_INVALIDARG);
  KxDerivedAssemblyTree& tree = Node()->tree;
  const RDxAssembly* source = Node()->source;
  KX_REQUIRE(tree.envelopingType == 0 && source && source->Database(), E_FAIL);
  LONG count = 0;
  KX_TRY(faces->get_Count(&count));
  std::vector<FBxPathedObject> preserved;
  // Collection positions start at 1, so the loop includes `count` itself.
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<IDispatch> item;
    KX_TRY(faces->get_Item(position, &item));
    const CComQIPtr<Face> face(item);
    const CComQIPtr<_IKxObjectSupport> support(item);
    // An item must be a face and also support giving its path. An empty item has neither interface
    // and is refused here too.
    KX_REQUIRE(face && support, E_INVALIDARG);
    FBxPathedObject pathed;
    KX_TRY(support->GetPathedObject(&pathed));
    const FBxPath& path = pathed.Path();
    // The face must be reached from this source's own database and through an occurrence that the
    // tree holds; a face from another document is refused, and the whole list with it.
    KX_REQUIRE(!path.IsNull() && path.Start() == source->Database() &&
                   tree.bodies.Find(path.PassiveOccurrencePath()),
               E_INVALIDARG);
    // The move comes after the last use of `path`, which was obtained from `pathed`.
    preserved.push_back(std::move(pathed));
  }
  // The new list replaces the old one as a whole, so an empty collection clears the preserved
  // faces.
  tree.preserved = std::move(preserved);
  return S_OK;
}

HRESULT CKxShrinkwrapDefinitionCore::Copy(ShrinkwrapDefinition** result) {
  KX_CLEAR_OUT(result);
  LONG style = 0;
  KX_TRY(get_DeriveStyle(&style));
  CComPtr<ShrinkwrapDefinition> copy;
  // The copy shares the held tree, so an edit made through either definition shows in both, and
  // consuming one uses up the other.
  KX_TRY(KxCreate<CKxShrinkwrapDefinition>(&copy, Collection(), Shared(), component_));
  // The style belongs to each definition and not to the tree, so it must be carried over by hand.
  // If that fails, the new object is released and the caller gets null.
  KX_TRY(copy->put_DeriveStyle(style));
  *result = copy.Detach();
  return S_OK;
}

HRESULT KxPrepareShrinkwrapDefinition(ShrinkwrapDefinition* definition,
                                      CKxDerivedAssemblyDefinitionBase*& prepared, LONG& style) {
  // Gives null for an object of another class, which the next check refuses. The pointer is a
  // plain one, so the caller must keep `definition` alive while using it. The tree is not consumed
  // here.
  prepared = KxOwnObject<CKxShrinkwrapDefinitionCore>(definition);
  KX_REQUIRE(prepared && prepared->Node(), E_FAIL);
  return prepared->GetStyle(style);
}
