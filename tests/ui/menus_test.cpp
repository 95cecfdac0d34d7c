// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar driven with real key presses, offscreen: its shortcuts, the file dialogs, the prompt
// about unsaved changes, the build sheet on the clipboard, in PDF and HTML, and on the printer.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "tests/support/dialogs.h"
#include "tests/support/windowfixture.h"

using namespace quenlor;
using namespace quenlor::ui;
using namespace quenlor::testsupport;

namespace {

// Chooses a file in the next file dialog, or cancels it with an empty name.
void chooseFile(const QString& file)
{
    whenOpen<QFileDialog>([file](QFileDialog* dialog) {
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept(); // what its Open or Save button does
    });
}

QByteArray contentOf(const QString& file)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

} // namespace

class MenusTest : public QObject, public testsupport::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

    QString path(const char* name) const { return folder->filePath(name); }
    // A shortcut pressed where the person is typing, back in the window after any dialog.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window(), key, modifiers);
    }

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().activateWindow();
        edit("rxNapon")->setFocus();
    }
    void cleanup()
    {
        closeWindow();
        folder.reset();
    }

    void theMenuBarStandsAboveTheUnitSelectionAndTheWindowGrowsByIt()
    {
        QWidget* units = window().widget("radSistem");
        QCOMPARE(window().menuBar()->geometry().top(), 0);
        QCOMPARE(units->geometry().top(), window().menuBar()->geometry().bottom() + 1);
        const QStringList menus{"File", "Edit", "Help"};
        QStringList shown;
        for (QAction* menu : window().menuBar()->actions())
            shown << menu->text().remove('&');
        QCOMPARE(shown, menus);
    }

    void copyResultsPutsTheBuildSheetOnTheClipboard()
    {
        typeOver("rxBrojPloca", "8");
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith("Quenlor: Build Sheet\n"));
        QVERIFY(copied.contains("Plate order\t+ n n n n n n -\n"));
        QVERIFY(copied.contains("# Series Plates\t8\n"));
    }

    void f1ShowsTheInstructions()
    {
        press(Qt::Key_F1, Qt::NoModifier);
        auto* page = qobject_cast<QScrollArea*>(window().pages()->currentWidget());
        QVERIFY(page != nullptr);
        QCOMPARE(page->widget(), window().pageContent("TabSheet1"));
    }

    void saveAsksForAFileOnceThenSavesThereAndOpenGivesItBack()
    {
        typeOver("rxNapon", "13.8");
        chooseFile(path("first.quenlor"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(contentOf(path("first.quenlor")).contains("\"rxNapon\": \"13.8\""));

        // Saved once, the design is saved to the same file without a dialog.
        typeOver("rxNapon", "14");
        bool dialogShown = false;
        QTimer guard;
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        guard.start(10);
        press(Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(50);
        guard.stop();
        QVERIFY(!dialogShown);
        QVERIFY(contentOf(path("first.quenlor")).contains("\"rxNapon\": \"14\""));

        // Save As writes another file; opening the first gives back its texts and outputs, after
        // asking about the changes typed since.
        chooseFile(path("second.quenlor"));
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(path("second.quenlor")));
        typeOver("rxNapon", "24");
        QString asked;
        answerBox(QMessageBox::DestructiveRole, &asked);
        chooseFile(path("first.quenlor"));
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(asked, QString("second.quenlor has unsaved changes. Save them?"));
        QCOMPARE(text("rxNapon"), QString("14"));
        QCOMPARE(text("txtNapon"), QString("14"));
        QVERIFY(!window().document().unsaved());
    }

    void savingOverAReadOnlyFileAsksFirstAndKeepsItsMode()
    {
        typeOver("rxNapon", "13.8");
        chooseFile(path("kept.quenlor"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path("kept.quenlor"), readOnly));
        const QByteArray before = contentOf(path("kept.quenlor"));

        // Cancel keeps the file as it was, and the change unsaved.
        typeOver("rxNapon", "14");
        QString asked;
        answerBox(QMessageBox::RejectRole, &asked);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, path("kept.quenlor") + " is read-only. Replace it all the same?");
        QCOMPARE(contentOf(path("kept.quenlor")), before);
        QVERIFY(window().document().unsaved());

        // Replacing it writes the design and leaves the file as protected as it was.
        answerBox(QMessageBox::AcceptRole);
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(contentOf(path("kept.quenlor")).contains("\"rxNapon\": \"14\""));
        QVERIFY(!window().document().unsaved());
        // The mode's bits: the "user" flags Qt adds follow who runs the test.
        const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path("kept.quenlor")) & mode, readOnly);
    }

    // A folder selected in the Save As dialog stays whatever the person does there: its Delete key, its
    // menu's Delete and a Yes to the question they would ask.
    void theFileDialogsDeleteNothing()
    {
        QVERIFY(QDir(folder->path()).mkpath("keep/inside"));
        window().document().setLastFolder(folder->path());
        whenOpen<QFileDialog>([this](QFileDialog* dialog) {
            auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(list != nullptr);
            const auto* files = qobject_cast<const QFileSystemModel*>(list->model());
            QVERIFY(files != nullptr);
            QTRY_VERIFY(files->index(path("keep")).isValid());
            list->selectionModel()->select(files->index(path("keep")),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // Yes to every question the dialog asks meanwhile.
            QTimer yes;
            QObject::connect(&yes, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->done(QMessageBox::Yes);
            });
            yes.start(10);
            for (QShortcut* shortcut : dialog->findChildren<QShortcut*>()) {
                if (shortcut->isEnabled() && shortcut->key() == QKeySequence(QKeySequence::Delete))
                    emit shortcut->activated(); // what the key does
            }
            for (QAction* action : dialog->findChildren<QAction*>()) {
                if (action->isVisible() && action->isEnabled() && action->text().remove('&') == "Delete")
                    action->trigger(); // what the menu's item does
            }
            yes.stop();
            dialog->reject();
        });
        window().actionSaveAs->trigger();
        QVERIFY(QDir(path("keep/inside")).exists());
    }

    void quitAsksAboutUnsavedChangesAndCancelKeepsTheWindow()
    {
        // Nothing typed: quitting asks nothing.
        QVERIFY(!window().document().unsaved());
        typeOver("txtDuzina", "7");
        QVERIFY(window().document().unsaved());
        QString asked;
        answerBox(QMessageBox::RejectRole, &asked);
        press(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(asked, QString("The design has unsaved changes. Save them?"));
        QVERIFY(window().isVisible());
        QVERIFY(!calculator->form().closed());

        // Save, then cancel the file dialog: still open. The close button asks as well.
        answerBox(QMessageBox::AcceptRole);
        chooseFile(QString());
        QTest::mouseClick(static_cast<QPushButton*>(window().widget("kmdZatvori")), Qt::LeftButton);
        QVERIFY(window().isVisible());
        QVERIFY(!calculator->form().closed());

        // Discard ends the program with exit code 0.
        QTimer::singleShot(0, [this] {
            answerBox(QMessageBox::DestructiveRole);
            press(Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(calculator->form().closed());
    }

    void closingAfterSavingAsksNothing()
    {
        typeOver("txtDuzina", "7");
        chooseFile(path("saved.quenlor"));
        press(Qt::Key_S, Qt::ControlModifier);
        QTimer::singleShot(0, [this] { window().close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(calculator->form().closed());
    }

    void exportWritesTheBuildSheetAsPdfOrHtml()
    {
        typeOver("rxBrojPloca", "5");
        for (const char* name : {"sheet.pdf", "sheet.html"}) {
            chooseFile(path(name));
            // File menu by its mnemonic, then Export by its own.
            whenOpen<QMenu>([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_E); });
            press(Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(QFile::exists(path(name)));
        }
        QVERIFY(contentOf(path("sheet.pdf")).startsWith("%PDF-"));
        const QByteArray html = contentOf(path("sheet.html"));
        QVERIFY(html.contains("<td>Plate order</td><td class=\"value\">+ n n n -</td>"));
        QVERIFY(html.contains("<td>Total Depth</td>"));
        // The Operating Point's three charts as inline drawings, after its figures.
        QCOMPARE(html.count("<svg xmlns="), 3);
        QVERIFY(html.indexOf("<h2>Operating Point</h2>") < html.indexOf("<svg"));
        QVERIFY(html.contains(">Warm-up</text>"));
    }

    // One page, landscape, with every caption as the window shows it: poppler's tools read it back.
    void theExportedPdfIsOnePageWithoutAControlName()
    {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils, scripts/install-deps.sh test) are not installed");
        // Warnings of every kind the first panel can have make the sheet as long as it gets.
        typeOver("rxBrojPloca", "9");
        typeOver("txtRadniA", "40");
        chooseFile(path("sheet.pdf"));
        whenOpen<QMenu>([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_E); });
        press(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(path("sheet.pdf")));

        const auto run = [](const QString& tool, const QStringList& arguments) {
            QProcess process;
            process.start(tool, arguments);
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QString info = run(pdfinfo, {path("sheet.pdf")});
        QVERIFY2(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption).match(info).hasMatch(),
                 qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)", QRegularExpression::MultilineOption)
                .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble()); // landscape

        const QString text = run(pdftotext, {path("sheet.pdf"), "-"});
        QVERIFY(text.contains("Build Sheet"));
        QVERIFY(text.contains("Untitled"));
        QVERIFY(text.contains("Load 462.96 %"));
        // The Operating Point's three charts with their titles, the captions of their axes and legends, as
        // text; the type's ligatures ("ﬃ" in "efficiency") read as their letters.
        const QString letters = text.normalized(QString::NormalizationForm_KC);
        for (const char* caption :
             {"Current against voltage", "Warm-up", "Gas and efficiency against current", "Supply (V)",
              "Amps per stack (A)", "Time (min)", "Efficiency (%)", "HHO (L/min)", "Operating point", "Hot"})
            QVERIFY2(letters.contains(caption), caption);
        for (const auto& control : calculator->form().controls()) {
            const QString name = QString::fromUtf8(control->name());
            QVERIFY2(!QRegularExpression("\\b" + name + "\\b").match(text).hasMatch(), qPrintable(name));
        }
    }

    void printOpensThePrintDialog()
    {
        bool opened = false;
        whenOpen<QPrintDialog>([&opened](QPrintDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        press(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(opened);
    }

    void aboutNamesTheVersionTheLicenceAndTheCredits()
    {
        QString shown;
        answerBox(QMessageBox::AcceptRole, &shown);
        whenOpen<QMenu>([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_A); });
        press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(shown.contains("Version " QUENLOR_VERSION));
        QVERIFY(shown.contains("GNU General Public License"));
        QVERIFY(shown.contains("Measure twice, build once"));
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
