#pragma once
// The splash shown between a successful login and the main window: a
// picture with a thin progress bar and a percentage, in steps 0 to 28. Steps
// come from the main window (through the login dialog) and from the
// service's login progress notices (group 8, code 54).

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QDialog>

namespace Ui {
class LoginProgress;
}

class LoginProgress : public QDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kLastStep = 28
    };

    explicit LoginProgress(QWidget* parent = nullptr);
    ~LoginProgress() override;

    void ShowProgress();
    void FinishProgress();
    void ResetProgress();
    void MoveToCenter();

    // Service thread: forwards code 54 as event_report.
    void Update(CEventBean* pEvent) override;

    // What the window shows now.
    QString ProgressText() const;
    int ProgressValue() const;
    bool IsProgressShown() const;

    // The percentage shown for a step (truncated toward zero).
    static int StepPercent(int nStep);

public slots:
    void OnEventReport(int nStep);

signals:
    void event_report(int nStep);

private:
    Ui::LoginProgress* m_pUi = nullptr;
};
