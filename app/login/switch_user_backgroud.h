#pragma once
// Prepares the service's data of a new session on the login dialog's
// initialisation thread.

#include <QObject>

class CSwitchUserBackgroud : public QObject
{
    Q_OBJECT
public:
    explicit CSwitchUserBackgroud(QObject* parent = nullptr);

public slots:
    void OnSwitchInitSvc();

signals:
    void init_finished();
};
