/*
 * Gives clients a browsable view of a derived assembly definition's tree, one level at a time, and
 * lets them read or change how each occurrence is included. A collection and its items hold only
 * occurrence paths; each call climbs the owner chain to the definition and looks the node up
 * again, so an edit lands in the tree that is later applied. Once that tree is consumed, lookups
 * answer E_FAIL. Names and real occurrences come from the source assembly, so they also need its
 * document open.
 */
#include "components/derived_assembly/derived_assembly_occurrences.h"

#include "apikit/argument_refusal.h"
#include "apikit/occurrence.h"
#include "components/derived_assembly/derived_assembly_definition.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "dsgmodel/assembly.h"
#include "idl/components.h"
#include "objpaths/path.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

CKxDerivedAssemblyOccurrences::CKxDerivedAssemblyOccurrences(
    CKxDerivedAssemblyDefinitionCore& definition, RDxPassiveOccPath level)
    : KxAutomation(KxOwner(definition)), level_(std::move(level)) {}

CKxDerivedAssemblyDefinitionCore& CKxDerivedAssemblyOccurrences::Definition() const {
  return OwnerAs<CKxDerivedAssemblyDefinitionCore>();
}

// The node returned points into the definition's tree, which Consume frees, so use it within the
// call and do not store it. Clearing it first leaves callers a null on failure.
HRESULT CKxDerivedAssemblyOccurrences::FindNode(const RDxPassiveOccPath& path,
                                                KxDerivedOccurrence*& node, bool testStamp) const {
  node = nullptr;
  KxAssemblyDerivationNode* tree = Definition().Node();
  KX_REQUIRE(tree && (!testStamp || Definition().IsCurrent()), E_FAIL);
  node = tree->tree.bodies.Find(path);
  return node ? S_OK : E_FAIL;
}

HRESULT CKxDerivedAssemblyOccurrences::get_Count(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  KxDerivedOccurrence* level = nullptr;
  KX_TRY(FindNode(level_, level));
  return KxGetValue(static_cast<LONG>(level->children.size()), count);
}

HRESULT CKxDerivedAssemblyOccurrences::MakeOccurrence(const KxDerivedOccurrence& child,
                                                      DerivedAssemblyOccurrence** result) {
  return KxCreate<CKxDerivedAssemblyOccurrence>(result, *this, child.path);
}

HRESULT CKxDerivedAssemblyOccurrences::get_Item(VARIANT index, DerivedAssemblyOccurrence** result) {
  KX_CLEAR_OUT(result);
  KxDerivedOccurrence* level = nullptr;
  KX_TRY(FindNode(level_, level));
  // This copy keeps the loop independent of the tree while get_Name runs through the source
  // occurrence's own code.
  const std::vector<KxDerivedOccurrence> children = level->children;
  // Masking the by-reference bit lets a plain string (8) and a string passed by reference (0x4008)
  // take the same branch.
  if ((index.vt & ~VT_BYREF) == VT_BSTR) {
    const BSTR name =
        (index.vt & VT_BYREF) ? (index.pbstrVal ? *index.pbstrVal : nullptr) : index.bstrVal;
    KX_REQUIRE(name, E_INVALIDARG);
    // A level with no children fails under a name here, without any occurrence being made.
    KX_REQUIRE(!children.empty(), E_FAIL);
    for (const KxDerivedOccurrence& child : children) {
      CComPtr<DerivedAssemblyOccurrence> made;
      // Nodes carry no name here, so each candidate is built and asked. The first match wins, and
      // a child whose name cannot be read ends the search with its error, even if a later one
      // would match.
      KX_TRY(MakeOccurrence(child, &made));
      CComBSTR found;
      KX_TRY(made->get_Name(&found));
      if (EqualsIgnoringCase(std::wstring_view(found ? found.m_str : L""), name)) {
        *result = made.Detach();
        return S_OK;
      }
    }
    return E_FAIL;
  }
  LONG position = 0;
  KX_TRY(KxConvertVariant(index, position));
  // Positions count from 1, so 1 gives children[0]. The check must come before the subtraction
  // because the vector does not check its index.
  KX_TRY(KxRequirePosition(position, children.size(), L"index"));
  return MakeOccurrence(children[position - 1], result);
}

// Lists while the definition has its tree, stale or not.
HRESULT CKxDerivedAssemblyOccurrences::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxDerivedOccurrence* level = nullptr;
  // Items listed from a stale tree still answer get_Occurrence and get_Name, which do not test the
  // stamp; their other calls go through Node and answer E_FAIL.
  KX_TRY(FindNode(level_, level, false));
  std::vector<CComVariant> items;
  for (const KxDerivedOccurrence& child : level->children) {
    CComPtr<DerivedAssemblyOccurrence> made;
    KX_TRY(MakeOccurrence(child, &made));
    items.emplace_back(made);
  }
  return KxMakeVariantEnumerator(items, result);
}

CKxDerivedAssemblyOccurrence::CKxDerivedAssemblyOccurrence(CKxDerivedAssemblyOccurrences& owner,
                                                           RDxPassiveOccPath path)
    : KxAutomation(KxOwner(owner)), path_(std::move(path)) {}

CKxDerivedAssemblyOccurrences& CKxDerivedAssemblyOccurrence::Owner() const {
  return OwnerAs<CKxDerivedAssemblyOccurrences>();
}

HRESULT CKxDerivedAssemblyOccurrence::Node(KxDerivedOccurrence*& node) const {
  return Owner().FindNode(path_, node);
}

HRESULT CKxDerivedAssemblyOccurrence::get_Occurrence(ComponentOccurrence** result) {
  // The caller's pointer must come in as null; one that already holds an object is refused, not
  // overwritten.
  KX_REQUIRE(result && !*result, E_INVALIDARG);
  KxAssemblyDerivationNode* tree = Owner().Definition().Node();
  KX_REQUIRE(tree && tree->tree.bodies.Find(path_), E_FAIL);
  RDxAssembly* source = tree->source;
  // Only a null source whose document is closed gets this explained failure. A source that is null
  // for another reason passes on to the plain E_FAIL below.
  KX_REQUIRE(source || !tree->source.IsClosed(),
             KxFailBecause(E_FAIL, L"the source assembly's document is closed"));
  KX_REQUIRE(source && source->Database() && !path_.IsEmpty(), E_FAIL);
  return KxGetOccurrenceAtPath(path_.ConvertTo(*source->Database()), KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedAssemblyOccurrence::get_SubOccurrences(DerivedAssemblyOccurrences** result) {
  KX_REQUIRE(result && !*result, E_INVALIDARG);
  KxDerivedOccurrence* node = nullptr;
  // The lookup only proves that the path still has a node. The new collection is owned by the
  // definition, not by this occurrence, and a leaf gives one whose Count is 0.
  KX_TRY(Node(node));
  return KxMakeDerivedAssemblyOccurrences(Owner().Definition(), path_, result);
}

HRESULT CKxDerivedAssemblyOccurrence::get_IsSubassembly(VARIANT_BOOL* subassembly) {
  KX_REQUIRE(subassembly, E_INVALIDARG);
  KxDerivedOccurrence* node = nullptr;
  KX_TRY(Node(node));
  return KxGetFlag(node->assembly, subassembly);
}

// A code of no state changes nothing.
HRESULT CKxDerivedAssemblyOccurrence::put_InclusionOption(LONG inclusion) {
  KxDerivedOccurrence* node = nullptr;
  KX_TRY(Node(node));
  int state = 0;
  if (KxOccurrenceStateOfCode(inclusion, state)) {
    node->SetState(state);
  }
  return S_OK;
}

HRESULT CKxDerivedAssemblyOccurrence::get_InclusionOption(LONG* inclusion) {
  KX_REQUIRE(inclusion, E_INVALIDARG);
  KxDerivedOccurrence* node = nullptr;
  KX_TRY(Node(node));
  return KxGetValue(KxCodeOfOccurrenceState(node->GetState()), inclusion);
}

HRESULT CKxDerivedAssemblyOccurrence::get_Name(BSTR* name) {
  KX_REQUIRE(name, E_INVALIDARG);
  *name = nullptr;
  CComPtr<ComponentOccurrence> occurrence;
  KX_TRY(get_Occurrence(&occurrence));
  return occurrence->get_Name(name);
}

// The reference host keys no occurrence feature.
HRESULT CKxDerivedAssemblyOccurrence::get_FeatureKeyFlag(VARIANT_BOOL* flag) {
  KX_REQUIRE(flag, E_INVALIDARG);
  // The value is fixed, yet the lookup stays so that a stale or consumed definition answers E_FAIL
  // like the other properties.
  KxDerivedOccurrence* node = nullptr;
  KX_TRY(Node(node));
  return KxGetFlag(false, flag);
}

HRESULT KxMakeDerivedAssemblyOccurrences(CKxDerivedAssemblyDefinitionCore& definition,
                                         const RDxPassiveOccPath& level,
                                         DerivedAssemblyOccurrences** result) {
  return KxCreate<CKxDerivedAssemblyOccurrences>(result, definition, level);
}
