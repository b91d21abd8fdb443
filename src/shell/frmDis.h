#pragma once

#include "BuiltAtFirstShowing.h"

#include <QDialog>

class QLayout;
class QTextBrowser;

// The legal disclaimer, shown modally from the main window's menu.
class TfmDis final : public BuiltAtFirstShowing<QDialog> {
    Q_OBJECT
public:
    explicit TfmDis(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmDis)

private:
    void buildControls() override;
    // Above the text of a translation.
    QLayout* translationNote(QTextBrowser& text, const QString& translation);
};
