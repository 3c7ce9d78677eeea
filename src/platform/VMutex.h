/// \class vtl::VMutex
/// vtl::VMutex: the exclusive lock of the base utility library that the
/// library builds against. Lock() blocks until the calling thread owns the
/// lock; a thread must not take it twice.
#pragma once

#include "kwc_export.h"

#include <mutex>

namespace vtl {

class KWC_EXPORT VMutex
{
public:
    /// Creates the lock unlocked.
    VMutex();
    /// Destroys the lock, which must not be held.
    ~VMutex();

    /// Not copyable.
    VMutex(const VMutex&) = delete;
    /// Not assignable.
    VMutex& operator=(const VMutex&) = delete;

    /// Blocks until the calling thread holds the lock.
    void Lock();
    /// Releases the lock the calling thread holds.
    void Unlock();

private:
    std::mutex m_mutex;
};

} // namespace vtl
