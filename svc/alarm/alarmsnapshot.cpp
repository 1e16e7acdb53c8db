#include "alarmsnapshot.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QPen>

namespace AlarmSnapshot {

QImage Draw(const CAlarmBean& alarm, int pos)
{
    QImage img(640, 360, QImage::Format_RGB32);
    img.fill(QColor(30 + 20 * (pos % 8), 45, 60));
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(200, 60, 60), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(200 + 40 * (pos % 8), 120, 160, 140);
        p.fillRect(0, 330, 640, 30, QColor(10, 10, 10));
    }
    img.setText(QStringLiteral("Description"), QStringLiteral("%1 %2 %3 #%4")
                                                   .arg(QString::fromStdString(alarm.strSource),
                                                        QString::fromStdString(alarm.strAlarmTime))
                                                   .arg(alarm.nAlarmType)
                                                   .arg(pos + 1));
    return img;
}

QByteArray Jpeg(const CAlarmBean& alarm, int pos)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Draw(alarm, pos).save(&buffer, "JPG", 85))
        return QByteArray();
    return bytes;
}

} // namespace AlarmSnapshot
