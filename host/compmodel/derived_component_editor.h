/*
 * Makes, edits, suppresses and deletes derived parts and derived assemblies on behalf of callers
 * of the operations interface. No fields are declared here, so a call works from the part, derived
 * component or nodes passed to it and reports its outcome as an HRESULT. Parts and assemblies have
 * parallel calls, and calls that take a KxFutureImport stand beside those that take a derivation
 * node.
 */
#pragma once

#include "compmodel/derived_operations.h"

// Makes and edits the derived components of a part.
class KxDerivedComponentEditor final : public IKxDerivedComponentOperations {
 public:
  HRESULT SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component, bool flag) override;
  HRESULT DeleteDerivedComponent(RDxPart& part, RDxNode& component) override;
  HRESULT SuppressLink(RDxPart& part, RDxDerivedPart& derived, bool suppressed) override;
  HRESULT BreakLink(const std::vector<RDxNode*>& nodes) override;
  // The new derived part comes back through the reference to a pointer, so a caller tests the
  // HRESULT before it uses the pointer.
  HRESULT CreateDerivedPart(RDxPart& part, const KxDerivationNode& node,
                            RDxDerivedPart*& derived) override;
  HRESULT ApplyDefinition(RDxPart& part, RDxDerivedPart& derived, const KxDerivationNode& node,
                          LONG style) override;
  HRESULT ReplaceSource(RDxPart& part, RDxDerivedPart& derived, const std::wstring& fileName,
                        const std::wstring& modelState) override;
  HRESULT CreateFutureDerivedPart(RDxPart& part, const KxFutureImport& import,
                                  RDxDerivedPart*& derived) override;
  HRESULT ApplyFutureDefinition(RDxPart& part, RDxDerivedPart& derived,
                                const KxFutureImport& import) override;
  // The node is taken by non-const reference, unlike in ApplyDefinition, so a caller must expect
  // its own node to change and pass a copy if it still needs the old state.
  HRESULT ApplyPartDesignView(RDxPart& part, KxDerivationNode& node,
                              const std::wstring& view) override;
  HRESULT CreateDerivedAssembly(RDxPart& part, const KxAssemblyDerivationNode& node, LONG style,
                                RDxDerivedAssembly*& derived) override;
  HRESULT ApplyAssemblyDefinition(RDxPart& part, RDxDerivedAssembly& derived,
                                  const KxAssemblyDerivationNode& node, LONG style) override;
  HRESULT SuppressAssemblyLink(RDxPart& part, RDxDerivedAssembly& derived,
                               bool suppressed) override;
  HRESULT ReplaceAssemblySource(RDxPart& part, RDxDerivedAssembly& derived,
                                const std::wstring& fileName) override;
  HRESULT ApplyAssemblyDesignView(RDxPart& part, KxAssemblyDerivationNode& node,
                                  const std::wstring& view) override;
  HRESULT CreateFutureDerivedAssembly(RDxPart& part, const KxFutureImport& import,
                                      RDxDerivedAssembly*& derived) override;
  HRESULT ApplyFutureAssemblyDefinition(RDxPart& part, RDxDerivedAssembly& derived,
                                        const KxFutureImport& import) override;
};
