#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

class RDxComplexTemplate;
class RDxDerivedAssembly;
class RDxDerivedPart;
class RDxNode;
class RDxPart;
struct KxAssemblyDerivationNode;
struct KxDerivationNode;
struct KxFutureImport;

// The feature creator's operations on the components that bring other documents into a part or
// assembly. Each is one transaction of the target document.
class IKxDerivedComponentOperations {
 public:
  virtual ~IKxDerivedComponentOperations() = default;

  // Marks a component of `container` as made by its creator, or clears the mark.
  virtual HRESULT SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component, bool flag) = 0;
  // Takes the derived component, and all it brought, out of the part.
  virtual HRESULT DeleteDerivedComponent(RDxPart& part, RDxNode& component) = 0;
  // Freezes what the derived part brought, or lets it follow its source again.
  virtual HRESULT SuppressLink(RDxPart& part, RDxDerivedPart& derived, bool suppressed) = 0;
  // Leaves the derived components among `nodes` with what they brought, following nothing.
  virtual HRESULT BreakLink(const std::vector<RDxNode*>& nodes) = 0;
  // A new derived part of the node's source, as the node's tree says, with the node's style.
  virtual HRESULT CreateDerivedPart(RDxPart& part, const KxDerivationNode& node,
                                    RDxDerivedPart*& derived) = 0;
  // Gives the derived part the node's tree and the style; E_FAIL for a node of another one.
  virtual HRESULT ApplyDefinition(RDxPart& part, RDxDerivedPart& derived,
                                  const KxDerivationNode& node, LONG style) = 0;
  // Derives from another open part, keeping the states of what that part has of the same.
  virtual HRESULT ReplaceSource(RDxPart& part, RDxDerivedPart& derived,
                                const std::wstring& fileName, const std::wstring& modelState) = 0;
  // A new derived part of a newer-release part, taking what the import's states include.
  virtual HRESULT CreateFutureDerivedPart(RDxPart& part, const KxFutureImport& import,
                                          RDxDerivedPart*& derived) = 0;
  // Gives a derived part of a newer-release part the import's states and reading; E_FAIL for a
  // derived part of another kind, or whose link is not live.
  virtual HRESULT ApplyFutureDefinition(RDxPart& part, RDxDerivedPart& derived,
                                        const KxFutureImport& import) = 0;

  // Gives the tree of a derived part still to be applied the source's design view, the empty
  // name for the master view; only the name changes, since a part's view shows or hides its own
  // nodes and takes away nothing that a derivation brings. E_FAIL for a tree that derives into
  // another part, from a source that is no longer open, or a view that the source lacks.
  virtual HRESULT ApplyPartDesignView(RDxPart& part, KxDerivationNode& node,
                                      const std::wstring& view) = 0;

  // Derived assemblies and shrinkwraps, as the same of derived parts.
  virtual HRESULT CreateDerivedAssembly(RDxPart& part, const KxAssemblyDerivationNode& node,
                                        LONG style, RDxDerivedAssembly*& derived) = 0;
  virtual HRESULT ApplyAssemblyDefinition(RDxPart& part, RDxDerivedAssembly& derived,
                                          const KxAssemblyDerivationNode& node, LONG style) = 0;
  virtual HRESULT SuppressAssemblyLink(RDxPart& part, RDxDerivedAssembly& derived,
                                       bool suppressed) = 0;
  virtual HRESULT ReplaceAssemblySource(RDxPart& part, RDxDerivedAssembly& derived,
                                        const std::wstring& fileName) = 0;
  // Shows the source's design view in the tree of a derived assembly or shrinkwrap still to be
  // applied, the empty name for the master view; the tree alone changes: the occurrences that
  // the view hides are left out and those it shows taken, but for those whose state a client
  // chose; those too small for the tree's limit stay out. E_FAIL for a tree that derives into
  // another part, from a source that is no longer open, or a view that the source lacks.
  virtual HRESULT ApplyAssemblyDesignView(RDxPart& part, KxAssemblyDerivationNode& node,
                                          const std::wstring& view) = 0;
  // A new derived assembly of a newer-release assembly, taking what the import's states include;
  // giving one such the import's states and reading, as the same of a part.
  virtual HRESULT CreateFutureDerivedAssembly(RDxPart& part, const KxFutureImport& import,
                                              RDxDerivedAssembly*& derived) = 0;
  virtual HRESULT ApplyFutureAssemblyDefinition(RDxPart& part, RDxDerivedAssembly& derived,
                                                const KxFutureImport& import) = 0;
};
