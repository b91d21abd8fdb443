#include "ClickArea.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}

class TestClickArea final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows from the top, left to right within a row, whatever order the
    // window made them in; a row holds the areas that start above the
    // bottom of its first one.
    void tabFollowsReadingOrder()
    {
        QWidget window;
        window.resize(400, 300);
        const QList<std::pair<QString, QRect>> made{
            {QStringLiteral("bottom"), QRect(10, 200, 50, 20)},
            {QStringLiteral("rowRight"), QRect(300, 40, 60, 20)},
            {QStringLiteral("rowLeft"), QRect(20, 30, 60, 40)},
            {QStringLiteral("middle"), QRect(150, 120, 60, 20)},
        };
        for (const auto& [name, geometry] : made)
            (new ClickArea(name, geometry, &window))->setObjectName(name);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(focusedName(), QString());

        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, QStringList({"rowLeft", "rowRight", "middle", "bottom", "rowLeft"}));
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("bottom"));
    }

    // The focus returns to nothing when the window opens again, and the
    // focused area shows a frame while the others draw nothing.
    void focusIsVisibleAndForgottenOnHiding()
    {
        QWidget window;
        window.resize(200, 100);
        auto* first = new ClickArea(QStringLiteral("First"), QRect(10, 10, 60, 30), &window);
        new ClickArea(QStringLiteral("Second"), QRect(100, 10, 60, 30), &window);
        QSignalSpy clicked(first, &ClickArea::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage unfocused = first->grab().toImage();

        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QVERIFY(first->hasFocus());
        QVERIFY(first->grab().toImage() != unfocused);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);

        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestClickArea)
#include "tst_clickarea.moc"
