/*
 * Declares the contract of two hubs, one bound to a document and one to the application, from
 * which the host gets automation objects, collections and keys. Control starts with BindDocument
 * or BindApplication, since the factory has to learn what it serves before the other calls mean
 * anything. Requests then run both ways: model objects, paths and modeler entities go in and
 * automation objects come out, while the binding and matching calls lead from keys or automation
 * objects back to the model. An HRESULT reports success, and results arrive through the trailing
 * out parameters.
 */
#pragma once

#include <string>
#include <vector>

#include "geomlib/forward.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/interface_id.h"

// Forward declarations are enough because the methods take these types only by pointer, by
// reference or inside a vector passed by reference. A caller that fills or reads such a vector
// needs the full definition of its element.
class FBxObject;
class FBxPathedObject;
class MIxBODY;
class MIxDualCurrency;
class MIxENTITY;
class MIxFACE;
class RDxFeature;
class RDxPassiveOccPath;
class RSeDatabase;
class RSeFatTransactedRef;
class RSeIDed;
class UFKxFactoryRow;
struct AssemblyConstraint;
struct AssemblyJoint;
struct ComponentOccurrence;
struct GenericObject;
struct IKxComponentOccurrence;
struct ModelState;
struct NMxFeatureId;
struct NameValueMap;
struct ObjectCollection;
struct PartFeature;
struct PartFeaturesEnumerator;
struct SimulationManager;
struct SketchEntity;
struct WorkPointsEnumerator;
struct _IKxSheetMetalPvtFactory;
struct qBindDefinitionsEnumerator;

// The library's two classes. Either makes both factories: the interface asked for decides.
inline constexpr CLSID kCalvoraPvtFactoryClass = KxGuid("B9E6EAC2-B815-478C-9415-0B1715C4FE29");
inline constexpr CLSID kApplicationCalvoraPvtFactoryClass =
    KxGuid("2B45E269-574C-435A-A58D-478E617FE6CB");

// How many objects a key names.
enum class KxKeyMatch : ULONG { kOne = 1, kSeveral = 2, kNone = 4 };

// The id stands for this exact order of methods. Callers reach a method by its slot in the virtual
// table, so adding, removing or moving one breaks every caller built against the former layout;
// such a change needs a new id and a rebuild of both sides.
KX_DECLARE_INTERFACE(_IKxCalvoraPvtFactory, IUnknown, "FD83D100-12D6-41B5-AE74-037E316ED414");

// The hub of one document, which the host asks for collections and automation objects.
struct _IKxCalvoraPvtFactory : IUnknown {
  // A factory serves one document; `fullHost` tells which of the two host interfaces it has.
  virtual HRESULT BindDocument(bool fullHost, IUnknown* document) = 0;

  // Automation objects of model objects.
  virtual HRESULT GetObjectFromPathedObject(const FBxPathedObject& object, REFIID iid,
                                            void** result) = 0;
  // `context` is the placement that the object is seen through, as in an assembly that holds the
  // same component more than once.
  virtual HRESULT GetObjectFromRefInContext(RSeIDed* object, IKxComponentOccurrence* context,
                                            REFIID iid, void** result) = 0;
  virtual HRESULT GetObjectFromRef(RSeIDed* object, REFIID iid, void** result) = 0;
  // The list has the same type as KxObjectList, so one of those can be passed as it stands. Its
  // entries are counted pointers, which keep the objects alive during the call.
  virtual HRESULT MakeObjectCollection(const std::vector<CComPtr<IUnknown>>& objects, REFIID iid,
                                       void** result) = 0;
  virtual HRESULT MakeCollectionFromPathedObjects(const std::vector<FBxPathedObject>& objects,
                                                  REFIID iid, void** result) = 0;
  // One context applies to the whole list, so objects seen through different occurrences cannot
  // share a call. MakeCollectionFromPathedObjects has no such parameter.
  virtual HRESULT MakeCollectionFromRefs(const std::vector<RSeFatTransactedRef>& objects,
                                         IKxComponentOccurrence* context, REFIID iid,
                                         void** result) = 0;

  // The collections of the document.
  virtual HRESULT GetParameters(REFIID iid, void** result) = 0;
  // `iid` must match the type behind `result`, because the cast to void** hides a mismatch from
  // the compiler. KX_IID_AND_OUT derives both from one pointer: with `UnitsOfMeasure* units`,
  // KX_IID_AND_OUT(&units) strips `UnitsOfMeasure*&` down to UnitsOfMeasure, and passes that
  // interface's id along with the cast address.
  virtual HRESULT CreateUnitsOfMeasure(REFIID iid, void** result) = 0;
  virtual HRESULT GetModelAnnotations(REFIID iid, void** result) = 0;
  virtual HRESULT GetAnnotationPlanes(REFIID iid, void** result) = 0;
  virtual HRESULT GetWorkAxes(REFIID iid, void** result) = 0;
  virtual HRESULT GetWorkPlanes(REFIID iid, void** result) = 0;
  virtual HRESULT GetWorkPoints(REFIID iid, void** result) = 0;
  // The interface is fixed by the signature, so there is no id to pass and the compiler checks the
  // pointer. As with other COM results, the caller releases what it receives.
  virtual HRESULT GetWorkPointsEnumerator(WorkPointsEnumerator** result) = 0;
  virtual HRESULT GetWorkSurfaces(REFIID iid, void** result) = 0;
  virtual HRESULT GetSketches(REFIID iid, void** result) = 0;
  virtual HRESULT GetSketches3D(REFIID iid, void** result) = 0;
  virtual HRESULT GetSketchBlockDefinitions(REFIID iid, void** result) = 0;
  virtual HRESULT GetDrawingSketches(const RSeFatTransactedRef* owner, REFIID iid,
                                     void** result) = 0;
  virtual HRESULT GetDrawingSketchObject(const RSeFatTransactedRef* sketch,
                                         const RSeFatTransactedRef* owner, REFIID iid,
                                         void** result) = 0;
  // The sketch is given as its automation object while the image is a model reference, so the
  // caller needs the sketch object first, for instance from GetDrawingSketchObject.
  virtual HRESULT GetDrawingSketchImageObject(IUnknown* drawingSketch,
                                              const RSeFatTransactedRef* image, REFIID iid,
                                              void** result) = 0;
  virtual HRESULT GetSketchEntityObject(IUnknown* drawingSketch, RSeIDed* entity, REFIID iid,
                                        void** result) = 0;
  virtual HRESULT GetPartFeatures(REFIID iid, void** result) = 0;
  virtual HRESULT GetFeatures(REFIID iid, void** result) = 0;
  virtual HRESULT GetUserCoordinateSystems(REFIID iid, void** result) = 0;
  virtual HRESULT GetAssemblyJoints(REFIID iid, void** result) = 0;
  virtual HRESULT GetAssemblyConstraints(REFIID iid, void** result) = 0;
  virtual HRESULT GetOccurrencePatterns(REFIID iid, void** result) = 0;
  virtual HRESULT GetOccurrencePatternObject(RSeIDed* pattern, IKxComponentOccurrence* context,
                                             REFIID iid, void** result) = 0;
  // Takes the path itself, so the caller need not have an IKxComponentOccurrence made for it
  // first.
  virtual HRESULT CreateMassProperties(const RDxPassiveOccPath* occurrence, bool flatPattern,
                                       REFIID iid, void** result) = 0;
  virtual HRESULT GetAssemblyJointObjectInContext(const RSeFatTransactedRef* joint,
                                                  IKxComponentOccurrence* context,
                                                  AssemblyJoint** result) = 0;
  virtual HRESULT GetAssemblyJointObject(const RSeFatTransactedRef* joint,
                                         AssemblyJoint** result) = 0;
  virtual HRESULT GetAssemblyConstraintObjectInContext(const RSeFatTransactedRef* constraint,
                                                       IKxComponentOccurrence* context,
                                                       AssemblyConstraint** result) = 0;
  virtual HRESULT GetAssemblyConstraintObject(const RSeFatTransactedRef* constraint,
                                              AssemblyConstraint** result) = 0;
  virtual HRESULT CreateSheetMetalPvtFactory(_IKxSheetMetalPvtFactory** result) = 0;
  virtual HRESULT GetReferenceComponents(REFIID iid, void** result) = 0;
  virtual HRESULT GetqFormFactory(REFIID iid, void** result) = 0;
  // The parameter accepts any model object at compile time; whether it is a factory can only be
  // told at run time.
  virtual HRESULT GetFactoryOptions(RSeIDed* factory, REFIID iid, void** result) = 0;
  virtual HRESULT GetqFormMember(REFIID iid, void** result) = 0;
  // These three hold places in the virtual table. Without them GetReferenceKeyOfPathedObject and
  // all methods after it would move up three slots, which is 24 bytes with 8-byte pointers, and
  // callers built earlier would land in the wrong method.
  virtual HRESULT Reserved1() = 0;
  virtual HRESULT Reserved2() = 0;
  virtual HRESULT Reserved3() = 0;

  // Keys. The bytes handed out are task memory, which the caller frees.
  virtual HRESULT GetReferenceKeyOfPathedObject(const FBxObject* object, ULONG* size,
                                                BYTE** key) = 0;
  // KxOwnedKey can receive the block through SizeOut() and BytesOut(), and frees it with
  // CoTaskMemFree when it goes out of scope.
  virtual HRESULT GetMeshPickKey(const FBxObject* pick, ULONG* size, BYTE** key) = 0;
  // `size` counts the whole key, header included. KeyHeader takes 1 + 1 + 2 + 4 = 8 bytes, so the
  // shortest key, of 12 bytes, has 4 in its second 32-bit word. The key is only read and stays the
  // caller's.
  virtual HRESULT BindReferenceKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                   LONG keyContext, FBxPathedObject* result) = 0;
  virtual HRESULT GetMeshObjectFromKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                       FBxPathedObject* result) = 0;
  // Such a key may name more than one object, hence `match` and `candidates` beside `result`.
  // KxKeyMatch values are not counts: kSeveral is 2 however many objects there are, and kNone is
  // 4, so a test for nonzero does not show that something was found. Compare with the named
  // values.
  virtual HRESULT BindqBindReferenceKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                        FBxPathedObject* result, KxKeyMatch* match,
                                        std::vector<FBxPathedObject>* candidates) = 0;

  // qBind objects, and what made a face or a body.
  virtual HRESULT GetqBindDefinitions(REFIID iid, void** result) = 0;
  virtual HRESULT GetqBindDefinitionsOfOccurrence(IUnknown* occurrence,
                                                  qBindDefinitionsEnumerator** result) = 0;
  virtual HRESULT GetqBindResults(REFIID iid, void** result) = 0;
  // Gives the model's own feature, whereas GetFeatureObjectOfFace gives the automation object,
  // which the caller releases.
  virtual HRESULT GetFeatureOfFace(const MIxFACE* face, RDxFeature** result) = 0;
  virtual HRESULT GetFeatureObjectOfFace(const MIxFACE* face, PartFeature** result) = 0;
  virtual HRESULT GetResultFeatureOfBody(const MIxBODY* body, PartFeature** result) = 0;
  virtual HRESULT GetPartResultFeatures(const MIxBODY* body, PartFeaturesEnumerator** result) = 0;
  // By the COM rule for strings handed out, the caller frees the name with SysFreeString.
  virtual HRESULT GetResultBodyName(const MIxBODY* body, BSTR* name) = 0;
  virtual HRESULT GetqBindDefinitionObject(RSeIDed* definition, IKxComponentOccurrence* context,
                                           REFIID iid, void** result) = 0;
  virtual HRESULT GetFaceFeatureIdStack(const MIxFACE* face, ObjectCollection** result) = 0;
  // Fills an object that the caller supplies, so there is no interface to release afterwards.
  virtual HRESULT GetReferenceFeatureSourceOfFace(const MIxFACE* face, FBxPathedObject* source) = 0;
  virtual HRESULT GetReferenceComponentOfFace(const MIxFACE* face, IDispatch** result) = 0;
  // Leads back from an automation object to the model object, the opposite direction to
  // GetDrawingSketchObject.
  virtual HRESULT GetInternalDrawingSketch(IDispatch* drawingSketch, RSeIDed** result) = 0;
  virtual HRESULT GetCurve2d(RSeIDed* curve, IKxComponentOccurrence* context,
                             SketchEntity** result) = 0;
  virtual HRESULT GetProgenitorCurveOfLateralFace(const MIxFACE* face, SketchEntity** result) = 0;
  virtual HRESULT MatchEntityOnSourceBody(const MIxENTITY& entity, MIxENTITY* match,
                                          bool follow) = 0;

  // Table rows, found by name.
  virtual HRESULT GetqFormTableRowObject(const std::wstring& name, REFIID iid, void** result) = 0;
  virtual HRESULT GetqStampTableRowObject(const std::wstring& name, REFIID iid, void** result) = 0;
  virtual HRESULT GetModelStateTableRow(const std::wstring& name, REFIID iid, void** result) = 0;

  // Objects that have no automation class of their own, and the objects of add-ins.
  virtual HRESULT GetFeatureThreadInfo(const std::vector<NMxFeatureId>& featureIds,
                                       IDispatch** result) = 0;
  // `bodyIndex` is unsigned, so -1 cannot stand for "no body": it would arrive as 4294967295.
  virtual HRESULT CreateCachedGenericObject(const MIxDualCurrency& entity,
                                            const RDxPassiveOccPath& path, ULONG bodyIndex,
                                            GenericObject** result) = 0;
  virtual HRESULT CreateInactiveGenericObject(const MIxDualCurrency& entity,
                                              const RDxPassiveOccPath& path,
                                              const ZmGePoint3d& position, RSeIDed* ownerObject,
                                              bool flag, GenericObject** result) = 0;
  // Takes a generic object apart into four results. The caller releases the map and the
  // occurrence, and clears the variant with VariantClear, since it may hold a reference too.
  virtual HRESULT MakeEntityNameValueMap(GenericObject* object, ULONG* typeCode, NameValueMap** map,
                                         ComponentOccurrence** occurrence,
                                         VARIANT* nativeObject) = 0;
  virtual HRESULT GetAddInAutomationObject(IUnknown* object, IDispatch** result) = 0;
  virtual HRESULT GetSimulationManager(IUnknown* owner, SimulationManager** result) = 0;
  // The answer is in `empty`; the HRESULT tells only whether the question could be answered. A
  // success code therefore does not mean that the feature is empty.
  virtual HRESULT IsReferenceFeatureEmpty(IUnknown* object, bool* empty) = 0;

  // Point clouds, meshes, tolerances, model states and exports.
  virtual HRESULT GetPointClouds(REFIID iid, void** result) = 0;
  virtual HRESULT GetMeshFeatureSets(REFIID iid, void** result) = 0;
  virtual HRESULT GetModelToleranceFeatures(REFIID iid, void** result) = 0;
  virtual HRESULT GetModelDatumReferenceFrames(REFIID iid, void** result) = 0;
  virtual HRESULT GetModelDatumFeaturesEnumerator(REFIID iid, void** result) = 0;
  virtual HRESULT GetModelStates(REFIID iid, void** result) = 0;
  virtual HRESULT GetMeshFacetEntity(IDispatch* facet, MIxENTITY* entity) = 0;
  virtual HRESULT GetPyrelExports(REFIID iid, void** result) = 0;
  // This and GetLODRowOfModelState are the two directions between a row and its automation object.
  virtual HRESULT GetModelStateOfLODRow(const UFKxFactoryRow* row, ModelState** result) = 0;
  virtual HRESULT GetLODRowOfModelState(IUnknown* modelState, UFKxFactoryRow** row) = 0;
};

// This interface derives from IUnknown and not from the document's hub, so neither pointer may be
// cast to the other; QueryInterface is the way to ask an object for an interface.
KX_DECLARE_INTERFACE(_IKxApplicationCalvoraPvtFactory, IUnknown,
                     "E3AA1B26-A7E7-4963-8867-E7329D9855F5");

// The hub of the application, for the services that need no document.
struct _IKxApplicationCalvoraPvtFactory : IUnknown {
  // Plays the part that BindDocument has for a document, with `fullHost` again telling which host
  // interface the object has.
  virtual HRESULT BindApplication(bool fullHost, IUnknown* application) = 0;
  // The flags are VARIANT_BOOL, where true is VARIANT_TRUE, that is -1. Passing 1, or comparing
  // with `true`, can go wrong: -1 == true is false, because `true` converts to 1. The texts are
  // plain null-terminated strings that remain the caller's.
  virtual HRESULT CreateThreadInfo(VARIANT_BOOL internal, VARIANT_BOOL rightHanded,
                                   const wchar_t* type, const wchar_t* designation,
                                   const wchar_t* threadClass, REFIID iid, void** result) = 0;
  // Needs no document; a document's own units come from CreateUnitsOfMeasure on the other hub.
  virtual HRESULT GetUnitsOfMeasure(REFIID iid, void** result) = 0;
  virtual HRESULT ResetApplication() = 0;
};
