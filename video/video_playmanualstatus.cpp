#include "video_playmanualstatus.h"

#include "framework/shown_movie.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

namespace {
const int kItemWidth = 16;
const int kTextWidth = 64;
} // namespace

video_playmanualstatus::video_playmanualstatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("video_playmanualstatus"));
    resize(400, 16);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    labelManualStaus = new QLabel(this);
    labelManualStaus->setObjectName(QStringLiteral("labelManualStaus"));
    labelManualStaus->setFixedSize(kItemWidth, 16);
    labelManualExplain = new QLabel(this);
    labelManualExplain->setObjectName(QStringLiteral("labelManualExplain"));
    labelManualExplain->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    labelManualExplain->setMinimumSize(kTextWidth, 16);
    labelManualExplain->setMaximumHeight(16);
    pLayout->addWidget(labelManualStaus);
    pLayout->addWidget(labelManualExplain);

    setAttribute(Qt::WA_NativeWindow);
    // Painted from the style sheet: over the video there is no parent background to show through.
    setAttribute(Qt::WA_StyledBackground);
    labelManualStaus->hide();
    labelManualExplain->hide();

    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/recording.gif"));
    // Runs only while the label shows.
    ShownMovie::Bind(labelManualStaus, m_pMovie);
    labelManualExplain->setText(tr("Central Recording"));
}

video_playmanualstatus::~video_playmanualstatus()
{
    delete m_pMovie;
}

void video_playmanualstatus::SetCentralRecording(bool bOn)
{
    m_bCentralRecording = bOn;
    Relayout();
}

void video_playmanualstatus::Relayout()
{
    int nWidth = 1;
    if (m_bCentralRecording) {
        labelManualStaus->show();
        labelManualExplain->show();
        // At least the fixed 64 pixels for the text, more when the text
        // needs it: a cut "Central Recording" tells the operator nothing.
        nWidth = kItemWidth + qMax(kTextWidth, labelManualExplain->sizeHint().width());
        show();
    } else {
        labelManualStaus->hide();
        labelManualExplain->hide();
        hide();
    }
    resize(nWidth, height());
    update();
    emit size_changed();
}
