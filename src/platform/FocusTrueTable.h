#pragma once

#include <QAbstractItemView>
#include <QTimer>

// A table that tells screen readers of its current cell only while it has the
// keyboard: Qt 6.4's QTableView sends a focus event for every new current
// index, also one set by code while the keyboard is elsewhere, and a screen
// reader then reads the table as if the user had moved there. Arriving by
// Tab, Qt tells only of the table: the reader hears its current cell too.
template <class TableView>
class FocusTrueTable : public TableView {
public:
    using TableView::TableView;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        TableView::focusInEvent(event);
        // After the table's own focus event, which Qt sends once this returns.
        QTimer::singleShot(0, this, [this] {
            const QModelIndex current = this->currentIndex();
            if (this->hasFocus() && current.isValid())
                TableView::currentChanged(current, current);
        });
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (this->hasFocus())
            TableView::currentChanged(current, previous);
        else
            this->QAbstractItemView::currentChanged(current, previous);
    }
};
