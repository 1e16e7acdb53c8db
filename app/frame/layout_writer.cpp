/*
 * Queues layout saves on a one-thread pool: Post counts and starts a task, the task runs Write,
 * and Flush waits until the pool is idle.
 */
#include "app/frame/layout_writer.h"
#include "app/frame/frame.h"

#include <QRunnable>
#include <QSettings>

LayoutWriter::LayoutWriter()
{
    // one thread: the writes keep their order
    m_oPool.setMaxThreadCount(1);
}

LayoutWriter::~LayoutWriter()
{
    // Tasks touch m_nPending, which is destroyed before the pool, so they must end here.
    Flush();
}

void LayoutWriter::Post(Layout oLayout)
{
    // Counted before the start, so the task's decrement cannot come first.
    ++m_nPending;
    m_oPool.start(QRunnable::create([this, oLayout = std::move(oLayout)] {
        Write(oLayout);
        --m_nPending;
    }));
}

void LayoutWriter::Flush()
{
    m_oPool.waitForDone();
}

void LayoutWriter::Write(const Layout& oLayout)
{
    {
        // The inner scope ends the QSettings object, which writes the ini file before the views
        // file.
        QSettings settings(oLayout.strConfigFile, QSettings::IniFormat);
        settings.beginGroup(oLayout.strGroup);
        settings.setValue(QStringLiteral("LastOpenPage"), oLayout.strOpen);
        settings.setValue(QStringLiteral("CurrentPage"), oLayout.strCurrent);
        settings.setValue(QStringLiteral("LastScreenPos"), oLayout.strPos);
        settings.endGroup();
    }
    Frame::WriteScreenFile(oLayout.mapViews, oLayout.strScreenFile);
}
