/*
 * Turns an in-memory image into PNG bytes and saves a finished RTF document. The document is built
 * completely before any file is opened, so bad items never touch the disk.
 */
#include "shell/base/rtf_report.h"

#include <QBuffer>
#include <QSaveFile>

namespace orpa {

RtfPicture PictureFromImage(const QImage& image, const QString& caption) {
    RtfPicture p;
    p.sCaption = caption.toStdString();
    if (image.isNull()) return p;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding leaves sPng empty, the same result as a null image.
    if (image.save(&buffer, "PNG"))
        p.sPng.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return p;
}

bool CreateRTF(const QString& sFile_, const std::vector<RtfItem>& atItems_, QString* error) {
    std::string reason;
    const auto doc = BuildRtf(atItems_, &reason);
    if (!doc) {
        if (error) *error = QString::fromStdString(reason);
        return false;
    }
    QSaveFile file(sFile_);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const auto size = static_cast<qint64>(doc->size());
    // A short write skips commit, and only commit replaces the target file.
    if (file.write(doc->data(), size) != size || !file.commit()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace orpa
