#pragma once
// Notices given to the notice window from construction on, for tests of
// code that reports to the operator through it.

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

namespace test_notices {

class Notices
{
public:
    Notices()
    {
        PopInfo::ReleaseInstance();
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                         [this](PopMsg& oMsg) { m_lstShown << oMsg; });
    }
    ~Notices() { PopInfo::ReleaseInstance(); }

    // Shown plus still queued.
    int Count() const { return m_lstShown.size() + PopInfo::GetInstance()->GetQueueSize(); }
    // The texts shown so far.
    QStringList Shown() const { return TextsOf(m_lstShown); }
    // Every notice, the queued ones by showing them.
    QList<PopMsg> All()
    {
        for (int n = PopInfo::GetInstance()->GetQueueSize(); n > 0; --n)
            QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnNext_clicked");
        return m_lstShown;
    }
    QStringList Texts() { return TextsOf(All()); }

private:
    static QStringList TextsOf(const QList<PopMsg>& lst)
    {
        QStringList lstTexts;
        for (const PopMsg& oMsg : lst)
            lstTexts << oMsg.strMsg;
        return lstTexts;
    }

    QList<PopMsg> m_lstShown;
};

} // namespace test_notices
