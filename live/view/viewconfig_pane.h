#pragma once
// One window of the view editor: shows the resource bound to it (a camera
// channel or a sequence), accepts channels and sequences dragged from the
// resource trees and reports every change to the editor by signals.

#include "svc/view/beans_view.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class WallGrid;
class WallPaneStatus;

class ViewConfigPane : public QWidget
{
    Q_OBJECT
public:
    explicit ViewConfigPane(QWidget* parent = nullptr);
    ~ViewConfigPane() override;

    CViewRes GetRes() const { return m_oRes; }
    void SetRes(const CViewRes& oRes);
    bool IsBound() const { return m_bBound; }
    void SetBound(bool bBound) { m_bBound = bBound; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

    // For tests.
    QString Caption() const { return m_strCaption; }
    QLabel* CaptionLabel() const { return m_pLabel; }
    WallPaneStatus* StatusStrip() const { return m_pStatus; }

signals:
    void bind_res(ViewConfigPane* pPane, CViewRes oRes);
    void sel_pane(ViewConfigPane* pPane);
    void del_res(CViewRes oRes);
    void batch_add(QList<CHN_ID>& lstChn, int nStream, int nPaneId);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateCaption();
    void UpdateStyle();
    void PlaceStatus();
    void ElideCaption();

    WallGrid* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
    bool m_bSelected = false;
    QString m_strCaption;
    CViewRes m_oRes;
    int m_nIndex = 0;
    WallPaneStatus* m_pStatus = nullptr;
    bool m_bBound = false;
};
