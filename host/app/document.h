/*
 * Declares a document that presents one model through many interfaces: some for scripts, some for
 * the library, some tied to the host mode. The caller constructs it, sets a sub-type if it needs
 * one, and then opens it. Whether it is open is told by one pointer to its content, on which the
 * script members and the library's getters both depend. Script members mostly pass the question to
 * the private factory, while the library's getters mostly lend pointers straight from the content.
 * An assembly also holds the documents placed in it.
 */
#pragma once

#include <memory>
#include <vector>

#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/identity_map.h"
#include "app/application.h"
#include "geomlib/forward.h"

// A declaration is enough here, since the class only names these types; users of the members need
// the full definitions.
class CKxComponentDefinition;
struct KxDocumentContent;

// A document of the reference host. It answers only the interfaces of its kind and its host mode.
// It owns its private factory to the end, so that clients' objects always have a document to ask;
// once it is closed, every question fails.
class KX_HOST_API CKxDocument final
    : public KxHostObject<HostDocument, IKxDatabase, _IKxTarvelonDocumentSupport, IKxDocument,
                          IKxComponentDocument, IKxPartDocument, IKxAssemblyDocument,
                          IKxDrawingDocument, IKxReducedHost, IKxReducedDocument> {
 public:
  // The document behind any of its interfaces; null for any other object.
  static CKxDocument* From(IUnknown* object);

  // Makes no content, so a new document answers like a closed one until Open has run.
  CKxDocument(CKxApplication& application, KxDocumentType type, KxHostMode mode);
  // Defined in the source file because destroying a unique_ptr to KxDocumentContent needs the
  // complete type, which this header does not have.
  ~CKxDocument() override;

  // Seeds the model and binds the private factory. The caller holds the document.
  HRESULT Open();

  // Places an open part or assembly in this open assembly, under any finite transform. Fails if
  // the placed document is this one or already holds it, directly or through others.
  HRESULT PlaceAt(CKxDocument& placed, const ZmGeMatrix3d& transform,
                  ComponentOccurrence** occurrence);
  // Only stores the value. Call it before Open, which decides by it whether to seed the
  // sheet-metal services.
  void SetSubType(const GUID& subType) { subType_ = subType; }

  // HostDocument
  HRESULT get_FullFileName(BSTR* fileName) override;
  HRESULT put_FullFileName(BSTR fileName) override;
  HRESULT get_Parameters(IDispatch** result) override;
  HRESULT get_UnitsOfMeasure(IDispatch** result) override;
  HRESULT get_WorkPlanes(IDispatch** result) override;
  HRESULT get_AssemblyConstraints(IDispatch** result) override;
  HRESULT get_WorkAxes(IDispatch** result) override;
  HRESULT get_WorkPoints(IDispatch** result) override;
  HRESULT get_WorkSurfaces(IDispatch** result) override;
  HRESULT get_UserCoordinateSystems(IDispatch** result) override;
  HRESULT get_Sketches(IDispatch** result) override;
  HRESULT get_Sketches3D(IDispatch** result) override;
  HRESULT get_SketchBlockDefinitions(IDispatch** result) override;
  HRESULT get_PartFeatures(IDispatch** result) override;
  HRESULT get_MassProperties(IDispatch** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;
  HRESULT AddBlock(double dx, double dy, double dz, SurfaceBody** result) override;
  // The name must be one that the library lists; any other gives E_INVALIDARG with a message that
  // quotes it.
  HRESULT GetAppearance(BSTR name, Asset** result) override;
  HRESULT GetMarkStyle(BSTR name, Asset** result) override;
  // The body must belong to this document. The appearance may be null, the body may not.
  HRESULT SetBodyAppearance(SurfaceBody* body, Asset* appearance) override;
  HRESULT get_FinishEnvironment(VARIANT_BOOL* enabled) override;
  HRESULT put_FinishEnvironment(VARIANT_BOOL enabled) override;
  HRESULT DeleteWorkFeature(IDispatch* feature) override;
  // Moves the placed document by (x, y, z) without turning it; PlaceAt takes a whole transform.
  HRESULT Place(HostDocument* document, double x, double y, double z,
                ComponentOccurrence** occurrence) override;
  HRESULT AddView(double x, double y, double scale, DrawingView** result) override;
  HRESULT Undo() override;

  // IKxPartDocument, IKxAssemblyDocument
  HRESULT GetAppearanceAssets(IKxAssets** assets) override;

  HRESULT Redo() override;
  HRESULT Close() override;
  HRESULT get_SheetMetalStyles(IDispatch** result) override;
  HRESULT get_UnfoldMethods(IDispatch** result) override;
  HRESULT get_ASideDefinitions(IDispatch** result) override;
  HRESULT get_ActiveSheetMetalStyle(IDispatch** result) override;
  HRESULT get_ActiveUnfoldMethod(IDispatch** result) override;
  HRESULT get_FlatPattern(HostFlatPattern** result) override;
  // E_FAIL unless the document is an assembly.
  HRESULT get_AssemblyJoints(IDispatch** result) override;
  // Needs the feature service, and gives E_FAIL in a document that has none.
  HRESULT CreateGeometryIntent(IDispatch* geometry, VARIANT intent,
                               GeometryIntent** result) override;
  HRESULT get_ModelAnnotations(IDispatch** result) override;
  HRESULT get_AnnotationPlanes(IDispatch** result) override;
  HRESULT get_OccurrencePatterns(IDispatch** result) override;
  // Given by parts and assemblies, whereas get_qBindResults below is for assemblies only.
  HRESULT get_qBindDefinitions(IDispatch** result) override;
  HRESULT get_qBindResults(IDispatch** result) override;
  HRESULT get_Features(IDispatch** result) override;
  HRESULT get_ReferenceComponents(IDispatch** result) override;
  HRESULT get_PyrelExports(IDispatch** result) override;
  HRESULT get_ModelStates(IDispatch** result) override;
  HRESULT get_qFormFactory(IDispatch** result) override;
  HRESULT get_qFormMember(IDispatch** result) override;
  HRESULT get_MeshFeatureSets(IDispatch** result) override;
  HRESULT get_PointClouds(IDispatch** result) override;
  HRESULT get_ModelToleranceFeatures(IDispatch** result) override;
  HRESULT get_ModelDatumReferenceFrames(IDispatch** result) override;
  HRESULT get_ModelDatumFeatures(IDispatch** result) override;

  // The features and the mass of the flat pattern: what the private factory gives in its
  // representation. E_FAIL but in a sheet-metal part.
  HRESULT GetFlatPatternFeatures(IDispatch** result);
  HRESULT GetFlatPatternMass(IDispatch** result);

  // What the library asks of a document.
  HRESULT GetDocumentType(KxDocumentType* type) override;
  HRESULT GetSubType(GUID* subType) override;
  HRESULT GetDocumentObject(IUnknown** document) override;
  HRESULT GetComponentDefinition(ComponentDefinition** definition) override;
  HRESULT GetPrivateFactory(_IKxCalvoraPvtFactory** factory) override;
  HRESULT GetAutomationObject(const FBxPathedObject& object, REFIID iid, void** result) override;
  HRESULT GetBrowserNode(BKxEntry* entry, REFIID iid, void** result) override;
  HRESULT GetTransientObjects(_IKxTransientGeometry** transients) override;
  // This getter and those after it, down to GetPunchToolService, lend raw pointers into the
  // content without adding a reference. They fail when the document is closed or the thing asked
  // for is null.
  HRESULT GetDatabase(RSeDatabase** database) override;
  HRESULT GetRepresentation(UFKxRep** representation) override;
  HRESULT GetRootComponent(RDxComplexTemplate** root) override;
  HRESULT GetDrawingRoot(RDxFragment** root) override;
  HRESULT GetUnitManager(RDxUnitManager** manager) override;
  HRESULT GetOccurrenceFactory(IKxOccurrenceFactory** service) override;
  HRESULT GetObjectFactory(IKxObjectFactory** service) override;
  HRESULT GetCompanionService(IKxCompanionService** service) override;
  HRESULT GetKeyService(IKxKeyService** service) override;
  HRESULT GetMassPropertyService(IKxMassPropertyService** service) override;
  HRESULT GetParameterFactory(IKxParameterFactory** service) override;
  HRESULT GetWorkFeatureService(IKxWorkFeatureService** service) override;
  HRESULT GetSketchService(IKxSketchService** service) override;
  HRESULT GetSketch3dService(IKxSketch3dService** service) override;
  HRESULT GetOccurrencePatternService(IKxOccurrencePatternService** service) override;
  HRESULT GetAnnotationService(IKxAnnotationService** service) override;
  HRESULT GetTableService(IKxTableService** service) override;
  HRESULT GetPointCloudService(IKxPointCloudService** service) override;
  HRESULT GetDrawingSketchService(IKxDrawingSketchService** service) override;
  HRESULT GetSketchRegionService(IKxSketchRegionService** service) override;
  HRESULT GetAssemblyService(IKxAssemblyService** service) override;
  HRESULT GetConstraintEditService(IKxConstraintEditService** service) override;
  HRESULT GetFeatureService(IKxFeatureService** service) override;
  HRESULT GetFeatureCreator(IKxFeatureCreator** service) override;
  HRESULT GetExportService(IKxExportService** service) override;
  HRESULT GetSheetMetalFeatureService(IKxSheetMetalFeatureService** service) override;
  HRESULT GetPunchToolService(IKxPunchToolService** service) override;

 private:
  using FactoryGetter = HRESULT (_IKxCalvoraPvtFactory::*)(REFIID, void**);

  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  // S_OK while the document is open; else E_FAIL, saying that it is closed.
  HRESULT RequireOpen() const;
  // True for an interface that the class implements but that this document's type or mode must not
  // answer. InternalQueryInterface asks it before the base class does its search.
  bool Withholds(REFIID iid) const;

  // Defined in document.cpp, so only code there can instantiate it.
  template <class Holder, class Lent>
  HRESULT Lend(Holder KxDocumentContent::*member, Lent** lent) const;

  // Calls the given method of the private factory and asks it for IDispatch. It suits only methods
  // that take nothing but an interface identifier and an out pointer.
  HRESULT AskFactory(FactoryGetter getter, IDispatch** result);
  template <class Interface>
  HRESULT AskSheetMetal(HRESULT (_IKxSheetMetalPvtFactory::*getter)(Interface**),
                        IDispatch** result);
  // Decides which lists a document offers and whether it may be placed in an assembly; a drawing
  // may not.
  bool IsComponent() const {
    return type_ == KxDocumentType::kPart || type_ == KxDocumentType::kAssembly;
  }
  // Searches the placed documents and those placed in them in turn. PlaceAt uses it to keep an
  // assembly from holding itself.
  bool IsOrReferences(const CKxDocument& other) const;

  // Counted, so the application outlives its documents.
  const CComPtr<CKxApplication> application_;
  // Const, as is mode_, because the interfaces that the document answers depend on both and must
  // not change.
  const KxDocumentType type_;
  const KxHostMode mode_;
  // Read by Open, and again when the component definition is made, so it has to be settled before
  // either.
  GUID subType_ = {};
  // Every document ever placed here, since undo can bring a deleted occurrence back.
  std::vector<CComPtr<CKxDocument>> references_;
  // Null before Open and after Close. This pointer is the whole of the open state; there is no
  // separate flag to keep in step.
  std::unique_ptr<KxDocumentContent> content_;
  // A client may close the document from within a call that still has its nodes and services.
  std::unique_ptr<KxDocumentContent> closedContent_;
  // Used with this document as its only key, so that repeated requests can share one definition.
  KxIdentityMap<const CKxDocument*, CKxComponentDefinition> definition_;
  // Made and bound by Open. Close leaves it set, so test content_, not this pointer, to learn
  // whether the document is open.
  CComPtr<_IKxCalvoraPvtFactory> factory_;
};
