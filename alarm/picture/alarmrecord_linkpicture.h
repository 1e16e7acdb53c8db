#pragma once
// The snapshots of one alarm, three to a page: the service's snapshots are
// saved as JPEG files in a temporary folder of this panel's own (removed
// with the panel) on a worker, then shown in three viewers with the total,
// the page number and previous/next page buttons.

#include "svc/core/beans_core.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AlarmRecordLinkPicturePanel;
class QLabel;
class QPushButton;
class QTemporaryDir;
class TaskThread;

class AlarmRecordLinkPicture : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kViewers = 3
    };

    explicit AlarmRecordLinkPicture(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicture() override;

    QString TempPath() const { return m_strTempPath; }
    const QStringList& Files() const { return m_lstPicFile; }
    int LastShown() const { return m_iLastPic; }
    bool IsLoading() const { return m_pTask != nullptr; }
    AlarmRecordLinkPicturePanel* Viewer(int i) const { return i >= 0 && i < kViewers ? m_pPanel[i] : nullptr; }
    QLabel* TotalLabel() const { return m_pLblPic; }
    QLabel* PageLabel() const { return m_pLblPage; }
    QPushButton* PrevButton() const { return m_pBtnPrev; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    int SelectedViewer() const { return m_iSelWin; }

    // Shows the files (as saved) from the first page; for the tests of the
    // paging and for OnOpenPicture's answer.
    void ShowFiles(const QStringList& lstFiles);

signals:
    void open_link_picture();
    // The snapshot search has been answered (0, 20/2057 no picture, or the
    // failure's code).
    void sigPicturesLoaded(int nResult);

public slots:
    void OnOpenPicture(qint64 lSourceId, N_TIME_T time, int type, int subType);
    void ResetCtrl();
    void SetSelWin(int iWinId);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();

private slots:
    void OnTaskFinished();

private:
    void StartFetch(qint64 lSourceId, N_TIME_T time, int type, int subType);
    void UpdatePageButtons();
    void SetPageText();

    struct Request
    {
        qint64 lSourceId = 0;
        N_TIME_T time = 0;
        int type = 0;
        int subType = 0;
    };

    QStringList m_lstPicFile;
    int m_iLastPic = 0;
    int m_iSelWin = -1;
    AlarmRecordLinkPicturePanel* m_pPanel[kViewers] = {};
    std::unique_ptr<QTemporaryDir> m_pTempDir;
    QString m_strTempPath;
    TaskThread* m_pTask = nullptr;
    int m_nGeneration = 0;
    bool m_bPending = false;
    Request m_pending;
    QLabel* m_pLblPic = nullptr;
    QLabel* m_pLblPage = nullptr;
    QPushButton* m_pBtnPrev = nullptr;
    QPushButton* m_pBtnNext = nullptr;
};
