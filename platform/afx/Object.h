// CObject: the root of the class library's object hierarchy.
#pragma once

#include "base/wintypes.h"

class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
