// SPDX-License-Identifier: GPL-3.0-or-later
// The caret between Qt, which counts UTF-16 units, and the model, which counts characters: typing into
// fields that hold characters outside the Basic Multilingual Plane and combining marks, offscreen.

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/support/windowfixture.h"
#include "ui/characterpositions.h"
#include "ui/fieldedit.h"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

const QString kGrin = QString::fromUtf8("\U0001F600"); // two UTF-16 units, one character
const QString kAcute = QString::fromUtf8("\u0301");    // a combining mark: one unit, one character

} // namespace

class CaretTest : public QObject, public testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Both directions of the one conversion, including positions no caret of Qt's takes (inside a
    // surrogate pair) and positions past the end.
    void positionsCrossBothWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("qt");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("qtAgain"); // the Qt position of that model position
        QTest::newRow("plain") << QString("123") << 2 << 2 << 2;
        QTest::newRow("before an emoji") << kGrin + "1" << 0 << 0 << 0;
        QTest::newRow("after an emoji") << kGrin + "1" << 2 << 1 << 2;
        QTest::newRow("inside an emoji counts it passed") << kGrin + "1" << 1 << 1 << 2;
        QTest::newRow("end after an emoji") << "1" + kGrin << 3 << 2 << 3;
        QTest::newRow("two emoji") << kGrin + kGrin + "5" << 4 << 2 << 4;
        QTest::newRow("between a letter and its mark") << "e" + kAcute + "1" << 1 << 1 << 1;
        QTest::newRow("after a letter and its mark") << "e" + kAcute + "1" << 2 << 2 << 2;
        QTest::newRow("a lone surrogate is one character") << QString(QChar(0xD83D)) + "1" << 1 << 1 << 1;
        QTest::newRow("past the end") << kGrin << 9 << 1 << 2;
        QTest::newRow("empty") << QString() << 0 << 0 << 0;
    }
    void positionsCrossBothWays()
    {
        QFETCH(QString, text);
        QFETCH(int, qt);
        QFETCH(int, model);
        QFETCH(int, qtAgain);
        QCOMPARE(modelPosition(text, qt), model);
        QCOMPARE(qtPosition(text, model), qtAgain);
    }

    void qtPositionPastTheModelsEndIsTheEnd() { QCOMPARE(qtPosition("1" + kGrin, 7), 3); }

    void aKeysTextSplitsIntoWholeCharacters()
    {
        QCOMPARE(characters(QString::fromUtf8("\u00B4x")), (QStringList{QString::fromUtf8("\u00B4"), "x"}));
        QCOMPARE(characters(kGrin + "1"), (QStringList{kGrin, "1"}));
        QCOMPARE(characters("e" + kAcute), (QStringList{"e", kAcute}));
    }

    // A text pasted into a field that takes any key (the H2 litres per minute), caret keys, then key
    // events each with its own text; the field shows what the model holds, the caret where it put it.
    void typingAtTheCaret_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QKeySequence>("moves");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret"); // Qt's, after the keys
        QTest::newRow("between an emoji and a digit")
            << kGrin + "1" << QKeySequence(Qt::Key_Left) << QStringList{"5"} << kGrin + "51" << 3;
        QTest::newRow("after a digit and an emoji")
            << "1" + kGrin << QKeySequence(Qt::Key_End) << QStringList{"5"} << "1" + kGrin + "5" << 4;
        QTest::newRow("between two emoji")
            << kGrin + kGrin << QKeySequence(Qt::Key_Left) << QStringList{"x"} << kGrin + "x" + kGrin << 3;
        QTest::newRow("an emoji key, then a digit")
            << "12" << QKeySequence(Qt::Key_Home) << QStringList{kGrin, "3"} << kGrin + "312" << 3;
        QTest::newRow("after a letter with a combining mark")
            << "e" + kAcute + "1" << QKeySequence(Qt::Key_Home, Qt::Key_Right) << QStringList{"5"}
            << "e" + kAcute + "51" << 3;
        QTest::newRow("a combining mark typed after a letter") << "e1" << QKeySequence(Qt::Key_Home, Qt::Key_Right)
                                                               << QStringList{kAcute, "2"} << "e" + kAcute + "21" << 3;
        QTest::newRow("a selection over an emoji is replaced")
            << "1" + kGrin + "2"
            << QKeySequence(QKeyCombination(Qt::Key_Home), Qt::SHIFT | Qt::Key_Right, Qt::SHIFT | Qt::Key_Right)
            << QStringList{"7"} << QString("72") << 1;
        QTest::newRow("backspace removes a whole emoji")
            << "1" + kGrin + "2" << QKeySequence(Qt::Key_Left) << QStringList{"\b", "3"} << QString("132") << 2;
        QTest::newRow("a dead key and a letter in one key event")
            << "12" << QKeySequence(Qt::Key_Home) << QStringList{QString::fromUtf8("\u00B4x"), "y"}
            << QString::fromUtf8("\u00B4xy12") << 3;
    }
    void typingAtTheCaret()
    {
        QFETCH(QString, pasted);
        QFETCH(QKeySequence, moves);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        FieldEdit* field = edit("txtH2");
        field->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), pasted);
        QCOMPARE(QString::fromStdString(field->box().text()), pasted);
        for (int i = 0; i < moves.count(); ++i)
            QTest::keyClick(field, moves[i].key(), moves[i].keyboardModifiers());
        for (const QString& key : keys) {
            const Qt::Key code = key == "\b" ? Qt::Key_Backspace : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, field, code, key, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, code, key, Qt::NoModifier);
        }
        QCOMPARE(QString::fromStdString(field->box().text()), expected);
        QCOMPARE(field->text(), expected);
        QCOMPARE(field->cursorPosition(), caret);
        QCOMPARE(field->box().selStart(), modelPosition(expected, caret));
    }

    // A character outside the Basic Multilingual Plane goes through the numeric key filter as one key.
    void anEmojiKeyMeetsTheKeyFilter()
    {
        QString message;
        QTimer::singleShot(0, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        FieldEdit* length = edit("txtDuzina");
        length->setFocus();
        QTest::sendKeyEvent(QTest::Press, length, Qt::Key_unknown, kGrin, Qt::NoModifier);
        QCOMPARE(message, "Invalid key: " + kGrin);
        QCOMPARE(length->text(), QString("4"));
    }
};

QTEST_MAIN(CaretTest)
#include "caret_test.moc"
