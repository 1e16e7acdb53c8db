/*
 * Builds a face tile that serves as a member card or a record card. The constructor lays out the
 * member card, with an empty text area and grid under it, and slot_OnFaceInfoEdit fills it. For a
 * record card, SetPictures hides the member parts, adds its own pictures and sets the size, after
 * which SetMatch, SetIdNo, SetAlarmSource and SetTime add rows and make the tile taller. Button
 * clicks leave as signals with the tile's id; the tile changes no member itself.
 */
#include "face/lib/face_showpicturewdt.h"

#include "svc/core/picturegate.h"
#include "widgets/labels/customlabel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both rules select the frame by the object name picFrame set in the constructor; under another
// name SetSelected would have no visible effect.
const QString kGreyFrame = QStringLiteral("#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}");
const QString kOrangeFrame =
    QStringLiteral("#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}");

} // namespace

FaceShowPictrueWdt::FaceShowPictrueWdt(COMMON_ID id, bool bCheckable, bool bEditable, int nShowType, QWidget* parent)
    : PicTableTile(parent)
    , m_lId(id)
    , m_nShowType(nShowType)
{
    setObjectName(QStringLiteral("FaceShowPictrueWdt"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pPicFrame = new QFrame(this);
    m_pPicFrame->setObjectName(QStringLiteral("picFrame"));
    pOuter->addWidget(m_pPicFrame);
    auto* pFrameLayout = new QVBoxLayout(m_pPicFrame);
    pFrameLayout->setContentsMargins(8, 8, 8, 6);
    pFrameLayout->setSpacing(4);

    auto* pFrame = new QFrame(m_pPicFrame);
    pFrame->setObjectName(QStringLiteral("frame"));
    m_pPicRow = new QHBoxLayout(pFrame);
    m_pPicRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_pPicRow->setContentsMargins(0, 0, 0, 0);
    m_pLabPic = new CustomLabel(pFrame);
    m_pLabPic->setObjectName(QStringLiteral("labPic"));
    m_pPicRow->addWidget(m_pLabPic, 0, Qt::AlignLeft | Qt::AlignTop);
    pFrameLayout->addWidget(pFrame);

    m_pFrame2 = new QFrame(m_pPicFrame);
    m_pFrame2->setObjectName(QStringLiteral("frame_2"));
    auto* pGrid = new QGridLayout(m_pFrame2);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(2);
    pGrid->setVerticalSpacing(0);
    m_pLabName = new QLabel(tr("<Name>"), m_pFrame2);
    m_pLabName->setObjectName(QStringLiteral("labName"));
    m_pLabName->setTextFormat(Qt::PlainText);
    m_pBtnEdit = new QPushButton(m_pFrame2);
    m_pBtnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_pBtnEdit->setToolTip(tr("Edit"));
    m_pBtnDel = new QPushButton(m_pFrame2);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setToolTip(tr("Delete"));
    m_pLabId = new QLabel(tr("<ID No.>"), m_pFrame2);
    m_pLabId->setObjectName(QStringLiteral("labID"));
    m_pLabId->setTextFormat(Qt::PlainText);
    pGrid->addWidget(m_pLabName, 0, 0);
    pGrid->addWidget(m_pBtnEdit, 0, 1);
    pGrid->addWidget(m_pBtnDel, 0, 2);
    pGrid->addWidget(m_pLabId, 1, 0, 1, 3);
    pGrid->setColumnStretch(0, 1);
    pFrameLayout->addWidget(m_pFrame2);

    // Holds the text lines and, as its last entry, the info grid. SetPictures relies on that order
    // to put its lines above the grid.
    m_pLines = new QVBoxLayout;
    m_pLines->setObjectName(QStringLiteral("verticalLayout"));
    m_pLines->setSpacing(5);
    pFrameLayout->addLayout(m_pLines);
    // Takes up spare height at the foot, so the picture and texts stay together at the top.
    pFrameLayout->addStretch(1);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnEdit_clicked);
    connect(m_pBtnDel, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnDel_clicked);

    // The resting grey frame comes from the application's style sheet
    // ("FaceShowPictrueWdt #picFrame"): a style sheet of each tile's own
    // would cost a third of building a page of tiles. SetSelected sets one.
    if (bCheckable) {
        // The check box is in no layout: it is placed by hand over the picture's corner and raised
        // so that the picture doesn't cover it.
        m_pCheck = new QCheckBox(this);
        m_pCheck->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        m_pCheck->move(15, 15);
        m_pCheck->raise();
        // Bound to clicked, which Qt emits for user clicks only, so SetChecked from code doesn't
        // raise checkStateChanged.
        connect(m_pCheck, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }
    m_pInfoGrid = new QGridLayout;
    m_pInfoGrid->setColumnStretch(0, 0);
    m_pInfoGrid->setColumnStretch(1, 1);
    m_pLines->addLayout(m_pInfoGrid);
    setFixedSize(TILE_WIDTH, TILE_HEIGHT);
    m_pLabPic->setFixedSize(PIC_WIDTH, PIC_HEIGHT);
    if (bEditable) {
        // From here on the buttons of an editable tile no longer answer to btnEdit and btnDel;
        // style rules and lookups by name must use the new names.
        m_pBtnEdit->setObjectName(QStringLiteral("IconToolBtn_Edit"));
        m_pBtnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    } else {
        m_pBtnEdit->hide();
        m_pBtnDel->hide();
    }
}

FaceShowPictrueWdt::~FaceShowPictrueWdt() = default;

QLabel* FaceShowPictrueWdt::PicLabel() const
{
    return m_pLabPic;
}

// Always aims at 154 x 186, without keeping the proportions. An undecodable or missing picture is
// replaced by the load-failed image, which then goes through the same scaling.
QPixmap FaceShowPictrueWdt::MemberPixmap(const CFaceInfo& face)
{
    // Decoded straight at the tile's size: the JPEG decoder scales while
    // it reads, much cheaper than decoding the whole picture.
    QImage img = CPictureGate::Decode(face.m_byPicData, QSize(PIC_WIDTH, PIC_HEIGHT), CPictureGate::Photo().limit);
    if (img.isNull())
        img.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    // The decoder may return another size than the one asked for, and the fallback image has its
    // own, so the exact size is forced here.
    if (img.size() != QSize(PIC_WIDTH, PIC_HEIGHT))
        img = img.scaled(PIC_WIDTH, PIC_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pix = QPixmap::fromImage(img);
    if (face.m_nMonitor != 0) {
        // Loaded once, at the first member in use, and shared by later calls. As a QPixmap it
        // needs the running GUI application.
        static const QPixmap s_arm(QStringLiteral(":/pic/button/arm_normal.png"));
        QPainter painter(&pix);
        const QRect rc = pix.rect();
        // QRect::right() and bottom() are the last pixel, 153 and 185, so the mark's top left
        // corner lands at 129, 161. The painter ends with this block, before the pixmap is
        // returned.
        painter.drawPixmap(rc.right() - 24, rc.bottom() - 24, s_arm);
    }
    return pix;
}

// Fills the member card, or refreshes it after an edit. An empty name or ID number leaves the
// label's present text, which on a new tile is the placeholder; the picture is replaced in every
// case.
void FaceShowPictrueWdt::slot_OnFaceInfoEdit(CFaceInfo& face)
{
    if (!face.m_strName.empty()) {
        // Long names are elided; the tool tip holds the whole name.
        const QString strName = QString::fromStdString(face.m_strName);
        // 154 - 52 leaves 102 pixels for the name, the rest of the row being kept for the two
        // buttons.
        m_pLabName->setText(m_pLabName->fontMetrics().elidedText(strName, Qt::ElideRight, PIC_WIDTH - 52));
        m_pLabName->setToolTip(strName);
    }
    if (!face.m_strIdNo.empty())
        m_pLabId->setText(QString::fromStdString(face.m_strIdNo));
    m_pLabPic->setPixmap(MemberPixmap(face));
    m_pLabPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FaceShowPictrueWdt::SetRefusal(const QString& strReason)
{
    if (strReason.isEmpty()) {
        // The label is only hidden, so a later reason reuses it. RefusalLabel() therefore stays
        // null until the first reason and non-null afterwards.
        if (m_pLabRefusal)
            m_pLabRefusal->hide();
        return;
    }
    if (!m_pLabRefusal) {
        // A child of the picture label, so its coordinates count from the picture's corner and it
        // hides along with the picture.
        m_pLabRefusal = new QLabel(m_pLabPic);
        m_pLabRefusal->setObjectName(QStringLiteral("labRefusal"));
        m_pLabRefusal->setTextFormat(Qt::PlainText);
        m_pLabRefusal->setWordWrap(true);
        m_pLabRefusal->setAlignment(Qt::AlignCenter);
        m_pLabRefusal->setStyleSheet(
            QStringLiteral("QLabel#labRefusal{background:rgba(150,20,20,215);color:white;padding:3px;}"));
    }
    m_pLabRefusal->setText(strReason);
    m_pLabRefusal->setToolTip(strReason);
    // Applies the style sheet now; without it the height below could be measured before the
    // padding and font are known.
    m_pLabRefusal->ensurePolished();
    // The strip grows upwards from the picture's foot: a text 40 high gives a strip of 44 starting
    // at y = 142. A very long reason stops at the full picture height, and its tool tip still
    // holds the whole text.
    const int nHeight = qMin(int(PIC_HEIGHT), m_pLabRefusal->heightForWidth(PIC_WIDTH) + 4);
    m_pLabRefusal->setGeometry(0, PIC_HEIGHT - nHeight, PIC_WIDTH, nHeight);
    m_pLabRefusal->show();
    m_pLabRefusal->raise();
}

void FaceShowPictrueWdt::SetPixmap(const QPixmap& pix)
{
    m_pLabPic->setPixmap(pix.scaled(PIC_WIDTH, PIC_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pLabPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Call it once per tile and before the info rows. It sets the size outright, which would discard
// the height added by earlier rows, and it removes no labels from a previous call.
void FaceShowPictrueWdt::SetPictures(const QList<QPixmap>& lstPics, const QStringList& lstLines, const QSize& szPic)
{
    m_pLabPic->hide();
    m_pFrame2->hide();
    // Two pictures of 100 x 120 with two non-empty lines give a width of 20 + 200 = 220 and a
    // height of 130 + 40 = 170.
    int nWidth = 20;
    int nHeight = szPic.height() + 10;
    for (const QPixmap& pix : lstPics) {
        nWidth += szPic.width();
        auto* pLabel = new CustomLabel(this);
        pLabel->setFixedSize(szPic);
        pLabel->setPixmap(pix.scaled(szPic, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_pPicRow->addWidget(pLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    int nLine = 0;
    for (const QString& strLine : lstLines) {
        if (strLine.isEmpty())
            continue;
        nHeight += 20;
        auto* pLabel = new QLabel(strLine, this);
        pLabel->setTextFormat(Qt::PlainText);
        // Counting from 0 keeps the lines in their given order and ahead of the info grid; skipped
        // empty lines use no position.
        m_pLines->insertWidget(nLine++, pLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    setFixedSize(nWidth, nHeight);
}

// Each call adds 30 to the present height, so a row number should be filled once per tile. The
// fixed numbers, with row 0 left to SetMatch, keep the order on screen whatever the order of
// calls.
void FaceShowPictrueWdt::AddInfoRow(int nRow, const QString& strCaption, const QString& strValue)
{
    auto* pCaption = new QLabel(strCaption, this);
    auto* pValue = new QLabel(strValue, this);
    pValue->setTextFormat(Qt::PlainText);
    m_pInfoGrid->addWidget(pCaption, nRow, 0, Qt::AlignLeft | Qt::AlignTop);
    m_pInfoGrid->addWidget(pValue, nRow, 1, Qt::AlignLeft | Qt::AlignTop);
    setFixedSize(width(), height() + 30);
}

void FaceShowPictrueWdt::SetMatch(const QString& strName, int nSimilarity)
{
    auto* pCaption = new QLabel(tr("Name"), this);
    auto* pValue = new QLabel(QStringLiteral("%1  %2%").arg(strName).arg(nSimilarity), this);
    pValue->setObjectName(QStringLiteral("labMatch"));
    pValue->setTextFormat(Qt::PlainText);
    pValue->setWordWrap(true);
    m_pInfoGrid->addWidget(pCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    m_pInfoGrid->addWidget(pValue, 0, 1, Qt::AlignTop);
    // A long name wraps: the tile grows by its lines.
    const int nText = width() - 50 - pCaption->sizeHint().width();
    const int nLines = pValue->fontMetrics()
                           .boundingRect(QRect(0, 0, qMax(40, nText), 10000), Qt::TextWordWrap,
                                         pValue->text())
                           .height();
    // Despite its name nLines is a height in pixels. Text 16 high adds the usual 30, text 48 high
    // adds 60.
    setFixedSize(width(), height() + qMax(30, nLines + 12));
}

void FaceShowPictrueWdt::SetIdNo(const QString& strValue)
{
    AddInfoRow(1, tr("ID No."), strValue);
}

void FaceShowPictrueWdt::SetAlarmSource(const QString& strValue)
{
    AddInfoRow(2, tr("Alarm Source"), strValue);
}

void FaceShowPictrueWdt::SetTime(const QString& strValue)
{
    AddInfoRow(3, tr("Time"), strValue);
}

// A tile built without a check box counts as unchecked, and SetChecked does nothing on it.
bool FaceShowPictrueWdt::IsChecked() const
{
    return m_pCheck && m_pCheck->isChecked();
}

void FaceShowPictrueWdt::SetChecked(bool bChecked)
{
    if (m_pCheck)
        m_pCheck->setChecked(bChecked);
}

void FaceShowPictrueWdt::SetSelected(bool bSelected)
{
    // The tile's own sheet overrides the application's, so deselecting sets the grey rule
    // explicitly and doesn't clear the sheet.
    setStyleSheet(bSelected ? kOrangeFrame : kGreyFrame);
}

void FaceShowPictrueWdt::on_btnEdit_clicked()
{
    // The selection goes out first, so with direct connections the tile is already selected when
    // the edit handler runs.
    emit sig_selFace(m_lId);
    emit sig_editFaceInfo(m_lId);
}

void FaceShowPictrueWdt::on_btnDel_clicked()
{
    // Only asks for the deletion; the tile stays until the receiver removes it.
    emit sig_delFaceShowPictrue(m_lId);
}
