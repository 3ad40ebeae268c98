/*
 * Builds a chart window over aging-test rows: createControls lays out one line series for
 * successes, three scatter series for failure kinds, read-only figure fields and three buttons.
 * addRow is the only path from a row to a point: it keeps rows_ in rising number order, widens an
 * axis only when a point falls outside it, and arms a timer. That timer's handler, showFigures,
 * recomputes the figures from rows_ and stops the timer again. setRows and clear rebuild from
 * nothing, and the save handlers write the grabbed picture, or the CSV of rows_, through the
 * shared file writer.
 */
#include "corvane/pages/AgingChart.h"

#include "corvane/pages/CTest.h"
#include "corvane/pages/FileChooser.h"
#include "corvane/texts/Texts.h"
#include "dialog/io/UserFile.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

namespace corvane {

namespace {

// Id shared by labels and group boxes that are never looked up again by id.
constexpr int kStatic = -1;
// The request axis grows by a fifth at a time, so that a long run does not lay the chart out
// anew for every request.
constexpr double kAxisGrowth = 1.2;
// Starting extent of the axes, which clear() restores: requests 0 to 10, round trip 0 to 10 ms.
constexpr int kInitialRequests = 10;
constexpr double kInitialMs = 10;

// Ticks at 1, 2 or 5 times a power of ten, about five over the axis, not at fifths of its length.
void tickRequests(QValueAxis& axis) {
    // The span over five, at least 1, so that log10 stays finite and a step is never under one
    // request. For an axis from 0 to 10, rough is 2 and power is 1.
    const double rough = std::max(1.0, (axis.max() - axis.min()) / 5);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // The step climbs through 1, 2, 5 and 10 times power and stops at the first that reaches
    // rough. Rough 2 gives step 2 (ticks 0, 2 … 10); an axis from 0 to 37 gives rough 7.4 and step
    // 10.
    for (double factor : {2.0, 5.0, 10.0})
        if (step < rough)
            step = power * factor;
    // With the anchor at 0, ticks stay on multiples of the step even when the axis starts at the
    // first row's number rather than at 0.
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
}

QScatterSeries* failureSeries(Text name, QScatterSeries::MarkerShape shape, const QColor& colour) {
    auto* series = new QScatterSeries;
    series->setName(text(name));
    series->setMarkerShape(shape);
    series->setMarkerSize(10);
    series->setColor(colour);
    series->setBorderColor(colour.darker(140));
    return series;
}

} // namespace

// The controls exist before the message table is wired, and showFigures then fills the fields with
// the figures of an empty run.
AgingChart::AgingChart(NoticeService& notices)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), notices_(notices) {
    setWindowTitle(text(Text::AgingChartTitle));
    setAccessibleName(text(Text::AgingChartTitle));
    // Closing the chart is no answer to anything: the close table's rows are for the windows
    // that hold the rest of the program.
    setClosedByItself(true);
    setClientSize(760, 440);
    createControls();
    wireMessageTable();
    showFigures();
}

AgingChart::~AgingChart() = default;

void AgingChart::createControls() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);

    successes_ = new QLineSeries;
    successes_->setName(text(Text::AgingChartSuccess));
    successes_->setPen(QPen(QColor(0x1f, 0x6f, 0xb4), 1.5));
    // Distinct in shape as well as colour, so that the kinds tell apart on a grey print too.
    checksumErrors_ = failureSeries(Text::AgingChartChecksumError,
                                    QScatterSeries::MarkerShapeRectangle, QColor(0xd6, 0x27, 0x28));
    receiveErrors_ = failureSeries(Text::AgingChartReceiveError, QScatterSeries::MarkerShapeCircle,
                                   QColor(0xff, 0x8c, 0x00));
    apDisconnections_ =
        failureSeries(Text::AgingChartApDisconnection, QScatterSeries::MarkerShapeTriangle,
                      QColor(0x7b, 0x2f, 0xa8));

    requestAxis_ = new QValueAxis;
    requestAxis_->setTitleText(text(Text::AgingChartRequest));
    requestAxis_->setLabelFormat(QStringLiteral("%d"));
    requestAxis_->setTickType(QValueAxis::TicksDynamic);
    timeAxis_ = new QValueAxis;
    timeAxis_->setTitleText(text(Text::AgingChartRoundTrip));
    timeAxis_->setLabelFormat(QStringLiteral("%g"));
    laneAxis_ = new QValueAxis;
    laneAxis_->setRange(0, 1);
    laneAxis_->setVisible(false);
    chart->addAxis(requestAxis_, Qt::AlignBottom);
    chart->addAxis(timeAxis_, Qt::AlignLeft);
    chart->addAxis(laneAxis_, Qt::AlignRight);
    // Every series shares the request axis. Only successes use the time axis; failures use the
    // hidden lane axis, fixed at 0 to 1, so their lane heights stay put however the time axis
    // grows.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{successes_, checksumErrors_,
                                                               receiveErrors_, apDisconnections_}) {
        chart->addSeries(series);
        series->attachAxis(requestAxis_);
        series->attachAxis(series == successes_ ? timeAxis_ : laneAxis_);
    }

    view_ = addControl<QChartView>(IdChart, {}, {8, 8, 560, 424}, text(Text::AgingChartTitle));
    // The view made a chart of its own; taking ours releases that one without deleting it.
    std::unique_ptr<QChart> madeByView(view_->chart());
    view_->setChart(chart);
    view_->setRenderHint(QPainter::Antialiasing);

    struct Field {
        int id;
        Text label;
    };
    // A field is named by the label made before it.
    const auto fields = [&](Text title, std::initializer_list<Field> list, int top) {
        // A box is 26 pixels plus 28 per field, and the return adds an 8-pixel gap. Three
        // round-trip fields from top 10 give height 110, so the requests box starts at 128 and,
        // with four fields, ends at 266.
        const int height = 26 + static_cast<int>(list.size()) * 28;
        addControl<QGroupBox>(kStatic, text(title), {576, top, 180, height});
        int y = top + 22;
        for (const Field& f : list) {
            addControl<QLabel>(kStatic, text(f.label), {584, y, 108, 24});
            auto* edit = addControl<QLineEdit>(f.id, {}, {694, y, 56, 24}, text(f.label));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setReadOnly(true);
            y += 28;
        }
        return top + height + 8;
    };
    int y = fields(Text::AgingChartRoundTrip,
                   {{IdMedian, Text::AgingChartMedian},
                    {IdPercentile, Text::AgingChartPercentile},
                    {IdMaximum, Text::AgingChartMaximum}},
                   10);
    y = fields(Text::AgingChartRequests,
               {{IdSuccess, Text::AgingChartSuccess},
                {IdChecksumError, Text::AgingChartChecksumError},
                {IdReceiveError, Text::AgingChartReceiveError},
                {IdApDisconnection, Text::AgingChartApDisconnection}},
               y);

    addControl<QPushButton>(IdSavePng, text(Text::AgingChartSavePng), {576, 334, 180, 28});
    addControl<QPushButton>(IdSaveCsv, text(Text::AgingChartSaveCsv), {576, 368, 180, 28});
    addControl<QPushButton>(IdClose, text(Text::AgingChartClose), {576, 402, 180, 28});

    requestAxis_->setRange(0, kInitialRequests);
    tickRequests(*requestAxis_);
    timeAxis_->setRange(0, kInitialMs);
}

MessageTable AgingChart::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdSavePng, Notify::Clicked, &AgingChart::onSavePng),
        onControl(IdSaveCsv, Notify::Clicked, &AgingChart::onSaveCsv),
        onControl(IdClose, Notify::Clicked, &AgingChart::onClose),
        onTimer(kFiguresTimer, &AgingChart::showFigures),
    };
    return table;
}

void AgingChart::addRow(const AgingRow& row) {
    // Example: with rows 1 to 7 kept, a row numbered 5 or 7 is ignored and a row numbered 8 is
    // kept.
    if (row.status == AgingStatus::Pending || (!rows_.empty() && row.number <= rows_.back().number))
        return;
    // Stop rows and rows with a negative round trip are kept as well, so they reach the CSV and
    // agingFigures, but they get no point.
    rows_.push_back(row);

    // Failures sit in their lanes along the top, above the highest success (see the time axis).
    QXYSeries* series = nullptr;
    double y = row.roundTripMs;
    switch (row.status) {
    case AgingStatus::Success:
        series = successes_;
        break;
    case AgingStatus::ChecksumError:
        series = checksumErrors_;
        y = 0.96;
        break;
    case AgingStatus::ReceiveError:
        series = receiveErrors_;
        y = 0.92;
        break;
    case AgingStatus::ApDisconnection:
        series = apDisconnections_;
        y = 0.88;
        break;
    case AgingStatus::Pending:
    case AgingStatus::Stop:
        break;
    }
    if (series && row.roundTripMs >= 0) {
        // Only the new point is drawn in; the axes move only when it lies beyond them.
        series->append(row.number, y);
        // The first drawn row moves the minimum to its own number. The maximum only grows, to
        // ceil((number + 1) × 1.2). A first row numbered 1 keeps the maximum at 10, since
        // ceil(2.4) = 3; row 10 reaches 10 and widens it to ceil(13.2) = 14.
        if (row.number >= requestAxis_->max() || rows_.size() == 1) {
            if (rows_.size() == 1)
                requestAxis_->setMin(row.number);
            requestAxis_->setMax(
                std::max(requestAxis_->max(), std::ceil((row.number + 1) * kAxisGrowth)));
            tickRequests(*requestAxis_);
        }
        // highest_ only rises until clear(), so the time axis never shrinks. A 40 ms success asks
        // for 0 to 52 before applyNiceNumbers rounds it; a 5 ms first success keeps the 10 ms
        // floor.
        if (series == successes_ && row.roundTripMs > highest_) {
            highest_ = row.roundTripMs;
            // The top fifth stays free for the failures' lanes.
            timeAxis_->setRange(0, std::max(kInitialMs, highest_ * 1.3));
            timeAxis_->applyNiceNumbers();
        }
    }
    // The figures sort every time: they follow at the timer's pace, not every row's.
    if (!isWindowTimerActive(kFiguresTimer))
        startWindowTimer(kFiguresTimer, kFiguresPeriodMs);
}

void AgingChart::setRows(const std::vector<AgingRow>& rows) {
    // Emptying rows_ first lets addRow's number check start afresh. The closing showFigures stops
    // the timer that the added rows armed and shows the figures at once.
    clear();
    for (const AgingRow& row : rows)
        addRow(row);
    showFigures();
}

void AgingChart::clear() {
    rows_.clear();
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{successes_, checksumErrors_,
                                                               receiveErrors_, apDisconnections_})
        series->clear();
    highest_ = 0;
    requestAxis_->setRange(0, kInitialRequests);
    tickRequests(*requestAxis_);
    timeAxis_->setRange(0, kInitialMs);
    showFigures();
}

void AgingChart::showFigures() {
    stopWindowTimer(kFiguresTimer);
    const AgingFigures f = figures();
    setControlText(IdMedian, QString::fromStdString(agingMsText(f.medianMs)));
    setControlText(IdPercentile, QString::fromStdString(agingMsText(f.percentile95Ms)));
    setControlText(IdMaximum, QString::fromStdString(agingMsText(f.maximumMs)));
    setControlText(IdSuccess, QString::number(f.successes));
    setControlText(IdChecksumError, QString::number(f.checksumErrors));
    setControlText(IdReceiveError, QString::number(f.receiveErrors));
    setControlText(IdApDisconnection, QString::number(f.apDisconnections));
}

bool AgingChart::savePng(const QString& path) const {
    // The view is grabbed and encoded to PNG in memory, so that the picture goes through
    // writeUserFile as the CSV does. Returns false when encoding or writing fails.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!view_->grab().save(&buffer, "PNG"))
        return false;
    return static_cast<bool>(dialog::io::writeUserFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

bool AgingChart::saveCsv(const QString& path) const {
    return static_cast<bool>(
        dialog::io::writeUserFile(QFile::encodeName(path).toStdString(), agingCsv(rows_)));
}

QString AgingChart::askSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& suggested) {
    return askFileName(parent,
                       {title, filter, QStringLiteral("saveAgingChartDialog"), true, suggested});
}

QString AgingChart::suggestedPath(const QString& name) const {
    // Makes the data folder if it is absent and returns the folder joined with the file name.
    const QString folder = CTest::dataFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

void AgingChart::onSavePng() {
    // An unset chooser counts as cancelled. A cancel, which gives an empty path, shows nothing;
    // only a failed save shows a notice.
    const QString path =
        chooseSaveFile
            ? chooseSaveFile(this, text(Text::AgingChartPngTitle), text(Text::AgingChartPngFilter),
                             suggestedPath(QStringLiteral("aging-chart.png")))
            : QString();
    if (!path.isEmpty() && !savePng(path))
        notices_.showNotice(text(Text::CannotOpenFileToSave));
}

void AgingChart::onSaveCsv() {
    const QString path = chooseSaveFile ? chooseSaveFile(this, text(Text::AgingChartCsvTitle),
                                                         text(Text::AgingChartCsvFilter),
                                                         suggestedPath(QStringLiteral("aging.csv")))
                                        : QString();
    if (!path.isEmpty() && !saveCsv(path))
        notices_.showNotice(text(Text::CannotOpenFileToSave));
}

// Only hides the window: rows, series and axes stay, so showing it again continues where it left
// off.
void AgingChart::onClose() {
    hide();
}

} // namespace corvane
