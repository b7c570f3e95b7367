#pragma once

#include <memory>
#include <vector>

#include "asmmodel/mirror_data.h"
#include "assembly/patterns/pattern_base.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"

class CKxMirrorComponent;
class CKxMirrorComponents;
class CKxOccurrenceMirrorPattern;
class CKxOccurrencePatterns;

// What a mirror takes and how, over a description that the host keeps: live, of a mirror
// pattern whose child it is, or in memory, made for a client to add. It keeps the objects of its
// components by their id paths; one whose component is gone fails every member that needs it.
class CKxOccurrenceMirrorPatternDefinition final
    : public KxAutomation<KxObject, OccurrenceMirrorPatternDefinition> {
 public:
  CKxOccurrenceMirrorPatternDefinition(KxOwner owner, std::shared_ptr<KxMirrorData> data,
                                       bool live);
  ~CKxOccurrenceMirrorPatternDefinition() override;

  LONG TypeCode() const override { return kOccurrenceMirrorPatternDefinitionObject; }

  KX_MEMBERS(OccurrenceMirrorPatternDefinition);

  KxMirrorData& Data() const { return *data_; }
  // E_FAIL, saying that the assembly's document is closed, once it is.
  HRESULT RequireOpen();
  // `result`; a failure says that the document is closed while it is, with its own code.
  HRESULT Explain(HRESULT result);
  const std::shared_ptr<KxMirrorData>& SharedData() const { return data_; }
  HRESULT GetOrCreateComponent(const KxMirrorIdPath& path, REFIID iid, void** result);

 private:
  HRESULT GetFlag(KxMirrorFlag flag, VARIANT_BOOL* value);
  HRESULT SetFlag(KxMirrorFlag flag, VARIANT_BOOL value);
  HRESULT GetText(std::size_t number, BSTR* text);
  HRESULT SetText(std::size_t number, BSTR text);

  const std::shared_ptr<KxMirrorData> data_;
  const bool live_;
  KxChild<CKxMirrorComponents> components_;
  KxCache<KxMirrorIdPath, CKxMirrorComponent> nodes_;
};

// A mirror pattern, seen directly or through an occurrence.
class CKxOccurrenceMirrorPattern final
    : public CKxOccurrencePatternOf<OccurrenceMirrorPattern, OccurrenceMirrorPatternProxy,
                                    kOccurrenceMirrorPatternObject,
                                    kOccurrenceMirrorPatternProxyObject> {
 public:
  using CKxOccurrencePatternOf::CKxOccurrencePatternOf;

  HRESULT put_ParentComponents(ObjectCollection* components) override;
  HRESULT get_Definition(OccurrenceMirrorPatternDefinition** result) override;
  HRESULT put_Definition(OccurrenceMirrorPatternDefinition* definition) override;

 private:
  KxChild<CKxOccurrenceMirrorPatternDefinition> definition_;
};

// The mirror patterns of an assembly, in the order in which they were made.
class CKxOccurrenceMirrorPatterns final
    : public KxAutomation<XObjectSupport, OccurrenceMirrorPatterns> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kOccurrenceMirrorPatternsObject; }

  KX_MEMBERS(OccurrenceMirrorPatterns);

 private:
  HRESULT ListPatterns(std::vector<RDxComponentPattern*>& patterns);
  HRESULT Patterns(CComPtr<CKxOccurrencePatterns>& all);
};
