#pragma once

#include <string>

#include "compmodel/imports.h"
#include "core/object.h"
#include "idl/components/imported.h"

class CKxImportedComponentBase;
class CKxImportedComponents;
class RDxComplexTemplate;

// What every definition of an import is: free, made for a file and owned by its client until it
// is added; or attached to the component of an existing import, whose settings it shows and
// changes. It reaches the document through its collection, or its component.
class CKxImportedDefinitionBase : public KxObject {
 public:
  enum Attached { kAttached };

  CKxImportedDefinitionBase(CKxImportedComponents& collection, std::wstring fileName);
  CKxImportedDefinitionBase(CKxImportedComponentBase& component, Attached);

  bool IsAttached() const { return attached_; }
  // `failure` for an option that a component's own definition no longer changes, saying so.
  static HRESULT RefuseAttached(HRESULT failure);
  // E_FAIL for an attached definition given to `Add`, which takes only a free one.
  static HRESULT RefuseAttachedToAdd();
  // The definition's own file name: empty for an attached one.
  const std::wstring& FileName() const { return fileName_; }
  // Null for a free definition.
  CKxImportedComponentBase* Component() const;
  CKxImportedComponents& Collection() const;

  // The import of an attached definition: E_FAIL for a free one, and once the import is gone.
  HRESULT GetSynchronizer(RDxAssociativeImportedSynchronizer*& synchronizer) const;
  HRESULT GetDocument(RDxComplexTemplate*& root, IKxAssociativeImportService*& service) const;
  // Runs an attached definition's import again with these options and records.
  HRESULT Reimport(const FWxImportOptions& options, const RDxImportRecords& records) const;
  // Imports anew, or again where `collector` is given.
  HRESULT Import(const std::wstring& fileName, const FWxImportOptions* options,
                 const RDxImportRecords& records, RDxAssociativeImportedCollector* collector) const;

 protected:
  HRESULT GetComponentOf(ImportedComponent** result) const;
  HRESULT HandOutImport(RDxAssociativeImportedCollector* collector,
                        ImportedComponent** result) const;

 private:
  bool attached_;
  std::wstring fileName_;
};
