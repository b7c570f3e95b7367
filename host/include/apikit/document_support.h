#pragma once

#include "apikit/document_type.h"
#include "platform/com.h"
#include "platform/interface_id.h"

struct IKxAssets;

class BKxEntry;
class FBxPathedObject;
class IKxAnnotationService;
class IKxAssemblyService;
class IKxConstraintEditService;
class IKxCompanionService;
class IKxDrawingSketchService;
class IKxExportService;
class IKxFeatureCreator;
class IKxFeatureService;
class IKxMassPropertyService;
class IKxObjectFactory;
class IKxOccurrenceFactory;
class IKxOccurrencePatternService;
class IKxParameterFactory;
class IKxPointCloudService;
class IKxSketchRegionService;
class IKxSketch3dService;
class IKxSheetMetalFeatureService;
class IKxPunchToolService;
class IKxSketchService;
class IKxTableService;
class IKxWorkFeatureService;
class RDxComplexTemplate;
class RDxFragment;
class RDxUnitManager;
class RSeDatabase;
class UFKxRep;
struct ComponentDefinition;
struct _IKxTransientGeometry;
struct _IKxCalvoraPvtFactory;

// A getter of these interfaces that succeeds gives something; one that fails gives null. Services
// and model objects are lent: they belong to the document, which answers E_FAIL for them once it
// is closed, so do not keep them beyond the call at hand. COM interfaces are counted as usual.

KX_DECLARE_INTERFACE(_IKxTarvelonDocumentSupport, IUnknown, "527D0FF8-03F5-11D3-86CC-080009DB6864");

// A document of the full host, as the library sees it.
struct _IKxTarvelonDocumentSupport : IUnknown {
  virtual HRESULT GetDatabase(RSeDatabase** database) = 0;
  virtual HRESULT GetRepresentation(UFKxRep** representation) = 0;
  virtual HRESULT GetSubType(GUID* subType) = 0;
  virtual HRESULT GetPrivateFactory(_IKxCalvoraPvtFactory** factory) = 0;

  // The part or the assembly.
  virtual HRESULT GetRootComponent(RDxComplexTemplate** root) = 0;
  // The fragment at the root of a drawing or a presentation.
  virtual HRESULT GetDrawingRoot(RDxFragment** root) = 0;
  virtual HRESULT GetUnitManager(RDxUnitManager** manager) = 0;

  // The automation object of anything, whichever document it belongs to and whoever wraps it.
  virtual HRESULT GetAutomationObject(const FBxPathedObject& object, REFIID iid, void** result) = 0;
  virtual HRESULT GetBrowserNode(BKxEntry* entry, REFIID iid, void** result) = 0;
  virtual HRESULT GetTransientObjects(_IKxTransientGeometry** transients) = 0;

  virtual HRESULT GetOccurrenceFactory(IKxOccurrenceFactory** service) = 0;
  virtual HRESULT GetObjectFactory(IKxObjectFactory** service) = 0;
  virtual HRESULT GetCompanionService(IKxCompanionService** service) = 0;
  virtual HRESULT GetMassPropertyService(IKxMassPropertyService** service) = 0;
  virtual HRESULT GetParameterFactory(IKxParameterFactory** service) = 0;
  virtual HRESULT GetWorkFeatureService(IKxWorkFeatureService** service) = 0;
  virtual HRESULT GetSketchService(IKxSketchService** service) = 0;
  virtual HRESULT GetDrawingSketchService(IKxDrawingSketchService** service) = 0;
  virtual HRESULT GetSketchRegionService(IKxSketchRegionService** service) = 0;
  virtual HRESULT GetAssemblyService(IKxAssemblyService** service) = 0;
  virtual HRESULT GetFeatureService(IKxFeatureService** service) = 0;
  virtual HRESULT GetFeatureCreator(IKxFeatureCreator** service) = 0;
  virtual HRESULT GetExportService(IKxExportService** service) = 0;
  // Null but in a part.
  virtual HRESULT GetSketch3dService(IKxSketch3dService** service) = 0;
  // Null but in a sheet-metal part.
  virtual HRESULT GetSheetMetalFeatureService(IKxSheetMetalFeatureService** service) = 0;
  // Null but in a sheet-metal part.
  virtual HRESULT GetPunchToolService(IKxPunchToolService** service) = 0;
  // Null but in a part or an assembly.
  virtual HRESULT GetOccurrencePatternService(IKxOccurrencePatternService** service) = 0;
  // Null but in an assembly.
  virtual HRESULT GetConstraintEditService(IKxConstraintEditService** service) = 0;
  // Null but in a part or an assembly.
  virtual HRESULT GetAnnotationService(IKxAnnotationService** service) = 0;
  // Null but in a part or an assembly.
  virtual HRESULT GetTableService(IKxTableService** service) = 0;
  // Null but in a part or an assembly.
  virtual HRESULT GetPointCloudService(IKxPointCloudService** service) = 0;
};

KX_DECLARE_INTERFACE(IKxDocument, IUnknown, "70109AA1-63C1-11D2-B78B-0060B0EC020B");

// Tells what a document of the full host holds.
struct IKxDocument : IUnknown {
  virtual HRESULT GetDocumentType(KxDocumentType* type) = 0;
};

KX_DECLARE_INTERFACE(IKxComponentDocument, IUnknown, "5DF8600C-6B16-11D3-B794-0060B0F159EF");

// Leads from a document to the object that its collections name as their parent.
struct IKxComponentDocument : IUnknown {
  virtual HRESULT GetComponentDefinition(ComponentDefinition** definition) = 0;
};

KX_DECLARE_INTERFACE(IKxRepresentedDefinition, IUnknown, "0562B816-F05F-4293-AF39-D2F640E42740");

// A component definition whose part representation has a definition of its own.
struct IKxRepresentedDefinition : IUnknown {
  virtual HRESULT GetRepresentationDefinition(ComponentDefinition** definition) = 0;
};

KX_DECLARE_INTERFACE(IKxFlatPatternDefinition, IUnknown, "A7E07EA5-369D-11D6-8E02-0010B541CAA8");

// The definition of a sheet-metal part's flat pattern, which that part's definition represents.
struct IKxFlatPatternDefinition : IUnknown {};

KX_DECLARE_INTERFACE(IKxPartDocument, IUnknown, "29F0D463-C114-11D2-B77F-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxAssemblyDocument, IUnknown, "29F0D465-C114-11D2-B77F-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxDrawingDocument, IUnknown, "29F0D467-C114-11D2-B77F-0060B0F159EF");

// A document answers the one of its kind. A part and an assembly give their appearance assets.
struct IKxPartDocument : IUnknown {
  virtual HRESULT GetAppearanceAssets(IKxAssets** assets) = 0;
};
struct IKxAssemblyDocument : IUnknown {
  virtual HRESULT GetAppearanceAssets(IKxAssets** assets) = 0;
};
struct IKxDrawingDocument : IUnknown {};

// The sub-type of a sheet-metal part.
inline constexpr GUID kSheetMetalSubType = KxGuid("9C464203-9BAE-11D3-8BAD-0060B0CE6BB4");

KX_DECLARE_INTERFACE(IKxReducedHost, IUnknown, "D6BE4BA0-99ED-11D2-86B3-080009DB6864");

// A document, or the application, of a host that only reads models.
struct IKxReducedHost : IUnknown {
  virtual HRESULT GetDatabase(RSeDatabase** database) = 0;
  virtual HRESULT GetOccurrenceFactory(IKxOccurrenceFactory** service) = 0;
  virtual HRESULT GetObjectFactory(IKxObjectFactory** service) = 0;
  virtual HRESULT GetTransientObjects(_IKxTransientGeometry** transients) = 0;
};

KX_DECLARE_INTERFACE(IKxReducedDocument, IUnknown, "D4606260-75D8-48EA-A3C3-A971E2384118");

// Tells what a document of the reduced host holds.
struct IKxReducedDocument : IUnknown {
  virtual HRESULT GetDocumentType(KxDocumentType* type) = 0;
  // The object to hold for as long as the database is being read.
  virtual HRESULT GetDocumentObject(IUnknown** document) = 0;
};
