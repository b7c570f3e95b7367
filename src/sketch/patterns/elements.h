#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/document_state.h"
#include "core/node_object.h"
#include "idl/collections.h"
#include "idl/sketch/patterns.h"
#include "paramcore/node.h"

class CCalvoraPvtFactory;
class CKxSketchBase;
class CKxSketchPatternElements;
class RDx2dSketchPattern;
class RDx2dSketchPatternElement;

// What the two kinds of pattern object share with their elements: the pattern and the sketch.
class KxSketchPatternObjectBase : public KxNodeObject {
 public:
  using KxNodeObject::KxNodeObject;

  virtual CKxSketchBase& GetOwnerSketch() const = 0;

  // E_FAIL while the pattern is gone, saying why; once Delete has let go of it for good, that it
  // is deleted, or that its document is closed.
  HRESULT GetPattern(RDx2dSketchPattern*& pattern) const;
  template <class Node>
  HRESULT GetPatternAs(Node*& pattern) const {
    pattern = nullptr;
    return NodeRef().IsEmpty() ? KxFailDetached(*this) : GetNode(pattern);
  }
};

// One element of a pattern. It keeps the position under which it was first asked for.
class CKxSketchPatternElement final : public KxAutomation<KxNodeObject, SketchPatternElement> {
 public:
  CKxSketchPatternElement(CKxSketchPatternElements& owner, RDx2dSketchPatternElement& element,
                          LONG index);

  LONG TypeCode() const override { return kSketchPatternElementObject; }

  KX_MEMBERS(SketchPatternElement);

 private:
  const LONG index_;
};

// The elements of a pattern, row after row, the first direction varying fastest.
class CKxSketchPatternElements final
    : public KxCollection<KxAutomation<KxObject, SketchPatternElements>, SketchPatternElement,
                          RDx2dSketchPatternElement*> {
 public:
  explicit CKxSketchPatternElements(KxSketchPatternObjectBase& pattern);

  LONG TypeCode() const override { return kSketchPatternElementsObject; }

  KxSketchPatternObjectBase& GetOwnerPattern() const;

 private:
  HRESULT ListItems(Entries& elements) override;
  HRESULT WrapItem(RDx2dSketchPatternElement* const& element,
                   SketchPatternElement** result) override;

  KxCache<RSeFatTransactedRef, CKxSketchPatternElement> elements_;
};

// The automation objects of geometry, as one ObjectCollection.
HRESULT KxMakePatternElementObjects(const RDxNodes& geometry, CCalvoraPvtFactory* factory,
                                    ObjectCollection** result);
