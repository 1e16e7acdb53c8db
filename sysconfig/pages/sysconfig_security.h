#pragma once
// Settings page of record 5: lock the client after idle minutes.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;

class SysConfigSecurity : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigSecurity(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QCheckBox* checkLock = nullptr;
    QSpinBox* spinTime = nullptr;
    QPushButton* btnDefault = nullptr;

signals:
    // A typed number was refused; the text names the range.
    void input_refused(const QString& strRule);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void on_btnDefault_clicked();
    void slotLockStateChanged(int nState);

private:
    void LoadConfig();

    PageRecord<CLockAppParam> m_oRecord{SYSCFG_LOCK, PageUi::ClientTexts};
};
