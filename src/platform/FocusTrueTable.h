#pragma once

#include <QAbstractItemView>

// A table that tells screen readers of its current cell only while it has the
// keyboard: Qt 6.4's QTableView sends a focus event for every new current
// index, also one set by code while the keyboard is elsewhere, and a screen
// reader then reads the table as if the user had moved there.
template <class TableView>
class FocusTrueTable : public TableView {
public:
    using TableView::TableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (this->hasFocus())
            TableView::currentChanged(current, previous);
        else
            this->QAbstractItemView::currentChanged(current, previous);
    }
};
