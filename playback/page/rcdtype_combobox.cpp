/*
 * Offers the playback types as a two-level tree inside a combo box, with each entry's number under
 * Qt::UserRole. The combo box uses the tree's model from the start, but takes the tree as its view
 * only when the pop-up opens or a nested entry is selected. Until then this class owns the tree.
 */
#include "playback/page/rcdtype_combobox.h"

#include <QHeaderView>
#include <QTreeWidget>

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Without a parent until the pop-up first opens (EnsureTreeView): a
    // combo box's view is built with its pop-up frame, which the page does
    // not need at its first paint.
    m_pTree = new QTreeWidget;
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());

    struct Kind
    {
        const char* szText;
        int nValue;
    };
    const Kind arrEvent[] = {{QT_TR_NOOP("Motion Detection"), 1001},
                             {QT_TR_NOOP("Alarm Input"), 1002},
                             {QT_TR_NOOP("Video Loss"), 1003}};
    const Kind arrVca[] = {{QT_TR_NOOP("Audio Detection"), 3001},     {QT_TR_NOOP("Face Detection"), 3002},
                           {QT_TR_NOOP("Cross Line Detection"), 3003}, {QT_TR_NOOP("Intrusion Detection"), 3004},
                           {QT_TR_NOOP("Defocus Detection"), 3005},   {QT_TR_NOOP("Scene Change"), 3006},
                           {QT_TR_NOOP("Auto Tracking"), 3007},       {QT_TR_NOOP("Object Left Behind"), 3008},
                           {QT_TR_NOOP("Object Removed"), 3009}};
    // A null parent makes a top-level entry.
    auto addItem = [this](QTreeWidgetItem* pParent, const char* szText, int nValue) {
        auto* pItem = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(m_pTree);
        pItem->setText(0, tr(szText));
        pItem->setData(0, Qt::UserRole, nValue);
        return pItem;
    };
    addItem(nullptr, QT_TR_NOOP("Normal Recording Playback"), 0);
    addItem(nullptr, QT_TR_NOOP("Smart Recording Playback"), 300);
    QTreeWidgetItem* pEvent = addItem(nullptr, QT_TR_NOOP("Event Recording Playback"), 1000);
    for (const Kind& k : arrEvent)
        addItem(pEvent, k.szText, k.nValue);
    QTreeWidgetItem* pVca = addItem(nullptr, QT_TR_NOOP("VCA Recording Playback"), 3000);
    for (const Kind& k : arrVca)
        addItem(pVca, k.szText, k.nValue);
    m_pTree->expandAll();
    setCurrentIndex(0);
}

RcdTypeComboBox::~RcdTypeComboBox()
{
    // Once setView has run, the combo box owns the tree, and deleting it here would free it twice.
    if (!m_bViewSet)
        delete m_pTree;
}

void RcdTypeComboBox::EnsureTreeView()
{
    if (m_bViewSet)
        return;
    m_bViewSet = true;
    // Saved before the view changes and set again after, so the tree keeps its current entry.
    const QModelIndex oCurrent = m_pTree->currentIndex();
    setView(m_pTree);
    m_pTree->setCurrentIndex(oCurrent);
}

void RcdTypeComboBox::showPopup()
{
    EnsureTreeView();
    QComboBox::showPopup();
}

bool RcdTypeComboBox::SelectValue(int nValue)
{
    // The recursive match also finds nested entries; one hit is enough. An unknown value returns
    // false and leaves the selection alone.
    const QModelIndexList lst = model()->match(model()->index(0, 0), Qt::UserRole, nValue, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    if (lst.isEmpty())
        return false;
    const QModelIndex oIndex = lst.first();
    if (oIndex.parent().isValid())
        EnsureTreeView(); // the root index goes to the view
    // setCurrentIndex takes a row below the root index, so the root moves to the entry's parent
    // for a moment. 3002 is row 1 below the VCA entry, while row 1 at the top is smart playback.
    // The root is then reset so that the pop-up shows the whole tree.
    setRootModelIndex(oIndex.parent());
    setCurrentIndex(oIndex.row());
    setRootModelIndex(QModelIndex());
    m_pTree->setCurrentIndex(oIndex);
    return true;
}
