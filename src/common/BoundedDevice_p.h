// A read-only, random-access view of the first bytes of another device: a
// decoder handed it meets the end of data at the bound, however far the
// file goes on (or grows while it is read). Internal; not installed.
#pragma once

#include <QIODevice>

namespace KWC {

class BoundedDevice : public QIODevice
{
public:
    // source must be open for reading and outlive this device.
    BoundedDevice(QIODevice* source, qint64 nBound);

    // Opens unbuffered, so that every read reaches readData() and the
    // bound holds exactly.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice* const m_pSource;
    const qint64 m_nBound;
};

} // namespace KWC
