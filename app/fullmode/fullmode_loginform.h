#pragma once
// The direct device login form of the login dialog: one tab per device sub
// type (decoders, video wall controllers, distributed devices), each a
// FullModeDevListForm, with an add and a reload button in the tab bar's
// corner. A device chosen in a list is passed on as
// sigFullModeLogin(false, device).

#include "svc/device/beans_device.h"

#include <QWidget>

class FullModeDevListForm;
class QPushButton;
class QTabWidget;

class FullModeLoginForm : public QWidget
{
    Q_OBJECT
public:
    explicit FullModeLoginForm(QWidget* parent = nullptr);
    ~FullModeLoginForm() override;

    // Tab texts and "Enter system" buttons in the current language.
    void RetranslateTexts();

    int GetDevSubType() const { return m_nDevSubType; }
    QTabWidget* Tabs() const { return m_pTabs; }
    // The list of a sub type (128, 132, 136); null for another value.
    FullModeDevListForm* List(int nDevSubType) const;
    QPushButton* AddButton() const { return m_pBtnAdd; }
    QPushButton* RefreshButton() const { return m_pBtnRefresh; }

signals:
    void sigFullModeLogin(bool bSwitch, CDeviceBean oDevice);

private slots:
    void on_btnAdd_clicked();
    void on_btnRefresh_clicked();
    void on_TabChanged(int nIndex);

private:
    QTabWidget* m_pTabs = nullptr;
    FullModeDevListForm* m_pLists[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnRefresh = nullptr;
    int m_nDevSubType = DEV_SUBTYPE_DECODER;
};
