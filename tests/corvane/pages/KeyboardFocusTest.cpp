// The keyboard in and around Corvane's windows: the file choosers opened over them keep Enter and
// Escape, the Result list's focused OK takes Enter, and a notice gives the focus back to the
// control that was used.
#include "PageTestSupport.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CTest.h"
#include "tests/corvane/shell/HubFixture.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

class KeyboardFocusTest : public HubFixture {
protected:
    // Runs the Aging Test's SAVE chooser over the main window, offering `suggested`; `step` is
    // called with the chooser (and the question over it, when one is up) until it returns true.
    // Returns the chosen path.
    QString runSaveChooser(const QString& suggested,
                           const std::function<bool(QFileDialog&, QWidget* question)>& step) {
        int ticks = 0;
        bool acted = false;
        QString chosen;
        driveFileChooser(
            [&] { chosen = CTest::askSaveFileName(&main(), suggested); },
            [&](QFileDialog& d) {
                if (++ticks > 300) {
                    // Never hang the suite: whatever is up goes.
                    if (auto* modal = QApplication::activeModalWidget(); modal && modal != &d)
                        qobject_cast<QDialog*>(modal)->reject();
                    static_cast<QDialog&>(d).done(QDialog::Rejected);
                    return;
                }
                QWidget* modal = QApplication::activeModalWidget();
                QWidget* question = qobject_cast<QMessageBox*>(modal) ? modal : nullptr;
                // After its last key the driver only waits, so a chooser deaf to the
                // keys still ends.
                if (!acted)
                    acted = step(d, question);
            });
        EXPECT_LE(ticks, 300) << "the chooser did not react to the keys";
        return chosen;
    }

    QTemporaryDir folder_;
};

QLineEdit* nameField(QFileDialog& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Presses `key` on `target` from the event loop: a key that opens a question runs the question's
// own loop, which must not sit inside the driving timer's call.
void pressSoon(QWidget* target, Qt::Key key) {
    QTimer::singleShot(0, target, [target, key] { QTest::keyClick(target, key); });
}

} // namespace

TEST_F(KeyboardFocusTest, EnterAndEscapeWorkInTheSaveChooserAndItsReplaceQuestion) {
    ASSERT_TRUE(folder_.isValid());
    const QString fresh = folder_.filePath("fresh.txt");
    const QString existing = folder_.filePath("existing.txt");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Escape in the name field cancels the chooser.
    EXPECT_TRUE(runSaveChooser(fresh, [](QFileDialog& d, QWidget*) {
                    pressSoon(nameField(d), Qt::Key_Escape);
                    return true;
                }).isEmpty());

    // Enter in the name field chooses the name.
    EXPECT_EQ(runSaveChooser(fresh,
                             [](QFileDialog& d, QWidget*) {
                                 if (nameField(d)->text() != QStringLiteral("fresh.txt"))
                                     return false;
                                 pressSoon(nameField(d), Qt::Key_Return);
                                 return true;
                             }),
              fresh);

    // An existing name asks first: Escape answers no and the chooser stays; Enter presses the
    // question's focused "Yes".
    int questions = 0;
    EXPECT_EQ(runSaveChooser(existing,
                             [&](QFileDialog& d, QWidget* question) {
                                 if (!question) {
                                     if (nameField(d)->text() == QStringLiteral("existing.txt"))
                                         pressSoon(nameField(d), Qt::Key_Return);
                                     return false;
                                 }
                                 auto* box = qobject_cast<QMessageBox*>(question);
                                 if (++questions == 1) {
                                     pressSoon(box, Qt::Key_Escape);
                                     return false;
                                 }
                                 QAbstractButton* yes = box->button(QMessageBox::Yes);
                                 yes->setFocus();
                                 pressSoon(yes, Qt::Key_Return);
                                 return true;
                             }),
              existing);
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(KeyboardFocusTest, EnterOnTheResultListsFocusedOkClosesIt) {
    hub->showPage(PageCode::ResultList);
    auto* result = qobject_cast<CResult*>(registeredWindow(WindowRole::ResultList));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isVisible());
    QWidget* ok = result->control(CResult::kOkId);
    ok->setFocus();
    // Enter anywhere else in the list still closes nothing.
    QTest::keyClick(result->control(CResult::kListId), Qt::Key_Return);
    EXPECT_TRUE(result->isVisible());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(result->isVisible());
}

TEST_F(KeyboardFocusTest, ANoticeGivesTheFocusBackToTheControlThatWasUsed) {
    struct Case {
        const char* name;
        std::function<QWidget*()> control; // the control the user presses
    };
    const Case cases[] = {
        {"menu System, not connected", [this] { return mainControl<QWidget>(MenuId::System); }},
        {"Connect page's Next, not connected",
         [this] { return connectPage().control(CConnect::IdNext); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* used = qobject_cast<QAbstractButton*>(c.control());
        ASSERT_NE(used, nullptr);
        main().activateWindow();
        used->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), used);
        used->click();
        ASSERT_TRUE(notice().isVisible());
        EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::IsNotConnected)));
        dismissNotice();
        EXPECT_TRUE(waitFor([used] { return QApplication::focusWidget() == used; }, 1000))
            << "focus on "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("nothing"));
    }
}
