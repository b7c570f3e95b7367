#pragma once

#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/leaders/leaders.h"
#include "core/child.h"
#include "idl/annotations/welding.h"
#include "idl/annotations/welding_serve.h"

class CKxModelWeldingSymbolDefinitions;

// A welding symbol on the model, with its welds. Seen through an occurrence, its type is the
// plain one plus 0x7F.
class CKxModelWeldingSymbol final
    : public CKxModelAnnotation<ModelWeldingSymbol, ModelWeldingSymbolProxy,
                                kModelWeldingSymbolObject, 0x7F> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT get_Definition(ModelWeldingSymbolDefinitions** result) override;
  HRESULT ApplySubWelds(ModelWeldingSymbolDefinitions* definition) override;

 private:
  // Made on first use, and its welds made again on every request.
  CComPtr<CKxModelWeldingSymbolDefinitions> Definition();

  KxChild<CKxModelWeldingSymbolDefinitions> definition_;
};

// The welding symbols of a part or an assembly.
class CKxModelWeldingSymbols final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelWeldingSymbols>, ModelWeldingSymbol,
                                    kModelWeldingSymbolObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelWeldingSymbolsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelWeldingSymbolDefinitions* definition, ModelWeldingSymbol** result) override;
  HRESULT CreateDefinition(ObjectCollection* leaderPoints, AnnotationPlaneDefinition* plane,
                           ModelWeldingSymbolDefinitions** result) override;
};

// The hub's maker of a welding symbol's object.
HRESULT KxMakeWeldingSymbolObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                  IKxComponentOccurrence* occurrence,
                                  CComPtr<CKxModelAnnotationBase>& object);

namespace Kx3daUtil {

// Makes a welding symbol from a definition of this library, made or in memory, in one edit:
// on its plane, attached where its intent names, with its leader and its welds.
HRESULT BuildWeldingSymbol(CCalvoraPvtFactory& factory, ModelWeldingSymbolDefinitions* definition,
                           DUx3daWeldingSymConstraint*& symbol);

}  // namespace Kx3daUtil
