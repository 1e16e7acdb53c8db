#pragma once
// The decoder list ("oPageDecode" of the device management page): add,
// edit, delete and remote configuration of the decoders, a keyword filter,
// and a reload on each device notice. Changes need permission 32; the
// deletion runs on a worker.

#include "framework/waitingdlg.h"
#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>

class CustomIconBtn;
class DecodeViewEx;
class DecoderDevItemDelegate;
class DecoderDevModelEx;
class DevSearchTKForm;
class QAction;
class QLabel;
class SearchEdit;

class DevDecoder : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevDecoder(QWidget* parent = nullptr);
    ~DevDecoder() override;

    void UpdateRights();
    void Update(CEventBean* pEvent) override;
    void LoadDevices();

    const QList<CDeviceBean>& Devices() const { return m_lstDevices; }
    DecoderDevModelEx* Model() const { return m_pModel; }
    DecodeViewEx* View() const { return m_pView; }
    QLabel* CountLabel() const { return m_pLblNum; }
    CustomIconBtn* AddBtn() const { return m_pBtnAdd; }
    CustomIconBtn* AutoSearchBtn() const { return m_pBtnAutoSearch; }
    DevSearchTKForm* SearchDialog() const { return m_pSearchDlg; }
    CustomIconBtn* DelBtn() const { return m_pBtnDel; }
    int LoadCount() const { return m_nLoads; }

signals:
    void update_signal();

public slots:
    void on_btnAutoSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnEdit_clicked();
    void on_oTableView_doubleClicked(QModelIndex index);
    void on_remoteCfg();
    void show_ViewContextMenu(QPoint pt);
    void on_btnRefresh_clicked();
    void OnUpdate();
    void onFilter(QString strKey);
    void onTableViewHeaderClicked(int column);
    void mouseEnterRecView(QModelIndex index);

private:
    QList<CDeviceBean> m_lstDevices;
    DecodeViewEx* m_pView = nullptr;
    DecoderDevModelEx* m_pModel = nullptr;
    DecoderDevItemDelegate* m_pDelegate = nullptr;
    QAction* m_pCfgAction = nullptr;
    QLabel* m_pLblNum = nullptr;
    CustomIconBtn* m_pBtnAutoSearch = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    DevSearchTKForm* m_pSearchDlg = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnRefresh = nullptr;
    SearchEdit* m_pSearch = nullptr;
    int m_nLoads = 0;
};
