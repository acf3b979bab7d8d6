#pragma once

#include <QList>
#include <QString>

namespace ui
{

// A mounted volume: the Linux counterpart of a drive.
struct Volume {
    QString root; // its mount point
    QString label; // what the drive list shows
};

class Volumes
{
public:
    virtual ~Volumes() = default;
    virtual QList<Volume> list() = 0;
    // Whether the volume can be read now (a drive without a disk cannot).
    virtual bool isReady(const QString& root) = 0;
};

// The volumes that hold real file systems, the root first.
class QtVolumes : public Volumes
{
public:
    QList<Volume> list() override;
    bool isReady(const QString& root) override;
};

} // namespace ui
