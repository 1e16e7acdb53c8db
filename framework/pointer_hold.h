#pragma once
// Holds a live list still while the pointer is over it: the page asks
// Held() before it moves the list's entries, keeps what arrives meanwhile
// and adds it on released(), once the pointer has left.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class PointerHold : public QObject
{
    Q_OBJECT
public:
    explicit PointerHold(QWidget* pWatched, QObject* parent = nullptr);

    // The pointer is over the shown widget. A true answer starts watching
    // for the pointer to leave.
    bool Held();

signals:
    void released();

private:
    bool Over() const;
    void Check();

    QPointer<QWidget> m_pWatched;
    QTimer m_oTimer;
};
