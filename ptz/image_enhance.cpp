/*
 * Lets the user adjust four picture values of one channel, with a slider and a number field for
 * each. m_oInfo holds the current set: the constructor loads it from the service, and
 * SetImageEnhanceInfo refreshes it from the sliders before Send queues a copy for the worker.
 * Typed text goes to the sliders first and comes back from them, so both stay within the slider
 * range. Connect decides whether edits reach these slots, which is why it is switched on after
 * loading and off during a reset.
 */
#include "image_enhance.h"

#include "image_slider.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {

// One worker: sends keep their order. The application owns it, and what is
// still queued when its event loop ends is sent before main() goes on to
// clean the service up.
QThreadPool& imageSendPool()
{
    // The static is set up once, on the first call, so the application object must exist by then:
    // the pool becomes its child and hangs on its aboutToQuit signal.
    static QThreadPool* s_pool = [] {
        QCoreApplication* app = QCoreApplication::instance();
        auto* pool = new QThreadPool(app);
        pool->setMaxThreadCount(1);
        // A negative expiry keeps the idle thread alive between sends instead of ending it after a
        // pause.
        pool->setExpiryTimeout(-1);
        QObject::connect(app, &QCoreApplication::aboutToQuit, pool, [pool]() { pool->waitForDone(); });
        return pool;
    }();
    return *s_pool;
}

} // namespace

ImageEnhance::ImageEnhance(CHN_ID nChnId, QWidget* parent)
    : DialogEx(parent)
    , m_nChnId(nChnId)
{
    setObjectName(QStringLiteral("ImageEnhance"));
    resize(400, 323);
    SetTitle(tr("Video Settings"));
    SetCanMaximize(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight + 20, 0, 0);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(25);
    grid->setContentsMargins(25, 25, 30, 20);
    // A row holds the addresses of the member pointers, so the loop below both creates the widgets
    // and fills in the members.
    struct Row { const char* label; const char* labelName; ImageSlider** slider; const char* sliderName;
                 QLineEdit** value; const char* valueName; };
    // QT_TR_NOOP only marks the texts for translation; tr(row.label) looks them up in the loop.
    const Row rows[] = {
        {QT_TR_NOOP("Brightness"), "Brightness", &BrightnessSlider, "BrightnessSlider", &Brightness_value, "Brightness_value"},
        {QT_TR_NOOP("Saturation"), "Saturation_2", &SaturationSlider, "SaturationSlider", &Saturation_value, "Saturation_value"},
        {QT_TR_NOOP("Contrast"), "Contrast", &ContrastSlider, "ContrastSlider", &Contrast_value, "Contrast_value"},
        {QT_TR_NOOP("Sharpness"), "Sharpness", &SharpnessSlider, "SharpnessSlider", &Sharpness_value, "Sharpness_value"},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* label = new QLabel(tr(row.label), this);
        label->setObjectName(QLatin1String(row.labelName));
        *row.slider = new ImageSlider(this);
        (*row.slider)->setObjectName(QLatin1String(row.sliderName));
        (*row.slider)->setRange(0, 255);
        *row.value = new QLineEdit(this);
        (*row.value)->setObjectName(QLatin1String(row.valueName));
        (*row.value)->setMaximumWidth(40);
        grid->addWidget(label, r, 0);
        grid->addWidget(*row.slider, r, 1);
        grid->addWidget(*row.value, r, 2);
        ++r;
    }
    outer->addLayout(grid);
    outer->addStretch();
    auto* downframe = new QFrame(this);
    downframe->setObjectName(QStringLiteral("downframe"));
    downframe->setMinimumHeight(45);
    auto* buttons = new QHBoxLayout(downframe);
    buttons->setContentsMargins(0, 0, 15, 10);
    buttons->addStretch();
    btndefaultvalue = new QPushButton(tr("Reset"), downframe);
    btndefaultvalue->setObjectName(QStringLiteral("btndefaultvalue"));
    btnClose = new QPushButton(tr("Close"), downframe);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btndefaultvalue);
    buttons->addWidget(btnClose);
    outer->addWidget(downframe);
    // Matches on_btndefaultvalue_clicked and on_btnClose_clicked by object name, so the buttons
    // must exist and still have these names here. The connections belong to the objects, so the
    // renaming that follows does not break them.
    QMetaObject::connectSlotsByName(this);
    downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));
    btnClose->setObjectName(QStringLiteral("btnCancel"));
    // From here the four sliders share one object name; tell them apart by their member pointers.
    for (ImageSlider* s : {BrightnessSlider, SaturationSlider, ContrastSlider, SharpnessSlider})
        s->setObjectName(QStringLiteral("sliderPublic"));
    ContrastSlider->setStyleSheet(QStringLiteral(
        "sub-page\n{\n    background: #575757;\n    border:1px solid #4A708B;\n    border-radius: 2px;\n}"));
    TxtRc::SetDefaultButton(btndefaultvalue);

    CServiceManager::GetInstance()->GetImageEnhanceInfo(m_nChnId, m_oInfo);
    // The slots are not connected yet, so showing the loaded values sends nothing back to the
    // service.
    BrightnessSlider->setValue(m_oInfo.nBrightness);
    ContrastSlider->setValue(m_oInfo.nContrast);
    SaturationSlider->setValue(m_oInfo.nSaturation);
    SharpnessSlider->setValue(m_oInfo.nSharpness);
    Brightness_value->setText(QString::number(m_oInfo.nBrightness));
    Contrast_value->setText(QString::number(m_oInfo.nContrast));
    Saturation_value->setText(QString::number(m_oInfo.nSaturation));
    Sharpness_value->setText(QString::number(m_oInfo.nSharpness));
    for (QLineEdit* e : {Brightness_value, Saturation_value, Contrast_value, Sharpness_value}) {
        e->setValidator(new QIntValidator(0, 255, e));
        e->installEventFilter(this);
    }
    for (ImageSlider* s : {BrightnessSlider, SaturationSlider, ContrastSlider, SharpnessSlider}) {
        // Without tracking a drag reports its value once, on release, so one drag causes one send
        // instead of one per step.
        s->setTracking(false);
        s->setFocusPolicy(Qt::NoFocus);
    }
    Connect(true);
    SetToolTip();
}

// Call it with true and false in turn: a second true would connect the slots twice, and each edit
// would then be handled twice.
void ImageEnhance::Connect(bool bOn)
{
    for (QLineEdit* e : {Brightness_value, Saturation_value, Contrast_value, Sharpness_value}) {
        if (bOn)
            connect(e, &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        else
            disconnect(e, &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
    }
    for (ImageSlider* s : {BrightnessSlider, SaturationSlider, ContrastSlider, SharpnessSlider}) {
        if (bOn)
            connect(s, &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
        else
            disconnect(s, &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::SetToolTip()
{
    for (ImageSlider* s : {BrightnessSlider, SaturationSlider, ContrastSlider, SharpnessSlider})
        s->setToolTip(QString::number(s->value()));
}

// Reads all four sliders whichever one changed, since the service takes the whole set. Writing the
// fields with setText does not emit editingFinished, so this does not loop back into
// SetImageValue.
void ImageEnhance::SetImageEnhanceInfo()
{
    SetToolTip();
    m_oInfo.nBrightness = BrightnessSlider->value();
    m_oInfo.nContrast = ContrastSlider->value();
    m_oInfo.nSaturation = SaturationSlider->value();
    m_oInfo.nSharpness = SharpnessSlider->value();
    Brightness_value->setText(QString::number(m_oInfo.nBrightness));
    Contrast_value->setText(QString::number(m_oInfo.nContrast));
    Saturation_value->setText(QString::number(m_oInfo.nSaturation));
    Sharpness_value->setText(QString::number(m_oInfo.nSharpness));
    Send();
}

void ImageEnhance::Send()
{
    // The task gets its own copies and no pointer to the dialog, so the dialog may change its
    // values or be destroyed before the worker gets to it.
    const CHN_ID nChnId = m_nChnId;
    const CImageEnhanceInfo oInfo = m_oInfo;
    imageSendPool().start([nChnId, oInfo]() { SendImageEnhanceInfo(nChnId, oInfo); });
}

// Runs on the pool's thread. It is static so that it cannot touch members or widgets, which belong
// to the GUI thread.
void ImageEnhance::SendImageEnhanceInfo(CHN_ID nChnId, CImageEnhanceInfo oInfo)
{
    CServiceManager::GetInstance()->SetImageEnhanceInfo(nChnId, oInfo);
}

void ImageEnhance::WaitForSends()
{
    imageSendPool().waitForDone();
}

void ImageEnhance::SetImageValue()
{
    // A setValue that changes a slider runs SetImageEnhanceInfo at once, which rewrites all the
    // fields; an edit pending in a later field is replaced before it is read. The range clamps
    // too: 300 becomes 255, and the field then shows 255.
    BrightnessSlider->setValue(Brightness_value->text().toInt());
    ContrastSlider->setValue(Contrast_value->text().toInt());
    SaturationSlider->setValue(Saturation_value->text().toInt());
    SharpnessSlider->setValue(Sharpness_value->text().toInt());
    // Needed when no slider moved, as valueChanged is silent then and the field would keep its
    // text as typed. After a real change it queues the same values again.
    SetImageEnhanceInfo();
}

void ImageEnhance::ClearFocus()
{
    for (QLineEdit* e : {Brightness_value, Saturation_value, Contrast_value, Sharpness_value})
        e->clearFocus();
}

// Applies a typed value on Enter. Returning true ends the key press here, so it does not travel on
// to the dialog, where Enter could press the default button.
bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && (watched == Brightness_value || watched == Saturation_value || watched == Contrast_value
                || watched == Sharpness_value)) {
            SetImageValue();
            // Losing the focus can make the field report editingFinished, so the same values may
            // be queued once more.
            ClearFocus();
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    // With the slots off, the reset is one send. Otherwise each moved slider would send a mixture:
    // from 100 everywhere, the first send would be 128, 100, 100, 100.
    Connect(false);
    for (ImageSlider* s : {BrightnessSlider, SaturationSlider, ContrastSlider, SharpnessSlider})
        s->setValue(128);
    // SetImageEnhanceInfo does not run while disconnected, so m_oInfo, the fields and the tooltips
    // are updated by hand before Send.
    m_oInfo.nBrightness = m_oInfo.nContrast = m_oInfo.nSaturation = m_oInfo.nSharpness = 128;
    for (QLineEdit* e : {Brightness_value, Saturation_value, Contrast_value, Sharpness_value})
        e->setText(QStringLiteral("128"));
    SetToolTip();
    Send();
    Connect(true);
}

void ImageEnhance::on_btnClose_clicked()
{
    // Closing takes nothing back: the changes were queued as they were made.
    reject();
}
