// The eight kinds of connection half, each over its own pair of interfaces.

#include "assembly/qbind/definition.h"

namespace {

// The raw pointer from KxNew converts to the base type on return, which lets one return type serve
// all the interface pairs, and a null from KxNew stays null. The object keeps `kind` by reference,
// so the entry passed in must outlive the object.
template <class Plain, class Proxy>
CComPtr<CKxqBindDefinitionBase> Make(CKxqBindDefinitions& owner,
                                     RDxCompInterfaceDefinition& definition,
                                     IKxComponentOccurrence* occurrence, const KxqBindKind& kind) {
  return KxNew<CKxqBindDefinitionOf<Plain, Proxy>>(owner, definition, occurrence, kind).p;
}

}  // namespace

CComPtr<CKxqBindDefinitionBase> KxMakeqBindDefinition(CKxqBindDefinitions& owner,
                                                      RDxCompInterfaceDefinition& definition,
                                                      IKxComponentOccurrence* occurrence) {
  const KxqBindKind* kind = KxFindqBindKind(definition.GetKind());
  // A kind without an entry ends here, before the switch reads through the pointer.
  if (!kind)
    return {};
  // The interface pair is picked by the case, while the object's TypeCode comes from the entry.
  // The two must agree, or a client would be told one type and be served the interfaces of
  // another.
  switch (kind->kind) {
    case RDxInterfaceKind::kMate:
      return Make<MateqBindDefinition, MateqBindDefinitionProxy>(owner, definition, occurrence,
                                                                 *kind);
    case RDxInterfaceKind::kFlush:
      return Make<FlushqBindDefinition, FlushqBindDefinitionProxy>(owner, definition, occurrence,
                                                                   *kind);
    case RDxInterfaceKind::kAngle:
      return Make<AngleqBindDefinition, AngleqBindDefinitionProxy>(owner, definition, occurrence,
                                                                   *kind);
    case RDxInterfaceKind::kTangent:
      return Make<TangentqBindDefinition, TangentqBindDefinitionProxy>(owner, definition,
                                                                       occurrence, *kind);
    case RDxInterfaceKind::kInsert:
      return Make<InsertqBindDefinition, InsertqBindDefinitionProxy>(owner, definition, occurrence,
                                                                     *kind);
    case RDxInterfaceKind::kRotateRotate:
      return Make<RotateRotateqBindDefinition, RotateRotateqBindDefinitionProxy>(owner, definition,
                                                                                 occurrence, *kind);
    case RDxInterfaceKind::kRotateTranslate:
      return Make<RotateTranslateqBindDefinition, RotateTranslateqBindDefinitionProxy>(
          owner, definition, occurrence, *kind);
    case RDxInterfaceKind::kComposite:
      return Make<CompositeqBindDefinition, CompositeqBindDefinitionProxy>(owner, definition,
                                                                           occurrence, *kind);
  }
  // Reached when a kind has an entry but no case above. GetOrCreateDefinitionObject has checked
  // for the entry beforehand and reports this null as E_OUTOFMEMORY, so a newly entered kind needs
  // its case here too.
  return {};
}
