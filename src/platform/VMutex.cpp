/*
 * Wraps std::mutex, so the thread that locked must also unlock.
 */
#include "platform/VMutex.h"

namespace vtl {

VMutex::VMutex() = default;

VMutex::~VMutex() = default;

void VMutex::Lock()
{
    m_mutex.lock();
}

void VMutex::Unlock()
{
    m_mutex.unlock();
}

} // namespace vtl
