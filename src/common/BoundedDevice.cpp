/*
 * Serves reads from the wrapped device at this device's own position and cuts them off at the
 * bound.
 */
#include <common/BoundedDevice_p.h>

namespace KWC {

BoundedDevice::BoundedDevice(QIODevice* source, qint64 nBound)
    : m_pSource(source)
    , m_nBound(qMax<qint64>(nBound, 0))
{
}

bool BoundedDevice::open(OpenMode mode)
{
    // A sequential source is refused because readData() has to seek it.
    if ((mode & WriteOnly) || !m_pSource || !m_pSource->isReadable() || m_pSource->isSequential())
        return false;
    return QIODevice::open(mode | Unbuffered);
}

qint64 BoundedDevice::size() const
{
    return qMin(m_pSource->size(), m_nBound);
}

bool BoundedDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > m_nBound)
        return false;
    return QIODevice::seek(pos);
}

qint64 BoundedDevice::readData(char* data, qint64 maxSize)
{
    const qint64 nLeft = m_nBound - pos();
    if (nLeft <= 0)
        return 0;
    // The source keeps its own position, so it is moved to this device's before reading.
    if (m_pSource->pos() != pos() && !m_pSource->seek(pos()))
        return -1;
    return m_pSource->read(data, qMin(maxSize, nLeft));
}

qint64 BoundedDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace KWC
