#pragma once
// The bridge object the geographic map page reaches as "context" through the
// web channel: page texts come out as sigRecvMsg, client texts go into the
// page as a call of its recvMessage.

#include <QObject>
#include <QString>

class QWebEnginePage;

class JsContext : public QObject
{
    Q_OBJECT
public:
    explicit JsContext(QObject* parent = nullptr);

signals:
    void sigRecvMsg(const QString& msg);

public slots:
    void slotSendMsgToBS(QWebEnginePage* page, const QString& msg);
    void slotSendMsgToCS(const QString& msg);
};
