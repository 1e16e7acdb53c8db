#pragma once
// "Status": every NVR and IPC device with its online state; a device's
// cameras show under it while it is expanded. Reloads (all collapsed) on
// each channel notice (code 34) while open.

#include "devstatus_tk_model.h"
#include "devstatus_tk_view.h"

#include "framework/dialogex.h"
#include "svc/observer.h"

#include <list>
#include <map>

class QPushButton;

class StatusWindowTK : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit StatusWindowTK(QWidget* parent = nullptr);
    ~StatusWindowTK() override;

    void Update(CEventBean* pEvent) override;
    void LoadDevStatus();
    void ResetShowList();

    const QList<CDevStatusBeanTK>& ShownRows() const { return m_lstShow; }
    DevStatusTKTableView* View() const { return m_pView; }
    DevStatusTKModel* Model() const { return m_pModel; }

signals:
    void refresh();

public slots:
    void OnExpandRow(int nRow);
    void mouseEnterDevView(QModelIndex index);
    void OnClickBtnCancel();
    void Refresh();

private:
    DevStatusTKTableView* m_pView;
    QPushButton* m_pBtnCancel;
    DevStatusTKModel* m_pModel;
    std::map<qint64, std::list<CCameraInfo>> m_mapDevCameras;
    QList<CDevStatusBeanTK> m_lstAll;
    QList<CDevStatusBeanTK> m_lstShow;
    DevStatusTKViewDelegate m_oDelegate;
};
