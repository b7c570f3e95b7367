#pragma once

#include "compmodel/derived_assembly_tree.h"
#include "core/automation.h"
#include "idl/components/derived_assemblies.h"

class CKxDerivedAssemblyDefinitionCore;

// The inclusion code of an occurrence's state, and back: false for a code of no state.
bool KxOccurrenceStateOfCode(LONG code, int& state);
LONG KxCodeOfOccurrenceState(int state);

// The occurrences of one level of a derived-assembly definition's tree, and one of them: views
// that hold a path and look their node up in the definition's tree on every call.
class CKxDerivedAssemblyOccurrences final
    : public KxAutomation<KxObject, DerivedAssemblyOccurrences> {
 public:
  CKxDerivedAssemblyOccurrences(CKxDerivedAssemblyDefinitionCore& definition,
                                RDxPassiveOccPath level);

  LONG TypeCode() const override { return kDerivedAssemblyOccurrencesObject; }

  CKxDerivedAssemblyDefinitionCore& Definition() const;
  // The node of a path while the definition is current: E_FAIL without one.
  HRESULT FindNode(const RDxPassiveOccPath& path, KxDerivedOccurrence*& node,
                   bool testStamp = true) const;

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(VARIANT index, DerivedAssemblyOccurrence** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT MakeOccurrence(const KxDerivedOccurrence& child, DerivedAssemblyOccurrence** result);

  RDxPassiveOccPath level_;
};

class CKxDerivedAssemblyOccurrence final
    : public KxAutomation<KxObject, DerivedAssemblyOccurrence> {
 public:
  CKxDerivedAssemblyOccurrence(CKxDerivedAssemblyOccurrences& owner, RDxPassiveOccPath path);

  LONG TypeCode() const override { return kDerivedAssemblyOccurrenceObject; }

  HRESULT get_Occurrence(ComponentOccurrence** result) override;
  HRESULT get_SubOccurrences(DerivedAssemblyOccurrences** result) override;
  HRESULT get_IsSubassembly(VARIANT_BOOL* subassembly) override;
  HRESULT put_InclusionOption(LONG inclusion) override;
  HRESULT get_InclusionOption(LONG* inclusion) override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT get_FeatureKeyFlag(VARIANT_BOOL* flag) override;

 private:
  CKxDerivedAssemblyOccurrences& Owner() const;
  HRESULT Node(KxDerivedOccurrence*& node) const;

  RDxPassiveOccPath path_;
};

HRESULT KxMakeDerivedAssemblyOccurrences(CKxDerivedAssemblyDefinitionCore& definition,
                                         const RDxPassiveOccPath& level,
                                         DerivedAssemblyOccurrences** result);
