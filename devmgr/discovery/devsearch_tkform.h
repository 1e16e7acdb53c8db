#pragma once
// "Auto Search": searches the network for devices of one class and kind
// mask (optionally within an address range) on a worker, lists them with
// their "Added" state, filters them by status and type, and adds the
// checked ones through the add dialog that fits the search. A device
// notice marks the rows again 500 ms later.

#include "onlinedev_item.h"

#include "framework/waittaskdialog.h"
#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QPoint>

class CustomIconBtn;
class DevSearchTKView;
class DevServerDelegate;
class IpAddress;
class OnLineDevTKModel;
class QComboBox;
class QFrame;
class QPushButton;
class QTimer;

class DevSearchTKForm : public WaitTaskDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum { kRefreshMs = 500 };

    explicit DevSearchTKForm(QWidget* parent = nullptr);
    ~DevSearchTKForm() override;

    void StartSearch(int nDevClass, int nSubTypeMask);
    void SetShowEncoders(bool bShow) { m_bShowEncoders = bShow; }
    void Update(CEventBean* pEvent) override;

    // The checked rows not yet added as device records (a notice when none).
    void GetCheckedDevices(std::list<CDeviceBean>& lstDev);
    // The rows of m_lstAll that pass the filters, into out.
    int FilterDevices(int nStatus, int nType, DEV_COMMDEVICES& out) const;

    const QList<COnLineDevItem>& Shown() const { return m_lstShow; }
    const DEV_COMMDEVICES& All() const { return m_lstAll; }
    int DevClass() const { return m_nDevClass; }
    int SubTypeMask() const { return m_nSubTypeMask; }
    bool ShowsEncoders() const { return m_bShowEncoders; }
    DevSearchTKView* View() const { return m_pView; }
    OnLineDevTKModel* Model() const { return m_pModel; }
    QComboBox* StatusBox() const { return m_pStatus; }
    QComboBox* TypeBox() const { return m_pType; }
    IpAddress* StartEdit() const { return m_pStart; }
    IpAddress* EndEdit() const { return m_pEnd; }
    CustomIconBtn* BatchAddButton() const { return m_pBtnBatchAdd; }
    CustomIconBtn* SearchButton() const { return m_pBtnSearch; }
    QPushButton* CloseButton() const { return m_pBtnClose; }
    QFrame* TitleBar() const { return m_pTitle; }

signals:
    void refresh_all();

public slots:
    void on_btn_Close_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnSearch_clicked();
    void doDevAdd();
    void onOnlineTableViewHeaderClicked(int column);
    void StatusChanged();
    void TypeChanged();
    void IsAdded(int nIndex, bool& bAdded);
    void OnStartChanged(QString section1, QString section2, QString section3, QString section4);
    void OnEndChanged(QString section1, QString section2, QString section3, QString section4);
    void OnRefresh();
    void slot_DevSearchFinished(DEV_COMMDEVICES& oDeviceList);
    void OnRefreshAll();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    void SetDevList(const DEV_COMMDEVICES& lst);
    void ApplyFilter();

    DevSearchTKView* m_pView = nullptr;
    OnLineDevTKModel* m_pModel = nullptr;
    DevServerDelegate* m_pDelegate = nullptr;
    QFrame* m_pTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    CustomIconBtn* m_pBtnBatchAdd = nullptr;
    CustomIconBtn* m_pBtnSearch = nullptr;
    IpAddress* m_pStart = nullptr;
    IpAddress* m_pEnd = nullptr;
    QComboBox* m_pStatus = nullptr;
    QComboBox* m_pType = nullptr;
    QList<COnLineDevItem> m_lstShow;
    QPoint m_ptPress;
    bool m_bPressed = false;
    int m_nStatus = 2;
    int m_nType = 0;
    DEV_COMMDEVICES m_lstAll;
    bool m_bCheckAll = true;
    int m_nDevClass = 0;
    int m_nSubTypeMask = -1;
    QTimer* m_pRefreshTimer = nullptr;
    bool m_bShowEncoders = true;
};
