/*
 * Declares a shell as automation clients see it and the part's collection of shells. The
 * collection makes definitions in memory and turns them into shells, while each shell keeps one
 * definition of its own, whose values are those of the model.
 */
#pragma once

#include "core/child.h"
#include "dsgmodel/features/placed/shell.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/placed/shell/shell_definition.h"

// A shell of a part, seen directly or through an occurrence.
class CKxShellFeature final : public CKxPartFeature<ShellFeature, ShellFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kShellFeatureProxyObject : kShellFeatureObject;
  }

  HRESULT get_Definition(ShellDefinition** definition) override;
  HRESULT put_Definition(ShellDefinition* definition) override;

 private:
  // Obtained through get_Definition. put_Definition compares pointers with it to recognise the
  // shell's own definition.
  KxChild<CKxShellDefinition> definition_;
};

// The shells of a part, and the way to make one.
class CKxShellFeatures final : public KxFeatureCollection<ShellFeatures, ShellFeature, RDxShell> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kShellFeaturesObject; }

  HRESULT Add(ShellDefinition* definition, ShellFeature** result) override;
  HRESULT CreateDefinition(VARIANT faces, VARIANT thickness, LONG direction,
                           ShellDefinition** result) override;
  HRESULT CreateDefinitionWithBodies(VARIANT faces, VARIANT bodies, VARIANT thickness,
                                     LONG direction, LONG method, VARIANT options,
                                     ShellDefinition** result) override;

 private:
  // The step both create methods share: a new definition with its faces, its thickness or the
  // default one, and the first method. Direction and bodies are left to the callers.
  HRESULT MakeDefinition(const VARIANT& faces, const VARIANT& thickness,
                         CComPtr<CKxShellDefinition>& made);
};
