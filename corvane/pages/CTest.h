// The Aging Test page: requests of a chosen size sent over and over on a connection of its own to
// the module's aging port, each one a row of the list, with four counters and the running time
// below. The test runs on a worker until "Stop", a request count or a time limit ends it.
#pragma once

#include "corvane/maintenance/AgingTest.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"
#include "dialog/Job.h"

#include <QString>
#include <functional>
#include <memory>

class QTreeWidget;

namespace corvane {

class AgingChart;

class CTest : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 152;
    enum Id : int {
        IdList = 1036,
        IdDataSize = 1022,
        IdTx = 1039,
        IdRx = 1238,
        IdStart = 1232,
        IdStop = 1028,
        IdReset = 1027,
        IdSave = 2,
        IdPrintTest = 1024,
        IdAutoSave = 1029,
        IdSuccess = 1025,
        IdChecksumError = 1026,
        IdReceiveError = 1030,
        IdApDisconnected = 1031,
        IdRunningTime = 1032,
        // Where a run ends by itself: after this many requests or seconds (0: only "Stop").
        IdCount = 1244,
        IdSeconds = 1245,
        // Opens the chart of the round trips, which follows the run.
        IdChart = 1300,
    };
    // The worker's refresh of the counters and the running time, and its end.
    static constexpr int kRefreshMessage = 0x0400 + 1;
    static constexpr int kFinishedMessage = 0x0400 + 2;

    CTest(const HubServices& services, QWidget* parent = nullptr);
    ~CTest() override;

    QTreeWidget* list() const;
    // The chart window, made at the first use with every row the engine holds; from then on it
    // takes each row as it finishes, shown or not, until "Reset" clears it.
    AgingChart& chart();
    bool running() const { return job_.isRunning(); }
    int dataSize() const { return dataSize_; }

    // The per-user data folder: "AgingData.txt" grows there and "SAVE" starts there.
    static QString dataFolder();
    // Shorter pauses and time-outs for tests.
    void setTimings(const AgingTimings& timings);

    // "SAVE"'s file choice; the real chooser unless a test puts its own here. Empty: cancelled.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseSaveFile =
        askSaveFileName;
    static QString askSaveFileName(QWidget* parent, const QString& suggested);

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onStartAging();
    void onStopAging();
    void onResetAging();
    void saveAgingList();
    void onChart();
    void onDataSizeChanged();
    void onRefresh(qintptr, qintptr);
    void onFinished(qintptr, qintptr);
    // A row the worker added or finished, carried to this thread.
    void applyRow(const AgingUpdate& update);
    enum class ButtonState { Opened, Started, Ended };
    void setButtons(ButtonState state);
    int numberIn(int id) const;
    // The engine, made at the first run: it holds descriptors of its own, which a page that is
    // never used should not.
    AgingTest& engine();

    NoticeService& notices_;
    ModuleSession& session_;
    int dataSize_ = 0;
    bool saveBefore_ = false;
    AgingTimings timings_;
    // The engine before the job: the job, destroyed first, stops and joins the worker while the
    // engine is still there.
    std::unique_ptr<AgingTest> test_;
    std::unique_ptr<AgingChart> chart_;
    dlg::DialogJob<AgingOutcome> job_{*this, 0, kFinishedMessage};
};

} // namespace corvane
