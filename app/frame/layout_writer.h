#pragma once
// Writes the saved screen layout (a settings group and the live views file)
// on a thread of its own, in the order the writes were handed over, so that
// the disk's flushes do not hold up the GUI thread.

#include "svc/view/beans_view.h"

#include <QString>
#include <QThreadPool>

#include <atomic>
#include <map>

class LayoutWriter
{
public:
    struct Layout
    {
        QString strConfigFile;
        QString strGroup;
        QString strOpen;
        QString strCurrent;
        QString strPos;
        QString strScreenFile;
        std::map<int, CViewBean> mapViews;
    };

    LayoutWriter();
    ~LayoutWriter();

    // Hands one layout over; written after every earlier one.
    void Post(Layout oLayout);
    // Returns once everything handed over is on disk.
    void Flush();
    bool Busy() const { return m_nPending.load() > 0; }

    // The writing itself, on the calling thread.
    static void Write(const Layout& oLayout);

private:
    QThreadPool m_oPool;
    std::atomic<int> m_nPending{0};
};
