#pragma once

#include "platform/com.h"
#include "platform/interface_id.h"

class MBxUnfoldStyleState;
class RDxBody;
class RDxFeature;
class RSeIDed;
struct ASideDefinition;
struct ASideDefinitions;
struct MBxAPIBend;
struct SheetMetalStyle;
struct SheetMetalStyles;
struct UnfoldMethod;
struct UnfoldMethods;

KX_DECLARE_INTERFACE(_IKxSheetMetalPvtFactory, IUnknown, "A56BDD82-7A72-4F5D-9BF7-EBDF0A6C1A9F");

// A document's way to its sheet-metal styles, unfold methods, A-sides and bends, for the host
// and the library's sheet-metal objects. Each clears its out pointer after the null test.
struct _IKxSheetMetalPvtFactory : IUnknown {
  // E_INVALIDARG for null. The host is counted while others than the module's factory hold this.
  virtual HRESULT SetHost(IUnknown* host) = 0;
  // E_FAIL before a host is set.
  virtual HRESULT QueryHost(REFIID iid, void** result) = 0;
  virtual HRESULT GetSheetMetalStyles(SheetMetalStyles** result) = 0;
  virtual HRESULT GetUnfoldMethods(UnfoldMethods** result) = 0;
  virtual HRESULT GetActiveSheetMetalStyle(SheetMetalStyle** result) = 0;
  // The style that the body of the feature, or the body, has of its own; else the active one.
  virtual HRESULT GetFeatureSheetMetalStyle(RDxFeature* feature, SheetMetalStyle** result) = 0;
  virtual HRESULT GetBodySheetMetalStyle(RDxBody* body, SheetMetalStyle** result) = 0;
  virtual HRESULT GetActiveUnfoldMethod(UnfoldMethod** result) = 0;
  virtual HRESULT GetUnfoldMethodOfState(MBxUnfoldStyleState* state, REFIID iid, void** result) = 0;
  // A rule style gives its SheetMetalStyle, an unfold style its UnfoldMethod.
  virtual HRESULT GetStyleObject(RSeIDed* style, REFIID iid, void** result) = 0;
  virtual HRESULT GetBendObject(const MBxAPIBend& bend, REFIID iid, void** result) = 0;
  virtual HRESULT GetASideDefinitions(ASideDefinitions** result) = 0;
  // The A-side object of an internal A-side, known by the face that its constraint follows.
  virtual HRESULT GetASideDefinitionObject(RSeIDed* definition, ASideDefinition** result) = 0;
};
