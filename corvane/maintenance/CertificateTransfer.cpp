/*
 * Loads a certificate file, uploads it in chunks over TCP or serial through the shared chunk
 * engine, and downloads the certificate bundle over TCP into a file that is replaced only on
 * success. plan() builds what both links share, and each link adds its own tag, retry count and,
 * for serial, the start phase and watchdog. During a connection, whileConnected publishes the
 * TcpLink in tcp_, so abort() from another thread can wake a blocked call. The pointer is cleared
 * again before the link is closed.
 */
#include "corvane/maintenance/CertificateTransfer.h"

#include "dialog/io/UserFile.h"

#include <QFile>
#include <array>

namespace corvane {

CertificateFileCheck loadCertificateFile(const std::string& path, Bytes& certificate) {
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxCertificateSize);
    // TooLarge is tested before the general failure, so an oversized file is reported as such and
    // not as unreadable.
    if (file.status.error == dialog::io::FileError::TooLarge)
        return CertificateFileCheck::TooLarge;
    if (!file)
        return CertificateFileCheck::Unreadable;
    Bytes content(file.bytes.begin(), file.bytes.end());
    const CertificateFileCheck check = checkCertificateBytes(content);
    // `certificate` is written only when the checks give Selected; on any other result the
    // caller's buffer keeps its old content.
    if (check == CertificateFileCheck::Selected)
        certificate = std::move(content);
    return check;
}

// ---- Upload ----

void CertificateUpload::abort() {
    // The abort flag comes first, so the woken call sees it. tcp_ is null outside whileConnected,
    // and then there is nothing to wake.
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

void CertificateUpload::report(std::size_t offset) {
    // For example, offset 1536 of 2048 gives 75. The empty check keeps the division away from
    // zero.
    if (progress_ && !certificate_.empty())
        progress_(static_cast<int>(offset * 100 / certificate_.size()));
}

UploadOutcome CertificateUpload::runTcp(TcpLink& link) {
    // Stays NotConnected when the connect fails or an abort came first, because the lambda then
    // never runs.
    UploadOutcome outcome = UploadOutcome::NotConnected;
    whileConnected(link, tcp_, control_, [&] {
        outcome = uploadTcp(link) ? UploadOutcome::Completed : UploadOutcome::Failed;
    });
    return outcome;
}

ChunkPlan CertificateUpload::plan() {
    ChunkPlan plan;
    // The plan views certificate_ rather than owning it, so it is valid only while this object
    // lives. The last chunk is always tagged CertEnd.
    plan.data = certificate_;
    plan.chunkSize = certificateChunkSize(certificate_.size());
    plan.lastTag = &IfTags::CertEnd;
    plan.pauseMs = timings_.chunkPauseMs;
    plan.taken = [this](std::size_t offset) { report(offset); };
    return plan;
}

bool CertificateUpload::uploadTcp(TcpLink& link) {
    ChunkPlan tcp = plan();
    // Over TCP the chunk tag depends on the certificate kind. Replies must pass their checksum, or
    // the transfer ends at once.
    tcp.chunkTag = &certificateTag(kind_);
    tcp.retries = kTcpCertificateRetries;
    tcp.checkedReplies = true;
    return sendChunks(link, tcp, control_) == ChunkResult::Done;
}

UploadOutcome CertificateUpload::runOn(ModuleLink& link, const LinkTarget& target,
                                       LinkOpening* opening) {
    // Kept when the lambda does not run, which is how a serial port that fails to open is
    // reported.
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
    ChunkPlan serial = plan();
    serial.chunkTag = &IfTags::FwCert;
    serial.retries = kSerialCertificateRetries;
    // Over serial every non-last chunk uses FwCert, and the kind selects only the start code.
    serial.startCode = certificateStartCode(kind_);
    serial.startPhaseMs = timings_.startPhaseMs;
    serial.watchdogMs = timings_.watchdogMs;
    return sendChunks(link, serial, control_) == ChunkResult::Done;
}

// ---- Download ----

void CertificateDownload::abort() {
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

// Each pass sends the same DlCert request and takes one reply. IfSuc ends the download, and any
// other reply that checks is data.
DownloadOutcome CertificateDownload::receiveBundle(TcpLink& link, Bytes& data) {
    data.reserve(kBundleBufferSize);
    std::array<std::uint8_t, kBundleReceiveSize + 1> reply{};
    const Bytes request = sealedMessage(IfTags::DlCert, {});
    if (request.empty())
        return DownloadOutcome::CannotBuild;
    for (;;) {
        if (control_.aborted())
            return DownloadOutcome::NoReply;
        if (link.sendModule(request) <= 0)
            return DownloadOutcome::SendFailed;
        const int received = link.receiveModule(reply);
        if (received <= 0)
            return DownloadOutcome::NoReply;
        const ByteSpan answer(reply.data(), static_cast<std::size_t>(received));
        if (!ifChecksumOk(answer))
            return DownloadOutcome::NoReply;
        if (IfTags::IfSuc.matches(answer))
            return DownloadOutcome::Completed;
        // A data message: everything but its checksum.
        if (answer.size() < 2)
            return DownloadOutcome::NoReply;
        // Strips the two checksum bytes; for example, a 1026-byte reply adds 1024 bytes.
        const std::size_t take = answer.size() - 2;
        // Checked before the insert, so `data` never grows past 10240 bytes.
        if (data.size() + take > kBundleBufferSize)
            return DownloadOutcome::TooLarge;
        data.insert(data.end(), answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(take));
        // Published after every message, so progressPosition() on another thread follows the
        // download.
        received_.store(data.size());
    }
}

DownloadOutcome CertificateDownload::run(TcpLink& link, const QString& targetPath) {
    received_.store(0);
    // Written beside the target and renamed over it only once the whole bundle is here: a failed
    // download leaves an earlier file as it was.
    // A bundle carries the client's private key: readable by the owner only.
    dialog::io::ReplacingFile file;
    if (!file.open(QFile::encodeName(targetPath).toStdString(), dialog::io::FileAccess::OwnerOnly))
        return DownloadOutcome::CannotOpen;
    DownloadOutcome outcome = DownloadOutcome::NotConnected;
    Bytes data;
    whileConnected(link, tcp_, control_, [&] { outcome = receiveBundle(link, data); });
    if (outcome != DownloadOutcome::Completed)
        return outcome; // the replacing file goes with its temporary; the target stays
    // The collected data without its last byte.
    const std::size_t keep = data.empty() ? 0 : data.size() - 1;
    // An empty or one-byte bundle writes nothing yet still commits, leaving an empty file.
    if (keep > 0 && !file.write(std::string_view(reinterpret_cast<const char*>(data.data()), keep)))
        return DownloadOutcome::CannotWrite;
    // Only the commit replaces the target, and a failed commit is reported as CannotWrite.
    if (!file.commit())
        return DownloadOutcome::CannotWrite;
    return DownloadOutcome::Completed;
}

} // namespace corvane
