#pragma once

#include "objstore/ref.h"
#include "platform/com.h"
#include "platform/export.h"

// What a member answers while what it stands for is gone, whatever its kind: E_FAIL, saying that
// it is deleted, or that its document is closed when the object that the call last found missing
// is of a closed document; a member that answers another code for it keeps that code.
KX_HOST_API HRESULT KxFailGone(HRESULT failure = E_FAIL);

// The same while the document that it is of is closed: E_FAIL, saying that its document is closed.
KX_HOST_API HRESULT KxFailClosed(HRESULT failure = E_FAIL);

// Whichever of the two the reference's target is gone for.
KX_HOST_API HRESULT KxFailGoneOf(const RSeRefBase& reference, HRESULT failure = E_FAIL);

// What a member answers when it would hand out an object that it refers to, and that is gone
// while the member's own object stands: E_INVALIDARG, saying so, or that its document is closed
// when a lookup found it missing for that.
KX_HOST_API HRESULT KxFailReferenceGone();
// The same for that reference, saying that its document is closed when it is.
KX_HOST_API HRESULT KxFailReferenceGoneOf(const RSeRefBase& reference);
