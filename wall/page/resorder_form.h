#pragma once
// Page 25, the resource numbers: tabs of the signal sources, the video
// walls, the sequences and the network keyboard, each list loading itself
// and following its own notices.

#include "framework/pageform.h"

class ChnlResInfo;
class KeyboardWidget;
class PatrolResInfo;
class QTabWidget;
class WallResInfo;

class ResOrderForm : public PageForm
{
    Q_OBJECT
public:
    explicit ResOrderForm(QWidget* parent = nullptr);
    ~ResOrderForm() override;

    // Gives each list its set-up hook, then shows the first tab.
    void InitPage() override;

    // For tests.
    QTabWidget* TabWidget() const { return tabWidget; }
    ChnlResInfo* ChnlList() const { return oLatestForm; }
    WallResInfo* WallList() const { return oWallForm; }
    PatrolResInfo* PatrolList() const { return oPatrolForm; }
    KeyboardWidget* KeyboardPage() const { return oKeyboardForm; }

private:
    QTabWidget* tabWidget = nullptr;
    ChnlResInfo* oLatestForm = nullptr;
    WallResInfo* oWallForm = nullptr;
    PatrolResInfo* oPatrolForm = nullptr;
    KeyboardWidget* oKeyboardForm = nullptr;
};
