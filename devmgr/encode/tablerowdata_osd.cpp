#include "tablerowdata_osd.h"

#include "customcombobox.h"
#include "customlineedit.h"
#include "widgets/inputs/pasteguard.h"

#include <QCoreApplication>
#include <QListView>
#include <QTableWidgetItem>

namespace {
constexpr int kCustomCode = 1;
constexpr int kMaxTextLength = 32;
} // namespace

TableRowDataOsd::TableRowDataOsd(int nRowId)
    : QObject(nullptr)
    , m_nRowId(nRowId)
{
    m_pNoItem = new QTableWidgetItem;
    m_pAreaCombo = new CustomComboBox;
    m_pAreaCombo->setView(new QListView(m_pAreaCombo));
    m_pContentCombo = new CustomComboBox;
    m_pContentCombo->setView(new QListView(m_pContentCombo));
    m_pContentCombo->setEditable(true);
    m_pContentCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pContentEdit = new CustomLineEdit;
    m_pContentEdit->setMaxLength(kMaxTextLength);
    PasteGuard::Install(m_pContentEdit);
    m_pContentCombo->setLineEdit(m_pContentEdit);
    connect(m_pAreaCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &CustomLineEdit::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &QLineEdit::editingFinished, this, &TableRowDataOsd::onContentEdited);
    connect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TableRowDataOsd::slotContentChanged);
}

TableRowDataOsd::~TableRowDataOsd() = default;

QString TableRowDataOsd::ContentLabel(int nCode)
{
    static const char* const kLabels[] = {
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Custom>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date & Time>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Controller>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Coordinates>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Patrol>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Zoom>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Preset>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Alarm>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Encode>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Serial Port>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Direction>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Name>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Debug>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<People Counting>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Network Port>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Time>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Smart Content>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Battery>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Scroll OSD>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Picture Overlay>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Vehicle Flow>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Non-Vehicle Flow>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Pedestrian Flow>"),
    };
    if (nCode < 1 || nCode > 24)
        return QString();
    return QCoreApplication::translate("TableRowDataOsd", kLabels[nCode - 1]);
}

void TableRowDataOsd::SetAreaItems(unsigned int nAreaNum)
{
    m_pAreaCombo->clear();
    m_pAreaCombo->addItem(QString(), -1);
    for (unsigned int i = 0; i < nAreaNum; ++i)
        m_pAreaCombo->addItem(tr("Area%1").arg(i + 1), int(i));
    m_pAreaCombo->setCurrentIndex(0);
}

void TableRowDataOsd::SetContentItems(const int* pCodes, unsigned int nCount)
{
    disconnect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &TableRowDataOsd::slotContentChanged);
    m_pContentCombo->clear();
    for (unsigned int i = 0; pCodes && i < nCount; ++i) {
        const QString strLabel = ContentLabel(pCodes[i]);
        if (!strLabel.isEmpty())
            m_pContentCombo->addItem(strLabel, pCodes[i]);
    }
    connect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TableRowDataOsd::slotContentChanged);
}

void TableRowDataOsd::Clear()
{
    m_pAreaCombo->clear();
    m_pContentCombo->clear();
    m_pContentCombo->setCurrentIndex(-1);
}

int TableRowDataOsd::Area() const
{
    if (m_pAreaCombo->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int n = m_pAreaCombo->currentData().toInt(&ok);
    return ok ? n : -1;
}

void TableRowDataOsd::onRowPressed()
{
    emit signalSelectRow(m_nRowId);
}

void TableRowDataOsd::slotContentChanged()
{
    if (m_pContentCombo->currentIndex() < 0)
        return;
    if (m_pContentCombo->currentData().toInt() == kCustomCode) {
        m_pContentCombo->setCurrentIndex(-1);
        if (m_pContentCombo->findText(m_strContent, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_pContentEdit->setText(m_strContent);
        return;
    }
    m_strContent = m_pContentCombo->currentText();
    emit signalContentChanged();
}

void TableRowDataOsd::onContentEdited()
{
    const QString t = m_pContentCombo->currentText();
    if (t == m_strContent)
        return;
    m_strContent = t;
    if (Area() < 0)
        return;
    const int nFound = m_pContentCombo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nFound < 0 || m_pContentCombo->findData(kCustomCode) != 0) {
        m_pContentCombo->setCurrentIndex(-1);
        m_pContentEdit->setText(t);
    }
    if (t.isEmpty())
        m_pAreaCombo->setCurrentIndex(-1);
    emit signalContentChanged();
}
