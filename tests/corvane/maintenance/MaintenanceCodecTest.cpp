/*
 * Checks the pure encoders and checks of the maintenance codec: firmware block payloads and sealed
 * messages, the summary and hex-framed serial messages, serial reply matching, firmware file
 * names, certificate content and chunking, and aging requests and texts. The expected sizes follow
 * one pattern: an 18-byte tag, an 8-byte offset and length field, a pad to an even length for
 * sealed messages, a 2-byte checksum or a 4-byte CRC trailer, and a hex frame of 2n + 4 bytes.
 */
#include "corvane/maintenance/MaintenanceCodec.h"

#include "corvane/maintenance/AgingTest.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <string>

using namespace corvane;

namespace {

// Copies the characters as bytes without a terminator.
Bytes text(std::string_view s) {
    return {s.begin(), s.end()};
}

} // namespace

TEST(FirmwareCodec, BlockPayloadIsLittleEndianOffsetAndLength) {
    const Bytes data{0xAA, 0xBB, 0xCC};
    // Offset 0x01020304 and length 3, both low byte first, then the data as is.
    EXPECT_EQ(chunkPayload(0x01020304, data),
              (Bytes{0x04, 0x03, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC}));
    // An odd-length FW__END message gets the pad byte: 18 + 8 + 1 = 27, padded to 28, plus 2.
    const Bytes one = sealedMessage(IfTags::FwEnd, chunkPayload(21120, Bytes{0x42}));
    EXPECT_EQ(one.size(), 30u);
    EXPECT_EQ(one[27], 0x00);
    // checkIfMessage accepts the padded message under the same tag.
    EXPECT_TRUE(checkIfMessage(one, IfTags::FwEnd));
}

TEST(FirmwareCodec, SummaryAndSerialFrames) {
    const Bytes image = text("123456789");
    // CRC-32 check value 0x89A1897F, then the size 9, both little-endian.
    EXPECT_EQ(firmwareSummaryPayload(image), (Bytes{0x7F, 0x89, 0xA1, 0x89, 9, 0, 0, 0}));
    const Bytes summary = crcTrailedMessage(IfTags::FwCrc, firmwareSummaryPayload(image));
    // 18-byte tag + 8-byte payload + 4-byte CRC trailer = 30, and its hex frame is 2 x 30 + 4 =
    // 64.
    EXPECT_EQ(summary.size(), 30u);
    EXPECT_EQ(hexFrame(summary).size(), 64u);

    // A full serial block frame: 2 x (15840 + 30) + 4.
    const Bytes block(kSerialFirmwareBlock, 0x11);
    EXPECT_EQ(hexFrame(crcTrailedMessage(IfTags::FwData, chunkPayload(0, block))).size(), 31744u);

    // The stop request: tag, last block length + 8 zero bytes, CRC, framed.
    const Bytes stop = stopRequestFrame(4);
    EXPECT_EQ(stop.size(), 2 * (18 + 12 + 4) + 4u);
    // The hex text of the tag starts after the frame's first 3 bytes.
    EXPECT_EQ(std::string(stop.begin() + 3, stop.begin() + 3 + 36),
              "5f5f5b495f465d5f5f5b46575f585245515d");
}

TEST(FirmwareCodec, SerialRepliesAreReadAtByteThree) {
    Bytes reply{0x1F, 0x57, 0x4D};
    const Bytes tag = text("__[I_F]__[IF__SUC]");
    reply.insert(reply.end(), tag.begin(), tag.end());
    // The reply matches with its 3 leading bytes before the tag, whatever those bytes are.
    EXPECT_TRUE(serialReplyIs(reply, IfTags::IfSuc));
    EXPECT_FALSE(serialReplyIs(reply, IfTags::FwXrsp));
    // A reply one byte short of the full tag does not match.
    EXPECT_FALSE(serialReplyIs(Bytes(reply.begin(), reply.end() - 1), IfTags::IfSuc));
    EXPECT_TRUE(serialReplyIsStart(Bytes{0, 0, 0, 'S', 'T', 'R', 'T'}));
    EXPECT_FALSE(serialReplyIsStart(Bytes{0, 0, 0, 'S', 'T', 'R'}));
    // STRT must start exactly at byte 3; a shorter reply or one shifted a byte earlier is refused.
    EXPECT_FALSE(serialReplyIsStart(Bytes{0, 0, 'S', 'T', 'R', 'T', 0}));
}

TEST(FirmwareCodec, NameCheckLooksAtTheFirstSixCharactersOnly) {
    EXPECT_TRUE(firmwareNameAccepted("WLAN_M"));
    EXPECT_TRUE(firmwareNameAccepted("WLAN_Module_2.31.txt"));
    EXPECT_FALSE(firmwareNameAccepted("wlan_m.bin"));
    EXPECT_FALSE(firmwareNameAccepted("WLAN_"));
    // The prefix must be uppercase, complete and at the very start; anything after the six
    // characters is ignored, including the extension.
    EXPECT_FALSE(firmwareNameAccepted("xWLAN_M.bin"));
}

TEST(CertificateCodec, ContentChecks) {
    struct Case {
        std::string content;
        CertificateFileCheck expected;
    };
    const std::string pem = "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n";
    const Case cases[] = {
        {pem, CertificateFileCheck::Selected},
        {"-----BEGINCERTIFICATE-----\n-----END", CertificateFileCheck::Invalid},
        {"-----BEGIN CERTIFICATE-----\nno end marker", CertificateFileCheck::Invalid},
        {" -----BEGIN X\n-----END", CertificateFileCheck::Invalid},
        {"", CertificateFileCheck::Invalid},
        {"-----BEGIN " + std::string(3071 - 19, 'A') + "-----END", CertificateFileCheck::Selected},
        {"-----BEGIN " + std::string(3072 - 19, 'A') + "-----END", CertificateFileCheck::TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkCertificateBytes(text(c.content)), c.expected) << c.content.size();
}

TEST(CertificateCodec, ChunkSizesTagsAndStartCodes) {
    // Sizes of 500 or more give 500-byte chunks; below 500 the size is halved rounding down, so
    // 499 gives 249 and 401 gives 200.
    EXPECT_EQ(certificateChunkSize(1300), 500u);
    EXPECT_EQ(certificateChunkSize(500), 500u);
    EXPECT_EQ(certificateChunkSize(499), 249u);
    EXPECT_EQ(certificateChunkSize(401), 200u);
    EXPECT_EQ(certificateTag(CertificateKind::Ca), IfTags::CaCert);
    EXPECT_EQ(certificateTag(CertificateKind::ClientKey), IfTags::CkCert);
    EXPECT_EQ(certificateTag(CertificateKind::ClientPem), IfTags::CpCert);
    EXPECT_EQ(certificateStartCode(CertificateKind::Ca), 0x81);
    EXPECT_EQ(certificateStartCode(CertificateKind::ClientPem), 0x83);
}

TEST(AgingCodec, RequestsOfEachMode) {
    // Data size 1: TX is S bytes before framing; RX is the 28-byte field request; both carries
    // the field and S - 28 fill bytes.
    const Bytes tx = agingRequest(AgingMode::Tx, 1024);
    // 1024 bytes plus a 2-byte checksum.
    EXPECT_EQ(tx.size(), 1026u);
    EXPECT_TRUE(checkIfMessage(tx, IfTags::AtxReq));
    // The fill starts right after the 18-byte tag.
    EXPECT_EQ(tx[18], 0xFF);

    const Bytes rx = agingRequest(AgingMode::Rx, 1024);
    // The 28-byte field request plus the 2-byte checksum.
    EXPECT_EQ(rx.size(), 30u);
    // The size as decimal text, zero-filled to 10 bytes, after the tag.
    EXPECT_EQ(Bytes(rx.begin() + 18, rx.begin() + 28),
              (Bytes{'1', '0', '2', '4', 0, 0, 0, 0, 0, 0}));

    const Bytes both = agingRequest(AgingMode::Both, 1024);
    EXPECT_EQ(both.size(), 1026u);
    EXPECT_TRUE(checkIfMessage(both, IfTags::AtrxReq));
    // The field ends at byte 27, and the 0xFF fill runs from 28 through 1023.
    EXPECT_EQ(both[27], 0);
    EXPECT_EQ(both[28], 0xFF);
    EXPECT_EQ(both[1023], 0xFF);
    // No mode gives no request at all.
    EXPECT_TRUE(agingRequest(AgingMode::None, 1024).empty());
}

TEST(AgingCodec, TimeTexts) {
    // Days take two digits followed by "dd:"; hours, minutes and seconds take two digits each.
    EXPECT_EQ(formatRunningTime(0), "00dd: 00:00:00");
    EXPECT_EQ(formatRunningTime(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "02dd: 03:04:05");
    // Row times have no zero padding in month, day or time fields.
    EXPECT_EQ(formatRowTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "2026/1/2 3:4:5");
    EXPECT_EQ(agingStatusText(AgingStatus::ApDisconnection), "AP Disconnection");
    EXPECT_EQ(agingModeText(AgingMode::Both), "TXRX");
}
