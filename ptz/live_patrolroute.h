#pragma once
// The patrol route editor of a PTZ channel: number (1..15), name and 2..32
// points (preset and dwell time), previewed by storing and running the route
// while the channel plays live beside the table, and stored through the
// service. It reports through signals; the PTZ panel disposes of it after
// closeDlg().

#include "svc/device/beans_device.h"
#include "svc/ptz/beans_ptz.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <list>

class CustomEdit;
class CustomIconBtn;
class QLabel;
class QPushButton;
class QTableWidget;
class TableRowData;
class VideoPlay;
class WidgetTitle;

class LivePatrolRoute : public QDialog
{
    Q_OBJECT
public:
    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    // The route to edit as the panel lists it ("3[name]"), and its number
    // when the caller knows it (-1: read from the text).
    void SetRouteText(const QString& strRoute, int nRouteNo = -1);
    void SetEditMode(int nEditMode) { m_nEditMode = nEditMode; }
    void SetChannel(CHN_ID lChnId) { m_lChnId = lChnId; }
    CHN_ID GetChannel() const { return m_lChnId; }
    void LoadRoute();
    void PlayPreviewVideo();
    bool IsPreviewing() const { return m_bPreviewing != 0; }
    int RowCount() const { return m_nRowCount; }
    TableRowData* Row(int nRow) const { return m_lstRows.value(nRow); }

    WidgetTitle* widgetTitle = nullptr;
    CustomEdit* oNumber = nullptr;
    CustomEdit* oName = nullptr;
    CustomIconBtn *btnAddRoute, *btnDelRoute, *btnTop, *btnUp, *btnDown, *btnBottom, *btnNewPreset;
    QTableWidget* tableWidget = nullptr;
    QLabel* label_tip = nullptr;
    QLabel* label_layout = nullptr;
    QPushButton *btnPreview, *btnOk, *btnCancel;
    VideoPlay* m_pPreviewPane = nullptr;

signals:
    void getPatrolList();
    void sendCruiseInfo(int);
    void closeDlg();
    void newPreset(QWidget*);
    void prePresetId(int, bool);
    void lStartCruiseId(int);
    void lStopCruiseId(int, bool);
    void lDelCruiseId(int);

public slots:
    void on_btnAddRoute_clicked();
    void on_btnDelRoute_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnTop_clicked();
    void on_btnBottom_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnWidgetHeaderClicked(int col);
    void on_btnNewPreset_clicked();
    void OnBtnOpreation();
    void on_btnPreview_clicked();
    N_BOOL OnPreview(std::list<CTrackBean> lstTrack);
    N_BOOL OnStopPreview();
    void OnMaxDialog();
    void OnStopPreview(int lPreviewId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AppendRow(TableRowData* pRow);
    void InsertRow(int nRow, TableRowData* pRow);
    void FillRows(const CCruiseBean& cruise);
    int CheckedRow();
    void SwapRows(int a, int b);
    bool CollectPoints();
    bool CheckStatus();
    bool StoreRoute(CCruiseBean& cruise);
    void EnableControls(bool bOn);
    void RestoreAfterPreview();
    int NumberField() const;

    int m_nRowCount = 0;
    QList<TableRowData*> m_lstRows;
    CHN_ID m_lChnId = -1;
    QString m_strRoute;
    int m_nRouteNo = -1;
    std::list<CResourceBean> m_lstPreset;
    std::list<CCruiseBean> m_lstCruise;
    std::list<CTrackBean> m_lstTrack;
    QString m_strOldName;
    qint64 m_lOldNumber = -1;
    qint64 m_lPreviewNumber = 0;
    int m_nEditMode = 0;
    int m_bPreviewing = 0;
    CCruiseBean m_oOldCruise;
    int m_bMaximized = 0;
};
