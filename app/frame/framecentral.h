#pragma once
// The page area of a window that shows module pages: a stack of pages in a
// margin-less layout. The main window and every auxiliary window build one;
// the window's page tab bar is handed its stack.

#include <QWidget>

class QStackedLayout;

class FrameCentral : public QWidget
{
    Q_OBJECT
public:
    explicit FrameCentral(QWidget* parent = nullptr);

    QStackedLayout* GetStackedLayout() const { return m_pStack; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_pStack = nullptr;
};
