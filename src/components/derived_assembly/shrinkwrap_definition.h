/*
 * Gives automation clients the options of a shrinkwrap: which occurrences it takes, which details
 * it removes and up to what size. CKxShrinkwrapDefinitionCore declares the logic as plain HRESULT
 * accessors, and CKxShrinkwrapDefinition puts the ShrinkwrapDefinition interface on top of it. The
 * removal codes and size limits belong to KxDerivedAssemblyTree, and the private helpers reach
 * them through pointers to its members. KxPrepareShrinkwrapDefinition is the way from a client's
 * interface pointer back to the definition's base class and its style.
 */
#pragma once

#include <string_view>

#include "components/derived_assembly/derived_assembly_definition.h"

// A forward declaration is enough here, because the header uses the collection only by reference.
class CKxShrinkwrapComponents;

// What a shrinkwrap takes from its source assembly and how it simplifies it. Copies share its
// tree and its consumed mark.
class CKxShrinkwrapDefinitionCore : public CKxDerivedAssemblyDefinitionBase {
 public:
  // `component` is null for a shrinkwrap still to be made.
  CKxShrinkwrapDefinitionCore(CKxShrinkwrapComponents& owner, std::shared_ptr<Held> held,
                              ShrinkwrapComponent* component);

  LONG TypeCode() const override { return kShrinkwrapDefinitionObject; }

  HRESULT put_DVRepresentation(BSTR name) override;
  HRESULT get_DVAssociative(VARIANT_BOOL* associative) override;
  HRESULT put_DVAssociative(VARIANT_BOOL associative) override;

  HRESULT get_Type(LONG* type);
  HRESULT get_IncludedComponents(ObjectCollection** result);
  HRESULT put_IncludedComponents(ObjectCollection* occurrences);
  HRESULT get_ExcludedComponents(ObjectCollection** result);
  HRESULT put_ExcludedComponents(ObjectCollection* occurrences);
  HRESULT get_BreakLink(VARIANT_BOOL* broken);
  HRESULT put_BreakLink(VARIANT_BOOL broken);
  HRESULT get_TargetFileName(BSTR* name);
  HRESULT get_UseRenamePrefix(VARIANT_BOOL* use);
  HRESULT put_UseRenamePrefix(VARIANT_BOOL use);
  // Forwards to RemoveByVisibility, so both names read the same setting and cannot drift apart.
  HRESULT get_RemoveByVisibility2(VARIANT_BOOL* remove) { return get_RemoveByVisibility(remove); }
  HRESULT get_VisibilityPercent(double* percent);
  HRESULT get_PartSizeByDiagonal(VARIANT_BOOL* byDiagonal);
  HRESULT put_PartSizeByDiagonal(VARIANT_BOOL byDiagonal);
  HRESULT get_BoundingBoxDiagonal(double* diagonal);
  HRESULT put_BoundingBoxDiagonal(double diagonal);
  HRESULT get_HolePatching(LONG* removal);
  HRESULT put_HolePatching(LONG removal);
  HRESULT get_MaxHolePerimeter(double* perimeter);
  HRESULT put_MaxHolePerimeter(double perimeter);
  HRESULT get_RemoveChamfers(LONG* removal);
  HRESULT put_RemoveChamfers(LONG removal);
  HRESULT get_MaxChamferDistance(double* distance);
  HRESULT put_MaxChamferDistance(double distance);
  HRESULT get_RemoveFillets(LONG* removal);
  HRESULT put_RemoveFillets(LONG removal);
  HRESULT get_MaxFilletRadius(double* radius);
  HRESULT put_MaxFilletRadius(double radius);
  HRESULT get_RemovePockets(LONG* removal);
  HRESULT put_RemovePockets(LONG removal);
  HRESULT get_MaxCutLoopPerimeter(double* perimeter);
  // Refuses whatever value is given, so through this class the limit can be read but not changed.
  HRESULT put_MaxCutLoopPerimeter(double) { return E_NOTIMPL; }
  HRESULT get_ParentComponent(ShrinkwrapComponent** result);
  HRESULT get_PreservedFeatures(ObjectCollection** result);
  HRESULT put_PreservedFeatures(ObjectCollection* faces);
  HRESULT get_RemoveByVisibility(VARIANT_BOOL* remove);
  HRESULT put_RemoveByVisibility(VARIANT_BOOL remove);
  HRESULT get_MaxPocketDepth(double* depth);
  HRESULT put_MaxPocketDepth(double depth);
  HRESULT get_MaxEmbossHeight(double* height);
  HRESULT put_MaxEmbossHeight(double height);
  HRESULT get_RemoveEmbosses(LONG* removal);
  HRESULT put_RemoveEmbosses(LONG removal);
  // Both RemoveEmbosses2 accessors forward to the plain pair: a code set under one name is read
  // back under the other, and a check belongs in the plain pair alone.
  HRESULT get_RemoveEmbosses2(LONG* removal) { return get_RemoveEmbosses(removal); }
  HRESULT put_RemoveEmbosses2(LONG removal) { return put_RemoveEmbosses(removal); }
  HRESULT get_RemoveTunnels(LONG* removal);
  HRESULT put_RemoveTunnels(LONG removal);
  HRESULT get_EnvelopingType(LONG* enveloping);
  HRESULT put_EnvelopingType(LONG enveloping);
  HRESULT Copy(ShrinkwrapDefinition** result);

 protected:
  // The same code that KxPrepareShrinkwrapDefinition gives for a definition without a tree.
  HRESULT GetterWithoutTree() const override { return E_FAIL; }

 private:
  CKxShrinkwrapComponents& Collection() const;
  // The member pointer picks the KxRemoval field of the tree to work on, so one pair of helpers
  // can serve several kinds of detail. Clients see a LONG code, the tree holds a KxRemoval.
  HRESULT GetRemoval(KxRemoval KxDerivedAssemblyTree::*removal, LONG* code);
  HRESULT SetRemoval(KxRemoval KxDerivedAssemblyTree::*removal, LONG code);
  HRESULT GetLimit(double KxDerivedAssemblyTree::*limit, double* value);
  // The caller decides for each limit, through envelopingRefuses, whether enveloping matters to
  // it, and passes the property's name along.
  HRESULT SetLimit(double KxDerivedAssemblyTree::*limit, double value, bool envelopingRefuses,
                   std::wstring_view property);
  // The paths of the occurrences in a client's collection: E_INVALIDARG for an item of another
  // kind.
  HRESULT PathsOf(ObjectCollection* occurrences, std::vector<RDxPassiveOccPath>& paths);
  // One function builds both lists; `included` chooses which.
  HRESULT ListComponents(bool included, ObjectCollection** result);
  void ReapplyRemovalBySize();
  // Lets the design view decide the state of every occurrence, whatever the lists chose.
  void ForgetKeptStates();

  // Holds a reference, so the component object lives at least as long as this definition. It is
  // empty while the shrinkwrap is still to be made.
  CComPtr<ShrinkwrapComponent> component_;
};

// The concrete class adds no state or behaviour: it joins the core to the interface and inherits
// the constructors of Served.
class CKxShrinkwrapDefinition final
    : public KxServe<ShrinkwrapDefinition, CKxShrinkwrapDefinitionCore,
                     KxAutomation<CKxShrinkwrapDefinitionCore, ShrinkwrapDefinition>> {
  using Served = KxServe<ShrinkwrapDefinition, CKxShrinkwrapDefinitionCore,
                         KxAutomation<CKxShrinkwrapDefinitionCore, ShrinkwrapDefinition>>;

 public:
  using Served::Served;
};

// The shrinkwrap definition's tree to be applied, and its style: E_FAIL for another class of
// object or for one without a tree.
HRESULT KxPrepareShrinkwrapDefinition(ShrinkwrapDefinition* definition,
                                      CKxDerivedAssemblyDefinitionBase*& prepared, LONG& style);
