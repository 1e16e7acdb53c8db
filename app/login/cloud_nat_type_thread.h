#pragma once
// Detects the NAT type between this computer and the cloud of one region.
// Emits nat_type once, as its last step: the type the service reports, or
// 1 ("Failed") when the service call fails.

#include <QThread>

class GetNatTypeThread : public QThread
{
    Q_OBJECT
public:
    explicit GetNatTypeThread(int nRegion, QObject* parent = nullptr);

signals:
    void nat_type(int nType);

protected:
    void run() override;

private:
    int m_nRegion = 0;
};
