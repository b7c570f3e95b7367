/*
 * Records which feature made a bend, its inner and outer faces and a flag, and reads them back as
 * entities. Listing goes through MBxGetBendRecords, which the search by feature narrows further.
 */
#include "sheetmodel/bends.h"

#include "dsgmodel/feature.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(MBxBendRecord);

MBxBendRecord::MBxBendRecord(RDxFeature& feature, RDxFace& inner, RDxFace& outer, bool flag)
    : feature_(this, &feature), inner_(this, &inner), outer_(this, &outer), flag_(this, flag) {}

std::vector<MBxBendRecord*> MBxGetBendRecords(const RDxFragment& fragment) {
  std::vector<MBxBendRecord*> records;
  for (MBxBendRecord* record : fragment.GetNodes().Items<MBxBendRecord>()) {
    // Only the feature is required; a record that has lost a face is still listed.
    if (!record->IsDeleted() && record->GetFeature()) {
      records.push_back(record);
    }
  }
  return records;
}

std::vector<MBxBendRecord*> MBxGetBendRecordsOf(const RDxFragment& fragment,
                                                const RDxFeature& feature) {
  std::vector<MBxBendRecord*> records;
  for (MBxBendRecord* record : MBxGetBendRecords(fragment)) {
    if (record->GetFeature() == &feature) {
      records.push_back(record);
    }
  }
  return records;
}

MBxAPIBend MBxReadBend(const MBxBendRecord& record) {
  MBxAPIBend bend;
  // A missing face leaves its side of the result as default constructed, so one side can be filled
  // without the other.
  if (const RDxFace* inner = record.GetInnerFace()) {
    bend.first = inner->GetEntities();
  }
  if (const RDxFace* outer = record.GetOuterFace()) {
    bend.second = outer->GetEntities();
  }
  bend.flag = record.GetFlag();
  return bend;
}
