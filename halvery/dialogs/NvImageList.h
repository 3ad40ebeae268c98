// The image list kept between runs: settings "Vantori"/"Halvery", group "NV", text values
// "image001" ... "image254" of the form "<path>,<brightness as %03d>", and "Count"; beside it
// whether the preview shows the picture as printed ("PreviewAsPrinted"), and each picture's
// conversion ("conversion001" ... "Logo" or "Photo"; missing, as older settings leave it, is Logo).
#pragma once

#include "halvery/commands/NvImageStore.h"

#include <QString>
#include <vector>

namespace halvery {

inline constexpr int kMaxStoredImages = 254;

struct StoredImage {
    QString path;
    int brightness = 0;
    Conversion conversion = Conversion::Logo;
};

// Splits a value at its last comma when up to three digits follow it, so that a path holding
// a comma survives; a value without such a tail is all path with brightness 0. The brightness
// is kept within 0 to 100.
StoredImage parseStoredImage(const QString& value);
QString storedImageValue(const NvImageEntry& entry);
// The stored name of a conversion, and back: anything but "Photo" reads as Logo.
QString conversionValue(Conversion conversion);
Conversion parseConversion(const QString& value);

// The stored list in order, up to the first missing or empty value.
std::vector<StoredImage> readStoredImages();
// Replaces the stored list by `images` (at most kMaxStoredImages) and writes "Count".
void writeStoredImages(const std::vector<NvImageEntry>& images, std::int32_t nvCount);

bool readPreviewAsPrinted();
void writePreviewAsPrinted(bool asPrinted);

} // namespace halvery
