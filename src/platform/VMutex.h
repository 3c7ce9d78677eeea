// vtl::VMutex: the exclusive lock of the base utility library that the
// library builds against. Lock() blocks until the calling thread owns the
// lock; a thread must not take it twice.
#pragma once

#include "kwc_export.h"

#include <mutex>

namespace vtl {

class KWC_EXPORT VMutex
{
public:
    VMutex();
    ~VMutex();

    VMutex(const VMutex&) = delete;
    VMutex& operator=(const VMutex&) = delete;

    void Lock();
    void Unlock();

private:
    std::mutex m_mutex;
};

} // namespace vtl
