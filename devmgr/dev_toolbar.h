#pragma once
// The tool bar of the device lists: a frame named "ToolPanelFrame" with the
// count label first, then the picture buttons.

#include <QString>

class CustomIconBtn;
class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;

struct DevToolBar
{
    QFrame* pFrame = nullptr;
    QHBoxLayout* pLayout = nullptr;
    QLabel* pCount = nullptr;

    // The frame under parent with the count label (object name strCountName).
    DevToolBar(QWidget* parent, const QString& strCountName);
    // A button at the end of the bar with ":/pic/button/<icon>_normal.png"
    // (and "_active.png" when bActive).
    CustomIconBtn* AddButton(const char* szName, const QString& strText, const QString& strTip,
                             const QString& strIcon, bool bActive = true);
};
