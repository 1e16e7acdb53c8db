/*
 * Decides whether a picture shows a frontal face. FindsInStored looks for a remembered verdict
 * first, FindsInJpeg decodes at reduced size, and both end in Finds, which scales to grey and runs
 * the calling thread's classifier. The run counter and the verdict table are shared between
 * threads; the classifiers aren't.
 */
#include "face_detector.h"

#include <QBuffer>
#include <QDebug>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <opencv2/core/ocl.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#ifndef WC_FACE_CASCADE
#error "WC_FACE_CASCADE names the frontal-face cascade"
#endif

namespace FaceDetector {

namespace {

// One classifier per thread: detectMultiScale keeps state of its own.
cv::CascadeClassifier* classifier()
{
    thread_local cv::CascadeClassifier cascade;
    // Set before loading, so a cascade that can't be loaded costs one try per thread and not one
    // per picture.
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        // Small pictures, one at a time per thread: OpenCV's own threads cost
        // more than they bring.
        static std::once_flag single;
        std::call_once(single, [] { cv::setNumThreads(1); });
        // The pictures are on the CPU: OpenCV's OpenCL runtime (a per-thread
        // choice) is never loaded.
        cv::ocl::setUseOpenCL(false);
        if (!cascade.load(WC_FACE_CASCADE)) {
            static std::once_flag logged;
            std::call_once(logged, [] { qWarning("Face cascade %s not loaded", WC_FACE_CASCADE); });
        }
    }
    return cascade.empty() ? nullptr : &cascade;
}

std::atomic<int> g_runs{0};

} // namespace

int Runs()
{
    return g_runs.load();
}

bool Finds(const QImage& image)
{
    if (image.isNull())
        return false;
    // Counted before the classifier is fetched, so a look without a cascade counts too, while a
    // null image doesn't.
    ++g_runs;
    cv::CascadeClassifier* cascade = classifier();
    if (!cascade)
        return false;
    const QImage grey = image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    // The Mat borrows the pixels of grey without copying, so grey must outlive it. The row length
    // is passed because QImage pads its rows to four bytes.
    cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                 static_cast<size_t>(grey.bytesPerLine()));
    const int least = std::max(20, int(std::min(grey.width(), grey.height()) * kMinFacePart));
    std::vector<cv::Rect> faces;
    cascade->detectMultiScale(view, faces, 1.05, 2, 0, cv::Size(least, least));
    return !faces.empty();
}

bool FindsInJpeg(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Taken from the header. If it can't be read the size is invalid, no scaling is set, and the
    // null image read below makes Finds return false.
    const QSize size = reader.size();
    if (size.width() > kSide || size.height() > kSide)
        reader.setScaledSize(size.scaled(kSide, kSide, Qt::KeepAspectRatio));
    return Finds(reader.read());
}

bool FindsInStored(const QByteArray& digest, const std::function<QByteArray()>& bytes)
{
    // Content-addressed: a digest's verdict never changes.
    constexpr int kKept = 200000;
    static std::mutex mutex;
    static QHash<QByteArray, bool> verdicts;
    {
        // Held for the lookup alone, so slow detection doesn't block other threads. Two threads
        // may examine the same digest at once; they insert the same verdict.
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = verdicts.constFind(digest);
        if (it != verdicts.constEnd())
            return it.value();
    }
    const QByteArray jpeg = bytes();
    if (jpeg.isEmpty())
        return false;   // not read: no verdict to keep
    const bool found = FindsInJpeg(jpeg);
    std::lock_guard<std::mutex> lock(mutex);
    if (verdicts.size() >= kKept)
        verdicts.clear();
    verdicts.insert(digest, found);
    return found;
}

} // namespace FaceDetector
