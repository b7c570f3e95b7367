#include "objstore/exception.h"

RSeException::RSeException(const char* reason) : UTxException(reason) {}

RSeException::~RSeException() = default;
