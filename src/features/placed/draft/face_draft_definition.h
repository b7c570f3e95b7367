#pragma once

#include <string_view>

#include "core/automation.h"
#include "featsvc/placed/draft_operations.h"
#include "features/swept/path/path_loops.h"
#include "idl/features/placed/draft.h"
#include "platform/atl/com_variant.h"

class CKxFaceDraftFeature;

// What a face draft turns the values of a definition into, and the host's reading back into them.
namespace KxFaceDraftInputs {

// The direct makers' way from a client's arguments: faces, then the angle.
HRESULT ReadFaces(IUnknown* faces, std::vector<MIxFACE>& read);
HRESULT ReadEdges(IUnknown* edges, std::vector<MIxEDGE>& read);
HRESULT ReadAngle(const VARIANT& angle, KxFeatureValue& read);
HRESULT ReadDirection(IDispatch* direction, KxDraftDirection& read);
// E_INVALIDARG for an object that is neither a face nor a work plane.
HRESULT ReadPlane(IDispatch* plane, KxDraftPlane& read);

}  // namespace KxFaceDraftInputs

// The values of a face draft: in memory, as a client fills them before the draft is made, or
// those of a draft that is there, read afresh before each call and sent whole after each change.
class CKxFaceDraftDefinition final : public KxAutomation<KxObject, FaceDraftDefinition> {
 public:
  // In memory.
  explicit CKxFaceDraftDefinition(KxObject& owner);
  // Of the draft.
  explicit CKxFaceDraftDefinition(CKxFaceDraftFeature& draft);

  LONG TypeCode() const override { return kFaceDraftDefinitionObject; }

  // A draft's own definition reads the draft again; one in memory succeeds at once.
  HRESULT Reload();
  // Sends all values to the draft; one in memory succeeds at once.
  HRESULT Send();
  // The values as the host takes them, for a draft of the factory's document, whose tool is of
  // that document; `held` keeps the chain of a path that is the tool.
  HRESULT MakeValues(const CCalvoraPvtFactory* factory, KxFaceDraftValues& values,
                     KxPathLoop& held) const;
  // Takes all the values of another definition, as they are held.
  HRESULT TakeValues(const CKxFaceDraftDefinition& other);
  // A draft's own definition lets go of what it read, which holds the document; it reads it again
  // at the next call.
  void Forget();

  KX_MEMBERS(FaceDraftDefinition);

 private:
  CKxFaceDraftFeature& Draft() const;
  void Reset();
  HRESULT Rebuild(const KxFaceDraftReading& read);
  HRESULT PutFlag(VARIANT_BOOL given, VARIANT_BOOL& flag);
  HRESULT GetFlag(VARIANT_BOOL flag, VARIANT_BOOL* result);
  HRESULT PutAngle(const VARIANT& given, std::wstring_view argument, CComVariant& angle);
  HRESULT GetAngle(const CComVariant& angle, const CComVariant& parameter, VARIANT* result);
  // The subtype rule of the present draft type.
  HRESULT SetSubtype(LONG subtype, std::wstring_view argument);

  const bool live_;
  VARIANT_BOOL firstFlag_ = VARIANT_TRUE;
  VARIANT_BOOL secondFlag_ = VARIANT_TRUE;
  VARIANT_BOOL thirdFlag_ = VARIANT_TRUE;
  LONG type_ = kDirectionFaceDraft;
  CComVariant angle_;
  CComVariant angleParameter_;
  LONG subtype_ = kFaceDraftSubtype1;
  CComVariant secondAngle_;
  CComVariant secondAngleParameter_;
  CComPtr<EdgeCollection> edges_;
  CComPtr<FaceCollection> faces_;
  CComPtr<IDispatch> direction_;
  VARIANT_BOOL fourthFlag_ = VARIANT_FALSE;
  CComPtr<IDispatch> plane_;
  CComPtr<IDispatch> tool_;
};
