// Halvery under each of its eleven languages: every visible text of every dialog is translated
// (fixed terms aside) and fits its control, the string table's messages are translated, and Qt's
// own buttons speak the language too.
#include "halvery/dialogs/Language.h"

#include "dialog/DialogLayer.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/commands/PrinterContext.h"
#include "halvery/dialogs/AdvancedMsrDlg.h"
#include "halvery/dialogs/CAddressCodeDlg.h"
#include "halvery/dialogs/CNvImageDlg.h"
#include "halvery/dialogs/CNvProgressDlg.h"
#include "halvery/dialogs/FirmwareDlg.h"
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/MemorySwitchDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StatusProgressDlg.h"
#include "halvery/dialogs/StringTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace halvery;
using namespace halvery::ui;

namespace {

// Texts that stay as they are in every language: product names, units, standards.
bool isFixedTerm(const QString& text) {
    static const QStringList fixed{
        QStringLiteral("USB"),        QStringLiteral("TCP/IP"),    QStringLiteral("PDF417"),
        QStringLiteral("Datamatrix"), QStringLiteral("Maxi Code"), QStringLiteral("QR Code"),
        QStringLiteral("DTR/DSR"),    QStringLiteral("Xon/Xoff"),  QStringLiteral("Bluetooth"),
        QStringLiteral("OK"),         QStringLiteral("IP : "),     QStringLiteral("Halvery"),
        QStringLiteral("_PC437"),
    };
    if (fixed.contains(text))
        return true;
    // The firmware download's status lines and messages stay as they are in every language.
    for (int i = static_cast<int>(FirmwareText::Initial); i < static_cast<int>(FirmwareText::Count);
         ++i) {
        if (text == QString::fromLatin1(firmwareText(static_cast<FirmwareText>(i))))
            return true;
    }
    // Numbers, speeds and similar values.
    static const QRegularExpression value(QStringLiteral("^[0-9 .,:%/()~x>-]*(mm/s)?$"));
    return value.match(text).hasMatch();
}

// Words a language spells exactly as English does: its translation is the same text.
bool isSameWord(const QString& pack, const QString& text) {
    static const QStringList french{
        QStringLiteral("Description"), QStringLiteral("Communication"),
        QStringLiteral("Interface :"), QStringLiteral("Mode 1"),
        QStringLiteral("Mode 2"),      QStringLiteral("Mode 3"),
    };
    static const QStringList german{QStringLiteral("Status : ")};
    // The card readers' term, kept in the Italian pack.
    static const QStringList italian{QStringLiteral("Sentinel")};
    // The NV image conversion: the word is borrowed as it is.
    static const QStringList logo{QStringLiteral("Logo")};
    static const QStringList logoLanguages{QStringLiteral("French"), QStringLiteral("German"),
                                           QStringLiteral("Italian"), QStringLiteral("Spanish"),
                                           QStringLiteral("Polish")};
    return (pack == QLatin1String("French") && french.contains(text)) ||
           (pack == QLatin1String("German") && german.contains(text)) ||
           (pack == QLatin1String("Italian") && italian.contains(text)) ||
           (logoLanguages.contains(pack) && logo.contains(text));
}

struct Shown {
    QString where;
    QString text;
    QWidget* widget;
};

// The visible texts of a window in creation order: title, labels, buttons, frames, the shown
// entry of every list.
std::vector<Shown> visibleTexts(QWidget* root) {
    const QString dialog = QString::fromLatin1(root->metaObject()->className());
    std::vector<Shown> texts{{dialog + QStringLiteral(" title"), root->windowTitle(), root}};
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        const QString where = dialog + QStringLiteral(": ") +
                              QString::fromLatin1(w->metaObject()->className()) +
                              QStringLiteral(" ") + w->objectName();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.push_back({where, l->text(), w});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.push_back({where, b->text(), w});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.push_back({where, g->title(), w});
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            texts.push_back({where, c->currentText(), w});
    }
    return texts;
}

// The text shown whole in its control: as it wraps in a wrapping label, on one line in the
// others; a frame shows its title and the least its contents take.
void expectFits(const QString& pack, const Shown& shown, const QWidget* root) {
    if (shown.widget == root)
        return;
    const QSize size = shown.widget->size();
    auto* label = qobject_cast<QLabel*>(shown.widget);
    if (label && label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(size.width()), size.height())
            << pack.toStdString() << ": " << shown.where.toStdString() << " clipped";
        return;
    }
    const QSize need = qobject_cast<QGroupBox*>(shown.widget) ? shown.widget->minimumSizeHint()
                                                              : shown.widget->sizeHint();
    EXPECT_TRUE(need.width() <= size.width() && need.height() <= size.height())
        << pack.toStdString() << ": " << shown.where.toStdString() << " \""
        << shown.text.toStdString() << "\" is clipped: needs " << need.width() << "x"
        << need.height() << ", has " << size.width() << "x" << size.height();
}

// What grew for a longer text pushed its neighbours along: controls apart in English are apart
// in the translation too, and all lie inside the client area.
void expectKeepsItsLayout(const QString& pack, const dlg::CDialog& english,
                          const dlg::CDialog& translated) {
    const auto placed = [](const dlg::CDialog& d) {
        return d.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    };
    const QList<QWidget*> en = placed(english);
    const QList<QWidget*> tr = placed(translated);
    ASSERT_EQ(en.size(), tr.size());
    const QString dialog = QString::fromLatin1(translated.metaObject()->className());
    for (qsizetype i = 0; i < tr.size(); ++i) {
        if (tr[i]->isHidden())
            continue;
        EXPECT_TRUE(translated.client()->rect().contains(tr[i]->geometry()))
            << pack.toStdString() << ": " << dialog.toStdString() << " "
            << tr[i]->objectName().toStdString() << " lies outside the window";
        for (qsizetype j = i + 1; j < tr.size(); ++j) {
            if (tr[j]->isHidden() || en[i]->geometry().intersects(en[j]->geometry()))
                continue;
            EXPECT_FALSE(tr[i]->geometry().intersects(tr[j]->geometry()))
                << pack.toStdString() << ": " << dialog.toStdString() << " "
                << tr[i]->objectName().toStdString() << " overlaps "
                << tr[j]->objectName().toStdString();
        }
    }
}

PrinterFacts extendedPrinter() {
    PrinterFacts facts;
    facts.modelClass = ModelClass::K600;
    facts.version = 101050;
    facts.msrMode = '9';
    facts.modelText = QStringLiteral("TQX-K600");
    facts.versionText = QStringLiteral("V01.05");
    facts.languageText = QStringLiteral("_PC437");
    return facts;
}

// Every dialog of the program, shown: the main dialog with TCP chosen (no serial port list to
// depend on), the switch dialog with its Advanced MSR and progress dialogs, the NV image manager
// with its address and progress dialogs, the firmware dialog. No printer is attached.
struct Windows {
    PrinterContext context;
    NvImageStore store;
    MemorySwitchSet set;
    std::vector<std::unique_ptr<QWidget>> dialogs;

    Windows() {
        set.btName = "Desk";
        set.btPin = "1234";
        store.context = &context;
        dialogs.push_back(std::make_unique<CHalveryDlg>());
        dialogs.push_back(std::make_unique<CMemorySwitchDlg>(set, extendedPrinter()));
        dialogs.push_back(std::make_unique<CAdvancedMsrDlg>(SentinelCodes{}));
        dialogs.push_back(std::make_unique<CStatusProgressDlg>(set, 1));
        dialogs.push_back(std::make_unique<CNvImageDlg>(context, store));
        dialogs.push_back(std::make_unique<CAddressCodeDlg>(std::vector<std::string>{}));
        dialogs.push_back(std::make_unique<CNvProgressDlg>(store, NvOperation::ReadKeyCodes));
        dialogs.push_back(std::make_unique<CFirmwareDlg>(PortSettings{}));
        for (const auto& d : dialogs) {
            d->show();
            // The progress dialogs' first steps wait on window timers: with no printer they
            // stay where they are shown.
            for (QTimer* step : d->findChildren<QTimer*>())
                step->stop();
        }
        QApplication::processEvents();
    }
};

class HalveryLanguage : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(HalveryLanguage, everyVisibleTextIsTranslatedAndFits) {
    const QString pack = QString::fromLatin1(GetParam());
    const QString folder = QStringLiteral(HALVERY_LANG_DIR);
    ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + pack + QStringLiteral(".qm")))
        << "the build did not make " << pack.toStdString() << ".qm";
    QTranslator translator;
    ASSERT_TRUE(loadLanguagePack(translator, pack, folder));
    if (translator.isEmpty())
        GTEST_SKIP() << pack.toStdString() << ".qm holds no translations yet";

    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    {
        QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        s.setValue(QStringLiteral("uPortType"), 2);
        s.setValue(QStringLiteral("uPort"), QStringLiteral("NET192.168.0.50"));
    }
    uiHooks().message = [](const QString&, const QString&, QMessageBox::Icon) {
        return QMessageBox::Ok;
    };

    const auto english = std::make_unique<Windows>();
    QCoreApplication::installTranslator(&translator);
    const auto translated = std::make_unique<Windows>();

    for (std::size_t d = 0; d < english->dialogs.size(); ++d) {
        QWidget* en = english->dialogs[d].get();
        QWidget* tr = translated->dialogs[d].get();
        const auto before = visibleTexts(en);
        const auto after = visibleTexts(tr);
        ASSERT_EQ(before.size(), after.size()) << tr->metaObject()->className();
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Shown& e = before[i];
            const Shown& t = after[i];
            if (!e.text.isEmpty() && !isFixedTerm(e.text) && !isSameWord(pack, e.text)) {
                EXPECT_NE(t.text, e.text)
                    << pack.toStdString() << ": untranslated " << t.where.toStdString() << " \""
                    << e.text.toStdString() << "\"";
            }
            expectFits(QStringLiteral("English"), e, en);
            expectFits(pack, t, tr);
        }
        expectKeepsItsLayout(pack, *qobject_cast<dlg::CDialog*>(en),
                             *qobject_cast<dlg::CDialog*>(tr));
    }
    QCoreApplication::removeTranslator(&translator);
    uiHooks() = {};
}

TEST_P(HalveryLanguage, packTranslatesTheStringTablesMessages) {
    const QString pack = QString::fromLatin1(GetParam());
    QTranslator translator;
    ASSERT_TRUE(loadLanguagePack(translator, pack, QStringLiteral(HALVERY_LANG_DIR)));
    QCoreApplication::installTranslator(&translator);
    // Message box texts, a step's failure, the one beyond the resource ids, a caption.
    for (int id : {Str::PortOpenError, Str::ModelNotMatched, Str::WriteDataFailed, 200,
                   Str::Completed, Str::RfReadFailed, Str::SwitchManager}) {
        const QString shown = loadMessage(id);
        EXPECT_FALSE(shown.isEmpty()) << pack.toStdString() << ": message " << id;
        EXPECT_NE(shown, englishMessage(id)) << pack.toStdString() << ": message " << id;
    }
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Packs, HalveryLanguage,
                         ::testing::Values("SimplifiedChinese", "TraditionalChinese", "German",
                                           "Spanish", "French", "Hungarian", "Italian", "Japanese",
                                           "Korean", "Polish", "Russian"),
                         [](const auto& param) { return std::string(param.param); });

TEST(HalveryLanguage, environmentOverrideChoosesThePack) {
    qputenv("HALVERY_LANG", "german");
    EXPECT_EQ(chosenLanguagePack(), QStringLiteral("German"));
    qputenv("HALVERY_LANG", "English");
    EXPECT_TRUE(chosenLanguagePack().isEmpty());
    qunsetenv("HALVERY_LANG");
}

// Qt's own windows and buttons follow the chosen language: a Yes/No question and the file
// chooser, as Halvery opens them once its language is installed.
TEST(HalveryLanguage, qtsOwnTextsFollowTheLanguage) {
    struct Case {
        const char* pack;
        QStringList yesNo;
        QString lookIn;
    };
    const Case cases[] = {
        {"German", {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, QStringLiteral("Suchen in:")},
        {"Japanese",
         {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")},
         QStringLiteral("アドレス:")},
    };
    for (const Case& c : cases) {
        qputenv("HALVERY_LANG", c.pack);
        ASSERT_EQ(installLanguage(), QString::fromLatin1(c.pack));

        auto buttons = std::make_shared<QStringList>();
        QTimer::singleShot(0, [buttons] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            for (auto* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(modal))
                    *buttons << b->text();
            qobject_cast<QDialog*>(modal)->reject();
        });
        messageBox(nullptr, QStringLiteral("?"), QStringLiteral("Halvery"), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No);
        buttons->sort();
        QStringList expected = c.yesNo;
        expected.sort();
        EXPECT_EQ(buttons->join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString())
            << c.pack;

        auto chooser = std::make_shared<QString>();
        QTimer::singleShot(0, [chooser] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lookInLabel")))
                *chooser = label->text();
            qobject_cast<QDialog*>(modal)->reject();
        });
        chooseOpenFile(nullptr, QStringLiteral("Halvery"), {}, QStringLiteral("All(*.*)|*.*||"));
        EXPECT_EQ(chooser->toStdString(), c.lookIn.toStdString()) << c.pack;

        // The installed translators belong to the application; removing them leaves English.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
    qunsetenv("HALVERY_LANG");
}
