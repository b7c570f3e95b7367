#pragma once

#include <list>
#include <string>
#include <vector>

#include "dsgmodel/features/finish/mark.h"
#include "modelquery/entity.h"
#include "platform/export.h"

class RDxPart;

// One geometry set of a mark record: what it marks, with which style, and the marking state that
// stands for it once it is stored.
class KxMarkingSet {
 public:
  void SetStyleName(std::wstring name) { styleName_ = std::move(name); }
  const std::wstring& GetStyleName() const { return styleName_; }
  // Sketch curves (RDxCurve2) and texts (RDxString), in order.
  RDxNodes& GetSelectionSet() { return selection_; }
  const RDxNodes& GetSelectionSet() const { return selection_; }
  // Null for a set that is not stored yet.
  RDxMarkingState* GetState() const { return state_; }

 private:
  friend class KxMarkingData;

  std::wstring styleName_;
  RDxNodes selection_;
  RDxMarkingState* state_ = nullptr;
};

// All that makes a mark, for the part of a document. Between the begin and the end of an edit it
// holds what the mark has, as the edit changes it.
class KX_HOST_API KxMarkingData {
 public:
  explicit KxMarkingData(RDxPart& part) : part_(part) {}

  RDxPart& GetPart() const { return part_; }

  // At the end.
  KxMarkingSet& AddSet();
  std::vector<KxMarkingSet*> GetMarkingSets();
  std::size_t GetSetCount() const { return sets_.size(); }
  // Null for a state that it does not hold.
  KxMarkingSet* GetMarkingSet(const RDxMarkingState* state);
  // E_FAIL for a state that it does not hold.
  HRESULT RemoveMarkingSet(const RDxMarkingState* state);
  void RemoveLastSet();

  void SetWrap(bool wrap) { wrap_ = wrap; }
  bool IsWrap() const { return wrap_; }
  // The first face of an edit takes the place of those there were.
  void AddWrapFace(const MIxFACE& face);
  const std::vector<MIxFACE>& GetWrapFaces() const { return wrapFaces_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }
  bool IsReverse() const { return reverse_; }
  void SetIsTwoWay(bool twoWay) { twoWay_ = twoWay; }
  bool IsTwoWay() const { return twoWay_; }
  void SetIsAutomaticChain(bool chain) { chain_ = chain; }
  bool IsAutomaticChain() const { return chain_; }

  // Whether a curve or text lies in the sketch of the first that the sets hold, or there is none.
  bool IsFirstOrSameSketchSelection(const RDxNode& selection) const;
  // Whether no set holds it yet.
  bool IsNewSelection(const RDxNode& selection) const;

  void SetFeature(RDxMarkingFeature* feature) { feature_ = feature; }
  RDxMarkingFeature* GetFeature() const { return feature_; }
  void SetEditingFeature(bool editing) { editing_ = editing; }
  bool IsEditingFeature() const { return editing_; }

  // What the feature holds now, in place of all this record held.
  void Load(const RDxMarkingFeature& feature);

 private:
  RDxPart& part_;
  std::list<KxMarkingSet> sets_;
  bool wrap_ = false;
  std::vector<MIxFACE> wrapFaces_;
  bool wrapFacesReplaced_ = false;
  bool reverse_ = false;
  bool twoWay_ = false;
  bool chain_ = false;
  RDxMarkingFeature* feature_ = nullptr;
  bool editing_ = false;
};

// Makes marks, and edits one between a begin and an end. The handle of an edit is the feature
// while the edit is open, and null otherwise. Refused: a style that is no mark style, what is no
// curve or text of the part, a wrapped mark without faces (E_INVALIDARG), and a part without a
// solid to mark (E_FAIL).
class IKxMarkOperations {
 public:
  virtual ~IKxMarkOperations() = default;

  virtual HRESULT CreateMark(KxMarkingData& data, RDxFeature*& mark) = 0;
  // Loads the record from the mark.
  virtual HRESULT BeginMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) = 0;
  // Stores the record in the mark; on success the handle is null.
  virtual HRESULT EndMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) = 0;
  // Discards what an edit left unfinished: the record holds what the mark holds again.
  virtual void CleanAfterMarkEdit(KxMarkingData& data, RDxFeature*& handle) = 0;
};
