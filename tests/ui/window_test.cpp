// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven with real key presses and clicks, offscreen.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <QTimer>
#include <QToolButton>
#include <set>

#include <functional>
#include <memory>

#include "model/windowdescription.h"
#include "tests/support/dialogs.h"
#include "tests/support/everypage.h"
#include "tests/support/windowfixture.h"
#include "ui/fieldedit.h"
#include "ui/useraction.h"
#include "ui/windowedcalculator.h"
#include "ui/windowlayout.h"
#include "ui/windowplacement.h"

using namespace quenlor;
using namespace quenlor::ui;

class WindowTest : public QObject, public testsupport::WindowFixture {
    Q_OBJECT

private:
    // Empties a field as a user does: select all, backspace.
    void empty(const char* name)
    {
        FieldEdit* field = edit(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void typingUpdatesTheOutputsAsTheScriptModeDoes()
    {
        typeOver("rxBrojPloca", "7");
        typeOver("rxNapon", "13,8"); // the comma key types the decimal separator
        QCOMPARE(text("rxNapon"), QString("13.8"));
        QCOMPARE(text("txtCelija"), QString("6"));
        QCOMPARE(text("txtNapon"), QString("2.3"));
        QCOMPARE(text("txtBrojDihtunga"), QString("8"));
        QCOMPARE(calculator->form().textBox("txtNapon").text(), std::string("2.3"));
    }

    void backspaceAndCaretWorkAsInAnyTextBox()
    {
        FieldEdit* volts = edit("rxNapon");
        volts->setFocus();
        volts->setCursorPosition(0);
        QTest::keyClick(volts, '1');
        QCOMPARE(volts->text(), QString("112"));
        QTest::keyClick(volts, Qt::Key_End);
        QTest::keyClick(volts, Qt::Key_Backspace);
        QCOMPARE(volts->text(), QString("11"));
        QCOMPARE(text("txtNapon"), QString("11"));
    }

    void spinArrowsAndATextBelowTheMinimumFollowTheSpinBoxRules()
    {
        auto* plates = static_cast<SpinField*>(window().widget("rxBrojPloca"));
        QTest::mouseClick(plates->upButton(), Qt::LeftButton);
        QCOMPARE(plates->edit()->text(), QString("3"));
        QCOMPARE(text("txtCelija"), QString("2"));
        QTest::mouseClick(plates->downButton(), Qt::LeftButton);
        QTest::mouseClick(plates->downButton(), Qt::LeftButton); // already at the minimum
        QCOMPARE(plates->edit()->text(), QString("2"));
        QCOMPARE(text("txtCelija"), QString("1"));
        // "0" while the value is 2: the value stays 2 and nothing runs.
        typeOver("rxBrojPloca", "0");
        QCOMPARE(plates->edit()->text(), QString("0"));
        QCOMPARE(text("txtCelija"), QString("1"));
        // The stacks box drops letters and decimal keys without a word.
        typeOver("txtStak", "a.2");
        QCOMPARE(text("txtStak"), QString("2"));
        QCOMPARE(text("txtTotalAmps"), QString("   10.00"));
    }

    void clickingTheOtherUnitRecomputes()
    {
        auto* metric = window().findChild<QAbstractButton*>("radSistem0");
        QVERIFY(metric != nullptr);
        QTest::mouseClick(metric, Qt::LeftButton, {}, QPoint(8, metric->height() / 2));
        QCOMPARE(calculator->form().radioGroup("radSistem").itemIndex(), 0);
        QVERIFY(metric->isChecked());
        QCOMPARE(text("txtOptimalniA"), QString("    1.34"));
        QCOMPARE(text("txtVati"), QString("   60.00"));
    }

    void anInvalidKeyShowsTheMessageAndInsertsNothing()
    {
        QString message;
        testsupport::answerBox(QMessageBox::AcceptRole, &message);
        FieldEdit* length = edit("txtDuzina");
        length->setFocus();
        QTest::keyClick(length, 'x');
        QCOMPARE(message, QString("Invalid key: x"));
        QCOMPARE(length->text(), QString("4"));
    }

    void anUncaughtErrorIsReportedAndOkGoesOn()
    {
        QString report;
        testsupport::answerBox(QMessageBox::AcceptRole, &report);
        empty("txtDebljinaPloce");
        QCOMPARE(report, QString("\"\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Cancel to kill the program."));
        QCOMPARE(text("txtDebljinaPloce"), QString(""));
        QCOMPARE(text("txtUkupno"), QString("    1.88"));
        QVERIFY(window().isVisible());
    }

    void cancelInTheReportEndsTheProgramWithExitCodeOne()
    {
        QTimer::singleShot(0, [this] {
            testsupport::answerBox(QMessageBox::RejectRole);
            empty("txtDebljinaPloce");
        });
        QCOMPARE(QApplication::exec(), 1);
    }

    void cancelDuringTheFirstShowingEndsTheProgram()
    {
        // With a separator that is neither "." nor ",", the first dimensioning fails and is reported.
        calculator = std::make_unique<WindowedCalculator>(Separators{";", "_"});
        QString report;
        testsupport::answerBox(QMessageBox::RejectRole, &report);
        programKilled = false;
        window().show();
        QVERIFY(report.startsWith("\"0.5\" is an invalid float."));
        QVERIFY(programKilled);
        QVERIFY(!window().isVisible());
        programKilled = false;
    }

    void aDoubleClickOnThePanelTogglesTheCredits()
    {
        QWidget* panel = window().widget("Panel2");
        QWidget* credits = window().widget("Label1");
        QVERIFY(!credits->isVisible());
        QTest::mouseDClick(panel, Qt::LeftButton);
        QVERIFY(credits->isVisible());
        QVERIFY(window().widget("Label2")->isVisible());
        QTest::mouseDClick(credits, Qt::LeftButton);
        QVERIFY(!credits->isVisible());
        QVERIFY(!calculator->form().control("Label2").visible());
    }

    void theCloseButtonEndsTheProgramWithExitCodeZero()
    {
        auto* close = static_cast<QPushButton*>(window().widget("kmdZatvori"));
        QCOMPARE(close->text(), QString("Close"));
        QCOMPARE(close->toolTip(), QString("Close the application"));
        QTimer::singleShot(0, [close] { QTest::mouseClick(close, Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(calculator->form().closed());
    }

    void theCloseBoxEndsTheProgramWithExitCodeZero()
    {
        QTimer::singleShot(0, [this] { window().close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(calculator->form().closed());
    }

    void everyFieldShowsItsDefaultColourAndReadOnlyState()
    {
        for (const FieldSpec& field : fieldCatalogue()) {
            const QString name = QString::fromUtf8(field.name.data(), static_cast<int>(field.name.size()));
            FieldEdit* shown = edit(std::string(field.name).c_str());
            QVERIFY2(shown != nullptr, qPrintable(name));
            QCOMPARE(shown->isReadOnly(), field.access == Access::ReadOnly);
            QCOMPARE(shown->text().toStdString(), calculator->form().textBox(field.name).text());
            QCOMPARE(window().widget(field.name)->isHidden(), field.shown == Shown::No);
            if (field.access == Access::Editable && field.defaultText != "" && !field.spin)
                QCOMPARE(shown->text().toStdString(), std::string(field.defaultText));
        }
        QCOMPARE(edit("txtLPMP")->palette().color(QPalette::Base), QColor(255, 128, 0));
    }

    // The looks the window describes, one row a field, so one wrong field does not hide the others:
    // inputs in bold red, generator sizes in bold green, dimension results in bold blue, the gas shares
    // in regular black, every other field in bold black.
    void everyFieldShowsItsDescribedLook_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("px");
        const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255), black(0, 0, 0);
        const std::set<std::string> redFields{"txtDuzina",
                                              "txtSirina",
                                              "txtRadniA",
                                              "txtDuzinaK",
                                              "txtRadniAK",
                                              "rxBrojPloca",
                                              "rxNapon",
                                              "txtStak",
                                              "txtPrecnikU",
                                              "txtDuzinaU",
                                              "txtOperativniU",
                                              "txtBrojCeviU",
                                              "rxBrojPloca1",
                                              "rxNapon1",
                                              "txtStak1",
                                              "txtDuzina1",
                                              "txtSirina1",
                                              "txtRadniA1",
                                              "txtDuzinaK1",
                                              "txtRadniAK1",
                                              "txtDuzinaKrajnjePloce",
                                              "txtSirinaKrajnjePloce",
                                              "txtPrecnikKrajnjePloce",
                                              "txtDebljinaKrajnjePloce",
                                              "txtBrojKrajnjihPloca",
                                              "txtDebljinaPloce",
                                              "txtDebljinaDihtunga"};
        const std::set<std::string> greenFields{"txtGDuzina",
                                                "txtGSirina",
                                                "txtGDebljina",
                                                "txtSeparationCellFlat1",
                                                "txtGPrecnik",
                                                "txtGDebljina1",
                                                "txtSeparationCellRound1",
                                                "txtGDuzina1",
                                                "txtGSirina1",
                                                "txtGDebljina2",
                                                "txtSeparationCellFlat2",
                                                "txtGPrecnik1",
                                                "txtGDebljina3",
                                                "txtSeparationCellRound2"};
        const std::set<std::string> blueFields{
            "txtTotalAmpsTube",       "txtRazmakPloce",       "txtBrojDihtunga", "txtKrajnjaPlocaDebljina",
            "txtDebljinaPloca",       "txtDebljinaDihtunga1", "txtUkupno",       "txtSeparationCellFlat",
            "txtSeparationCellRound", "txtSeparationGaskets"};
        const std::set<std::string> regularFields{"txtH2", "txtO2", "txtH2K", "txtO2K",  "txtH3",
                                                  "txtO3", "txtH4", "txtO4",  "txtH2K1", "txtO2K1"};
        const std::set<std::string> smallFields{"txtH2", "txtO2", "txtH2K", "txtO2K"}; // 12 px, not 13
        for (const FieldSpec& field : fieldCatalogue()) {
            const std::string name(field.name);
            const QColor colour = redFields.contains(name)     ? red
                                  : greenFields.contains(name) ? green
                                  : blueFields.contains(name)  ? blue
                                                               : black;
            QTest::newRow(name.c_str()) << colour << !regularFields.contains(name)
                                        << (smallFields.contains(name) ? 12 : 13);
        }
    }

    void everyFieldShowsItsDescribedLook()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(int, px);
        FieldEdit* shown = edit(QTest::currentDataTag());
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->palette().color(QPalette::Text), colour);
        QCOMPARE(shown->font().bold(), bold);
        QCOMPARE(shown->font().pixelSize(), px);
    }

    void theInstructionsPageHoldsItsFortyEightLines()
    {
        auto* memo = qobject_cast<QPlainTextEdit*>(window().widget("Memo1"));
        QVERIFY(memo != nullptr);
        const QStringList lines = memo->toPlainText().split('\n');
        QCOMPARE(lines.size(), 48);
        QCOMPARE(lines[0], QString("Cell Configuration Instructions"));
        QCOMPARE(lines[2], QString("Red Numbers are the only fields you change."));
        QVERIFY(lines[47].startsWith("apart with a membrane"));
    }

    void everyControlLiesInsideTheVisibleAreaOfItsPage()
    {
        window().resize(window().designSize()); // on a smaller screen the window opened smaller
        for (const char* page : {"pgFlatPlate", "TabSheet2", "pgCellDimension", "TabSheet1", "pgDesignCheck"}) {
            QWidget* content = window().pageContent(page);
            auto* scroll = qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget());
            QVERIFY(scroll != nullptr);
            window().pages()->setCurrentWidget(scroll);
            QApplication::processEvents();
            // The whole page shows without scrolling at the design size.
            QVERIFY2(scroll->viewport()->height() >= content->height(), page);
            QVERIFY2(scroll->viewport()->width() >= content->width(), page);
            for (QWidget* child : content->findChildren<QWidget*>()) {
                if (!child->isVisibleTo(content) || child->parentWidget() == nullptr)
                    continue;
                const QRect area(child->mapTo(content, QPoint(0, 0)), child->size());
                QVERIFY2(content->rect().contains(area),
                         qPrintable(child->objectName() + " lies outside " + QString(page)));
            }
        }
    }

    // The window is built with the page in front; the pages behind it follow its first frame by
    // themselves.
    void everyPageIsBuiltOnceTheFirstFrameIsDrawn()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(testsupport::everyPageBuilt(window(), calculator->form()));
    }

    // A click on a tab carries the focus from a field of the page before along the toolkit's focus chain,
    // in the order of the window's description: to the first field of the new page the chain meets, or,
    // where the chain meets the page itself first (the instructions, the Design Check), to the page. So
    // whether a page was built at once, when something asked for one of its controls before the first
    // frame, or after that frame.
    void aClickOnATabCarriesTheFocusAlongTheDescription_data()
    {
        QTest::addColumn<bool>("askedEarly");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus"); // empty: the page itself
        for (const bool early : {false, true}) {
            const char* when = early ? ", two pages asked for early" : "";
            QTest::addRow("unipolar%s", when) << early << 1 << "txtNapon1";
            QTest::addRow("cell dimension%s", when) << early << 2 << "txtDuzinaKrajnjePloce";
            QTest::addRow("instructions%s", when) << early << 3 << "";
            QTest::addRow("design check%s", when) << early << 4 << "";
        }
    }
    void aClickOnATabCarriesTheFocusAlongTheDescription()
    {
        QFETCH(bool, askedEarly);
        QFETCH(int, page);
        QFETCH(QString, focus);
        calculator = std::make_unique<WindowedCalculator>(Separators{});
        if (askedEarly) {
            QVERIFY(window().widget("chkFaraday") != nullptr);
            QVERIFY(window().widget("Memo1") != nullptr);
        }
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(testsupport::everyPageBuilt(window(), calculator->form()));
        edit("txtDuzina")->setFocus();
        QTabBar* tabs = window().pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCOMPARE(window().pages()->currentIndex(), page);
        QWidget* expected = focus.isEmpty() ? window().pages()->widget(page) : edit(qPrintable(focus));
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    // The icon follows the window's first frame.
    void theWindowShowsTheProgramsIconEvenAtSixteenPixels()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QTRY_VERIFY(!window().windowIcon().isNull());
        const QImage icon = window().windowIcon().pixmap(QSize(16, 16), 1.0).toImage(); // at any screen scale
        QCOMPARE(icon.size(), QSize(16, 16));
        // Drawn, not empty: opaque water and glass, and more than one colour.
        QCOMPARE(qAlpha(icon.pixel(8, 12)), 255);
        QVERIFY(icon.pixel(8, 12) != icon.pixel(1, 1));
        QCOMPARE(window().windowIcon().availableSizes().contains(QSize(256, 256)), true);
    }

    // The Design Check page is laid out whole: every control inside the group that holds it (a label grows
    // with its caption), the inputs red, the outputs and the warnings read-only.
    void theDesignCheckPageShowsEveryControlWhole()
    {
        QWidget* content = window().pageContent("pgDesignCheck");
        window().pages()->setCurrentWidget(content->parentWidget()->parentWidget());
        QApplication::processEvents();
        for (QWidget* child : content->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(content) || child->objectName().isEmpty())
                continue;
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                     qPrintable(child->objectName() + " lies outside " + child->parentWidget()->objectName()));
        }
        QVERIFY(edit("chkGasStp")->isReadOnly());
        QVERIFY(!edit("chkFaraday")->isReadOnly());
        QVERIFY(qobject_cast<QPlainTextEdit*>(window().widget("chkWarnings"))->isReadOnly());
        QCOMPARE(edit("chkFaraday")->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    // Typed on the flat plate page, the figures wait until the Design Check page comes to the front; there
    // they follow every key.
    void theDesignCheckFollowsTypingAndApplyShowsTheFlatPlatePage()
    {
        typeOver("rxBrojPloca", "6"); // 2.4 volts per water cell
        window().pages()->setCurrentIndex(4);
        QCOMPARE(calculator->form().pageControl("pgVrstaElektrode").activePage(),
                 &calculator->form().control("pgDesignCheck"));
        QCOMPARE(text("chkVoltsPerCell"), QString("2.40"));
        QString message;
        testsupport::answerBox(QMessageBox::AcceptRole, &message);
        typeOver("chkFaraday", "9x0"); // the key filter drops the letter, with its message
        QCOMPARE(message, QString("Invalid key: x"));
        QCOMPARE(text("chkFaraday"), QString("90"));
        QCOMPARE(text("chkGasStp"), QString("0.235"));
        QTest::mouseClick(window().widget("revApply"), Qt::LeftButton);
        QCOMPARE(window().pages()->currentIndex(), 0);
        QCOMPARE(text("rxBrojPloca"), QString("8"));
        QCOMPARE(text("txtRadniA"), QString("15.21"));
        window().pages()->setCurrentIndex(4);
        QVERIFY(text("chkGasStp").toDouble() >= 1.0);
    }

    // Where the window opens, for the screens it is tested on: 1600 x 1200 at 100% and at 200% (800 x 600
    // logical pixels), and 1024 x 768 at 100%, with a frame of 4 pixels and a 30-pixel title bar.
    void theWindowOpensWithinTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QSize design(957, 790);
        QTest::newRow("1600 x 1200 at 100%") << QRect(0, 0, 1600, 1200) << QRect(QPoint(321, 218), design);
        QTest::newRow("1600 x 1200 at 200%") << QRect(0, 0, 800, 600) << QRect(4, 30, 792, 566);
        QTest::newRow("1024 x 768 at 100%") << QRect(0, 0, 1024, 768) << QRect(33, 30, 957, 734);
        QTest::newRow("below a top panel") << QRect(0, 32, 1024, 736) << QRect(33, 62, 957, 702);
        QTest::newRow("on a second screen") << QRect(1600, 0, 800, 600) << QRect(1604, 30, 792, 566);
        QTest::newRow("smaller than the frame") << QRect(0, 0, 6, 20) << QRect(4, 30, 1, 1);
    }
    void theWindowOpensWithinTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QMargins frame(4, 30, 4, 4);
        const QRect placed = windowPlacement(QSize(957, 790), available, frame);
        QCOMPARE(placed, expected);
        if (available.width() > 8 && available.height() > 34)
            QVERIFY(available.contains(placed.marginsAdded(frame)));
    }

    // A window manager that frames the window only once it is mapped (X11): the window opened as if it had
    // no frame, and its title bar would reach above the screen, so it is placed again inside the frame;
    // a framed window wholly on the screen stays where it is.
    void aFrameKnownOnlyOnceMappedStaysOnTheScreen()
    {
        calculator = std::make_unique<WindowedCalculator>(Separators{});
        window().show();
        QApplication::processEvents();
        const QRect available = window().screen()->availableGeometry();
        const QMargins frame(4, 30, 4, 4);
        window().setGeometry(windowPlacement(window().designSize(), available, QMargins()));
        keepFrameOnScreen(window(), frame);
        QVERIFY(available.contains(window().geometry().marginsAdded(frame)));

        const QRect inside = window().geometry();
        keepFrameOnScreen(window(), frame);
        QCOMPARE(window().geometry(), inside);
    }

    // The window as it opens on the screen the test runs on: never larger than its available area nor
    // outside it; the pages scroll where the design does not fit, and Close stays whole in view.
    void theWindowFitsTheScreenAndCloseStaysInView()
    {
        calculator = std::make_unique<WindowedCalculator>(Separators{});
        const QSize design = window().designSize();
        QCOMPARE(window().size(), design);
        window().show();
        QApplication::processEvents();
        const QRect available = window().screen()->availableGeometry();
        QVERIFY2(available.contains(window().frameGeometry()), qPrintable(QString("%1 x %2 at %3, %4 on %5 x %6")
                                                                              .arg(window().frameGeometry().width())
                                                                              .arg(window().frameGeometry().height())
                                                                              .arg(window().frameGeometry().x())
                                                                              .arg(window().frameGeometry().y())
                                                                              .arg(available.width())
                                                                              .arg(available.height())));
        const bool fits = available.width() >= design.width() && available.height() >= design.height() + 60;
        if (fits)
            QCOMPARE(window().size(), design);

        QWidget* close = window().widget("kmdZatvori");
        QVERIFY(close->isVisible());
        QVERIFY(window().rect().contains(QRect(close->mapTo(&window(), QPoint(0, 0)), close->size())));

        for (const char* page : {"pgFlatPlate", "TabSheet2", "pgCellDimension", "TabSheet1"}) {
            QWidget* content = window().pageContent(page);
            auto* scroll = qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget());
            window().pages()->setCurrentWidget(scroll);
            QApplication::processEvents();
            // Every part of the page can be scrolled into view.
            QCOMPARE(scroll->verticalScrollBar()->maximum(),
                     std::max(0, content->height() - scroll->viewport()->height()));
            QCOMPARE(scroll->horizontalScrollBar()->maximum(),
                     std::max(0, content->width() - scroll->viewport()->width()));
            if (fits)
                QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        }
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
