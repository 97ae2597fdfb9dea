#pragma once
// Writing a report document: the items of shell/core/rtf_writer.h saved as an RTF file.

#include <QImage>
#include <QString>
#include <vector>

#include "shell/core/rtf_writer.h"

namespace orpa {

class UserDialogs;

// A report picture from an image in memory (encoded as PNG). A null image gives a picture
// without data, which CreateRTF reports as unreadable.
RtfPicture PictureFromImage(const QImage& image, const QString& caption = {});

// Builds the document for the items and saves it at sFile_ through QSaveFile, so a failed
// write leaves any file already there as it was. Returns false with a reason in *error when
// the document cannot be built (unreadable picture, bad table) or the file cannot be written.
bool CreateRTF(const QString& sFile_, const std::vector<RtfItem>& atItems_,
               QString* error = nullptr);

}  // namespace orpa
