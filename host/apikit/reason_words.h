#pragma once

// How a reason is written, for the host's own mechanisms of reasons: the words are put together
// in room that is kept for them, so that a reason costs no allocation while they fit.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/com.h"

// KxFailBecause, with a reason made of `words` one after another; `unnamed` for a predicate
// whose subject the outermost call names (KxFailBecauseOfArgument). A reason that names its
// argument says how long that name is, which begins the words (`subject`).
HRESULT KxGiveReason(HRESULT failure, bool unnamed, std::initializer_list<std::wstring_view> words,
                     std::size_t subject = 0);

// The running call met a document that is closed: a failure that its outermost member then
// leaves with no reason of its own is for that.
void KxNoteClosedDocument();
