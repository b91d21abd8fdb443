#pragma once

#include <QHash>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

// A page control whose tabs are pictures, 120 x 28 each, in fixed rows of
// six from the top left: Qt's tab bar has no multi-line mode. Showing a page
// other than the current one announces it, as each page does its work when
// it becomes visible.
//
// Keyboard: the tabs are one stop of the tab chain, before the pages: the
// current tab takes the focus, the arrow keys (and Home, End) move it along
// the tabs, and Space or Enter shows the focused tab's page. Moving the
// focus alone shows nothing, since showing a page does its work.
class PictureTabs final : public QWidget {
    Q_OBJECT
public:
    explicit PictureTabs(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PictureTabs)

    // Appends a tab for `page`; the first page added is the current one.
    void addPage(QWidget* page, const QString& accessibleName);
    // The tab's label: the stored picture `name`. Throws AppError when missing.
    void setLabel(QWidget* page, const QString& name);
    QString labelName(QWidget* page) const;
    // Decodes every tab's label now rather than at its first paint.
    void decodeLabels();

    QWidget* currentPage() const;
    void setCurrentPage(QWidget* page);
    QAbstractButton* tabOf(QWidget* page) const;

Q_SIGNALS:
    void pageShown(QWidget* page);  // another page became the current one

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusTab(int index);

    QWidget* m_tabRows = nullptr;
    QStackedWidget* m_pages = nullptr;
    QButtonGroup* m_tabs = nullptr;
    QHash<QWidget*, QString> m_labelNames;
};
