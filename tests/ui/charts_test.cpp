// SPDX-License-Identifier: GPL-3.0-or-later
// The Operating Point page's charts in the window: each draws a line per curve with the model's points,
// the operating point and the current limit where they are given, axes with their titles, and follows
// what is typed.

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>

#include "tests/support/everypage.h"
#include "tests/support/windowfixture.h"
#include "ui/chartview.h"

using namespace quenlor;

class ChartsTest : public QObject, public testsupport::WindowFixture {
    Q_OBJECT

    static constexpr int kOperatingPointPage = 5; // the sixth tab

    QChart* drawn(std::string_view name)
    {
        auto* view = dynamic_cast<QChartView*>(window().widget(name));
        return view != nullptr ? view->chart() : nullptr;
    }
    // The chart's series that are lines with a name, in the order the chart holds them.
    QList<QXYSeries*> lines(QChart* chart)
    {
        QList<QXYSeries*> found;
        for (QAbstractSeries* series : chart->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series))
                found.push_back(line);
        }
        return found;
    }

private slots:
    void init()
    {
        openWindow();
        QVERIFY(testsupport::everyPageBuilt(window(), calculator->form()));
        window().pages()->setCurrentIndex(kOperatingPointPage); // the page follows each event while in front
        // The worked example's cell: 6 water cells of 6 x 6 in., a 1/8 in. gap, 13.8 V.
        for (const auto& [name, text] : {std::pair{"rxNapon", "13.8"},
                                         {"rxBrojPloca", "7"},
                                         {"txtDuzina", "6"},
                                         {"txtSirina", "6"},
                                         {"txtDebljinaDihtunga", "0.125"},
                                         {"opMinutes", "10"}})
            calculator->form().textBox(name).userEdit(text);
    }
    void cleanup() { closeWindow(); }

    void eachChartDrawsTheModelsPoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("curves");
        QTest::newRow("current against voltage") << "opChartIV" << 2;
        QTest::newRow("warm-up") << "opChartWarmup" << 2;
        QTest::newRow("gas and efficiency") << "opChartGas" << 2;
    }
    void eachChartDrawsTheModelsPoints()
    {
        QFETCH(QString, name);
        QFETCH(int, curves);
        const std::string control = name.toStdString();
        const ChartPoints& points = calculator->form().chart(control).points();
        QVERIFY(!points.rows.empty());
        QChart* chart = drawn(control);
        QVERIFY(chart != nullptr);
        const QList<QXYSeries*> drawnLines = lines(chart);
        QVERIFY(drawnLines.size() >= curves);
        for (int curve = 0; curve < curves; ++curve) {
            QXYSeries* line = drawnLines[curve];
            QCOMPARE(line->name(), QString::fromStdString(points.curves[static_cast<std::size_t>(curve)]));
            QCOMPARE(line->count(), static_cast<int>(points.rows.size()));
            for (int at = 0; at < line->count(); ++at) {
                const auto& row = points.rows[static_cast<std::size_t>(at)];
                QCOMPARE(line->at(at).x(), static_cast<double>(row[0]));
                QCOMPARE(line->at(at).y(), static_cast<double>(row[static_cast<std::size_t>(curve) + 1]));
            }
        }
        for (QAbstractAxis* axis : chart->axes())
            QVERIFY(!axis->titleText().isEmpty());
        QVERIFY(chart->legend()->isVisible());
    }

    void theOperatingPointAndTheLimitAreDrawn()
    {
        QChart* chart = drawn("opChartIV");
        QScatterSeries* mark = nullptr;
        for (QAbstractSeries* series : chart->series()) {
            if (auto* scatter = qobject_cast<QScatterSeries*>(series))
                mark = scatter;
        }
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->count(), 1);
        QCOMPARE(mark->at(0).x(), 13.8);
        QCOMPARE(lines(chart).size(), 2); // no limit line without a limit
        calculator->form().textBox("opCurrentLimit").userEdit("15");
        const QList<QXYSeries*> withLimit = lines(chart);
        QCOMPARE(withLimit.size(), 3);
        QCOMPARE(withLimit[2]->at(0).y(), 15.0);
        // The curves now stop at the limit.
        for (const QPointF& point : withLimit[1]->points())
            QVERIFY(point.y() <= 15.0);
    }

    void theChartsFollowWhatIsTyped()
    {
        QChart* chart = drawn("opChartWarmup");
        QCOMPARE(lines(chart).front()->count(), 11); // minutes 0 to 10
        calculator->form().textBox("opMinutes").userEdit("30");
        QCOMPARE(lines(chart).front()->count(), 31);
        // Too strong an electrolyte for the model: no points, and nothing drawn.
        calculator->form().textBox("opConcentration").userEdit("700");
        QCOMPARE(lines(chart).front()->count(), 0);
    }

    // Behind another page the charts wait, and catch up when the page comes to the front.
    void theChartsCatchUpWhenThePageComesToTheFront()
    {
        QChart* chart = drawn("opChartWarmup");
        window().pages()->setCurrentIndex(0);
        calculator->form().textBox("opMinutes").userEdit("30");
        QCOMPARE(lines(chart).front()->count(), 11);
        window().pages()->setCurrentIndex(kOperatingPointPage);
        QCOMPARE(lines(chart).front()->count(), 31);
    }

    void aChartPaintsOnThePage()
    {
        auto* view = dynamic_cast<QChartView*>(window().widget("opChartGas"));
        QVERIFY(view != nullptr);
        QVERIFY(view->isVisible());
        const QImage image = view->grab().toImage();
        QVERIFY(!image.isNull());
        // Something besides the background is drawn: the curves, the axes and their texts.
        const QRgb ground = image.pixel(2, 2);
        int drawnPixels = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                drawnPixels += image.pixel(x, y) != ground;
        }
        QVERIFY(drawnPixels > image.width() * image.height() / 100);
    }
};

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"
