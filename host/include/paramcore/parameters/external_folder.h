#pragma once

#include <string>
#include <vector>

#include "paramcore/parameters/scalar.h"
#include "paramcore/parameters/workbook.h"

// A parameter table. From its start cell down to the first empty one, each row of its workbook
// gives a parameter: name, expression, unit, comment. The last two may be empty. The parameters
// depend on the table, and go with it.
class KX_HOST_API RDxExternalParamFolder : public RDxNode {
  RSE_OBJECT(RDxExternalParamFolder, RDxNode);

  explicit RDxExternalParamFolder(bool linked) : linked_(linked) {}

  LONG GetTypeCode() const override;

  bool IsLinked() const { return linked_; }
  const std::wstring& GetFileName() const { return *fileName_; }
  // "Embedding 1" and so on; empty for a linked table.
  const std::wstring& GetEmbeddingName() const { return GetName(); }
  const std::wstring& GetStartCell() const { return *startCell_; }
  RDxScalars GetRDxParameters() const { return Dependents().Items<RDxScalar>(); }
  // The workbook as it was last read.
  const RDxWorkbook& GetWorkbook() const { return *workbook_; }
  // Its rows, a line each, with tabs between the cells.
  std::wstring GetRowsText() const;

  // These read the rows again, keeping the parameters whose names stay. An embedded table opens
  // its file only when it is given a file name. E_FAIL when there is no such workbook.
  HRESULT Read(const std::wstring& fileName, const std::wstring& startCell);
  HRESULT SetStartCell(const std::wstring& startCell);

  // Lets a parameter go its own way: its row is passed over from now on.
  void Release(RDxScalar& parameter);

 private:
  struct Row {
    std::wstring name;
    std::wstring expression;
    std::wstring unit;
    std::wstring comment;
  };

  void OnCreated() override;
  void OnDeleting() override;
  std::vector<Row> Rows() const;
  HRESULT ReadFrom(const std::wstring& startCell);
  HRESULT ReadRow(const Row& row, RDxScalar*& parameter);

  const bool linked_;
  RSeField<std::wstring> fileName_{this};
  RSeField<std::wstring> startCell_{this};
  RSeField<RDxWorkbook> workbook_{this};
  RSeList<std::wstring> releasedNames_{this};
};

// The parameter tables of a document.
class KX_HOST_API RDxExternalParamMgr : public RSeIDed {
  RSE_OBJECT(RDxExternalParamMgr, RSeIDed);

  const std::vector<RDxExternalParamFolder*>& GetFolders() const { return folders_.Items(); }
  static RDxExternalParamFolder* FindFolderContaining(const RDxScalar& parameter);

 private:
  friend class RDxExternalParamFolder;

  RSeList<RDxExternalParamFolder*> folders_{this};
};
