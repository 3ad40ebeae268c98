#include "corvane/maintenance/CertificateTransfer.h"

#include "dialog/io/UserFile.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <chrono>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

CertificateFileCheck loadCertificateFile(const std::string& path, Bytes& certificate) {
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxCertificateSize);
    if (file.status.error == dialog::io::FileError::TooLarge)
        return CertificateFileCheck::TooLarge;
    if (!file)
        return CertificateFileCheck::Unreadable;
    Bytes content(file.bytes.begin(), file.bytes.end());
    const CertificateFileCheck check = checkCertificateBytes(content);
    if (check == CertificateFileCheck::Selected)
        certificate = std::move(content);
    return check;
}

// ---- Upload ----

void CertificateUpload::abort() {
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

void CertificateUpload::report(std::size_t offset) {
    if (progress_ && !certificate_.empty())
        progress_(static_cast<int>(offset * 100 / certificate_.size()));
}

UploadOutcome CertificateUpload::runTcp(TcpLink& link) {
    tcp_.store(&link);
    UploadOutcome outcome = UploadOutcome::NotConnected;
    if (!control_.aborted() && link.connectModule())
        outcome = uploadTcp(link) ? UploadOutcome::Completed : UploadOutcome::Failed;
    tcp_.store(nullptr);
    link.closeModule();
    return outcome;
}

bool CertificateUpload::uploadTcp(TcpLink& link) {
    const std::size_t size = certificate_.size();
    const std::size_t chunk = certificateChunkSize(size);
    std::size_t offset = 0;
    int retries = kTcpCertificateRetries;
    std::array<std::uint8_t, kIfBufferSize> reply{};
    while (offset != size) {
        if (control_.aborted())
            return false;
        const std::size_t remaining = size - offset;
        const bool last = remaining <= chunk;
        const std::size_t length = last ? remaining : chunk;
        const Bytes message =
            sealedMessage(last ? IfTags::CertEnd : certificateTag(kind_),
                          chunkPayload(static_cast<std::uint32_t>(offset),
                                       ByteSpan(certificate_.data() + offset, length)));
        if (message.empty())
            return false;
        // A send that fails shows as no reply just below.
        static_cast<void>(link.sendModule(message));
        const int received = link.receiveModule(reply);
        if (received <= 0)
            return false;
        const ByteSpan answer(reply.data(), static_cast<std::size_t>(received));
        if (!ifChecksumOk(answer))
            return false;
        if (!IfTags::IfSuc.matches(answer)) {
            if (retries <= 0)
                return false;
            --retries;
            continue;
        }
        offset += length;
        report(offset);
        if (!control_.pause(timings_.chunkPauseMs))
            return false;
        retries = kTcpCertificateRetries;
    }
    return true;
}

UploadOutcome CertificateUpload::runOn(ModuleLink& link, const LinkTarget& target,
                                       LinkOpening* opening) {
    UploadOutcome outcome = UploadOutcome::PortOpenFailed;
    const LinkOpening opened = runOnModuleLink(link, target, [&](ModuleLink& l) {
        if (l.mode() == LinkMode::Tcp)
            outcome = runTcp(l.tcp());
        else if (!control_.aborted())
            outcome = uploadSerial(l.serial()) ? UploadOutcome::Completed : UploadOutcome::Failed;
    });
    if (opening)
        *opening = opened;
    return outcome;
}

bool CertificateUpload::uploadSerial(SerialLink& link) {
    const std::size_t size = certificate_.size();
    const std::size_t chunk = certificateChunkSize(size);
    std::size_t offset = 0;
    int retries = kSerialCertificateRetries;
    bool startPhase = true;
    const auto startDeadline = Clock::now() + std::chrono::milliseconds(timings_.startPhaseMs);
    const auto startCommand = controlCommand(certificateStartCode(kind_));
    std::array<std::uint8_t, kSerialReadSize> reply{};

    while (size - offset > 0) {
        if (control_.aborted())
            return false;
        const std::size_t remaining = size - offset;
        Bytes request;
        std::size_t length = 0;
        // The start code always goes first, also for a certificate that fits one chunk (500
        // bytes), whose CERTEND could never be answered with "STRT".
        if (startPhase) {
            if (Clock::now() >= startDeadline)
                return false;
            request.assign(startCommand.begin(), startCommand.end());
            length = 4;
        } else {
            const bool last = remaining <= chunk;
            length = last ? remaining : chunk;
            request = hexFrame(
                crcTrailedMessage(last ? IfTags::CertEnd : IfTags::FwCert,
                                  chunkPayload(static_cast<std::uint32_t>(offset),
                                               ByteSpan(certificate_.data() + offset, length))));
        }
        const auto deadline = Clock::now() + std::chrono::milliseconds(timings_.watchdogMs);
        if (link.serialWrite(request) == 0)
            return false;
        const std::size_t count = readSerialReply(link, control_, deadline, reply);
        if (count == 0)
            return false;
        const ByteSpan answer(reply.data(), count);
        if (startPhase) {
            if (!serialReplyIsStart(answer))
                continue;
            startPhase = false; // the answer itself costs one try below
        }
        if (!serialReplyIs(answer, IfTags::IfSuc)) {
            if (retries <= 0)
                return false;
            --retries;
            continue;
        }
        offset += length;
        report(offset);
        retries = kSerialCertificateRetries;
        if (!control_.pause(timings_.chunkPauseMs))
            return false;
    }
    return true;
}

// ---- Download ----

void CertificateDownload::abort() {
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

DownloadOutcome CertificateDownload::run(TcpLink& link, const QString& targetPath) {
    received_.store(0);
    // Written beside the target and renamed over it only once the whole bundle is here: a failed
    // download leaves an earlier file as it was.
    // A bundle carries the client's private key: readable by the owner only.
    dialog::io::ReplacingFile file;
    if (!file.open(QFile::encodeName(targetPath).toStdString(), dialog::io::FileAccess::OwnerOnly))
        return DownloadOutcome::CannotOpen;
    tcp_.store(&link);
    const auto finish = [&](DownloadOutcome outcome) {
        tcp_.store(nullptr);
        link.closeModule();
        if (outcome != DownloadOutcome::Completed)
            file.discard();
        return outcome;
    };
    if (control_.aborted() || !link.connectModule())
        return finish(DownloadOutcome::NotConnected);

    Bytes data;
    data.reserve(kBundleBufferSize);
    std::array<std::uint8_t, kBundleReceiveSize + 1> reply{};
    const Bytes request = sealedMessage(IfTags::DlCert, {});
    if (request.empty())
        return finish(DownloadOutcome::CannotBuild);
    for (;;) {
        if (control_.aborted())
            return finish(DownloadOutcome::NoReply);
        if (link.sendModule(request) <= 0)
            return finish(DownloadOutcome::SendFailed);
        const int received = link.receiveModule(reply);
        if (received <= 0)
            return finish(DownloadOutcome::NoReply);
        const ByteSpan answer(reply.data(), static_cast<std::size_t>(received));
        if (!ifChecksumOk(answer))
            return finish(DownloadOutcome::NoReply);
        if (IfTags::IfSuc.matches(answer))
            break;
        // A data message: everything but its checksum.
        if (answer.size() < 2)
            return finish(DownloadOutcome::NoReply);
        const std::size_t take = answer.size() - 2;
        if (data.size() + take > kBundleBufferSize)
            return finish(DownloadOutcome::TooLarge);
        data.insert(data.end(), answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(take));
        received_.store(data.size());
    }
    // The collected data without its last byte.
    const std::size_t keep = data.empty() ? 0 : data.size() - 1;
    if (keep > 0 && !file.write(std::string_view(reinterpret_cast<const char*>(data.data()), keep)))
        return finish(DownloadOutcome::CannotWrite);
    tcp_.store(nullptr);
    link.closeModule();
    if (!file.commit())
        return DownloadOutcome::CannotWrite;
    return DownloadOutcome::Completed;
}

} // namespace corvane
