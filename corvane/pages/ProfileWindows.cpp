/*
 * Builds the profiles' two modal pop-ups and sizes them from their content rather than from fixed
 * rectangles. CProfileSecrets lays out its three buttons centred in one row under a word-wrapped
 * question, and a button press stores the answer and closes the dialog. CProfileCompare fills a
 * report list with one row per difference, sizes the list from its columns and row count, and
 * shows a "same" line only when there are no differences.
 */
#include "corvane/pages/ProfileWindows.h"

#include "corvane/pages/ReportList.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace corvane {

namespace {

constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 30;
constexpr int kMargin = 16;

// The width a button needs for its text, at least the usual one.
int buttonWidth(const QPushButton* button) {
    return std::max(kButtonWidth, button->sizeHint().width());
}

} // namespace

CProfileSecrets::CProfileSecrets(QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::Caption) {
    setWindowTitle(text(Text::ProfileExportTitle));
    setAccessibleName(windowTitle());
    setModal(true);
    setClosedByItself(true);
    auto* question = addControl<QLabel>(IdQuestion, text(Text::ProfileSecretsQuestion), {}, {});
    question->setWordWrap(true);
    QPushButton* buttons[] = {
        addControl<QPushButton>(IdInclude, text(Text::ProfileWithSecrets), {}),
        addControl<QPushButton>(IdLeaveOut, text(Text::ProfileWithoutSecrets), {}),
        addControl<QPushButton>(IdCancel, text(Text::ProfileCancel), {}),
    };
    int rowWidth = 0;
    for (QPushButton* button : buttons)
        rowWidth += buttonWidth(button);
    // Adds the two 10-pixel gaps between the three buttons. With three buttons at 110, the row is
    // 350, so the width is max(380, 350 + 32) = 382.
    rowWidth += 2 * 10;
    const int width = std::max(380, rowWidth + 2 * kMargin);
    question->setGeometry(kMargin, 14, width - 2 * kMargin, 0);
    // The label wraps, so its height depends on the width it gets; it is sized after the width is
    // known.
    const int questionHeight = question->heightForWidth(width - 2 * kMargin);
    question->resize(width - 2 * kMargin, questionHeight);
    const int buttonsTop = 14 + questionHeight + 20;
    // Centres the row: (382 − 350) / 2 = 16.
    int x = (width - rowWidth) / 2;
    for (QPushButton* button : buttons) {
        button->setGeometry(x, buttonsTop, buttonWidth(button), kButtonHeight);
        x += buttonWidth(button) + 10;
        // Enter presses whichever button has the focus.
        pressOnEnter(button, button);
    }
    setClientSize(width, buttonsTop + kButtonHeight + 14);
    wireMessageTable();
    // Leaving the secrets out is the safe answer: it has the focus.
    buttons[1]->setFocus();
}

MessageTable CProfileSecrets::messageTable() const {
    using S = CProfileSecrets;
    static const MessageEntry table[] = {
        onControl(IdInclude, Notify::Clicked, &S::onInclude),
        onControl(IdLeaveOut, Notify::Clicked, &S::onLeaveOut),
        onControl(IdCancel, Notify::Clicked, &S::onCancel),
    };
    return table;
}

void CProfileSecrets::answerWith(ExportSecrets answer) {
    answer_ = answer;
    // Only Cancel ends as Rejected; both real answers count as Accepted.
    done(answer == ExportSecrets::Cancel ? Rejected : Accepted);
}

ExportSecrets CProfileSecrets::ask(QWidget* parent) {
    CProfileSecrets question(parent);
    centreWindow(question, parent);
    // The close box ends exec without answerWith, so answer_ keeps its default, Cancel.
    question.exec();
    return question.answer();
}

CProfileCompare::CProfileCompare(const QString& file,
                                 const std::vector<ProfileDifference>& differences, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::Caption) {
    setWindowTitle(text(Text::CompareCaption));
    setAccessibleName(windowTitle());
    setModal(true);
    setClosedByItself(true);
    // The list sits in a box named after the file, as the Result list sits in its own.
    auto* group = addControl<QGroupBox>(-1, QFileInfo(file).fileName(), {});
    auto* list = addControl<QTreeWidget>(IdList, {}, {}, text(Text::CompareCaption));
    const ReportColumn columns[] = {{text(Text::CompareField), 130},
                                    {text(Text::CompareFileValue), 150},
                                    {text(Text::ComparePageValue), 150}};
    setUpReportList(list, columns);
    for (const ProfileDifference& difference : differences)
        addReportRow(list, {difference.field, difference.fileValue, difference.pageValue});
    fitColumnsToContents(list);
    list->header()->setStretchLastSection(true);
    int columnsWidth = 0;
    for (int column = 0; column < list->columnCount(); ++column)
        columnsWidth += list->columnWidth(column);
    // Width is the columns plus frame and 20 pixels of room, kept between 430 and 760. For
    // example, columns totalling 430 with a 1-pixel frame give 452.
    const int listWidth = std::clamp(columnsWidth + 2 * list->frameWidth() + 20, 430, 760);
    // Height is for 4 to 14 rows: an empty list still shows 4, and 20 differences show 14 with the
    // rest scrolled.
    const int rows = std::clamp(static_cast<int>(differences.size()), 4, 14);
    const int listHeight = list->header()->sizeHint().height() + rows * 22 + 2 * list->frameWidth();
    const int width = listWidth + 2 * 20;
    list->setGeometry(20, 28, listWidth, listHeight);
    auto* same = addControl<QLabel>(IdSame, text(Text::CompareSame),
                                    {20, 28 + listHeight + 6, listWidth, 24});
    // Visible only when the list is empty.
    same->setVisible(differences.empty());
    // Room below the list only for the line that says there is nothing to list.
    const int groupBottom = 28 + listHeight + (differences.empty() ? 36 : 12);
    group->setGeometry(10, 6, width - 20, groupBottom - 6);
    const int okTop = groupBottom + 12;
    auto* ok = addControl<QPushButton>(IdOk, text(Text::CompareOk),
                                       {(width - 90) / 2, okTop, 90, kButtonHeight});
    pressOnEnter(ok, ok);
    // The client area ends 12 pixels below the OK button.
    setClientSize(width, okTop + kButtonHeight + 12);
    wireMessageTable();
    ok->setFocus();
}

MessageTable CProfileCompare::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdOk, Notify::Clicked, &CProfileCompare::onOk),
    };
    return table;
}

} // namespace corvane
