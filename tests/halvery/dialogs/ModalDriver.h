// Answers the modal windows a dialog opens while a test clicks it: message boxes (their texts
// are kept), the file chooser (a file name typed and Enter pressed, as a person does), and the
// Address Code dialog. Progress dialogs are left to run.
#pragma once

#include "halvery/dialogs/CAddressCodeDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

namespace testsupport {

class ModalDriver : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
    };

    ModalDriver() {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(10);
    }

    // The next file chooser gets these names in `folder` (several: the quoted list a person
    // would type); an empty list cancels it.
    void chooseFiles(const QString& folder, const QStringList& names) {
        files_.push_back({folder, names});
    }
    // The next Address Code dialogs get these codes; an empty text cancels.
    void enterCode(const QString& code) { codes_.push_back(code); }
    // The next question is answered with this button (Yes by default).
    void answer(QMessageBox::StandardButton button) { answers_.push_back(button); }

    std::vector<Box> boxes;
    QStringList texts() const {
        QStringList all;
        for (const Box& b : boxes)
            all << b.text;
        return all;
    }

private:
    struct Files {
        QString folder;
        QStringList names;
    };

    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->property("driverHandled").toBool())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            w->setProperty("driverHandled", true);
            boxes.push_back({box->windowTitle(), box->text()});
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (button && !answers_.empty()) {
                button = box->button(answers_.front());
                answers_.pop_front();
            }
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().front();
            QTimer::singleShot(0, button, &QAbstractButton::click);
        } else if (auto* chooser = qobject_cast<QFileDialog*>(w)) {
            w->setProperty("driverHandled", true);
            if (files_.empty() || files_.front().names.isEmpty()) {
                if (!files_.empty())
                    files_.pop_front();
                QTimer::singleShot(0, chooser, &QDialog::reject);
                return;
            }
            const Files files = files_.front();
            files_.pop_front();
            chooser->setDirectory(files.folder);
            QString typed;
            if (files.names.size() == 1) {
                typed = files.names.front();
            } else {
                for (const QString& name : files.names)
                    typed += QStringLiteral("\"%1\" ").arg(name);
            }
            auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                chooser->reject();
                return;
            }
            edit->setText(typed.trimmed());
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        } else if (auto* ask = qobject_cast<halvery::CAddressCodeDlg*>(w)) {
            if (codes_.empty())
                return;
            w->setProperty("driverHandled", true);
            const QString code = codes_.front();
            codes_.pop_front();
            QTimer::singleShot(0, ask, [ask, code] {
                if (code.isEmpty()) {
                    ask->control<QPushButton>(halvery::CAddressCodeDlg::kCancelId)->click();
                    return;
                }
                auto* edit = ask->control<QLineEdit>(halvery::CAddressCodeDlg::kCodeId);
                edit->selectAll();
                QTest::keyClicks(edit, code);
                ask->control<QPushButton>(halvery::CAddressCodeDlg::kOkId)->click();
                // Refused ("Exists address!"): the dialog stays and takes the next code.
                if (ask->isVisible())
                    ask->setProperty("driverHandled", false);
            });
        }
    }

    QTimer timer_;
    std::deque<Files> files_;
    std::deque<QString> codes_;
    std::deque<QMessageBox::StandardButton> answers_;
};

} // namespace testsupport
