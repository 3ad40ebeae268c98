// The aging test as a picture: the round trip of every successful request over its number, each
// failure marked by kind in a lane of its own along the top (a failure's time is mostly the
// wait for a reply that never came, which would squash the successes), and beside it the median,
// 95th percentile and maximum of the successes. It follows a running test a row at a time and saves
// itself as a PNG picture or the requests as CSV.
#pragma once

#include "corvane/maintenance/AgingFigures.h"
#include "corvane/maintenance/AgingTest.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QString>
#include <functional>
#include <vector>

class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace corvane {

class AgingChart : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 171;
    enum Id : int {
        IdChart = 1301,
        IdMedian = 1302,
        IdPercentile = 1303,
        IdMaximum = 1304,
        IdSuccess = 1305,
        IdChecksumError = 1306,
        IdReceiveError = 1307,
        IdApDisconnection = 1308,
        IdSavePng = 1309,
        IdSaveCsv = 1310,
        IdClose = 2,
    };
    // The figures beside the chart are brought up to date at most this often while rows pour in.
    static constexpr int kFiguresTimer = 1;
    static constexpr int kFiguresPeriodMs = 200;

    explicit AgingChart(NoticeService& notices);
    ~AgingChart() override;

    // A finished row of the run, in the order the engine numbers them: added as a point. A row
    // still pending, or one already here (its number not past the last), changes nothing.
    void addRow(const AgingRow& row);
    // Everything the engine holds, as when the window opens mid-run.
    void setRows(const std::vector<AgingRow>& rows);
    void clear();

    const std::vector<AgingRow>& rows() const { return rows_; }
    // Of the rows shown; the fields beside the chart show these once the timer has run.
    AgingFigures figures() const { return agingFigures(rows_); }
    QChartView* chartView() const { return view_; }

    // The picture of the chart, as PNG, and the requests as CSV, through the one file writer.
    bool savePng(const QString& path) const;
    bool saveCsv(const QString& path) const;

    // The save dialogs' file choice; the real chooser unless a test puts its own here.
    // Empty: cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter,
                          const QString& suggested)>
        chooseSaveFile = askSaveFileName;
    static QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& suggested);

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onSavePng();
    void onSaveCsv();
    void onClose();
    void showFigures();
    QString suggestedPath(const QString& name) const;

    NoticeService& notices_;
    std::vector<AgingRow> rows_;
    QChartView* view_ = nullptr;
    QLineSeries* successes_ = nullptr;
    QScatterSeries* checksumErrors_ = nullptr;
    QScatterSeries* receiveErrors_ = nullptr;
    QScatterSeries* apDisconnections_ = nullptr;
    QValueAxis* requestAxis_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* laneAxis_ = nullptr; // the failures' lanes along the top, 0 to 1, not shown
    double highest_ = 0;             // the longest success drawn, for the time axis
};

} // namespace corvane
