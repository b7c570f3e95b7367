/*
 * Carries an HRESULT alongside the text of a runtime error.
 */
#include "basekit/exception.h"

UTxException::UTxException(const char* reason, HRESULT result)
    : std::runtime_error(reason), result_(result) {}

UTxException::~UTxException() = default;
