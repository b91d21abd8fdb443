#include "AppWindows.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmCustom.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmRegWeb.h"
#include "frmSplash.h"
#include "frmYesterday.h"
#include "FRMgOAL.h"
#include "fmHCALC.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

namespace {

const QStringList pageOrder{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet6",
                            "TabSheet7", "TabSheet3", "TabSheet8", "TabSheet9", "TabSheet10"};

using Met = QList<std::pair<QAccessible::Role, QString>>;

bool isSilent(QAccessible::Role role)
{
    return role == QAccessible::Client || role == QAccessible::Pane || role == QAccessible::Grouping
        || role == QAccessible::Separator;
}

// Depth first, as a screen reader moving through a window: every visible
// node that speaks (silent containers are passed through). The entries of
// lists and tables are their data and are not walked.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    if (!node || node->state().invisible)
        return;
    if (!isSilent(node->role()))
        visit(node);
    if (node->role() == QAccessible::List || node->role() == QAccessible::Table)
        return;
    for (int child = 0; child < node->childCount(); ++child)
        walk(node->child(child), visit);
}

QString described(QAccessibleInterface* node)
{
    return QStringLiteral("%1 (role 0x%2)")
        .arg(node->object() ? node->object()->objectName() : QString())
        .arg(int(node->role()), 0, 16);
}

QStringList unnamedIn(QAccessibleInterface* root)
{
    QStringList unnamed;
    walk(root, [&](QAccessibleInterface* node) {
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << described(node);
    });
    return unnamed;
}

// The first `count` nodes met, with their roles and names.
Met firstMet(QAccessibleInterface* root, int count)
{
    Met met;
    walk(root, [&](QAccessibleInterface* node) {
        if (met.size() < count)
            met << std::pair{node->role(), node->text(QAccessible::Name)};
    });
    return met;
}

}

class TestScreenReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::setActive(true);
        ProgramFolder::setPath(m_copy.path());
        m_windows = std::make_unique<AppWindows>(m_copy.path());
        Fixture::addDay(*m_windows->dm1, QDate(2026, 12, 20), 1, 1);
    }
    void cleanupTestCase() { m_windows.reset(); }

    void unnamedEverywhere();

private:
    // Every window a user can meet, each page of the main window as the current one.
    QList<std::pair<QString, QWidget*>> everyWindow();
    QList<std::pair<QString, QMenu*>> everyMenu();

    Seams m_seams;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
    TfmSplash m_splash;
};

QList<std::pair<QString, QWidget*>> TestScreenReader::everyWindow()
{
    AppWindows& w = *m_windows;
    return {{"splash", &m_splash},        {"start screen", w.AboutBox}, {"sign-up", w.fmRegWeb},
            {"goal window", w.foGoal},     {"custom builder", w.fmCustom}, {"review", w.Form2},
            {"main window", w.Form1},      {"exercise view", w.fmExercise}, {"disclaimer", w.fmDis},
            {"free pass", w.fmPrint},      {"pulse counter", w.Form4}};
}

QList<std::pair<QString, QMenu*>> TestScreenReader::everyMenu()
{
    QList<std::pair<QString, QMenu*>> menus;
    for (QAction* title : m_windows->Form1->menuBar()->actions()) {
        if (title->menu())
            menus.append({title->text(), title->menu()});
    }
    return menus;
}

void TestScreenReader::unnamedEverywhere()
{
    QStringList unnamed;
    int walked = 0;
    const auto walkShown = [&](const QString& where, QWidget* widget) {
        const QStringList found = unnamedIn(QAccessible::queryAccessibleInterface(widget));
        walked += 1;
        for (const QString& node : found)
            unnamed << where + QStringLiteral(": ") + node;
    };
    for (const auto& [name, window] : everyWindow()) {
        if (window == m_windows->fmExercise)
            m_windows->fmExercise->openForExercise(1, {QStringLiteral("1")});
        else
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (window == m_windows->Form1) {
            for (const QString& page : pageOrder) {
                QAbstractButton* tab = m_windows->Form1->tabs().tabOf(window->findChild<QWidget*>(page));
                tab->click();
                walkShown(name + QStringLiteral("/") + tab->accessibleName(), window);
            }
        } else {
            walkShown(name, window);
        }
        window->hide();
    }
    m_windows->Form1->show();
    for (const auto& [name, menu] : everyMenu()) {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        walkShown(name, menu);
        menu->hide();
    }
    QLineEdit edit;
    QSpinBox spinBox;
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    const std::unique_ptr<QMenu> spinBoxMenu(spinBox.findChild<QLineEdit*>()->createStandardContextMenu());
    for (QMenu* menu : {editMenu.get(), spinBoxMenu.get()}) {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        walkShown(QStringLiteral("context menu"), menu);
        menu->hide();
    }
    qInfo("walked %d windows and menus, %lld nodes without a name", walked, unnamed.size());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
