#pragma once
// The "Recording Download" page of the task window: the row record of one
// download task, the table model over the window's task list, the table
// view that turns left clicks on the icon cells into button signals, and the
// delegate that paints every cell (channel and file, span, progress bar
// with the state, play / stop / resume, open folder, delete).

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "svc/download/beans_download.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QSet>
#include <QStyledItemDelegate>

#include <memory>
#include <string>

// A download task as the table shows it: the service's record and the
// channel's name.
struct CDownloadTaskItem : CDownloadTaskBean
{
    CDownloadTaskItem() = default;
    explicit CDownloadTaskItem(const CDownloadTaskBean& oTask)
        : CDownloadTaskBean(oTask)
    {
    }
    // Replaces the service part, keeps the channel name.
    CDownloadTaskItem& operator=(const CDownloadTaskBean& oTask)
    {
        static_cast<CDownloadTaskBean&>(*this) = oTask;
        return *this;
    }
    bool IsRunning() const { return nState == DOWNLOAD_STATE_RUNNING || nState == DOWNLOAD_STATE_WAITING; }

    std::string strChnName;
};

enum DownloadTaskColumn {
    DL_COL_CHECK = 0,
    DL_COL_FILE = 1,
    DL_COL_TIME = 2,
    DL_COL_PROGRESS = 3,
    DL_COL_PLAY = 4,
    DL_COL_ACTION = 5,
    DL_COL_FOLDER = 6,
    DL_COL_DELETE = 7,
    DL_COL_COUNT = 8
};

class RecordDownloadDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RecordDownloadDelegate(const QList<CDownloadTaskItem>* pListTask, QAbstractItemView* pView, QObject* parent);
    ~RecordDownloadDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The icon of a cell by state and hover; empty for none.
    static QString IconOf(int nColumn, int nState, bool bHover);
    // The text under the bar; empty for a state without one.
    static QString StateText(int nState);
    // The tool tip of an icon cell; empty for none.
    static QString ToolTipOf(int nColumn, int nState);

private:
    const QList<CDownloadTaskItem>* m_pListTask;
    QAbstractItemView* m_pView;
    // The styled widget of the bars, so the style sheet's rules apply.
    std::unique_ptr<QProgressBar> m_pBar;
};

class DownloadInfoModel : public ModelEx
{
    Q_OBJECT
public:
    DownloadInfoModel(QAbstractItemView* pView, QList<CDownloadTaskItem>* pListTask);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const QSet<qint64>& CheckedIds() const { return m_setCheckedId; }
    bool IsChecked(qint64 nTaskId) const { return m_setCheckedId.contains(nTaskId); }
    void ClearChecked() { m_setCheckedId.clear(); }
    // After the window changed its list: drops the checks of tasks that
    // left it, then refreshes.
    void Reload();

public slots:
    void CheckAll();

private:
    QList<CDownloadTaskItem>* m_pListTask;
    RecordDownloadDelegate* m_pDelegate = nullptr;
    QSet<qint64> m_setCheckedId;
};

class RecDownloadTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit RecDownloadTableView(QWidget* parent = nullptr);

    // The cell under the mouse; invalid when none.
    QModelIndex HoverIndex() const { return m_oHover; }

signals:
    void btn_operator(int nRow, int nColumn);
    void btn_openfolder_del(int nRow, int nColumn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHover(const QModelIndex& index);

    QPersistentModelIndex m_oHover;
};
