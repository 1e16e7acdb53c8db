#pragma once
// For the keyboard tests: the service on the demo site in a folder of its
// own, and a driver that works a modal dialog of a type as soon as it shows.

#include "tests/demo_service.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace keyboard_test {

// Works the first shown modal dialog of type T with fn (which ends it).
template <typename T>
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(T&)> fn) : m_fn(std::move(fn))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDlg = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible())
                return;
            m_timer.stop();
            ran = true;
            m_fn(*pDlg);
        });
        m_timer.start();
    }
    bool ran = false;

private:
    std::function<void(T&)> m_fn;
    QTimer m_timer;
};


} // namespace keyboard_test
