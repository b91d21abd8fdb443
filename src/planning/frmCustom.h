#pragma once

#include <QDialog>

// The custom workout builder.
class TfmCustom final : public QDialog {
    Q_OBJECT
public:
    explicit TfmCustom(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmCustom)

    void openBuilder();

Q_SIGNALS:
    void reviewWanted();
    void mainWindowWanted();
};
