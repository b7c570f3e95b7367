#pragma once

#include "objstore/ref.h"
#include "platform/export.h"

class RSeDatabase;

enum class RSeTxnEvent { kCommitted, kAborted, kUndone, kRedone, kClosed };

// Hears, for as long as it lives, of the end of every transaction, nested ones too, in every
// database.
class KX_HOST_API RSeTxnObserver {
 public:
  RSeTxnObserver();
  RSeTxnObserver(const RSeTxnObserver&) = delete;
  RSeTxnObserver& operator=(const RSeTxnObserver&) = delete;
  virtual ~RSeTxnObserver();

 protected:
  virtual void OnTransaction(RSeDatabase& database, RSeTxnEvent event) noexcept = 0;

 private:
  friend class RSeDatabase;

  static void NotifyAll(RSeDatabase& database, RSeTxnEvent event) noexcept;
};

// Hears only of what happens in the database of one object.
class KX_HOST_API RSeTxdSubjNonTxdObserver : public RSeTxnObserver {
 public:
  explicit RSeTxdSubjNonTxdObserver(const RSeIDed& subject);

 protected:
  virtual void OnChanged() noexcept = 0;

 private:
  void OnTransaction(RSeDatabase& database, RSeTxnEvent event) noexcept final;

  RSeObjID subject_;
};
