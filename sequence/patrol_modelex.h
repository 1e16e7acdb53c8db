/*
 * Declares a model over a list owned elsewhere and a delegate that reaches the steps only through
 * the model's roles and flags. Three switches set from outside decide whether the stream cell can
 * be edited, and changes made there are announced by row number.
 */
#pragma once
// Table model and stream editor delegate of the step table (PatrolList).

#include "patrol_list.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

class PatrolModelEx : public QAbstractTableModel
{
    Q_OBJECT
public:
    PatrolModelEx(QList<PatrolItem>* pItems, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The three setters only store their value and notify no view; an open table shows the effect
    // when it next asks for flags or data.
    void SetEditMode(bool bEdit) { m_bEdit = bEdit; }
    void SetPatrol(bool bPatrol) { m_bPatrol = bPatrol; }
    void SetStreamEnable(bool bEnable) { m_bStreamEnable = bEnable; }
    void Reset();

signals:
    // The argument is a row, valid only until the list is reordered or refilled.
    void sigStreamChanged(int nRow);
    void sigPresetChanged(int nRow);

private:
    // Borrowed, never deleted here: the list has to outlive the model.
    QList<PatrolItem>* m_pItems;
    bool m_bEdit = true;
    // While false, the stream cell can be edited even outside edit mode.
    bool m_bPatrol = false;
    bool m_bStreamEnable = true;
};

class PatrolItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PatrolItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void sigClickedItem(const QModelIndex& index);

public slots:
    // Works only as the target of a combo's signal, since it asks sender() which editor to commit.
    void OnCommitStream();
    void OnCommitPreset();

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
