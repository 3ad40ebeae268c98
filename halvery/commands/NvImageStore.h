// NV images: the image list made from BMP pictures, the prepared download records, the key
// codes the printer holds, and every NV command. The progress dialog calls the operations one
// at a time (one record per `sendImage`), so each returns after a single exchange.
//
// Operations that send return a result code (PrinterContext.h): 101 when the port is not
// open, 300 (port closed) when a write is not taken whole.
#pragma once

#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"
#include "halvery/commands/PrinterContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvery {

struct NvImageEntry {
    std::uint8_t number = 0;
    std::int32_t size = 0; // estimated bytes in the printer (height of the file, not scaled)
    std::string fileName;
    std::string path;
    std::int32_t brightness = 0;
    Conversion conversion = Conversion::Logo; // how the picture's dots are chosen
};

struct NvImageData {
    std::string name;
    Bytes bytes;
    std::size_t length() const { return bytes.size(); }
};

class NvImageStore {
public:
    std::int32_t nvCount = 0;
    std::vector<NvImageData> downloads;
    std::vector<NvImageEntry> images;
    std::vector<std::string> keyCodes;
    PrinterContext* context = nullptr;
    bool identified = false;

    // Widest picture the printer takes: 384 or 576 dots by model class.
    int maxWidth() const;

    // An entry for the picture at `path`, or nothing when it cannot be read as a BMP (the
    // reason goes to `problem`). Only the header is read: the picture is decoded once, when
    // it is prepared.
    std::optional<NvImageEntry> createEntry(int number, const std::string& path,
                                            std::int32_t brightness,
                                            PictureProblem* problem = nullptr) const;
    // 0, or 401 when the total would pass 262144 bytes (the entry is not added).
    int addEntry(const NvImageEntry& entry);
    std::int64_t totalSize() const;
    // Removes entry `number` and numbers the rest 1, 2, 3, ... in list order.
    void removeEntry(int number);
    void removeAllEntries();

    // Convert the entry's picture and append a record to `downloads`. False with a reason when
    // the picture cannot be read or its record would not fit the command's length field.
    bool prepareStandard(const NvImageEntry& entry, std::string_view keyCode,
                         PictureProblem* problem = nullptr);
    bool prepareShort(const NvImageEntry& entry, PictureProblem* problem = nullptr);
    void clearDownloads();
    // Sum of the lengths of the prepared records.
    std::uint32_t downloadTotal() const;

    // Writes one record in blocks of at most 4096 bytes. No reply is read.
    int sendImage(const NvImageData& record);
    // Short family: announces the records that follow.
    int writeDownloadHeader(std::size_t count, std::uint32_t total);

    // Standard family: asks the printer, block by block. 0, 400 (nothing stored), 109 (a
    // malformed block: the printer is told to cancel and the port closed), 300.
    int readKeyCodes();
    // Short family: "00" ... from the remembered count; nothing is sent. 0 or 400.
    int readKeyCodesShort();
    int deleteImage(std::string_view keyCode); // standard family; 402 for a short code
    int deleteAll();
    int printImage(std::string_view keyCode); // standard family; 402 for a short code
    int printImageShort(int index);
    int printAll();

    // Writes exactly what a download would send, replacing `path` whole (a link there is
    // replaced, not followed). False when the file cannot be written (the target stays as it was).
    [[nodiscard]] bool saveAsFile(const std::string& path) const;

    // The remembered picture count of the short family (settings group "NV", value "Count").
    // A value the printer cannot hold (not a number, negative, above kShortNvMaxPictures)
    // is damaged settings and reads as 0, none stored.
    std::int32_t readCount() const;
    void writeCount(std::int32_t value) const;

private:
    bool ready() const { return context && context->port.isOpen(); }
    bool shortFamily() const { return context && context->shortFamily(); }
};

// The NV progress dialog's jobs.
enum class NvOperation {
    ReadKeyCodes = 1000,
    DeleteSelected = 1001,
    DeleteAll = 1002,
    Download = 1003,
    PrintAll = 1004,
    PrintSelected = 1005,
};

// Progress steps for one sent record of a download: its share of 70 steps, truncated.
int downloadAdvance(std::size_t recordLength, std::uint32_t total);

// The most pictures a short-family printer is told it holds: the download header carries the
// count in one byte.
inline constexpr std::int32_t kShortNvMaxPictures = 255;

// Blocks of a key-code reply the store takes before it gives up on a printer that never ends
// the list.
inline constexpr int kMaxKeyCodeBlocks = 256;

} // namespace halvery
