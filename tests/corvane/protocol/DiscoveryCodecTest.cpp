#include "corvane/protocol/Discovery.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <gtest/gtest.h>
#include <vector>

using namespace corvane;
using modulesim::Bytes;

namespace {

PrinterRecord printer(std::uint8_t macLast, std::uint32_t ip) {
    PrinterRecord r;
    r.macAddress = {0x00, 0x1B, 0x2C, 0x00, 0x00, macLast};
    r.ipAddress = ip;
    r.versionMajor = 1;
    r.versionMinor = 5;
    return r;
}

Bytes regRsp(const PrinterRecord& r) {
    return modulesim::sealMessage(IfTags::RegRsp, encodePrinterRecord(r));
}

// Fills the table as a search would, one datagram per slot.
std::vector<int> feed(DiscoveryTable& table, const std::vector<Bytes>& datagrams) {
    std::vector<int> results;
    std::size_t slot = 0;
    for (const Bytes& d : datagrams)
        results.push_back(classifyDiscoveryReply(d, slot++, table));
    return results;
}

} // namespace

TEST(PrinterRecordCodec, FieldsAndTheirListTexts) {
    const Bytes bytes{0x00, 0x1B, 0x2C, 0xAB, 0xCD, 0xEF, // MAC
                      192,  168,  0,    77,               // IP
                      255,  255,  255,  0,                // mask
                      192,  168,  0,    1,                // gateway
                      0x23, 0x8c,                         // port 9100
                      0x00,                               // baud rate flag
                      0x05, 0x01,                         // minor 5, major 1
                      0x01,                               // DHCP off
                      0x0e, 0x10,                         // 3600 s
                      0x01,                               // HTTPS on
                      0x00, 0x00};
    const PrinterRecord r = decodePrinterRecord(bytes);
    PrinterRecordBytes expected{};
    std::copy(bytes.begin(), bytes.end(), expected.begin());
    EXPECT_EQ(encodePrinterRecord(r), expected);

    const PrinterRow row = makePrinterRow(1, r);
    EXPECT_EQ(row.no, "1");
    EXPECT_EQ(row.macAddress, "001B2CABCDEF");
    EXPECT_EQ(row.ipAddress, "192.168.0.77");
    EXPECT_EQ(row.subnetMask, "255.255.255.0");
    EXPECT_EQ(row.gateway, "192.168.0.1");
    EXPECT_EQ(row.port, "9100");
    EXPECT_EQ(row.baudrate, "115200");
    EXPECT_EQ(row.version, "Ver 1.5");
    EXPECT_EQ(row.dhcp, "Disable");
    EXPECT_EQ(row.inactivityTime, "3600");
    EXPECT_EQ(row.https, "Enable");

    PrinterRecord other = r;
    other.baudRateFlag = 7;
    other.dhcpDisabled = 2;
    other.httpsState = 0;
    const PrinterRow otherRow = makePrinterRow(2, other);
    EXPECT_EQ(otherRow.baudrate, "-");
    EXPECT_EQ(otherRow.dhcp, "Enable");
    EXPECT_EQ(otherRow.https, "Disable");

    // A short range reads as zeros beyond its end.
    EXPECT_EQ(decodePrinterRecord(ByteSpan(bytes.data(), 6)).ipAddress, 0u);
}

TEST(PrinterRecordCodec, PrtSetMessageIsFiftyBytes) {
    const auto request = buildPrtSetRequest(printer(9, 0x7F000009));
    ASSERT_EQ(request.size(), 47u);
    EXPECT_TRUE(IfTags::PrtSet.matches(request));
    std::array<std::uint8_t, kIfBufferSize> out{};
    const int length = buildIfMessage(out, request);
    ASSERT_EQ(length, 50);
    EXPECT_EQ(out[47], 0); // pad
    EXPECT_TRUE(checkIfMessage(ByteSpan(out.data(), 50), IfTags::PrtSet));
    EXPECT_EQ(out[18 + 27], 0); // reserved bytes go out as zero
    EXPECT_EQ(out[18 + 28], 0);
}

TEST(DiscoveryClassify, DatagramKinds) {
    DiscoveryTable table;
    Bytes damaged = regRsp(printer(1, 1));
    damaged[20] ^= 0x01;
    Bytes shortReg = modulesim::sealMessage(IfTags::RegRsp, Bytes(10, 0x11));
    struct Case {
        const char* name;
        Bytes datagram;
        int result;
        bool slotFilled;
    };
    const Case cases[] = {
        {"REG_RSP", regRsp(printer(1, 1)), 1, true},
        {"TIMEOUT", modulesim::sealMessage(IfTags::Timeout), 2, false},
        {"damaged", damaged, 0, false},
        {"empty", {}, 0, false},
        {"other tag", modulesim::sealMessage(IfTags::SetRsp, encodePrinterRecord(printer(1, 1))), 1,
         false},
        {"short REG_RSP", shortReg, 1, false},
    };
    for (const Case& c : cases) {
        table.clear();
        EXPECT_EQ(classifyDiscoveryReply(c.datagram, 3, table), c.result) << c.name;
        EXPECT_EQ(!table.records[3].isEmpty(), c.slotFilled) << c.name;
    }
    // A slot number beyond the table is never written.
    EXPECT_EQ(classifyDiscoveryReply(regRsp(printer(1, 1)), kDiscoverySlots, table), 1);
}

TEST(DiscoveryRows, DuplicatesEmptySlotsAndTheCap) {
    DiscoveryTable table;
    // Same MAC and IP twice: one row. Same MAC, another IP: a row of its own.
    feed(table, {regRsp(printer(1, 10)), regRsp(printer(2, 20)), regRsp(printer(1, 10)),
                 regRsp(printer(1, 11))});
    std::vector<PrinterRow> rows = printerRows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].no, "3");
    EXPECT_EQ(rows[2].ipAddress, "0.0.0.11");

    // A TIMEOUT leaves an empty slot, so a later printer is taken but not listed; so does a
    // record whose version bytes are both zero.
    table.clear();
    PrinterRecord versionless = printer(5, 50);
    versionless.versionMajor = versionless.versionMinor = 0;
    const std::vector<int> results =
        feed(table, {regRsp(printer(1, 10)), modulesim::sealMessage(IfTags::Timeout),
                     regRsp(printer(2, 20))});
    EXPECT_EQ(results, (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(table.records[2].isEmpty());
    EXPECT_EQ(printerRows(table).size(), 1u);
    table.clear();
    feed(table, {regRsp(versionless), regRsp(printer(2, 20))});
    EXPECT_TRUE(printerRows(table).empty());

    // 102 distinct printers list as 101 rows; 500 slots of them still 101.
    table.clear();
    std::vector<Bytes> many;
    for (std::uint32_t i = 0; i < 500; ++i)
        many.push_back(regRsp(printer(static_cast<std::uint8_t>(i), i)));
    feed(table, std::vector<Bytes>(many.begin(), many.begin() + 102));
    rows = printerRows(table);
    ASSERT_EQ(rows.size(), kMaxPrinterRows);
    EXPECT_EQ(rows.back().ipAddress, "0.0.0.100");
    table.clear();
    feed(table, many);
    EXPECT_EQ(printerRows(table).size(), kMaxPrinterRows);
    // Without the list's cap every distinct printer of the 500 slots is a row, still numbered
    // in order and still without duplicates.
    rows = printerRows(table, kDiscoverySlots);
    ASSERT_EQ(rows.size(), kDiscoverySlots);
    EXPECT_EQ(rows.back().no, "500");
    EXPECT_EQ(rows.back().ipAddress, "0.0.1.243");
    table.clear();
    feed(table, {regRsp(printer(1, 10)), regRsp(printer(1, 10)), regRsp(printer(2, 20))});
    EXPECT_EQ(printerRows(table, kDiscoverySlots).size(), 2u);
}
