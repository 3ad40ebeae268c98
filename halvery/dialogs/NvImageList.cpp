/*
 * Reads and writes the NV image list and the preview flag in the application's QSettings store,
 * under group "NV". Entry n is kept as two keys, an image key holding path and brightness as text
 * and a conversion key, both numbered with three digits; parseStoredImage, storedImageValue,
 * parseConversion and conversionValue translate each pair. readStoredImages walks the numbers from
 * 1 and stops at the first empty value, so writeStoredImages removes every numbered key before
 * writing the new list from 1 without gaps.
 */
#include "halvery/dialogs/NvImageList.h"

#include <QSettings>
#include <algorithm>

namespace halvery {

namespace {

QString valueName(int number) {
    // Zero-padded to three digits: 1 gives "image001", 254 gives "image254".
    return QStringLiteral("image%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString conversionName(int number) {
    return QStringLiteral("conversion%1").arg(number, 3, 10, QLatin1Char('0'));
}

QSettings nvSettings() {
    return QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
}

} // namespace

StoredImage parseStoredImage(const QString& value) {
    // Starts as all path with brightness 0 and conversion Logo; every early return keeps that.
    StoredImage stored{value, 0};
    // The last comma, so in "C:/a,b/pic.bmp,050" only the final comma splits and the comma inside
    // the path stays part of it.
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return stored;
    const QString tail = value.mid(comma + 1);
    if (tail.isEmpty() || tail.size() > 3)
        return stored;
    // Only ASCII digits pass, since isDigit alone also accepts digits of other scripts.
    for (const QChar c : tail)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return stored;
    stored.path = value.left(comma);
    // Three digits allow up to 999, and the clamp limits that, so ",150" reads as 100.
    stored.brightness = std::clamp(tail.toInt(), 0, 100);
    return stored;
}

QString storedImageValue(const NvImageEntry& entry) {
    // Brightness 5 is written as "path,005"; it is clamped to 0 to 100 first, the range the reader
    // keeps.
    return QStringLiteral("%1,%2")
        .arg(QString::fromStdString(entry.path))
        .arg(std::clamp(entry.brightness, 0, 100), 3, 10, QLatin1Char('0'));
}

QString conversionValue(Conversion conversion) {
    return conversion == Conversion::Photo ? QStringLiteral("Photo") : QStringLiteral("Logo");
}

Conversion parseConversion(const QString& value) {
    return value == QLatin1String("Photo") ? Conversion::Photo : Conversion::Logo;
}

std::vector<StoredImage> readStoredImages() {
    QSettings settings = nvSettings();
    settings.beginGroup(QStringLiteral("NV"));
    std::vector<StoredImage> images;
    for (int i = 1; i <= kMaxStoredImages; ++i) {
        const QString value = settings.value(valueName(i)).toString();
        // The list ends at the first empty value; higher numbers are not read even when present.
        if (value.isEmpty())
            break;
        StoredImage stored = parseStoredImage(value);
        // A missing conversion key reads as an empty string, which parseConversion maps to Logo.
        stored.conversion = parseConversion(settings.value(conversionName(i)).toString());
        images.push_back(stored);
    }
    return images;
}

void writeStoredImages(const std::vector<NvImageEntry>& images, std::int32_t nvCount) {
    QSettings settings = nvSettings();
    settings.beginGroup(QStringLiteral("NV"));
    // Every numbered key up to the limit is removed first, so a shorter list leaves no stale
    // entries behind it.
    settings.remove(QStringLiteral("Count"));
    for (int i = 1; i <= kMaxStoredImages; ++i) {
        settings.remove(valueName(i));
        settings.remove(conversionName(i));
    }
    // Entries past kMaxStoredImages are not written.
    const std::size_t count = std::min<std::size_t>(images.size(), kMaxStoredImages);
    for (std::size_t i = 0; i < count; ++i) {
        const int number = static_cast<int>(i) + 1;
        settings.setValue(valueName(number), storedImageValue(images[i]));
        settings.setValue(conversionName(number), conversionValue(images[i].conversion));
    }
    settings.setValue(QStringLiteral("Count"), nvCount);
    settings.endGroup();
    // sync() writes the changes to permanent storage now rather than at some later point.
    settings.sync();
}

bool readPreviewAsPrinted() {
    // The key path "NV/PreviewAsPrinted" reaches the same group without beginGroup; a missing
    // value reads as false.
    return nvSettings().value(QStringLiteral("NV/PreviewAsPrinted"), false).toBool();
}

void writePreviewAsPrinted(bool asPrinted) {
    QSettings settings = nvSettings();
    settings.setValue(QStringLiteral("NV/PreviewAsPrinted"), asPrinted);
    settings.sync();
}

} // namespace halvery
