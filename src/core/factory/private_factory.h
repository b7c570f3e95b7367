#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "apikit/document_support.h"
#include "apikit/private_factory.h"
#include "apikit/transient_geometry.h"
#include "basekit/part_representation.h"
#include "core/cache.h"
#include "core/factory/bound_factory.h"
#include "objstore/ref.h"

class RDxIGeometry2;
class RDxObject;
class RDxReal;
class RDxSketchOccPath;

// The hub of one document. The host asks it for collections and automation objects; the areas ask
// it for the document's services and for each other. It names no area, so that all can include it.
class CCalvoraPvtFactory final : public KxBoundFactory, public _IKxCalvoraPvtFactory {
 public:
  CCalvoraPvtFactory();
  ~CCalvoraPvtFactory() override;

  KX_FORWARD_UNKNOWN;

  const IID& PrimaryType() const override { return IidOf<_IKxCalvoraPvtFactory>(); }
  CCalvoraPvtFactory* Factory() override { return this; }

  // The document's one `Class`, made on first use from the factory and kept as long as it lives.
  // Null when memory is exhausted.
  template <class Class>
  CComPtr<Class> PerDocument() {
    return Kept<Class>(kNoPartRepID);
  }

  // The same, but one for each part representation in which the API is used.
  template <class Class>
  CComPtr<Class> PerRepresentation() {
    return Kept<Class>(UTxUtil::GetPartRepID());
  }

  // Either of them, answering E_OUTOFMEMORY where it is null:
  //   CComPtr<CKxWorkPoints> points;
  //   KX_TRY(Factory()->PerRepresentation(points));
  template <class Class>
  HRESULT PerDocument(CComPtr<Class>& kept) {
    kept = PerDocument<Class>();
    return kept ? S_OK : E_OUTOFMEMORY;
  }
  template <class Class>
  HRESULT PerRepresentation(CComPtr<Class>& kept) {
    kept = PerRepresentation<Class>();
    return kept ? S_OK : E_OUTOFMEMORY;
  }

  // Null under the other host, and until the factory is bound. Not counted.
  _IKxTarvelonDocumentSupport* DocumentSupport() const;
  IKxReducedHost* ReducedHost() const;

  // Whatever the full host's document lends, for the length of the present call:
  //   KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, service));
  template <class Lent>
  HRESULT Borrow(HRESULT (_IKxTarvelonDocumentSupport::*getter)(Lent**), Lent*& lent) const {
    lent = nullptr;
    KX_REQUIRE(DocumentSupport(), E_FAIL);
    return (DocumentSupport()->*getter)(&lent);
  }

  HRESULT GetUnitManager(RDxUnitManager*& manager) const;
  HRESULT GetParameterFactory(IKxParameterFactory*& service) const;
  HRESULT GetFeatureService(IKxFeatureService*& service) const;
  // What the document does to the nodes that it shows; in a part or an assembly.
  HRESULT GetOccurrencePatternService(IKxOccurrencePatternService*& service) const;

  // kUnknown under the reduced host.
  KxDocumentType GetDocumentType() const;

  // These serve under either host.
  HRESULT GetDatabase(RSeDatabase*& database) const;
  HRESULT GetOccurrenceFactory(IKxOccurrenceFactory*& service) const;
  HRESULT GetObjectFactory(IKxObjectFactory*& service) const;
  // Null when it cannot be made. Not counted.
  _IKxTransientGeometry* GetTransientGeometry();
  // The fragment that holds the document's nodes.
  HRESULT GetRootFragment(RDxFragment*& root);
  HRESULT GetTransientObjects(_IKxTransientGeometry** transients) const;

  // A numeric parameter's expression as clients see it.
  HRESULT GetParameterExpression(const RDxReal& parameter, std::wstring& text);

  // For a model object that has no automation class of its own.
  HRESULT GetGenericObject(RSeIDed* object, GenericObject** result);

  // 2D geometry, a picture or a text as it is picked in its own sketch; E_FAIL for anything else.
  static HRESULT GetSketchOccPathFBxObject(RDxObject* object, FBxPathedObject& result);
  // The block instances through which such an item was picked.
  static HRESULT GetSketchOccPath(const FBxObject& pick, RDxSketchOccPath& path);

  // Whether the document is the factory, or a member, of a table-driven family.
  HRESULT IsqFormFactoryRep(bool& isFactory) const;
  HRESULT IsqFormMemberRep(bool& isMember) const;

  // The entity of 2D sketch geometry, from the sketch that shows it.
  HRESULT GetSketchGeometryObject(const RDxIGeometry2& geometry, IKxComponentOccurrence* context,
                                  REFIID iid, void** result);

  // _IKxCalvoraPvtFactory
  HRESULT BindDocument(bool fullHost, IUnknown* document) override;
  HRESULT GetObjectFromPathedObject(const FBxPathedObject& object, REFIID iid,
                                    void** result) override;
  HRESULT GetObjectFromRefInContext(RSeIDed* object, IKxComponentOccurrence* context, REFIID iid,
                                    void** result) override;
  HRESULT GetObjectFromRef(RSeIDed* object, REFIID iid, void** result) override;
  HRESULT MakeObjectCollection(const std::vector<CComPtr<IUnknown>>& objects, REFIID iid,
                               void** result) override;
  HRESULT MakeCollectionFromPathedObjects(const std::vector<FBxPathedObject>& objects, REFIID iid,
                                          void** result) override;
  HRESULT MakeCollectionFromRefs(const std::vector<RSeFatTransactedRef>& objects,
                                 IKxComponentOccurrence* context, REFIID iid,
                                 void** result) override;
  HRESULT GetParameters(REFIID iid, void** result) override;
  HRESULT CreateUnitsOfMeasure(REFIID iid, void** result) override;
  HRESULT GetModelAnnotations(REFIID iid, void** result) override;
  HRESULT GetAnnotationPlanes(REFIID iid, void** result) override;
  HRESULT GetWorkAxes(REFIID iid, void** result) override;
  HRESULT GetWorkPlanes(REFIID iid, void** result) override;
  HRESULT GetWorkPoints(REFIID iid, void** result) override;
  HRESULT GetWorkPointsEnumerator(WorkPointsEnumerator** result) override;
  HRESULT GetWorkSurfaces(REFIID iid, void** result) override;
  HRESULT GetSketches(REFIID iid, void** result) override;
  HRESULT GetSketches3D(REFIID iid, void** result) override;
  HRESULT GetSketchBlockDefinitions(REFIID iid, void** result) override;
  HRESULT GetDrawingSketches(const RSeFatTransactedRef* owner, REFIID iid, void** result) override;
  HRESULT GetDrawingSketchObject(const RSeFatTransactedRef* sketch,
                                 const RSeFatTransactedRef* owner, REFIID iid,
                                 void** result) override;
  HRESULT GetDrawingSketchImageObject(IUnknown* drawingSketch, const RSeFatTransactedRef* image,
                                      REFIID iid, void** result) override;
  HRESULT GetSketchEntityObject(IUnknown* drawingSketch, RSeIDed* entity, REFIID iid,
                                void** result) override;
  HRESULT GetPartFeatures(REFIID iid, void** result) override;
  HRESULT GetFeatures(REFIID iid, void** result) override;
  HRESULT GetUserCoordinateSystems(REFIID iid, void** result) override;
  HRESULT GetAssemblyJoints(REFIID iid, void** result) override;
  HRESULT GetAssemblyConstraints(REFIID iid, void** result) override;
  HRESULT GetOccurrencePatterns(REFIID iid, void** result) override;
  HRESULT GetOccurrencePatternObject(RSeIDed* pattern, IKxComponentOccurrence* context, REFIID iid,
                                     void** result) override;
  HRESULT CreateMassProperties(const RDxPassiveOccPath* occurrence, bool flatPattern, REFIID iid,
                               void** result) override;
  HRESULT GetAssemblyJointObjectInContext(const RSeFatTransactedRef* joint,
                                          IKxComponentOccurrence* context,
                                          AssemblyJoint** result) override;
  HRESULT GetAssemblyJointObject(const RSeFatTransactedRef* joint, AssemblyJoint** result) override;
  HRESULT GetAssemblyConstraintObjectInContext(const RSeFatTransactedRef* constraint,
                                               IKxComponentOccurrence* context,
                                               AssemblyConstraint** result) override;
  HRESULT GetAssemblyConstraintObject(const RSeFatTransactedRef* constraint,
                                      AssemblyConstraint** result) override;
  HRESULT CreateSheetMetalPvtFactory(_IKxSheetMetalPvtFactory** result) override;
  HRESULT GetReferenceComponents(REFIID iid, void** result) override;
  HRESULT GetqFormFactory(REFIID iid, void** result) override;
  HRESULT GetFactoryOptions(RSeIDed* factory, REFIID iid, void** result) override;
  HRESULT GetqFormMember(REFIID iid, void** result) override;
  HRESULT Reserved1() override;
  HRESULT Reserved2() override;
  HRESULT Reserved3() override;
  HRESULT GetReferenceKeyOfPathedObject(const FBxObject* object, ULONG* size, BYTE** key) override;
  HRESULT GetMeshPickKey(const FBxObject* pick, ULONG* size, BYTE** key) override;
  HRESULT BindReferenceKey(ULONG size, const BYTE* key, RSeDatabase* database, LONG keyContext,
                           FBxPathedObject* result) override;
  HRESULT GetMeshObjectFromKey(ULONG size, const BYTE* key, RSeDatabase* database,
                               FBxPathedObject* result) override;
  HRESULT BindqBindReferenceKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                FBxPathedObject* result, KxKeyMatch* match,
                                std::vector<FBxPathedObject>* candidates) override;
  HRESULT GetqBindDefinitions(REFIID iid, void** result) override;
  HRESULT GetqBindDefinitionsOfOccurrence(IUnknown* occurrence,
                                          qBindDefinitionsEnumerator** result) override;
  HRESULT GetqBindResults(REFIID iid, void** result) override;
  // The result object of a relation that connection halves made; S_FALSE for another relation.
  HRESULT GetqBindResultObject(RSeIDed* result, IKxComponentOccurrence* context, REFIID iid,
                               void** object);
  HRESULT GetFeatureOfFace(const MIxFACE* face, RDxFeature** result) override;
  HRESULT GetFeatureObjectOfFace(const MIxFACE* face, PartFeature** result) override;
  HRESULT GetResultFeatureOfBody(const MIxBODY* body, PartFeature** result) override;
  HRESULT GetPartResultFeatures(const MIxBODY* body, PartFeaturesEnumerator** result) override;
  HRESULT GetResultBodyName(const MIxBODY* body, BSTR* name) override;
  HRESULT GetqBindDefinitionObject(RSeIDed* definition, IKxComponentOccurrence* context, REFIID iid,
                                   void** result) override;
  HRESULT GetFaceFeatureIdStack(const MIxFACE* face, ObjectCollection** result) override;
  HRESULT GetReferenceFeatureSourceOfFace(const MIxFACE* face, FBxPathedObject* source) override;
  HRESULT GetReferenceComponentOfFace(const MIxFACE* face, IDispatch** result) override;
  HRESULT GetInternalDrawingSketch(IDispatch* drawingSketch, RSeIDed** result) override;
  HRESULT GetCurve2d(RSeIDed* curve, IKxComponentOccurrence* context,
                     SketchEntity** result) override;
  HRESULT GetProgenitorCurveOfLateralFace(const MIxFACE* face, SketchEntity** result) override;
  HRESULT MatchEntityOnSourceBody(const MIxENTITY& entity, MIxENTITY* match, bool follow) override;
  HRESULT GetqFormTableRowObject(const std::wstring& name, REFIID iid, void** result) override;
  HRESULT GetqStampTableRowObject(const std::wstring& name, REFIID iid, void** result) override;
  HRESULT GetModelStateTableRow(const std::wstring& name, REFIID iid, void** result) override;
  HRESULT GetFeatureThreadInfo(const std::vector<NMxFeatureId>& featureIds,
                               IDispatch** result) override;
  HRESULT CreateCachedGenericObject(const MIxDualCurrency& entity, const RDxPassiveOccPath& path,
                                    ULONG bodyIndex, GenericObject** result) override;
  HRESULT CreateInactiveGenericObject(const MIxDualCurrency& entity, const RDxPassiveOccPath& path,
                                      const ZmGePoint3d& position, RSeIDed* ownerObject, bool flag,
                                      GenericObject** result) override;
  HRESULT MakeEntityNameValueMap(GenericObject* object, ULONG* typeCode, NameValueMap** map,
                                 ComponentOccurrence** occurrence, VARIANT* nativeObject) override;
  HRESULT GetAddInAutomationObject(IUnknown* object, IDispatch** result) override;
  HRESULT GetSimulationManager(IUnknown* owner, SimulationManager** result) override;
  HRESULT IsReferenceFeatureEmpty(IUnknown* object, bool* empty) override;
  HRESULT GetPointClouds(REFIID iid, void** result) override;
  HRESULT GetMeshFeatureSets(REFIID iid, void** result) override;
  HRESULT GetModelToleranceFeatures(REFIID iid, void** result) override;
  HRESULT GetModelDatumReferenceFrames(REFIID iid, void** result) override;
  HRESULT GetModelDatumFeaturesEnumerator(REFIID iid, void** result) override;
  HRESULT GetModelStates(REFIID iid, void** result) override;
  HRESULT GetMeshFacetEntity(IDispatch* facet, MIxENTITY* entity) override;
  HRESULT GetPyrelExports(REFIID iid, void** result) override;
  HRESULT GetModelStateOfLODRow(const UFKxFactoryRow* row, ModelState** result) override;
  HRESULT GetLODRowOfModelState(IUnknown* modelState, UFKxFactoryRow** row) override;

 private:
  using KeptKey = std::pair<std::type_index, UTxPartRepID>;

  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  template <class Class>
  CComPtr<Class> Kept(UTxPartRepID representation) {
    const CComPtr<KxObject> kept = kept_.GetOrCreate<Class>({typeid(Class), representation}, *this);
    return static_cast<Class*>(kept.p);
  }

  HRESULT FindRootFragment(RDxFragment*& root) const;
  HRESULT FindRootFragmentOfReducedHost(RDxFragment*& root) const;
  HRESULT FindFragmentOfRootComponent(RDxFragment*& root) const;

  KxCache<KeptKey, KxObject, KxKeep::kWhileOwnerLives> kept_;
  RSeFatTransactedRef rootFragment_;
  CComPtr<_IKxTransientGeometry> transientGeometry_;
};

// The representation of the factory's document; null when there is none.
UFKxRep* KxGetDocumentRep(const CCalvoraPvtFactory* factory);

// Whether the document is a simplified stand-in, which takes no edits.
bool KxIsSubstituteRepresentation(const CCalvoraPvtFactory* factory);
